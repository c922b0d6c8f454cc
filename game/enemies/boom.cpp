/*
 * Carries out the mushroom's blast in two steps, each called by an animation event. Boom2 spawns
 * the effect, fades the sprite and, if switched on, shoves what it finds in range and hits the
 * hero. DDDDestPats then reports the mushroom's death and removes it, and this object with it as
 * its child.
 */
#include "game/enemies/boom.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_kinds.h"
#include "game/enemies/enemy.h"
#include "game/player/player.h"
#include "game/player/wall_stop.h"

namespace ladderfall {

namespace {
constexpr float kReachBeyondRadius = 1.0f;
constexpr float kShoveTime = 0.5f;
constexpr float kVanish = 0.02f;

// Climbs from the object through its parents, so the root itself and everything below it count as
// inside.
bool within(const engine::SceneObject& object, const engine::SceneObject& root) {
    for (const engine::SceneObject* o = &object; o; o = o->parent())
        if (o == &root) return true;
    return false;
}
}  // namespace

void Boom::onCreate() {
    onAnimationEvent("Boom2", [this] { Boom2(); });
    onAnimationEvent("DDDDestPats", [this] { DDDDestPats(); });
}

void Boom::Boom2() {
    const engine::Vec3 at = transform().position();
    if (!boomXG.empty() && engine().hasTemplate(boomXG)) engine().instantiate(boomXG, at);
    if (auto* sprite = get<engine::SpriteRenderer>()) engine::tweenFade(*sprite, 0, kVanish);
    if (!aroundObjects2) return;

    // The mushroom it sits on is going anyway; shove only the others.
    const engine::SceneObject& mushroom = object().parent() ? *object().parent() : object();
    // The hero may have several colliders in the circle; remembering him here keeps the damage to
    // one hit.
    std::vector<const Player*> hurt;
    for (engine::Collider* collider : engine().physics().overlapCircle(at.xy(), radius2 + kReachBeyondRadius, targetLayer2)) {
        engine::SceneObject& target = collider->object();
        if (within(target, mushroom)) continue;
        const engine::Vec3 p = target.transform().position();
        const float dx = p.x - at.x;
        // The added 1 gives a target level with the blast some lift. With bei 1, the blast at (0,
        // 0) and a target at (2, 1), dx is 2, dy is 2 and sign is 1, so the throw aims for (4, 3)
        // before walls are considered.
        const float dy = 1 + p.y - at.y;
        const float sign = p.y >= at.y ? 1.0f : -1.0f;
        // The throw stops short of a wall, so nothing is thrown out of the room.
        const engine::Vec3 to{p.x + sign * bei * dx, p.y + sign * bei * dy, 0};
        engine::tweenMove(target, stopShortOfWalls(target, to), kShoveTime);
        if (target.compareTag("Player")) {
            Player* hero = target.getInParent<Player>();
            if (hero && std::find(hurt.begin(), hurt.end(), hero) == hurt.end()) {
                hurt.push_back(hero);
                hero->Injurd(1);
            }
        }
    }
}

void Boom::DDDDestPats() {
    engine::SceneObject* parent = object().parent();
    // The blast takes the mushroom with it: that is its death, and the run counts the kill.
    if (parent)
        if (Enemy* mushroom = parent->get<Enemy>()) mushroom->Destory_Enemy();
    engine().destroy(parent ? *parent : object());
}

}  // namespace ladderfall
