/*
 * Moves against its up axis each frame, then ends on the first foreign collider within radius on
 * targetLayer; touching the hero ends it too, through the trigger.
 */
#include "game/enemies/huoqiu.h"

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/player/player.h"

namespace ladderfall {

void huoqiu::onCreate() { timeline = get<engine::Clock>(); }

void huoqiu::update() {
    engine::Transform& self = transform();
    const float dt = engine::Clock::deltaTimeOf(object());
    self.setPosition(self.position() - self.up() * (speed * dt));
    for (engine::Collider* collider : engine().physics().overlapCircle(self.position().xy(), radius, targetLayer)) {
        // Its own collider may lie on targetLayer, and counting it would end the flight at once.
        if (&collider->object() == &object()) continue;
        aroundObjects = collider;
        engine().destroy(object());
        return;
    }
}

void huoqiu::onTriggerEnter(engine::Collider& other) {
    // Once burnt out, another collider of the hero touching it this frame costs nothing.
    if (burnt_ || !other.object().compareTag("Player")) return;
    // Set before the damage because destroy leaves the object alive until the frame ends.
    burnt_ = true;
    if (Player* hero = other.object().getInParent<Player>()) hero->Injurd(1);
    engine().destroy(object());
}

}  // namespace ladderfall
