/*
 * Enters and leaves the physics world with the component's enabled state. Motor settings are only
 * stored here; the world copies them to the Box2D joint when it next syncs.
 */
#include "engine/physics/hinge_joint.h"

#include <box2d/box2d.h>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
}  // namespace

HingeJoint::HingeJoint() : serial_(PhysicsWorld::nextSerial()) {}

HingeJoint::~HingeJoint() {
    // Unregistering clears world_, so a later disable, destroy or destructor call does nothing.
    if (world_) world_->unregisterHinge(*this);
}

void HingeJoint::setMotor(float degreesPerSecond, float maxTorque) {
    motorSpeed = degreesPerSecond;
    maxMotorTorque = maxTorque;
    useMotor = true;
}

// Zero while no joint exists; Box2D's radians become degrees, so 0.5 reads about 28.65.
float HingeJoint::jointAngle() const { return joint_ ? joint_->GetJointAngle() * kRadToDeg : 0.0f; }

float HingeJoint::jointSpeed() const { return joint_ ? joint_->GetJointSpeed() * kRadToDeg : 0.0f; }

void HingeJoint::onEnable() { engine().physics().registerHinge(*this); }

void HingeJoint::onDisable() {
    if (world_) world_->unregisterHinge(*this);
}

void HingeJoint::onDestroy() {
    if (world_) world_->unregisterHinge(*this);
}

}  // namespace engine
