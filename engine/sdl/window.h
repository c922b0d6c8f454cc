#pragma once
// The game's window and its SDL renderer: resizable, windowed or full screen on the
// desktop's resolution, presented in step with the display when vsync is on.

#include <stdexcept>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Ladderfall";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class Window {
public:
    /// Starts SDL's video; throws WindowError when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    /// The SDL render driver in use ("opengl", "software" …).
    const std::string& driver() const { return driver_; }

    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool on);
    /// Drawable pixels, which may exceed the window's size on dense displays.
    int width() const;
    int height() const;
    void present();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string driver_;
    bool fullscreen_ = false;
};

}  // namespace engine::sdl
