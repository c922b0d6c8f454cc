/*
 * Pays out a jar once each time it is switched on. Injurd sets broken_, pays the coins, and starts
 * both the popup's rise and the "sui" animation; whichever branch it takes, the jar is switched
 * off after kRiseTime. The clip's end only fades the sprite, and onEnable clears the flag for the
 * next use.
 */
#include "game/enemies/pingzi.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy_rewards.h"

namespace ladderfall {

namespace {
constexpr float kFadeOut = 0.3f;
}

void Pingzi::onCreate() { onAnimationEvent("suiAnimEnd", [this] { suiAnimEnd(); }); }

// A jar the floor switches on again is whole again.
void Pingzi::onEnable() {
    broken_ = false;
    if (auto* animator = get<engine::Animator>()) animator->setBool("sui", false);
}

// Fixed once from the starting height: a jar at y = 2 sends its popup up to 2.8.
void Pingzi::onStart() { Upgaodu = transform().position().y + kRise; }

void Pingzi::Injurd(int /*num*/, bool /*isCard*/) {
    // A jar breaks once: the sword's swing or a volley touching it again while it shatters
    // must not pay it out a second time.
    if (broken_) return;
    broken_ = true;

    const engine::Vec3 at = transform().position();
    // The upper bound is left out, so this gives 1, 2 or 3.
    const int coins = engine().random().range(1, 4);
    EnemyRewards::payYinCoin(engine(), coins);

    // The callbacks below run 0.6 s later, when the jar may be gone, so they test this ref and do
    // not use a bare pointer.
    engine::Ref<Pingzi> self = this;
    if (yinbiShow) {
        engine::SceneObject& popup = *yinbiShow;
        popup.transform().setPosition(at);
        popup.setActive(true);
        if (engine::SceneObject* frame = popup.child(0))
            if (engine::SceneObject* label = frame->child(0))
                if (auto* text = label->get<engine::Text>()) text->text = "银币+" + std::to_string(coins);
        engine::Ref<engine::SceneObject> popupRef = &popup;
        engine::tweenMove(popup, {at.x, Upgaodu, at.z}, kRiseTime).onComplete([popupRef, self] {
            if (popupRef) popupRef->setActive(false);
            if (self) self->object().setActive(false);
        });
    } else {
        // The jar is passed as a parameter because a coroutine keeps its parameters in its own
        // frame. A capture would live in this temporary lambda, which is gone before the wait
        // ends.
        start([](engine::Ref<Pingzi> jar) -> engine::Sequence {
            co_await engine::wait(kRiseTime);
            if (jar) jar->object().setActive(false);
        }(self));
    }
    if (auto* animator = get<engine::Animator>()) animator->setBool("sui", true);
}

void Pingzi::suiAnimEnd() {
    if (auto* sprite = get<engine::SpriteRenderer>()) engine::tweenFade(*sprite, 0, kFadeOut);
}

}  // namespace ladderfall
