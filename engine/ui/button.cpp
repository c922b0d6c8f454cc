#include "engine/ui/button.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/services/audio.h"

namespace engine {

namespace {
void addOnce(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
bool has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

Button::State Button::state() const {
    if (!interactable_ || !isActiveAndEnabled()) return State::Disabled;
    // Pressed only while a pressing pointer is still over it: sliding off shows the press will not click.
    for (int id : pressing_)
        if (has(inside_, id)) return State::Pressed;
    return inside_.empty() ? State::Normal : State::Highlighted;
}

Color Button::tint() const {
    switch (state()) {
        case State::Normal:
            return colors.normal;
        case State::Highlighted:
            return colors.highlighted;
        case State::Pressed:
            return colors.pressed;
        case State::Disabled:
            return colors.disabled;
    }
    return colors.normal;
}

void Button::press() {
    if (!interactable_ || !isActiveAndEnabled()) return;
    if (clickEffect >= 0) engine().audio().playEffect(clickEffect);
    onClick.invoke();
}

void Button::onPointerDown(const PointerEventData& event) { addOnce(pressing_, event.pointerId); }

void Button::onPointerUp(const PointerEventData& event) { std::erase(pressing_, event.pointerId); }

void Button::onPointerClick(const PointerEventData& /*event*/) { press(); }

void Button::onPointerEnter(const PointerEventData& event) { addOnce(inside_, event.pointerId); }

void Button::onPointerExit(const PointerEventData& event) { std::erase(inside_, event.pointerId); }

void Button::onDisable() {
    // A hidden button forgets its pointers; it comes back in its normal state.
    inside_.clear();
    pressing_.clear();
}

}  // namespace engine
