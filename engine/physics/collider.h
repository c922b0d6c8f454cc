#pragma once
// The base of box and circle colliders: a shape on a scene object that takes part in
// contacts, triggers and queries while the component is enabled and its object active.
//
// A collider moves with the nearest Rigidbody on its object or a parent; with none it is
// part of the static world and follows its own transform. Its layer is its object's layer.
// Sizes and the offset scale with the transform (absolute lossy scale for sizes).
//
// The public fields may be changed at any time; the world picks the change up at the next
// physics step (or PhysicsWorld::syncTransforms).
//
// Leaving the world: a collider that is disabled, deactivated or destroyed ends all its
// trigger pairs at once, and each pair that had entered gets its exit then, delivered to
// the components that are still active. So every pair enters once and exits once, and
// the exit's `other` is always a live collider.

#include <cstddef>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math_types.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger reports overlaps through onTriggerEnter and onTriggerExit and never pushes.
    bool isTrigger = false;
    /// The shape's centre in the object's local space.
    Vec2 offset{};
    float friction = 0.4f;
    float bounciness = 0;

    int layer() const;
    /// The body this collider moves with; null while it is part of the static world.
    Rigidbody* attachedRigidbody() const { return body_; }
    /// True while the collider is part of the physics world.
    bool inWorld() const { return fixture_ != nullptr; }
    /// True when the world point lies inside the shape as last synchronised.
    bool overlapPoint(Vec2 worldPoint) const;

protected:
    Collider();

    /// The shape in the object's local space, before offset and scale.
    struct ShapeDesc {
        bool circle = false;
        Vec2 size{};       ///< a box's full width and height
        float radius = 0;  ///< a circle's radius
        bool operator==(const ShapeDesc&) const = default;
    };
    virtual ShapeDesc shapeDesc() const = 0;

private:
    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

    friend class PhysicsWorld;

    /// What the fixture was built from, to rebuild it only when something changed.
    struct ShapeInputs {
        float m00 = 0, m01 = 0, m10 = 0, m11 = 0, tx = 0, ty = 0;  // object space to body space
        ShapeDesc desc;
        Vec2 offset{};
        bool trigger = false;
        bool operator==(const ShapeInputs&) const = default;
    };

    std::uint64_t serial_;  // creation order among physics components
    std::uint64_t objectId_ = 0;
    PhysicsWorld* world_ = nullptr;  // set while registered
    Rigidbody* body_ = nullptr;      // the body the fixture is on, null for the static world
    b2Body* ownBody_ = nullptr;      // a static body of its own when there is no Rigidbody
    b2Fixture* fixture_ = nullptr;
    ShapeInputs inputs_{};
    Vec2 staticPosition_{};  // the own static body's pose, as last pushed
    float staticRotation_ = 0;
    int layer_ = 0;  // as the contact filter last saw it
    std::size_t triggerSlot_ = 0;  // its record in the world's trigger pass
    bool reshaped_ = false;        // the fixture was rebuilt since the trigger pass last looked
    float appliedFriction_ = 0, appliedBounciness_ = 0;
};

}  // namespace engine
