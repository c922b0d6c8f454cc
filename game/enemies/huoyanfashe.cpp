/*
 * Turns a timer into a falling flame in two stages. The update only fires the "Att" trigger; the
 * flame is spawned later, when the clip raises the "Doit" event registered in onCreate, so a clip
 * without that event drops nothing.
 */
#include "game/enemies/huoyanfashe.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_kinds.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"

namespace ladderfall {

namespace {
constexpr float kDropBelow = 1.0f;
constexpr float kFadeIn = 2.5f;
}  // namespace

void huoyanfashe::onCreate() { onAnimationEvent("Doit", [this] { Doit(); }); }

void huoyanfashe::update() {
    time += engine().time().deltaTime;
    if (time < kInterval) return;
    // Starting again from zero drops the overshoot: a shot at 5.02 s does not shorten the next
    // wait.
    time = 0;
    if (auto* animator = get<engine::Animator>()) animator->setTrigger("Att");
}

void huoyanfashe::Doit() {
    if (Huoyan.empty() || !engine().hasTemplate(Huoyan)) return;
    Music_Ctrl::Play(sfx::kTrap);
    const engine::Vec3 at = transform().position() - engine::Vec3{0, kDropBelow, 0};
    engine::SceneObject& flame = engine().instantiate(Huoyan, at);
    auto* sprite = flame.get<engine::SpriteRenderer>();
    if (!sprite) {
        // With no sprite there is no fade to hang the removal on, so the fade's length goes to
        // destroy instead.
        engine().destroy(flame, kFadeIn);
        return;
    }
    engine::Ref<engine::SceneObject> ref = &flame;
    engine::Engine& e = engine();
    // The callback holds the engine and a checked ref, not the launcher, so it still works if the
    // launcher goes first.
    engine::tweenFade(*sprite, 1, kFadeIn).onComplete([ref, &e] {
        if (ref) e.destroy(*ref);
    });
}

}  // namespace ladderfall
