/*
 * Deals an explosion's damage when its clip says so. BoomDO gathers the colliders in the box,
 * finds the Enemy or Player each belongs to and strikes it; Set_Des removes the object afterwards.
 * The colliders are gathered as Refs before the first strike, so one destroyed on the way reads as
 * empty.
 */
#include "game/enemies/boom_ctrl.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_world.h"
#include "game/enemies/enemy.h"
#include "game/player/player.h"

namespace ladderfall {

void Boom_Ctrl::onCreate() {
    onAnimationEvent("BoomDO", [this] { BoomDO(); });
    onAnimationEvent("Set_Des", [this] { Set_Des(); });
}

void Boom_Ctrl::BoomDO() {
    const engine::Vec2 centre = transform().position().xy();
    aroundObjects.clear();
    for (engine::Collider* collider : engine().physics().overlapBox(centre, {kBoxSide, kBoxSide}, 0, targetLayer))
        aroundObjects.emplace_back(collider);

    // An enemy or the hero with two colliders in the box still takes one strike.
    std::vector<const engine::Component*> struck;
    // True only the first time a target is seen. A null target gives false, so a tagged object
    // with no Enemy or Player above it is passed over.
    const auto firstStrike = [&struck](const engine::Component* target) {
        if (!target || std::find(struck.begin(), struck.end(), target) != struck.end()) return false;
        struck.push_back(target);
        return true;
    };
    for (const auto& collider : aroundObjects) {
        if (!collider) continue;  // an earlier strike may have destroyed it
        engine::SceneObject& hit = collider->object();
        if (hit.compareTag("Emeny")) {
            // Looked up through the parents, so two colliders of one enemy lead to the same
            // pointer and firstStrike can match them.
            Enemy* enemy = hit.getInParent<Enemy>();
            if (firstStrike(enemy)) enemy->Injurd(1, true);
        } else if (hit.compareTag("Player")) {
            Player* hero = hit.getInParent<Player>();
            if (firstStrike(hero)) hero->Injurd(1);
        }
    }
}

void Boom_Ctrl::Set_Des() { engine().destroy(object()); }

}  // namespace ladderfall
