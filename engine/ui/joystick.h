#pragma once
// An on-screen stick. The component sits on the touch area (an object with a raycast
// target); `base` is the ring and `handle` the knob, a child of the base. A fixed stick
// keeps its base in place; a floating one shows its base where the finger lands in the
// area and hides it on the lift. Values are in [−1, 1] and go back to 0 on the lift.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Joystick : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    enum class Mode { Fixed, Floating };
    enum class Axis { Both, Horizontal, Vertical };

    Mode mode = Mode::Fixed;
    Axis axis = Axis::Both;
    /// How far the knob travels, as a share of the base's half size.
    float handleRange = 1;
    /// Input below this length (of the unit stick) reads as 0.
    float deadZone = 0;
    /// The ring; the joystick's own rectangle when empty. A floating stick needs a base of
    /// its own below the area.
    Ref<RectTransform> base;
    Ref<RectTransform> handle;
    /// While no finger holds it, the stick mirrors the input's stick (a gamepad's left
    /// stick, or the autoplay bot), so every way of steering goes through one widget.
    bool followsInputStick = false;

    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }
    Vec2 direction() const { return value_; }
    /// Whether a pointer holds the stick.
    bool held() const { return pointer_ != kNoPointer; }

    void onStart() override;
    void update() override;
    void onDisable() override;
    void onPointerDown(const PointerEventData& event) override;
    void onDrag(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;
    /// The knob follows the finger from its first pixel.
    bool useDragThreshold() const override { return false; }

private:
    static constexpr int kNoPointer = -2;  // the mouse is -1 and touches count from 0
    RectTransform& ring();
    void follow(Vec2 canvasPoint);
    void setValue(Vec2 input);
    void release();
    bool separateBase() const;
    void showBase(bool shown);

    Vec2 value_;
    int pointer_ = kNoPointer;
};

}  // namespace engine
