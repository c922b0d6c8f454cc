#pragma once
// A pressable widget. Its state (normal, highlighted, pressed, disabled) is for the
// presentation layer to draw; a click runs the listeners only while it is interactable.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    /// Tints for the target graphic by state.
    struct Colors {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    UiEvent<> onClick;
    /// The graphic the state tints; usually the button's own image.
    Ref<Graphic> targetGraphic;
    Colors colors;
    /// The sound effect a press plays; -1 for none (controls whose action has its own sound).
    int clickEffect = -1;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    State state() const;
    /// The tint of the current state.
    Color tint() const;

    /// Runs the click listeners as a tap would (only while interactable).
    void press();

    void onPointerDown(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;
    void onPointerClick(const PointerEventData& event) override;
    void onPointerEnter(const PointerEventData& event) override;
    void onPointerExit(const PointerEventData& event) override;
    void onDisable() override;

private:
    bool interactable_ = true;
    std::vector<int> inside_;    // pointers over the button
    std::vector<int> pressing_;  // pointers that pressed it and are still down
};

}  // namespace engine
