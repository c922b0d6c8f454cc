#pragma once
// Pins the object's Rigidbody to a point it turns about, against another Rigidbody or the
// world, with an optional motor.
//
// The joint exists while this component, the object's Rigidbody and the connected body
// (when one is set) are all in the world; it is rebuilt when any of them comes back. The
// fields may be changed at any time and take effect at the next physics step, so a motor
// kick is: setMotor(speed, torque), and later useMotor = false.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"

class b2RevoluteJoint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class HingeJoint : public Component {
public:
    HingeJoint();
    ~HingeJoint() override;

    /// The pivot in the object's local space.
    Vec2 anchor{};
    /// The body it hangs on; empty means the world.
    Ref<Rigidbody> connectedBody;
    bool useMotor = false;
    /// Degrees per second; positive turns this body counter-clockwise relative to the connected one.
    float motorSpeed = 0;
    float maxMotorTorque = 0;

    /// Sets the motor's speed and torque and turns it on.
    void setMotor(float degreesPerSecond, float maxTorque);
    /// This body's angle relative to the connected one since the joint was made, in degrees.
    float jointAngle() const;
    /// Degrees per second.
    float jointSpeed() const;
    bool inWorld() const { return joint_ != nullptr; }

private:
    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

    friend class PhysicsWorld;

    std::uint64_t serial_;
    std::uint64_t objectId_ = 0;
    PhysicsWorld* world_ = nullptr;
    b2RevoluteJoint* joint_ = nullptr;
    // What the joint was built from; a change rebuilds it.
    Ref<Rigidbody> builtBody_;
    Ref<Rigidbody> builtConnected_;
    Vec2 builtAnchor_{};
};

}  // namespace engine
