#include "game/cards/button_extension.h"

#include "engine/core/engine.h"

namespace ladderfall {

void ButtonExtension::onPointerDown(const engine::PointerEventData& /*event*/) {
    isDown_ = true;
    isPress_ = false;
    pressFired_ = false;
    downTime_ = 0;
}

void ButtonExtension::onPointerUp(const engine::PointerEventData& /*event*/) { isDown_ = false; }

void ButtonExtension::onPointerExit(const engine::PointerEventData& /*event*/) { isDown_ = false; }

void ButtonExtension::onPointerClick(const engine::PointerEventData& /*event*/) {
    if (isPress_) {
        // The lift that ends a long press is not a click.
        isPress_ = false;
        return;
    }
    if (clickCount_ == 0) clickTime_ = 0;
    ++clickCount_;
}

void ButtonExtension::update() {
    // Real time: a long press still works while the hand has the clocks nearly stopped.
    const float dt = engine().time().unscaledDeltaTime;
    if (isDown_) {
        downTime_ += dt;
        if (downTime_ > pressDurationTime) {
            isPress_ = true;
            if (!responseOnceByPress || !pressFired_) {
                pressFired_ = true;
                onPress.invoke();
            }
        }
    }
    if (clickCount_ > 0) {
        clickTime_ += dt;
        if (clickTime_ >= doubleClickIntervalTime) {
            const int clicks = clickCount_;
            clickCount_ = 0;
            clickTime_ = 0;
            if (clicks >= 2)
                onDoubleClick.invoke();
            else
                onClick.invoke();
        }
    }
}

void ButtonExtension::onDisable() {
    isDown_ = false;
    isPress_ = false;
    clickCount_ = 0;
    clickTime_ = 0;
}

}  // namespace ladderfall
