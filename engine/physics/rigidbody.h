#pragma once
// A body that moves its object and the colliders on it and below it.
//
// Static and kinematic bodies follow their transform: moving the object moves the body at
// the next step. A dynamic body is simulated and its position and z rotation are written
// back to the transform after each step; if game code moves its transform in between, the
// body is teleported there (keeping its velocity). A kinematic body given a velocity moves
// by it and is written back too.
//
// Settings may be changed whether or not the body is in the world. Disabling the
// component (or deactivating its object) takes the body out of the world and stops it:
// velocity and angular velocity read zero afterwards, and forces and impulses given while
// it is out are dropped.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math_types.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

class Rigidbody : public Component {
public:
    explicit Rigidbody(BodyType type = BodyType::Dynamic);
    ~Rigidbody() override;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    /// The body's whole mass; the colliders only decide how it is spread. Default 1.
    float mass() const { return mass_; }
    /// Non-positive masses are refused with std::invalid_argument.
    void setMass(float mass);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);

    /// The body's world position and rotation (degrees): the simulated pose while in the world.
    Vec2 position() const;
    float rotation() const;
    bool inWorld() const { return body_ != nullptr; }

    /// A force at the centre of mass, for the next step only (call it every fixed update to push steadily).
    void addForce(Vec2 force);
    void addForce(Vec2 force, Vec2 worldPoint);
    /// A change of momentum at the centre of mass, at once.
    void addImpulse(Vec2 impulse);
    void addImpulse(Vec2 impulse, Vec2 worldPoint);
    void addTorque(float torque);
    /// Moves the body to a world position during the next step, sweeping through what lies
    /// between (a kinematic body pushes dynamic ones on its way). Out of the world it just
    /// sets the transform.
    void movePosition(Vec2 worldPosition);

private:
    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;
    void applyMass();

    friend class PhysicsWorld;

    std::uint64_t serial_;
    std::uint64_t objectId_ = 0;
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;

    BodyType type_;
    Vec2 velocity_{};
    float angularVelocity_ = 0;  // degrees per second
    float gravityScale_ = 1;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool fixedRotation_ = false;

    // The transform's pose when the world last read or wrote it: a difference means game
    // code moved the object.
    Vec2 syncedPosition_{};
    float syncedRotation_ = 0;
    // The simulated pose at the start of the step, to write back only what moved.
    float stepStartX_ = 0, stepStartY_ = 0, stepStartAngle_ = 0;
    bool hasMoveTarget_ = false;
    bool moving_ = false;  // the move's velocity is on the body for this step
    Vec2 moveTarget_{};
    Vec2 velocityBeforeMove_{};
};

}  // namespace engine
