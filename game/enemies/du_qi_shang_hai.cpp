/*
 * Sets its own timed removal when it starts and, until then, deals 1 damage whenever a collider
 * tagged as the hero enters its trigger.
 */
#include "game/enemies/du_qi_shang_hai.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "game/player/player.h"

namespace ladderfall {

void 毒气伤害::onStart() { engine().destroy(object(), kLife); }

void 毒气伤害::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (Player* hero = other.object().getInParent<Player>()) hero->Injurd(1);
}

}  // namespace ladderfall
