#include "game/enemies/emeny_weaspon.h"

#include "engine/core/scene_object.h"
#include "game/enemies/enemy.h"
#include "game/player/player.h"

namespace ladderfall {

void Emeny_Weaspon::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& hit = other.object();
    if (!hit.compareTag("Player")) return;
    Player* player = hit.get<Player>();
    if (!player) return;  // the hero's other volumes (his own weapon, the shield) take no blows
    const Enemy* owner = object().getInParent<Enemy>();
    if (!owner) return;
    player->Injurd(owner->Attack());
}

}  // namespace ladderfall
