/*
 * Moves a boss toward the hero and shows the health it loses. The knight's update calls faceHero,
 * then heroDistance, then stepTowardHero; his Injurd lowers Heath before showHealth, which reads
 * it to size both bars. Without a hero, a bar or a material, the matching step does nothing.
 */
#include "game/bosses/boss_life.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_kinds.h"

namespace ladderfall {

void BossLife::onStart() {
    // The rest (the hero, the clock, the animator) is placed with the boss.
    if (auto* sprite = object().get<engine::SpriteRenderer>()) material = sprite->ownMaterial();
    // The bars the two bosses share start full for whichever comes.
    for (const auto& part : {XueTiao, Huanchong})
        if (part) {
            engine::Vec3 s = part->transform().localScale();
            // 12 health gives an x scale of 3.3 and 10 gives 2.75; y and z stay as the scene set
            // them.
            s.x = std::max(0, Heath) * kBarPerHealth;
            part->transform().setLocalScale(s);
        }
}

float BossLife::clockDelta() const { return timeline ? timeline->deltaTime() : engine::Clock::deltaTimeOf(object()); }

bool BossLife::faceHero() {
    if (!player) return false;
    const bool heroOnLeft = player->transform().position().x < transform().position().x;
    transform().setLocalScale(heroOnLeft ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1});
    return true;
}

float BossLife::heroDistance() const {
    if (!player) return 0;
    engine::Vec3 d = player->transform().position() - transform().position();
    // Reach is measured in the plane: a difference in depth must not keep him out of range.
    d.z = 0;
    return d.length();
}

void BossLife::stepTowardHero() {
    if (!player) return;
    const engine::Vec3 at = transform().position();
    engine::Vec3 to = player->transform().position();
    to.z = at.z;
    const engine::Vec3 d = to - at;
    const float distance = d.length();
    const float step = speed * clockDelta();
    // The last step lands on him instead of overshooting: at speed 3 a 0.02 s frame covers 0.06.
    // The second test keeps the division below away from a zero distance.
    if (distance <= step || distance <= 1e-6f) {
        transform().setPosition(to);
        return;
    }
    transform().setPosition(at + d / distance * step);
}

void BossLife::showHealth() {
    // A bar never turns inside out: past 0 health it stays empty.
    const float scale = std::max(0, Heath) * kBarPerHealth;
    if (XueTiao) {
        // A hit during the last one's tween replaces it, so two tweens never pull the same bar.
        engine::killTweens(*XueTiao, engine::TweenKind::ScaleX);
        engine::tweenScaleX(*XueTiao, scale, 0.3f);
    }
    if (Huanchong) {
        engine::killTweens(*Huanchong, engine::TweenKind::ScaleX);
        engine::tweenScaleX(*Huanchong, scale, 0.5f);
    }
}

void BossLife::setFlash(float amount) {
    if (material) material->set(engine::material_param::kFlashAmount, amount);
}

engine::Sequence BossLife::flash() {
    co_await engine::wait(0.08f);
    setFlash(1);
    co_await engine::wait(0.01f);
    setFlash(0);
}

}  // namespace ladderfall
