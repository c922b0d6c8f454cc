/*
 * Keeps a one-line value with its focus and feeds the frame's typed text into it. Typed and set
 * text both go through append, which applies the limit and drops control characters; refresh then
 * copies the value to the widgets before onValueChanged is invoked. update does nothing unless
 * activate has given the field focus.
 */
#include "engine/ui/text_field.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace engine {

void TextField::setText(const std::string& value) {
    const std::string previous = text_;
    text_.clear();
    append(value);
    const bool changed = text_ != previous;
    refresh();
    if (changed) onValueChanged.invoke(text_);
}

void TextField::activate() {
    if (!interactable || !isActiveAndEnabled()) return;
    focused_ = true;
    engine().events().setSelected(&object());
}

void TextField::deactivate() {
    if (!focused_) return;
    focused_ = false;
    // focused_ is already false here, so if clearing the selection calls onDeselect, the nested
    // deactivate returns at once and onEndEdit is invoked once.
    if (engine().events().selected() == &object()) engine().events().setSelected(nullptr);
    onEndEdit.invoke(text_);
}

void TextField::onStart() { refresh(); }

void TextField::update() {
    if (!focused_) return;
    const Input& input = engine().input();
    bool changed = false;
    if (input.keyPressed(Key::Backspace)) changed = utf8PopBack(text_);
    // append stands before the || so that it runs even when Backspace has already changed the
    // value.
    changed = append(input.typedText()) || changed;
    if (changed) {
        refresh();
        onValueChanged.invoke(text_);
    }
    // Comes last, so that onEndEdit gets the text typed in this same frame.
    if (input.keyPressed(Key::Enter)) deactivate();
}

void TextField::onDisable() {
    // Hidden or destroyed (a scene unloading too): focus goes quietly, as the listeners may
    // belong to objects that are already gone.
    if (!focused_) return;
    focused_ = false;
    if (engine().events().selected() == &object()) engine().events().setSelected(nullptr);
}

void TextField::onPointerClick(const PointerEventData& /*event*/) { activate(); }

bool TextField::append(const std::string& typed) {
    bool changed = false;
    std::size_t length = utf8Length(text_);
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t next = utf8Next(typed, at);
        const std::string_view character(typed.data() + at, next - at);
        at = next;
        const auto first = static_cast<unsigned char>(character.front());
        if (first < 0x20 || first == 0x7F) continue;  // one line: no newlines, tabs or control keys
        // The length counts code points, so a three-byte character takes one place.
        if (characterLimit > 0 && length >= characterLimit) break;
        text_ += character;
        ++length;
        changed = true;
    }
    return changed;
}

void TextField::refresh() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Text* p = placeholder.get()) p->setEnabled(text_.empty());
}

}  // namespace engine
