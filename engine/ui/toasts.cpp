/*
 * Keeps a short queue of timed messages and mirrors it onto a fixed set of reused slots. show adds
 * a message, builds the overlay if needed and lays it out; advance takes time off the messages,
 * drops the finished ones and lays out again. layout reads what it draws from visible_, so after
 * the overlay is lost the next show can rebuild it.
 */
#include "engine/ui/toasts.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {
constexpr float kFadeSeconds = 0.3f;
constexpr Vec2 kSlotSize{1100, 72};
constexpr float kLowestSlotY = -330;  // canvas points: above the bottom row of buttons
constexpr float kSlotGap = 12;
constexpr float kBackdropAlpha = 0.8f;
}  // namespace

Toasts::Toasts(Engine& engine) : engine_(engine) {}

void Toasts::show(const std::string& text, float seconds) {
    engine_.log().write("toast: " + text);
    shown_.push_back(text);
    // A zero or negative time still keeps the message up until an advance.
    visible_.push_back({text, std::max(seconds, 1e-3f)});
    while (visible_.size() > kMaxVisible) visible_.pop_front();
    ensureOverlay();
    layout();
}

void Toasts::advance(float realSeconds) {
    if (visible_.empty() && !overlay_) return;
    for (Toast& t : visible_) t.remaining -= realSeconds;
    std::erase_if(visible_, [](const Toast& t) { return t.remaining <= 0; });
    layout();
}

void Toasts::ensureOverlay() {
    if (overlay_ && slots_.size() == kMaxVisible) return;
    // Refs to the slots of an earlier overlay go first, so that an index in slots_ stays the
    // slot's place on screen.
    slots_.clear();
    SceneObject& root = engine_.create("Toasts");
    root.add<Canvas>().sortingOrder = kSortingOrder;
    engine_.keepAcrossLoads(root);
    for (std::size_t i = 0; i < kMaxVisible; ++i) {
        SceneObject& slot = engine_.create("Toast_" + std::to_string(i), &root);
        RectTransform::of(slot).size = kSlotSize;
        auto& backdrop = slot.add<Image>();
        backdrop.color = Color{0.08f, 0.06f, 0.1f, kBackdropAlpha};
        backdrop.raycastTarget = false;  // a message never takes a tap meant for the game
        // layout looks for the text in the slot's first child, so this label must stay the first
        // one created under it.
        SceneObject& label = engine_.create("Text", &slot);
        RectTransform::of(label).size = kSlotSize - Vec2{32, 8};
        auto& words = label.add<Text>();
        words.fontSize = 34;
        words.bestFit = true;
        words.minSize = 18;
        words.maxSize = 34;
        words.alignment = TextAlignment::MiddleCenter;
        words.raycastTarget = false;
        slot.setActive(false);
        slots_.emplace_back(slot);
    }
    overlay_ = root;
}

void Toasts::layout() {
    // Without an overlay the messages still run down in advance; only the drawing is skipped.
    if (!overlay_) return;
    // The newest message sits lowest; older ones move up.
    const std::size_t count = visible_.size();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        SceneObject* slot = slots_[i].get();
        if (!slot) continue;
        if (i >= count) {
            if (slot->activeSelf()) slot->setActive(false);
            continue;
        }
        // With three messages slot 0 takes visible_[2], the newest, and slot 2 takes visible_[0].
        const Toast& t = visible_[count - 1 - i];
        // Stays 1 until the last 0.3 seconds; with 0.15 left alpha is 0.5 and the backdrop's 0.8
        // becomes 0.4.
        const float alpha = std::clamp(t.remaining / kFadeSeconds, 0.0f, 1.0f);
        // Slots are 72 + 12 = 84 apart, so y is -330, -246 and -162.
        slot->transform().setLocalPosition(Vec2{0, kLowestSlotY + static_cast<float>(i) * (kSlotSize.y + kSlotGap)});
        if (auto* backdrop = slot->get<Image>()) backdrop->color.a = kBackdropAlpha * alpha;
        if (!slot->children().empty())
            if (auto* words = slot->children().front()->get<Text>()) {
                words->text = t.text;
                words->color = Color{1, 0.96f, 0.86f, alpha};
            }
        if (!slot->activeSelf()) slot->setActive(true);
    }
}

}  // namespace engine
