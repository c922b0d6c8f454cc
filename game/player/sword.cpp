/*
 * Passes the hero's attack to an enemy when the sword's trigger meets a collider tagged "Emeny".
 */
#include "game/player/sword.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "game/enemies/enemy.h"
#include "game/run/game_manger.h"

namespace ladderfall {

void Sword::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Emeny")) return;
    Enemy* enemy = other.object().getInParent<Enemy>();
    if (!enemy) return;
    // Without a run manager the blow still does 1.
    const int att = Game_Manger::game_Manger ? Game_Manger::game_Manger->Att : 1;
    enemy->Injurd(att, false);
}

}  // namespace ladderfall
