/*
 * Turns SDL's key codes, controller buttons and stick axes into the engine's keys and movement
 * vector. The functions are independent lookups or arithmetic with no shared state, so they can be
 * called in any order.
 */
#include "engine/sdl/key_map.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

std::optional<Key> KeyMap::fromKeycode(int keycode) {
    // Letters and digits map by offset, so SDLK_c gives Key::A + 2; this relies on Key listing A
    // to Z and Num0 to Num9 consecutively.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (keycode - SDLK_0));
    switch (keycode) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_F11: return Key::F11;
        case SDLK_PAUSE: return Key::Pause;
        default: return std::nullopt;
    }
}

std::optional<Key> KeyMap::fromGamepadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::J;
        case SDL_CONTROLLER_BUTTON_B: return Key::K;
        case SDL_CONTROLLER_BUTTON_X:
        case SDL_CONTROLLER_BUTTON_Y: return Key::Space;
        case SDL_CONTROLLER_BUTTON_START: return Key::P;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::Escape;
        default: return std::nullopt;
    }
}

Vec2 KeyMap::stick(int rawX, int rawY, float deadZone) {
    // The clamp matters because -32768 / 32767 falls just below -1.
    const Vec2 v{std::clamp(static_cast<float>(rawX) / 32767.0f, -1.0f, 1.0f),
                 std::clamp(-static_cast<float>(rawY) / 32767.0f, -1.0f, 1.0f)};
    const float length = v.length();
    if (length <= deadZone) return {};
    // Rescaling makes movement start from zero at the dead zone's edge: with 0.22, a length of
    // 0.61 becomes 0.39 / 0.78 = 0.5. The cap keeps a full diagonal, about 1.41 long, at length 1.
    // deadZone must stay below 1.
    const float scaled = std::min(1.0f, (length - deadZone) / (1 - deadZone));
    return v * (scaled / length);
}

}  // namespace engine::sdl
