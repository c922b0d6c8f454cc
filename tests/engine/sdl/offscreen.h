#pragma once
// A real SDL window and renderer on SDL's offscreen video driver: the drawing and input
// code runs as it does on a desktop, with no display needed.

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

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

/// The machines the tests run on install the Chinese font (Debian's fonts-wqy-microhei),
/// so a missing one is a failure; only LADDERFALL_ALLOW_NO_FONT=1 lets the tests that draw
/// text skip, on a machine that cannot have it.
inline bool mayGoWithoutFont() {
    const char* allowed = std::getenv("LADDERFALL_ALLOW_NO_FONT");
    return allowed && std::string(allowed) == "1";
}

inline constexpr const char* kNoFont =
    "no Chinese font on this machine: install Debian's fonts-wqy-microhei (or set LADDERFALL_ALLOW_NO_FONT=1 to skip)";

}  // namespace test_support

/// Skips where a machine may go without the Chinese font, and fails everywhere else.
#define LADDERFALL_NO_FONT()                                                         \
    do {                                                                             \
        if (test_support::mayGoWithoutFont()) GTEST_SKIP() << test_support::kNoFont; \
        FAIL() << test_support::kNoFont;                                             \
    } while (false)
