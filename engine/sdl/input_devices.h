#pragma once
// Feeds the engine's input model from SDL's events: the keyboard, the mouse as pointer −1,
// each finger as a pointer from 0, gamepads through SDL's game controller API, and typed
// text (the platform's input method included) while a text field has focus. Positions
// become drawable pixels from the bottom-left corner, whatever the window's pixel density.

#include <map>

#include "engine/core/math_types.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {
class Engine;
}

namespace engine::sdl {

class InputDevices {
public:
    InputDevices(SDL_Window* window, SDL_Renderer* renderer);
    ~InputDevices();
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    /// Feeds one event; returns whether it was an input event.
    bool handle(const SDL_Event& event, Engine& engine);
    /// Once a frame, after the events: the gamepad's stick, and text entry following focus.
    void update(Engine& engine);

    int gamepads() const { return static_cast<int>(pads_.size()); }
    bool textEntryOn() const { return textEntry_; }

private:
    Vec2 fromWindow(float x, float y) const;
    int fingerId(long long sdlFinger, bool allocate);
    void openPad(int deviceIndex);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::map<int, SDL_GameController*> pads_;  // by joystick instance id
    std::map<long long, int> fingers_;
    Vec2 stick_;
    bool dpad_[4] = {false, false, false, false};  // up, down, left, right
    bool textEntry_ = false;
};

}  // namespace engine::sdl
