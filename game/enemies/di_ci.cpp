/*
 * Scans a circle each frame and deals 1 damage to the enemies and the hero found in it, noting
 * them in a list so that later frames pass them over until qingkong empties it. update refills
 * aroundObjects and strike reads it; the delayed pass works from the same scan and the same list,
 * so it hurts only those not yet noted. The clip drives the rest through events bound by name in
 * onCreate, so those strings must match the clip's.
 */
#include "game/enemies/di_ci.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/enemies/enemy.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"
#include "game/player/player.h"

namespace ladderfall {

namespace {
constexpr float kStrikeDelay = 0.1f;
}

void 地刺::onCreate() {
    onAnimationEvent("qingkong", [this] { qingkong(); });
    onAnimationEvent("Set_False", [this] { Set_False(); });
    onAnimationEvent("Wait_Time_CanSee", [this] { Wait_Time_CanSee(); });
}

void 地刺::onStart() { anim = get<engine::Animator>(); }

void 地刺::update() {
    aroundObjects.clear();
    for (engine::Collider* collider : engine().physics().overlapCircle(transform().position().xy(), radius, targetLayer))
        aroundObjects.emplace_back(collider);
    strike();
}

void 地刺::strike() {
    const auto struck = [this](const engine::SceneObject& target) {
        return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == &target; });
    };
    for (const auto& collider : aroundObjects) {
        if (!collider) continue;  // destroyed by an earlier strike
        engine::SceneObject& hit = collider->object();
        // Keyed by the owner, so a body with two colliders is still struck once per cycle.
        if (hit.compareTag("Emeny")) {
            Enemy* enemy = hit.getInParent<Enemy>();
            if (!enemy) continue;
            if (!struck(enemy->object())) enemy->Injurd(1, false);  // a trap knocks back
            // Set even for a target already struck, so after Set_False the next pass raises the
            // flag again while someone is still in reach.
            if (anim) anim->setBool("Tri", true);
            if (!struck(enemy->object())) list.emplace_back(&enemy->object());
        } else if (hit.compareTag("Player")) {
            Player* hero = hit.getInParent<Player>();
            if (!hero) continue;
            if (!struck(hero->object())) hero->Injurd(1);
            if (anim) anim->setBool("Tri", true);
            if (!struck(hero->object())) list.emplace_back(&hero->object());
        }
    }
}

void 地刺::qingkong() { list.clear(); }

void 地刺::Set_False() {
    if (anim) anim->setBool("Tri", false);
}

void 地刺::Wait_Time_CanSee() { start(strikeLater()); }

engine::Sequence 地刺::strikeLater() {
    // update goes on rescanning during the wait, so the pass uses the newest scan, not the one
    // from the moment of the event.
    co_await engine::wait(kStrikeDelay);
    Music_Ctrl::Play(sfx::kTrap);
    strike();
}

}  // namespace ladderfall
