/*
 * Waits for a target, sets an animator flag, and leaves the blast itself to an animation event.
 * Enemies are looked for by a radius scan in update, while the hero has to enter the trigger; both
 * end in light, which may run many times since it only sets the same flag. Explosion makes its own
 * wider scan, so whoever set the mine off may have left by then and others may be caught.
 */
#include "game/enemies/dilei_zz.h"

#include <algorithm>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_kinds.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"
#include "game/player/player.h"
#include "game/player/wall_stop.h"

namespace ladderfall {

namespace {
// With the default fields an enemy lights the fuse within 1 unit, while the blast reaches 1.6.
constexpr float kReachBeyondRadius = 0.6f;
constexpr float kShoveTime = 0.5f;
}  // namespace

void DileiZZ::onCreate() { onAnimationEvent("Explosion", [this] { Explosion(); }); }

void DileiZZ::onStart() {
    if (Player::Instace) player = &Player::Instace->object();
}

void DileiZZ::update() {
    for (engine::Collider* collider : engine().physics().overlapCircle(transform().position().xy(), boomr, targetLayer)) {
        if (collider->object().compareTag("Emeny")) {
            light();
            return;
        }
    }
}

void DileiZZ::onTriggerEnter(engine::Collider& other) {
    if (other.object().compareTag("Player")) light();
}

void DileiZZ::light() {
    if (animator) animator->setBool("startboom", true);
}

void DileiZZ::Explosion() {
    Music_Ctrl::Play(sfx::kExplosion);
    const engine::Vec3 at = transform().position();
    const bool hasEffect = !boom.empty() && engine().hasTemplate(boom);
    std::vector<const engine::SceneObject*> shoved;
    std::vector<const Player*> hurt;
    for (engine::Collider* collider : engine().physics().overlapCircle(at.xy(), radius + kReachBeyondRadius, targetLayer)) {
        engine::Rigidbody* body = collider->attachedRigidbody();
        // The push moves the body's object, so a collider without a body is neither shoved nor
        // hurt.
        if (!body) continue;
        engine::SceneObject& target = body->object();
        if (&target == &object()) continue;
        // A body with two colliders in reach is shoved once.
        if (std::find(shoved.begin(), shoved.end(), &target) != shoved.end()) continue;
        shoved.push_back(&target);

        if (hasEffect) engine().instantiate(boom, at);
        const engine::Vec3 p = target.transform().position();
        const float dx = p.x - at.x;
        // The extra 1 lifts targets level with or above the mine: from a mine at (0, 0), one at
        // (1, 0.5) gets dx 1 and dy 1.5 and heads for (2, 2), before walls shorten the way.
        const float dy = 1 + p.y - at.y;
        const engine::Vec3 to = p.y >= at.y ? engine::Vec3{p.x + dx, p.y + dy, 0} : engine::Vec3{p.x - dx, p.y - dy, 0};
        engine::tweenMove(target, stopShortOfWalls(target, to), kShoveTime);  // never out of the room
        // Enemies are only pushed; the hero also takes the hit.
        if (collider->object().compareTag("Player")) {
            Player* hero = collider->object().getInParent<Player>();
            // Shoves are tracked per body but harm per Player, so several tagged bodies under one
            // hero still cost him 1.
            if (hero && std::find(hurt.begin(), hurt.end(), hero) == hurt.end()) {
                hurt.push_back(hero);
                hero->Injurd(1);
            }
        }
    }
    // Comes on top of the one per shoved body, so a blast that reaches nobody still shows.
    if (hasEffect) engine().instantiate(boom, at);
    engine().destroy(object());
}

}  // namespace ladderfall
