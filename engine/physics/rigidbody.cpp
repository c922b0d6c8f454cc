/*
 * Keeps a body's settings in plain fields and mirrors them onto a Box2D body whenever one exists,
 * so setters work both in and out of the world. Enabling hands the component to the physics world,
 * and disabling or destroying takes it out again. Getters for motion and pose read the live Box2D
 * body first and fall back to the stored field or the transform. Forces, impulses and torque have
 * no stored form, so without a body they are dropped. Angles are degrees on this side and radians
 * in Box2D.
 */
#include "engine/physics/rigidbody.h"

#include <box2d/box2d.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
}  // namespace

Rigidbody::Rigidbody(BodyType type) : serial_(PhysicsWorld::nextSerial()), type_(type) {}

Rigidbody::~Rigidbody() {
    // Only reached while in the world if the engine skipped the disabled hook; leave quietly.
    if (world_) world_->unregisterBody(*this, false);
}

void Rigidbody::onEnable() { engine().physics().registerBody(*this); }

void Rigidbody::onDisable() {
    if (world_) world_->unregisterBody(*this, true);
}

void Rigidbody::onDestroy() {
    if (world_) world_->unregisterBody(*this, true);
}

void Rigidbody::setBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    switch (type) {
        case BodyType::Static:
            body_->SetType(b2_staticBody);
            break;
        case BodyType::Kinematic:
            body_->SetType(b2_kinematicBody);
            break;
        case BodyType::Dynamic:
            body_->SetType(b2_dynamicBody);
            break;
    }
    // Box2D's SetType recomputes the mass from the colliders, so a body that has just become
    // dynamic needs mass_ put back.
    applyMass();
}

Vec2 Rigidbody::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2& v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(toB2(velocity));
}

float Rigidbody::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_; }

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // Changing the scale does not wake a body in Box2D, and a sleeping one would hang still under
    // its new gravity.
    body_->SetAwake(true);
}

void Rigidbody::setMass(float mass) {
    // The negated test refuses NaN along with zero and negative masses.
    if (!(mass > 0)) throw std::invalid_argument("a body's mass must be positive");
    mass_ = mass;
    applyMass();
}

void Rigidbody::setLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (!body_) return;
    body_->SetFixedRotation(fixed);
    applyMass();  // Box2D recomputes the mass from the colliders here
}

Vec2 Rigidbody::position() const {
    if (!body_) return transform().position().xy();
    const b2Vec2& p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotationZ(); }

void Rigidbody::addForce(Vec2 force) {
    if (body_) body_->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody::addForce(Vec2 force, Vec2 worldPoint) {
    if (body_) body_->ApplyForce(toB2(force), toB2(worldPoint), true);
}

void Rigidbody::addImpulse(Vec2 impulse) {
    if (body_) body_->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

void Rigidbody::addImpulse(Vec2 impulse, Vec2 worldPoint) {
    if (body_) body_->ApplyLinearImpulse(toB2(impulse), toB2(worldPoint), true);
}

void Rigidbody::addTorque(float torque) {
    if (body_) body_->ApplyTorque(torque, true);
}

void Rigidbody::movePosition(Vec2 worldPosition) {
    // Only the target is recorded here, for the next step to act on; a second call before that
    // replaces it.
    if (body_ && type_ != BodyType::Static) {
        hasMoveTarget_ = true;
        moveTarget_ = worldPosition;
        return;
    }
    // Nothing to sweep: a static body simply follows its transform at the next step.
    Transform& t = transform();
    // z is carried over, so a move in the plane keeps the object's depth.
    t.setPosition({worldPosition.x, worldPosition.y, t.position().z});
}

void Rigidbody::applyMass() {
    if (!body_ || type_ != BodyType::Dynamic) return;
    // The colliders give the centre and the spread of the mass; the body's own mass is its total.
    body_->ResetMassData();
    // ResetMassData has just dropped the total set by an earlier call, so these figures come from
    // the colliders alone.
    b2MassData fromColliders;
    body_->GetMassData(&fromColliders);
    const float centre2 = b2Dot(fromColliders.center, fromColliders.center);
    const float spread =
        fromColliders.mass > 0 ? (fromColliders.I - fromColliders.mass * centre2) / fromColliders.mass : 0.0f;
    b2MassData data;
    data.mass = mass_;
    data.center = fromColliders.center;
    data.I = mass_ * (spread + centre2);
    body_->SetMassData(&data);
}

}  // namespace engine
