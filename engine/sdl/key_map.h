#pragma once
// Which engine key an SDL key is, and which keys the gamepad's buttons stand for, so a
// gamepad plays through the same controls as the keyboard:
//   A attack (J), B sprint (K), X and Y roll the hand (Space), Start pause (P),
//   Back the back key (Escape); the left stick and the d-pad move.

#include <optional>

#include "engine/input/input.h"

namespace engine::sdl {

class KeyMap {
public:
    /// An SDL_Keycode; nothing for keys the game does not use.
    static std::optional<Key> fromKeycode(int keycode);
    /// An SDL_GameControllerButton; nothing for buttons without a key.
    static std::optional<Key> fromGamepadButton(int button);
    /// A stick's raw axes (SDL's −32768…32767, y down) to the engine's [−1, 1] with y up,
    /// with a round dead zone and the range rescaled past it.
    static Vec2 stick(int rawX, int rawY, float deadZone = 0.22f);
};

}  // namespace engine::sdl
