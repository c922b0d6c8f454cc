#include "game/bosses/fall_attack.h"

#include "engine/physics/collider.h"
#include "game/player/player.h"

namespace ladderfall {

void FallAttack::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    // The hero's own volumes (his blade, his shield) carry no Player and take no blows.
    if (Player* hero = other.object().get<Player>()) hero->Injurd(kDamage);
}

}  // namespace ladderfall
