#include "game/enemies/fire_move.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_world.h"
#include "game/player/player.h"

namespace ladderfall {

void Fire_Move::onStart() {
    if (!timeline) timeline = get<engine::Clock>();
}

void Fire_Move::update() {
    const engine::Vec3 here = transform().position();
    const engine::Vec3 step = transform().up() * (speed * engine::Clock::deltaTimeOf(object()));
    transform().setPosition({here.x + step.x, here.y + step.y, here.z});
    // A wall (or whatever it is told stops it) ends the flight.
    const std::vector<engine::Collider*> around =
        engine().physics().overlapCircle(transform().position().xy(), radius, targetLayer);
    if (around.empty()) return;
    aroundObjects = around.front();
    engine().destroy(object());
}

void Fire_Move::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& hit = other.object();
    if (!hit.compareTag("Player")) return;
    Player* player = hit.get<Player>();
    if (!player) return;  // his sword and shield volumes do not put it out
    player->Injurd(1);
    engine().destroy(object());
}

}  // namespace ladderfall
