#pragma once
// A one-line text entry (the player's name). A click focuses it; while focused it takes
// the frame's typed text (Chinese from the input method included), Backspace removes one
// whole character and Enter ends the edit. A press elsewhere also ends it.

#include <cstddef>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

class TextField : public Component, public PointerClickHandler, public SelectHandler {
public:
    /// Shows the value.
    Ref<Text> textComponent;
    /// Shown while the value is empty.
    Ref<Text> placeholder;
    /// The most characters (code points) the value holds; 0 for no limit.
    std::size_t characterLimit = 0;
    bool interactable = true;

    /// After every frame (or setText) that changed the value.
    UiEvent<const std::string&> onValueChanged;
    /// When the field loses focus by Enter, a press elsewhere or deactivate(); hiding or
    /// destroying it drops focus without this.
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Replaces the value, cut to the limit.
    void setText(const std::string& value);

    bool isFocused() const { return focused_; }
    /// Takes focus: the field becomes the selection and reads typed text.
    void activate();
    /// Lets go of focus and reports the end of the edit.
    void deactivate();

    void onStart() override;
    void update() override;
    void onDisable() override;
    void onPointerClick(const PointerEventData& event) override;
    void onSelect() override {}
    void onDeselect() override { deactivate(); }

private:
    /// Appends what fits under the limit, dropping control characters; returns whether it changed.
    bool append(const std::string& typed);
    void refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
