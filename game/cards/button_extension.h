#pragma once
// A press helper for buttons that need more than a tap: a long press that fires after
// holding, and a double click told apart from a single one. The hand's cards use the
// long press to take a stuck card back into the player's fingers.

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace ladderfall {

class ButtonExtension : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerClickHandler,
                        public engine::PointerExitHandler {
public:
    engine::UiEvent<> onClick;
    engine::UiEvent<> onDoubleClick;
    engine::UiEvent<> onPress;

    float pressDurationTime = 1;          ///< seconds held before onPress fires
    float doubleClickIntervalTime = 0.5f; ///< seconds after the first click in which a second makes a double click
    bool responseOnceByPress = false;     ///< onPress fires once per hold instead of every frame

    void onPointerDown(const engine::PointerEventData& event) override;
    void onPointerUp(const engine::PointerEventData& event) override;
    void onPointerClick(const engine::PointerEventData& event) override;
    void onPointerExit(const engine::PointerEventData& event) override;
    void update() override;
    void onDisable() override;

    /// The pointer is held on the button.
    bool pressed() const { return isDown_; }
    /// Clicks counted and not yet reported.
    int clickCount() const { return clickCount_; }

private:
    bool isDown_ = false;
    bool isPress_ = false;       // this hold has gone on long enough to be a long press
    bool pressFired_ = false;    // onPress already fired during this hold
    float downTime_ = 0;
    int clickCount_ = 0;
    float clickTime_ = 0;        // time since the first counted click
};

}  // namespace ladderfall
