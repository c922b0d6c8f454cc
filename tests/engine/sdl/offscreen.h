#pragma once
// A real SDL window and renderer on SDL's offscreen video driver: the drawing and input
// code runs as it does on a desktop, with no display needed.

#include <SDL.h>

#include <memory>

#include "engine/sdl/window.h"

namespace test_support {

inline std::unique_ptr<engine::sdl::Window> offscreenWindow(int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    engine::sdl::WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    return std::make_unique<engine::sdl::Window>(options);
}

}  // namespace test_support
