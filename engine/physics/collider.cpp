#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace engine {

Collider::Collider() : serial_(PhysicsWorld::nextSerial()) {}

Collider::~Collider() {
    // Only reached while in the world if the engine skipped the disabled hook; leave quietly.
    if (world_) world_->unregisterCollider(*this, false);
}

int Collider::layer() const { return object().layer(); }

bool Collider::overlapPoint(Vec2 worldPoint) const {
    return fixture_ && fixture_->TestPoint(b2Vec2(worldPoint.x, worldPoint.y));
}

void Collider::onEnable() { engine().physics().registerCollider(*this); }

void Collider::onDisable() {
    if (world_) world_->unregisterCollider(*this, true);
}

void Collider::onDestroy() {
    if (world_) world_->unregisterCollider(*this, true);
}

}  // namespace engine
