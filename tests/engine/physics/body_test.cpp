// Bodies, transforms, solid contacts and the hinge motor.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "physics_test_support.h"

using namespace engine;
using physics_test::EventLog;
using physics_test::EventRecorder;
using physics_test::fixedSteps;
using physics_test::frames;
using physics_test::moveTo;

namespace {

// Fixed steps last 0.02 s, so this many of them move a body by its velocity in units per second.
constexpr int kStepsPerSecond = 50;

TEST(Rigidbody, AnImpulseMovesADynamicBodyAndItsTransform) {
    Engine e;
    SceneObject& ball = e.create("Ball");
    auto& body = ball.add<Rigidbody>();
    ball.add<CircleCollider>();
    body.setMass(2);
    body.addImpulse({3, 0});
    // The change is impulse over mass, 3 / 2 = 1.5, and can be read before any step has run.
    EXPECT_NEAR(body.velocity().x, 1.5f, 1e-5f);
    fixedSteps(e, kStepsPerSecond);
    EXPECT_NEAR(ball.transform().position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(ball.transform().position().y, 0, 1e-5f) << "no gravity by default";
    EXPECT_NEAR(body.position().x, ball.transform().position().x, 1e-6f);
}

TEST(Rigidbody, MovingTheTransformTeleportsADynamicBodyAndKeepsItsVelocity) {
    Engine e;
    SceneObject& ball = e.create("Ball");
    auto& body = ball.add<Rigidbody>();
    ball.add<CircleCollider>();
    body.setVelocity({1, 0});
    fixedSteps(e, kStepsPerSecond);
    // The ball has reached x 1 by now. The move replaces that place but not the velocity, so
    // another second takes it from -10 to -9.
    moveTo(ball, -10, 2);
    fixedSteps(e, kStepsPerSecond);
    EXPECT_NEAR(ball.transform().position().x, -9, 1e-3f);
    EXPECT_NEAR(ball.transform().position().y, 2, 1e-5f);
}

TEST(Rigidbody, KinematicBodiesFollowTheirTransformAndMoveByTheirVelocity) {
    Engine e;
    SceneObject& platform = e.create("Platform");
    auto& body = platform.add<Rigidbody>(BodyType::Kinematic);
    platform.add<BoxCollider>();
    moveTo(platform, 4, 1);
    platform.transform().setLocalEulerAngles({0, 0, 30});
    // A kinematic body takes its place and angle from the transform as frames run; after this the
    // velocity drives the transform instead.
    frames(e, 2);
    EXPECT_NEAR(body.position().x, 4, 1e-6f);
    EXPECT_NEAR(body.rotation(), 30, 1e-4f);

    body.setVelocity({0, -2});
    // 25 steps are half a second, so a speed of -2 lowers the platform by 1, from y 1 to 0.
    fixedSteps(e, kStepsPerSecond / 2);
    EXPECT_NEAR(platform.transform().position().y, 0, 1e-3f);

    body.setVelocity({});
    // Asks for a place, which the next fixed step reaches in full whatever the distance, here from
    // x 4 to 6.
    body.movePosition({6, 0});
    fixedSteps(e, 1);
    EXPECT_NEAR(platform.transform().position().x, 6, 1e-3f);
    EXPECT_EQ(body.velocity(), Vec2{}) << "a move lends its velocity for one step only";
}

TEST(Rigidbody, GravityIsOffUntilSetAndScalesPerBody) {
    Engine e;
    EXPECT_EQ(e.physics().gravity(), Vec2{});
    SceneObject& falling = e.create("Falling");
    falling.add<Rigidbody>();
    falling.add<CircleCollider>();
    SceneObject& floating = e.create("Floating");
    // Set 5 units aside so that the two balls cannot touch and disturb each other's fall.
    moveTo(floating, 5, 0);
    floating.add<Rigidbody>().setGravityScale(0);
    floating.add<CircleCollider>();
    fixedSteps(e, kStepsPerSecond);
    EXPECT_EQ(falling.transform().position().y, 0);

    e.physics().setGravity({0, -10});
    fixedSteps(e, kStepsPerSecond);
    // One second at 10 gives a fall of about 5; the bound of -4 leaves room for how the steps add
    // it up.
    EXPECT_LT(falling.transform().position().y, -4);
    EXPECT_EQ(floating.transform().position().y, 0);
}

TEST(Rigidbody, DisablingStopsTheBodyAndDropsWhatIsGivenWhileOut) {
    Engine e;
    SceneObject& ball = e.create("Ball");
    auto& body = ball.add<Rigidbody>();
    ball.add<CircleCollider>();
    body.setVelocity({1, 0});
    ball.setActive(false);
    EXPECT_EQ(body.velocity(), Vec2{});
    body.addImpulse({5, 0});
    ball.setActive(true);
    fixedSteps(e, kStepsPerSecond);
    // Neither the velocity from before nor the impulse given while inactive comes back, so the
    // ball stays where it was.
    EXPECT_EQ(ball.transform().position().x, 0);
    EXPECT_THROW(body.setMass(0), std::invalid_argument);
}

TEST(Collisions, EnterOnceForEachSideWithNormalAndRelativeVelocity) {
    // Keeps a copy of the last collision, so its fields can be checked after the steps are over.
    struct Probe : Component {
        int hits = 0;
        Collision last;
        void onCollisionEnter(const Collision& c) override {
            ++hits;
            last = c;
        }
    };
    EventLog log;
    Engine e;
    SceneObject& wall = e.create("Wall");
    wall.add<BoxCollider>(Vec2{1, 4});
    wall.add<EventRecorder>(&log);
    SceneObject& ball = e.create("Ball");
    moveTo(ball, -3, 0);
    auto& body = ball.add<Rigidbody>();
    ball.add<CircleCollider>(0.25f);
    auto& probe = ball.add<Probe>();
    body.setVelocity({5, 0});
    // The wall's face is at x -0.5 and the ball's edge at -2.75, so the gap of 2.25 is crossed in
    // 0.45 s, well within this second.
    fixedSteps(e, kStepsPerSecond);  // it reaches the wall and stays pressed against it
    // Pushes the ball into the wall, to show that a contact that lasts does not count as a second
    // enter.
    body.addForce({10, 0});
    frames(e, 10);

    EXPECT_EQ(log, EventLog{"Wall hit Ball"});
    ASSERT_EQ(probe.hits, 1);
    EXPECT_EQ(probe.last.collider, wall.get<BoxCollider>());
    EXPECT_EQ(probe.last.ownCollider, ball.get<CircleCollider>());
    // The wall has a collider but no Rigidbody, so the body field is null while the collider field
    // is set.
    EXPECT_EQ(probe.last.rigidbody, nullptr);
    EXPECT_NEAR(probe.last.normal.x, -1, 1e-4f) << "from the wall towards the ball";
    EXPECT_NEAR(probe.last.relativeVelocity.x, 5, 1e-3f);
    EXPECT_NEAR(probe.last.point.x, -0.5f, 0.05f);
    // The ball's centre comes to rest near -0.5 - 0.25 = -0.75.
    EXPECT_LT(ball.transform().position().x, -0.7f) << "the wall stopped it";
}

TEST(Collisions, LayersThatDoNotCollidePassThrough) {
    EventLog log;
    Engine e;
    e.physics().setLayerCollision(2, 3, false);
    SceneObject& wall = e.create("Wall");
    wall.setLayer(2);
    wall.add<BoxCollider>();
    wall.add<EventRecorder>(&log);
    SceneObject& ball = e.create("Ball");
    ball.setLayer(3);
    moveTo(ball, -3, 0);
    ball.add<Rigidbody>().setVelocity({5, 0});
    ball.add<CircleCollider>(0.25f);
    fixedSteps(e, kStepsPerSecond);
    EXPECT_TRUE(log.empty());
    // Nothing slows the ball: from -3 at speed 5 it is near x 2 after a second, past the wall's
    // centre.
    EXPECT_GT(ball.transform().position().x, 1.5f);
}

TEST(HingeJoint, TheMotorTurnsTheBodyAboutTheAnchorUntilTurnedOff) {
    Engine e;
    SceneObject& lever = e.create("Lever");
    auto& body = lever.add<Rigidbody>();
    lever.add<BoxCollider>(Vec2{2, 0.2f});
    // This drag is what brings the lever to rest once the motor is off; while it is on, the torque
    // limit of 1000 is enough to hold the speed against it.
    body.setAngularDrag(20);
    body.setLinearDrag(20);  // the centre orbits the pivot: spin drag alone would not stop it
    auto& hinge = lever.add<HingeJoint>();
    // Given in the lever's own space. The lever stands unturned at the origin, so here it equals
    // the world point.
    hinge.anchor = {1, 0};  // the lever's right end, at world (1, 0)

    hinge.setMotor(90, 1000);
    // Two seconds at 90 degrees per second make the half turn checked below.
    fixedSteps(e, 2 * kStepsPerSecond);
    EXPECT_NEAR(hinge.jointSpeed(), 90, 1);
    EXPECT_NEAR(lever.transform().rotationZ(), 180, 5);
    // Half a turn about (1, 0) carries the centre from (0, 0) to (2, 0).
    EXPECT_NEAR(lever.transform().position().x, 2, 0.1f);
    EXPECT_NEAR(lever.transform().position().y, 0, 0.1f);

    hinge.useMotor = false;
    fixedSteps(e, kStepsPerSecond);
    EXPECT_NEAR(body.angularVelocity(), 0, 0.5f);
    // The angle at rest is the reference twice: first to show that the lever stays still, then to
    // measure the turn back.
    const float settled = lever.transform().rotationZ();
    fixedSteps(e, kStepsPerSecond);
    EXPECT_NEAR(lever.transform().rotationZ(), settled, 0.5f);

    hinge.setMotor(-90, 1000);  // a kick the other way
    fixedSteps(e, kStepsPerSecond);
    // A second at -90 would turn it back by about 90 degrees; asking for 45 leaves room for the
    // start against the drag.
    EXPECT_LT(lever.transform().rotationZ(), settled - 45);
}

TEST(HingeJoint, ComesBackWithItsBodyAndHangsOnAConnectedBody) {
    Engine e;
    SceneObject& post = e.create("Post");
    auto& anchorBody = post.add<Rigidbody>(BodyType::Kinematic);
    SceneObject& door = e.create("Door");
    door.add<Rigidbody>();
    door.add<BoxCollider>();
    auto& hinge = door.add<HingeJoint>();
    // Hangs the door on the post's body; the lever in the test before sets no connected body and
    // turns about a fixed point of the world.
    hinge.connectedBody = &anchorBody;
    frames(e, 2);
    EXPECT_TRUE(hinge.inWorld());

    door.setActive(false);
    // The joint leaves the world within the call that turns its object off, but its return is
    // checked only after frames have run.
    EXPECT_FALSE(hinge.inWorld());
    door.setActive(true);
    frames(e, 2);
    EXPECT_TRUE(hinge.inWorld());

    // The post carries the door along.
    anchorBody.setVelocity({1, 0});
    fixedSteps(e, kStepsPerSecond);
    // One second at speed 1 moves the post by 1, and the door has no velocity set of its own, so
    // the joint must be what pulls it.
    EXPECT_NEAR(door.transform().position().x, 1, 0.05f);

    // This time the door stays active and only the other end goes out, which is enough to take the
    // joint out of the world.
    post.setActive(false);
    frames(e, 2);
    EXPECT_FALSE(hinge.inWorld()) << "waits for its connected body";
}

}  // namespace
