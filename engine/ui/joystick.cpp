/*
 * Turns one pointer's press and drags, or the input's stick while no pointer holds it, into a
 * direction of length at most 1. Both sources end in setValue(), which also places the knob.
 * Letting go, being disabled or the stick coming to rest all end in release(), which clears the
 * holder and the value, recentres the knob and hides a floating base.
 */
#include "engine/ui/joystick.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"

namespace engine {

RectTransform& Joystick::ring() { return base ? *base : RectTransform::of(object()); }

bool Joystick::separateBase() const {
    // A base that is the area itself (or holds it) must stay put and shown, or the stick
    // could not be touched again.
    if (!base) return false;
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (o == &base->object()) return false;
    return true;
}

void Joystick::showBase(bool shown) {
    if (separateBase()) base->object().setActive(shown);
}

void Joystick::onStart() {
    // A finger may already hold it: presses are handled before first-frame hooks.
    if (mode == Mode::Floating && !held()) showBase(false);
}

void Joystick::update() {
    if (!followsInputStick || held()) return;
    const Vec2 stick = engine().input().stick();
    const bool wasIdle = value_ == Vec2{};
    // Already at rest, so there is nothing to mirror or release again.
    if (stick == Vec2{} && wasIdle) return;
    if (mode == Mode::Floating && wasIdle) showBase(true);
    setValue(stick);
    if (value_ == Vec2{}) release();
}

// A disabled component is sent no lift, so without this the old pointer would stay the holder and
// block every later press.
void Joystick::onDisable() { release(); }

void Joystick::onPointerDown(const PointerEventData& event) {
    if (held()) return;  // one finger per stick; others are ignored until it lifts
    pointer_ = event.pointerId;
    // The base moves before follow() runs, so the offset is measured from the ring's new place.
    if (mode == Mode::Floating && separateBase()) {
        base->setCanvasPosition(event.canvasPoint);
        showBase(true);
    }
    follow(event.canvasPoint);
}

void Joystick::onDrag(const PointerEventData& event) {
    if (event.pointerId == pointer_) follow(event.canvasPoint);
}

void Joystick::onPointerUp(const PointerEventData& event) {
    if (event.pointerId == pointer_) release();
}

void Joystick::follow(Vec2 canvasPoint) {
    RectTransform& r = ring();
    const Rect rect = r.localRect();
    const Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const Vec2 radius{rect.width / 2, rect.height / 2};
    // A ring with no size would divide by zero below; the last value stays.
    if (radius.x <= 0 || radius.y <= 0) return;
    const Vec2 offset = r.canvasToLocal(canvasPoint) - centre;
    setValue({offset.x / radius.x, offset.y / radius.y});
}

void Joystick::setValue(Vec2 input) {
    RectTransform& r = ring();
    const Rect rect = r.localRect();
    const Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const Vec2 radius{rect.width / 2, rect.height / 2};
    // The unused axis goes before the length is taken, so sideways drift neither passes the dead
    // zone nor shrinks the kept axis.
    if (axis == Axis::Horizontal) input.y = 0;
    if (axis == Axis::Vertical) input.x = 0;
    const float length = input.length();
    // With radius 100, an offset of (90, 120) gives (0.9, 1.2), length 1.5, and becomes (0.6,
    // 0.8). Lengths between the dead zone and 1 pass unscaled.
    if (length <= deadZone)
        input = {};
    else if (length > 1)
        input = input / length;
    value_ = input;
    if (handle) {
        const float z = handle->transform().localPosition().z;
        handle->transform().setLocalPosition(
            {centre.x + input.x * radius.x * handleRange, centre.y + input.y * radius.y * handleRange, z});
    }
}

void Joystick::release() {
    pointer_ = kNoPointer;
    value_ = {};
    if (handle) {
        const RectTransform& r = ring();
        const Rect rect = r.localRect();
        const float z = handle->transform().localPosition().z;
        handle->transform().setLocalPosition({rect.x + rect.width / 2, rect.y + rect.height / 2, z});
    }
    if (mode == Mode::Floating) showBase(false);
}

}  // namespace engine
