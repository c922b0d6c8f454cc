/*
 * Collects key, pointer and stick state. Calls such as keyDown() and pointerMove() update lasting
 * state like held_ and the positions, and also set per-frame marks that can be read until
 * endFrame() clears them. endFrame() therefore has to run after a frame's readers and before the
 * next frame's input.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
// The order must follow the Key enumerators, since keyName() and keyFromName() index by them; the
// assertion below checks only the count.
constexpr const char* kNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Space", "Escape", "Enter", "Backspace", "Tab",
    "LeftShift", "RightShift", "LeftCtrl", "Left", "Right", "Up", "Down", "F11", "Pause"};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<std::size_t>(Key::Count));

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

const char* keyName(Key key) { return kNames[static_cast<std::size_t>(key)]; }

// Ignores case, so "escape" finds "Escape". The out parameter is left alone when nothing matches.
bool keyFromName(const std::string& name, Key& out) {
    const std::string wanted = lower(name);
    for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i)
        if (lower(kNames[i]) == wanted) {
            out = static_cast<Key>(i);
            return true;
        }
    return false;
}

// A repeated down while the key is held is not a new press. A down and up within one frame leave
// both the pressed and released marks set.
void Input::keyDown(Key key) {
    if (!held_[index(key)]) pressed_[index(key)] = true;
    held_[index(key)] = true;
}

void Input::keyUp(Key key) {
    if (held_[index(key)]) released_[index(key)] = true;
    held_[index(key)] = false;
}

bool Input::anyKeyPressed() const { return std::any_of(pressed_.begin(), pressed_.end(), [](bool b) { return b; }); }

// Adding a pointer can move the others, so a reference from an earlier call may no longer be
// valid. The second search is needed because sorting can move the new entry.
Pointer& Input::pointerFor(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    Pointer p;
    p.id = id;
    pointers_.push_back(p);
    std::sort(pointers_.begin(), pointers_.end(), [](const Pointer& a, const Pointer& b) { return a.id < b.id; });
    for (auto& q : pointers_)
        if (q.id == id) return q;
    return pointers_.back();
}

void Input::pointerDown(int id, Vec2 position) {
    Pointer& p = pointerFor(id);
    p.delta += position - p.position;
    p.position = position;
    p.down = true;
    p.pressedThisFrame = true;
    events_.push_back({PointerEvent::Type::Down, id, position});
}

void Input::pointerMove(int id, Vec2 position) {
    Pointer& p = pointerFor(id);
    p.delta += position - p.position;
    p.position = position;
    events_.push_back({PointerEvent::Type::Move, id, position});
}

// The pointer stays listed until endFrame(), so the release can still be read in this frame.
void Input::pointerUp(int id, Vec2 position) {
    Pointer& p = pointerFor(id);
    p.delta += position - p.position;
    p.position = position;
    p.down = false;
    p.releasedThisFrame = true;
    events_.push_back({PointerEvent::Type::Up, id, position});
}

const Pointer* Input::pointer(int id) const {
    for (const auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

int Input::touchCount() const {
    return static_cast<int>(
        std::count_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.id >= 0 && p.down; }));
}

// Each axis is clamped by itself, so a full diagonal of (1, 1) is kept.
void Input::setStick(Vec2 value) { stick_ = {std::clamp(value.x, -1.0f, 1.0f), std::clamp(value.y, -1.0f, 1.0f)}; }

// Gives a press to the first caller in the frame; pressed_ stays set for those that only look.
bool Input::claimPress(Key key) {
    if (!pressed_[index(key)] || claimed_[index(key)]) return false;
    claimed_[index(key)] = true;
    return true;
}

void Input::endFrame() {
    pressed_.fill(false);
    claimed_.fill(false);
    released_.fill(false);
    events_.clear();
    typed_.clear();
    // The mouse keeps its place between clicks; a lifted finger is gone.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.down && p.id != kMousePointer; });
    for (auto& p : pointers_) {
        p.pressedThisFrame = false;
        p.releasedThisFrame = false;
        p.delta = {};
    }
}

}  // namespace engine
