/*
 * Owns SDL's video subsystems, a window and its renderer, created in that order and released in
 * reverse. The constructor either finishes or undoes its own steps before throwing, because a
 * destructor does not run for an object whose constructor threw.
 */
#include "engine/sdl/window.h"

#include <SDL.h>

namespace engine::sdl {

Window::Window(const WindowOptions& o) : fullscreen_(o.fullscreen) {
    // SDL reads this hint when a texture is created, so it has to be set before any texture is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");  // pixel art stays sharp
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");                 // the input method draws its own candidates
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
        // Copied first, since the clean-up calls may replace SDL's error text.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        throw WindowError("cannot open a window: " + why);
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    const Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    // Without an accelerated driver, drawing falls back to software, and vsync is not requested.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        throw WindowError("cannot draw in the window: " + why);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) driver_ = info.name;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

void Window::setFullscreen(bool on) {
    if (on == fullscreen_) return;
    // The flag changes only if SDL agrees, so fullscreen() keeps reporting the mode in effect
    // after a failed switch.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

// Asks the renderer each time, so a resize shows without any event handling here.
int Window::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Window::present() { SDL_RenderPresent(renderer_); }

}  // namespace engine::sdl
