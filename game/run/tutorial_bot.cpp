#include "game/run/tutorial_bot.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/hub/teaching_take.h"
#include "game/hub/view_manger.h"
#include "game/run/autoplay_bot.h"

namespace ladderfall {

namespace {
// The lesson's drag: a finger of its own, down on the card, along in steps, a moment over
// the goblin so the marker finds him, and up.
constexpr int kLessonFinger = 10;
constexpr int kDragSteps = 12;
constexpr int kHoldFrames = 4;

// The teacher's pointers, each over what its step asks to touch.
constexpr std::array<const char*, 4> kPointers{"Zhizhen", "zz4", "ZHizhen2", "zz3"};

engine::SceneObject* showing(engine::Engine& e, const char* name) {
    engine::SceneObject* o = e.find(name);
    return o && o->activeInHierarchy() ? o : nullptr;
}

bool named(const engine::SceneObject& o, const char* name) { return o.name() == name; }
}  // namespace

engine::SceneObject* TutorialBot::attackCard(const Card_Manger& hand) {
    for (const auto& ref : hand.Cards)
        if (const Card* card = ref ? ref->get<Card>() : nullptr; card && card->card_Catrl == Card_Ctrl::Att_Card)
            return ref.get();
    return nullptr;
}

bool TutorialBot::play(AutoplayBot& bot) {
    if (!Teaching_Take::Instace) return false;
    if (dragFrame_ >= 0) return dragging(bot);
    engine::Engine& e = bot.engine();
    // While a line plays the blocker swallows every touch: a player waits it out.
    if (showing(e, "DontDo")) {
        bot.steer({});
        pointer_ = nullptr;
        return true;
    }
    Card_Manger* hand = Card_Manger::Instance;
    engine::SceneObject* pointer = nullptr;
    for (const char* name : kPointers)
        if ((pointer = showing(e, name))) break;
    if (!pointer || !hand) {
        // No pointer: with the controls back there is a goblin to fight; without, he talks.
        pointer_ = nullptr;
        const View_manger* view = View_manger::Instace;
        if (view && bot.touchable(view->Att.get())) return false;
        bot.steer({});
        return true;
    }
    bot.steer({});
    if (pointer != pointer_) {
        pointer_ = pointer;
        shownFor_ = 0;
    }
    shownFor_ += e.time().unscaledDeltaTime;
    // A moment to see where it points; and the hand settled (the cards flown in, the fan open).
    if (shownFor_ < kReact || !hand->Cando_Button || !hand->New_Cardslist.empty()) return true;
    bool acted = false;
    engine::SceneObject* card = attackCard(*hand);
    if (named(*pointer, "Zhizhen") || named(*pointer, "zz4")) {
        acted = hand->Card_rool_out && bot.tap(&hand->Card_rool_out->object());
    } else if (named(*pointer, "ZHizhen2")) {
        acted = card && bot.tap(card);
    } else if (engine::SceneObject* goblin = showing(e, "Gebulin2l"); card && goblin && hand->Now_Roll_Out) {
        dragFrom_ = engine::Canvas::canvasToScreen(e, engine::RectTransform::of(*card).canvasPosition());
        dragTo_ = engine::Canvas::worldToScreen(e, goblin->transform().position());
        dragFrame_ = 0;
        acted = true;
    }
    // Not taken (it still points there a while later): again.
    if (acted) shownFor_ = kReact - kRetry;
    return true;
}

bool TutorialBot::dragging(AutoplayBot& bot) {
    if (dragFrame_ == 0) {
        bot.post(engine::PointerEvent::Type::Down, kLessonFinger, dragFrom_);
    } else if (dragFrame_ <= kDragSteps) {
        bot.post(engine::PointerEvent::Type::Move, kLessonFinger,
                 dragFrom_ + (dragTo_ - dragFrom_) * (static_cast<float>(dragFrame_) / kDragSteps));
    } else if (dragFrame_ == kDragSteps + kHoldFrames) {
        bot.post(engine::PointerEvent::Type::Up, kLessonFinger, dragTo_);
        dragFrame_ = -1;
        return true;
    }
    ++dragFrame_;
    return true;
}

}  // namespace ladderfall
