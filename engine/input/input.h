#pragma once
// The input model: keys, pointers (the mouse and touches) and typed text. Presentation
// layers and the headless driver feed it; the game and the interface read it. Screen
// positions are pixels from the bottom-left corner.

#include <array>
#include <string>
#include <vector>

#include "engine/core/math_types.h"

namespace engine {

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Escape, Enter, Backspace, Tab, LeftShift, RightShift, LeftCtrl,
    Left, Right, Up, Down, F11,
    // The keyboard's Pause key; the presentation also presses it when the game is interrupted
    // (a hidden tab, a window that lost focus), so it opens the pause panel and never closes it.
    Pause,
    Count
};

/// The key's name as shown in help texts and scripts ("A", "Space", "Escape" …).
const char* keyName(Key key);
/// Parses a key name (case-insensitive); returns false for an unknown name.
bool keyFromName(const std::string& name, Key& out);

/// The mouse is pointer -1; touches carry their finger ids from 0.
inline constexpr int kMousePointer = -1;

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type;
    int id;
    Vec2 position;
};

struct Pointer {
    int id = kMousePointer;
    Vec2 position;
    Vec2 delta;  ///< movement this frame
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

class Input {
public:
    // ---- Fed by the presentation layer or the headless driver ----
    void keyDown(Key key);
    void keyUp(Key key);
    void pointerDown(int id, Vec2 position);
    void pointerMove(int id, Vec2 position);
    void pointerUp(int id, Vec2 position);
    void typeText(const std::string& utf8) { typed_ += utf8; }
    /// The gamepad's left stick, each axis in [−1, 1].
    void setStick(Vec2 value);
    /// Clears this frame's edges; the engine calls it at the end of each frame.
    void endFrame();

    // ---- Read by the game ----
    bool key(Key key) const { return held_[index(key)]; }
    bool keyPressed(Key key) const { return pressed_[index(key)]; }
    bool keyReleased(Key key) const { return released_[index(key)]; }
    /// Takes this frame's press of the key for one use (one control acts on it): true the
    /// first time it is asked for in a frame the key went down, false after that.
    bool claimPress(Key key);
    bool pressClaimed(Key key) const { return claimed_[index(key)]; }
    bool anyKeyPressed() const;
    /// Pointers currently down or released this frame, mouse first then touches by id.
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* pointer(int id) const;
    int touchCount() const;
    /// Pointer events of this frame in the order they happened.
    const std::vector<PointerEvent>& pointerEvents() const { return events_; }
    /// Text typed this frame (UTF-8).
    const std::string& typedText() const { return typed_; }
    Vec2 stick() const { return stick_; }

private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    Pointer& pointerFor(int id);
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> pressed_{};
    std::array<bool, kKeys> released_{};
    std::array<bool, kKeys> claimed_{};
    std::vector<Pointer> pointers_;
    std::vector<PointerEvent> events_;
    std::string typed_;
    Vec2 stick_;
};

}  // namespace engine
