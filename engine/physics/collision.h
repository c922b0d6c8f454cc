#pragma once
// What a component learns when one of its object's colliders starts touching another
// solid collider. Delivered after the physics step, once for each side of the contact.

#include "engine/core/math_types.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct Collision {
    /// The collider that was hit (the other side).
    Collider* collider = nullptr;
    /// This side's collider.
    Collider* ownCollider = nullptr;
    /// The other side's body, null when it is part of the static world.
    Rigidbody* rigidbody = nullptr;
    /// Where the two touch, in world space.
    Vec2 point{};
    /// Unit normal pointing from the other collider towards this one.
    Vec2 normal{};
    /// This side's velocity minus the other's, at the contact point, just before impact.
    Vec2 relativeVelocity{};

    /// The other collider's object. The pointers are only good during the callback.
    SceneObject& object() const;
};

}  // namespace engine
