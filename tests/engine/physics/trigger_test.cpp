// Trigger enter and exit: which pairs report, once each, and what game code may do in the hooks.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/services/debug_log.h"
#include "physics_test_support.h"

using namespace engine;
using physics_test::EventLog;
using physics_test::EventRecorder;
using physics_test::frames;
using physics_test::moveTo;

namespace {

// How an object takes part: no Rigidbody at all (the static world) or a body of a type.
enum class Body { None, Static, Kinematic, Dynamic };

// Boxes keep the default one-unit size, so two of them at the same height overlap while their x
// positions differ by less than 1. A null log leaves the recorder off, which keeps that object's
// side of each event out of the expected lines. The log must outlive the engine, since the
// recorder holds a plain pointer to it.
SceneObject& makeBox(Engine& e, const std::string& name, Body body, bool trigger, EventLog* log, float x = 0) {
    SceneObject& o = e.create(name);
    moveTo(o, x, 0);
    if (body == Body::Static) o.add<Rigidbody>(BodyType::Static);
    if (body == Body::Kinematic) o.add<Rigidbody>(BodyType::Kinematic);
    if (body == Body::Dynamic) o.add<Rigidbody>(BodyType::Dynamic);
    o.add<BoxCollider>().isTrigger = trigger;
    if (log) o.add<EventRecorder>(log);
    return o;
}

// What each side is made of, and whether the pair reports. When it does not, the log has to stay
// empty both while the boxes overlap and after they part.
struct PairCase {
    const char* label;
    Body zone;
    bool zoneTrigger;
    Body visitor;
    bool visitorTrigger;
    bool reports;
};

class TriggerPairs : public testing::TestWithParam<PairCase> {};

// The visitor starts at x = 5, well clear of the zone, is moved in to 0.5 and then out again. The
// whole log is compared each time, so a second enter or a missing exit fails as surely as a wrong
// name.
TEST_P(TriggerPairs, EnterOnceWhileOverlappingAndExitOnceWhenApart) {
    const PairCase& c = GetParam();
    EventLog log;  // outlives the engine, whose end delivers exits
    Engine e;
    makeBox(e, "Zone", c.zone, c.zoneTrigger, &log);
    SceneObject& visitor = makeBox(e, "Visitor", c.visitor, c.visitorTrigger, &log, 5);
    frames(e, 4);
    ASSERT_TRUE(log.empty());

    moveTo(visitor, 0.5f, 0);  // moved by its transform, as game code does
    // Ten frames hold at least five fixed steps, enough for an enter repeated on each step to
    // show.
    frames(e, 10);
    // Both objects are told about the one pair, the zone first.
    const EventLog entered = c.reports ? EventLog{"Zone enter Visitor", "Visitor enter Zone"} : EventLog{};
    EXPECT_EQ(log, entered);

    moveTo(visitor, 5, 0);
    frames(e, 10);
    EventLog left = entered;
    // Exits are added to the lines already expected, because the log is not cleared in between.
    if (c.reports) left.insert(left.end(), {"Zone exit Visitor", "Visitor exit Zone"});
    EXPECT_EQ(log, left);
}

// A pair reports when at least one collider is a trigger and at least one side has a kinematic or
// dynamic body. Two sides without such a body never report, and a static body counts the same as
// no body. Two triggers report to each other as well.
INSTANTIATE_TEST_SUITE_P(
    BodyTypes, TriggerPairs,
    testing::Values(PairCase{"KinematicTriggerAgainstStaticWorld", Body::Kinematic, true, Body::None, false, true},
                    PairCase{"StaticTriggerAgainstKinematicBody", Body::None, true, Body::Kinematic, false, true},
                    PairCase{"KinematicAgainstKinematic", Body::Kinematic, true, Body::Kinematic, false, true},
                    PairCase{"TwoKinematicTriggers", Body::Kinematic, true, Body::Kinematic, true, true},
                    PairCase{"StaticTriggerAgainstDynamicBody", Body::None, true, Body::Dynamic, false, true},
                    PairCase{"StaticBodyTriggerAgainstKinematic", Body::Static, true, Body::Kinematic, false, true},
                    PairCase{"StaticWorldNeverTriggersItself", Body::None, true, Body::None, false, false},
                    PairCase{"StaticBodyCountsAsStaticWorld", Body::None, true, Body::Static, false, false},
                    PairCase{"SolidPairsAreNotTriggers", Body::Kinematic, false, Body::None, false, false}),
    physics_test::caseLabel<PairCase>);

// The hitbox has no Rigidbody of its own, so its collider belongs to the body of its parent. Both
// colliders sit on the same spot, and still no event may come from them.
TEST(Triggers, CollidersOfOneBodyNeverPairAndTheBodysObjectHearsItsChildren) {
    EventLog log;
    Engine e;
    SceneObject& enemy = e.create("Enemy");
    enemy.add<Rigidbody>(BodyType::Kinematic);
    enemy.add<BoxCollider>();
    enemy.add<EventRecorder>(&log);
    SceneObject& hitbox = e.create("Hitbox", &enemy);  // a weapon hitbox below the enemy
    hitbox.add<BoxCollider>().isTrigger = true;
    SceneObject& hero = e.create("Hero");
    moveTo(hero, 5, 0);
    hero.add<BoxCollider>();
    hero.add<EventRecorder>(&log);
    frames(e, 4);
    EXPECT_TRUE(log.empty()) << "the hitbox overlaps its own body's collider";

    moveTo(hero, 0.5f, 0);
    frames(e, 4);
    // Enemy is told although the trigger sits on its child, because events also go to the object
    // that holds the body. Hero is told the name of the collider it touched, which is Hitbox.
    // Enemy's own solid box overlaps Hero too but adds no line.
    EXPECT_EQ(log, (EventLog{"Enemy enter Hero", "Hero enter Hitbox"}));
}

TEST(Triggers, LayerMatrixDecidesWhichPairsReport) {
    EventLog log;
    Engine e;
    SceneObject& zone = makeBox(e, "Zone", Body::None, true, &log);
    zone.setLayer(8);
    SceneObject& hero = makeBox(e, "Hero", Body::Kinematic, false, nullptr, 0.5f);
    hero.setLayer(9);
    // The matrix is symmetric: set as (8, 9) here, read as (9, 8) below, and switched back on as
    // (9, 8) later.
    e.physics().setLayerCollision(8, 9, false);
    EXPECT_FALSE(e.physics().layersCollide(9, 8));
    frames(e, 4);
    EXPECT_TRUE(log.empty());

    // Neither object moves, so the enter has to come from the change of the matrix alone.
    e.physics().setLayerCollision(9, 8, true);
    frames(e, 4);
    EXPECT_EQ(log, EventLog{"Zone enter Hero"});

    // The pair is open when the layer changes. As layers 8 and 10 may not meet, the next steps
    // must close it with an exit.
    hero.setLayer(10);  // a layer change is a change of pairs
    e.physics().setLayerCollision(8, 10, false);
    frames(e, 4);
    EXPECT_EQ(log, (EventLog{"Zone enter Hero", "Zone exit Hero"}));
    // Layers run from 0 to 31, so 32 is the first index refused.
    EXPECT_THROW(e.physics().setLayerCollision(32, 0, true), std::out_of_range);
}

// Each way a collider can leave the world while it overlaps a trigger.
struct LeaveCase {
    const char* label;
    // Plain function pointers, so the lambdas in the cases cannot capture and get all they need as
    // arguments.
    void (*leave)(Engine&, SceneObject& hero);
    void (*comeBack)(SceneObject& hero);  // null: gone for good
};

class LeavingTheWorld : public testing::TestWithParam<LeaveCase> {};

// Hero overlaps the zone the whole time, so only leaving the world can end the pair. Zone alone
// records, which keeps the log to one line for each event.
TEST_P(LeavingTheWorld, EndsThePairWithOneExitAndReturningEntersAgain) {
    const LeaveCase& c = GetParam();
    EventLog log;
    Engine e;
    makeBox(e, "Zone", Body::None, true, &log);
    SceneObject& hero = makeBox(e, "Hero", Body::Kinematic, false, nullptr, 0.5f);
    frames(e, 4);
    ASSERT_EQ(log, EventLog{"Zone enter Hero"});

    c.leave(e, hero);
    // After the leave call hero may be destroyed, so the checks here use only the log and the
    // world.
    frames(e, 6);
    EXPECT_EQ(log, (EventLog{"Zone enter Hero", "Zone exit Hero"}));
    // An exit in the log is not enough: a pair still held for a collider that is gone would show
    // up in this count.
    EXPECT_EQ(e.physics().triggerPairCount(), 0u);

    // Where nothing can come back the hero has been destroyed or has lost its collider, so the
    // test stops before using it again.
    if (!c.comeBack) return;
    c.comeBack(hero);
    frames(e, 6);
    EXPECT_EQ(log, (EventLog{"Zone enter Hero", "Zone exit Hero", "Zone enter Hero"}));
}

// In the last case the collider stays where it is, but without its enabled body it joins the
// static world. The zone is static too, so the pair ends until the body is enabled again.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheWorld,
    testing::Values(
        LeaveCase{"DisableCollider", [](Engine&, SceneObject& h) { h.get<BoxCollider>()->setEnabled(false); },
                  [](SceneObject& h) { h.get<BoxCollider>()->setEnabled(true); }},
        LeaveCase{"DeactivateObject", [](Engine&, SceneObject& h) { h.setActive(false); },
                  [](SceneObject& h) { h.setActive(true); }},
        LeaveCase{"DeactivateParent",
                  [](Engine& e, SceneObject& h) {
                      // Hero's own active flag is left alone. It goes inactive only through its
                      // parent, and the way back finds the holder through parent().
                      SceneObject& holder = e.create("Holder");
                      h.setParent(&holder);
                      holder.setActive(false);
                  },
                  [](SceneObject& h) { h.parent()->setActive(true); }},
        LeaveCase{"DestroyObject", [](Engine& e, SceneObject& h) { e.destroy(h); }, nullptr},
        LeaveCase{"DestroyCollider", [](Engine& e, SceneObject& h) { e.destroy(*h.get<BoxCollider>()); }, nullptr},
        LeaveCase{"LoseBodyIntoStaticWorld", [](Engine&, SceneObject& h) { h.get<Rigidbody>()->setEnabled(false); },
                  [](SceneObject& h) { h.get<Rigidbody>()->setEnabled(true); }}),
    physics_test::caseLabel<LeaveCase>);

TEST(Triggers, AColliderOfAnObjectThatWasNeverActiveOwnsNothing) {
    EventLog log;
    Engine e;
    SceneObject& pool = e.create("Pool");
    // The pool is switched off before the arrow exists, so the arrow's components are added
    // without ever having been active.
    pool.setActive(false);
    SceneObject& arrow = e.create("Arrow", &pool);
    arrow.add<Rigidbody>(BodyType::Kinematic);
    Collider& box = arrow.add<BoxCollider>();
    makeBox(e, "Zone", Body::None, true, &log);
    EXPECT_FALSE(box.inWorld());
    // Only the zone's collider counts.
    EXPECT_EQ(e.physics().colliderCount(), 1u);
    frames(e, 4);
    EXPECT_TRUE(log.empty());
    // Waking the parent puts the collider in the world and ties it to its body at once, before any
    // step runs.
    pool.setActive(true);
    EXPECT_TRUE(box.inWorld());
    EXPECT_EQ(box.attachedRigidbody(), arrow.get<Rigidbody>());
    frames(e, 4);
    EXPECT_EQ(log, EventLog{"Zone enter Arrow"});
}

// An arrow that is spent on the first enemy it enters, as pooled projectiles are.
struct SpentOnHit : Component {
    int hits = 0;
    std::string first;
    // The count goes up before the object is switched off, so a second call in the same step would
    // show as 2. Only the first name is kept.
    void onTriggerEnter(Collider& other) override {
        ++hits;
        if (first.empty()) first = other.object().name();
        object().setActive(false);
    }
};

TEST(Triggers, DeactivatingInsideAHookSkipsThePairsItEnded) {
    EventLog log;
    Engine e;
    // Created first but placed last, so creation order, not placement, decides who is hit.
    makeBox(e, "First", Body::Kinematic, false, &log, 0.3f);
    makeBox(e, "Second", Body::Kinematic, false, &log, -0.3f);
    SceneObject& arrow = makeBox(e, "Arrow", Body::Kinematic, true, nullptr, 9);
    auto& spent = arrow.add<SpentOnHit>();
    frames(e, 4);

    // The enemies at 0.3 and -0.3 are both within 1 of the arrow, so two pairs begin in the same
    // step. The first hook switches the arrow off, which ends the second pair before it is
    // delivered.
    moveTo(arrow, 0, 0);  // into both enemies in one step
    frames(e, 4);
    EXPECT_EQ(spent.hits, 1);
    EXPECT_EQ(spent.first, "First");
    // The second pair ended before its turn: it never entered, so it never exits either.
    EXPECT_EQ(log, (EventLog{"First enter Arrow", "First exit Arrow"}));

    // The arrow is moved away while inactive. Woken in place, it would hit again at once and blur
    // the count.
    moveTo(arrow, 9, 0);
    arrow.setActive(true);
    frames(e, 4);
    EXPECT_EQ(spent.hits, 1);
    moveTo(arrow, 0, 0);
    frames(e, 4);
    // One more, not two: the rule holds again after the arrow is reused.
    EXPECT_EQ(spent.hits, 2);
}

// Does in its hook what Box2D forbids during its step, and looks at what the step left behind.
struct BusyHook : Component {
    std::optional<Vec3> seenAt;
    // Starts as true so that a hook that never ran cannot pass for one that ran outside the step.
    bool steppingSeen = true;
    Collider* spawned = nullptr;
    void onTriggerEnter(Collider& other) override {
        seenAt = transform().position();
        steppingSeen = engine().physics().stepping();
        // Adds a collider and switches off the other object from inside the hook, so both a
        // creation and a removal are tried there.
        SceneObject& spark = engine().create("Spark");
        spawned = &spark.add<CircleCollider>();
        other.object().setActive(false);
    }
};

TEST(Triggers, HooksRunAfterTheStepWithTransformsAlreadyWrittenBack) {
    Engine e;
    SceneObject& zone = makeBox(e, "Zone", Body::None, true, nullptr);
    SceneObject& ball = e.create("Ball");
    moveTo(ball, -3, 0);
    auto& body = ball.add<Rigidbody>();
    ball.add<CircleCollider>(0.25f);
    // At 10 units a second the ball needs 0.225 s to cover the 2.25 units from -3 to first contact
    // at -0.5 - 0.25 = -0.75. The 30 frames last 0.5 s, so the contact falls well within them.
    body.setVelocity({10, 0});
    auto& hook = ball.add<BusyHook>();
    frames(e, 30);
    ASSERT_TRUE(hook.seenAt.has_value());
    EXPECT_FALSE(hook.steppingSeen);
    // The ball touches the zone from x = -0.75 on and moves 0.2 a step: the hook sees the step's result.
    EXPECT_GE(hook.seenAt->x, -0.75f - 1e-4f);
    // One step earlier the ball had not reached -0.75, so it can be at most 0.2 further: -0.55.
    EXPECT_LT(hook.seenAt->x, -0.55f + 1e-4f);
    ASSERT_NE(hook.spawned, nullptr);
    EXPECT_TRUE(hook.spawned->inWorld());
    // Shows that the hook ran to its end, as this is its last action.
    EXPECT_FALSE(zone.activeSelf());
}

struct Thrower : Component {
    void onTriggerEnter(Collider&) override { throw std::runtime_error("bad pickup"); }
};

// The thrower is added to the zone before the recorder, so an exception that escaped would cost
// the zone its own line as well as Hero's.
TEST(Triggers, AThrowingHookIsLoggedAndTheOthersStillRun) {
    EventLog log;
    Engine e;
    SceneObject& zone = e.create("Zone");
    zone.add<BoxCollider>().isTrigger = true;
    zone.add<Thrower>();
    zone.add<EventRecorder>(&log);
    makeBox(e, "Hero", Body::Kinematic, false, &log, 0.5f);
    frames(e, 4);
    EXPECT_EQ(log, (EventLog{"Zone enter Hero", "Hero enter Zone"}));
    // The log line names the object, the component type and the hook, followed by the exception's
    // text.
    EXPECT_TRUE(e.log().contains("Zone/Thrower.onTriggerEnter: bad pickup"));
}

TEST(Triggers, ChangingTheTriggerFlagAtRunTimeTakesEffectAtTheNextStep) {
    // The bull's collider is solid while walking and a trigger while charging.
    EventLog log;
    Engine e;
    SceneObject& bull = makeBox(e, "Bull", Body::Kinematic, false, &log);
    makeBox(e, "Hero", Body::Kinematic, false, nullptr, 0.5f);
    frames(e, 4);
    EXPECT_TRUE(log.empty());
    // The boxes already overlap and nobody moves, so the flag alone has to start the pair.
    bull.get<BoxCollider>()->isTrigger = true;
    frames(e, 4);
    EXPECT_EQ(log, EventLog{"Bull enter Hero"});
    bull.get<BoxCollider>()->isTrigger = false;
    frames(e, 4);
    // The exit still arrives although neither collider is a trigger any more.
    EXPECT_EQ(log, (EventLog{"Bull enter Hero", "Bull exit Hero"}));
}

TEST(Triggers, PairsOfStillCollidersStandWhileOthersMove) {
    EventLog log;
    Engine e;
    SceneObject& zone = makeBox(e, "Zone", Body::None, true, &log);
    SceneObject& a = makeBox(e, "A", Body::Kinematic, false, nullptr, 0.3f);
    SceneObject& b = makeBox(e, "B", Body::Kinematic, false, nullptr, -0.3f);
    makeBox(e, "C", Body::Kinematic, false, nullptr, 0.1f);
    frames(e, 4);
    // Enters come in creation order, not by position: B lies furthest left and is still second.
    EXPECT_EQ(log, (EventLog{"Zone enter A", "Zone enter B", "Zone enter C"}));

    log.clear();
    moveTo(b, -5, 0);    // leaves
    moveTo(a, 0.2f, 0);  // moves but still overlaps: no second enter
    frames(e, 4);
    EXPECT_EQ(log, EventLog{"Zone exit B"});

    // The zone and A move together: their pair holds, C is left behind.
    log.clear();
    // The zone and A both jump about 10 units but stay 0.2 apart, so their pair must give neither
    // an exit nor a second enter.
    moveTo(zone, 10, 0);
    moveTo(a, 10.2f, 0);
    frames(e, 4);
    EXPECT_EQ(log, EventLog{"Zone exit C"});

    // Both move onto B at once: one pair, entered once.
    log.clear();
    moveTo(zone, -5, 0.2f);
    moveTo(a, 20, 0);
    moveTo(b, -5.1f, 0);
    frames(e, 4);
    // The exit comes before the enter, though both belong to the same move. C, left near the
    // origin, is out of it.
    EXPECT_EQ(log, (EventLog{"Zone exit A", "Zone enter B"}));
}

// Changes that start a pair while neither collider moves.
struct StillChangeCase {
    const char* label;
    void (*change)(SceneObject& visitor);
};

class ChangesInPlace : public testing::TestWithParam<StillChangeCase> {};

// The zone ends at x = 0.5 and the visitor begins at 1.5 - 0.5 = 1, leaving a gap of 0.5. The
// visitor's body is static as well, so a case has to close the gap and change the body type before
// the pair can report.
TEST_P(ChangesInPlace, StartAPairWithoutAMove) {
    EventLog log;
    Engine e;
    makeBox(e, "Zone", Body::None, true, &log);
    SceneObject& visitor = e.create("Visitor");
    moveTo(visitor, 1.5f, 0);
    visitor.add<Rigidbody>(BodyType::Static);
    visitor.add<BoxCollider>();
    frames(e, 4);
    ASSERT_TRUE(log.empty());
    GetParam().change(visitor);
    frames(e, 4);
    EXPECT_EQ(log, EventLog{"Zone enter Visitor"});
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, ChangesInPlace,
    testing::Values(
        StillChangeCase{"Grown",
                        [](SceneObject& v) {
                            v.get<Rigidbody>()->setBodyType(BodyType::Kinematic);
                            frames(v.engine(), 4);  // a kinematic body that still reaches nothing
                            // Half of 2.5 is 1.25, so the left edge moves from 1 to 0.25, inside
                            // the zone. Doing this after some steps shows that a resize counts for
                            // a body that has come to rest.
                            v.get<BoxCollider>()->size = {2.5f, 1};
                        }},
        StillChangeCase{"Offset",
                        [](SceneObject& v) {
                            v.get<Rigidbody>()->setBodyType(BodyType::Kinematic);
                            frames(v.engine(), 4);
                            // The box centre moves to 0.5 while the object stays at 1.5.
                            v.get<BoxCollider>()->offset = {-1, 0};
                        }},
        StillChangeCase{"StaticBodyTurnedKinematicOverTheZone",
                        [](SceneObject& v) {
                            v.get<BoxCollider>()->offset = {-1, 0};  // over the zone, yet static
                            // The boxes overlap during these frames, but both sides are static. An
                            // enter delivered here would double the line the test expects.
                            frames(v.engine(), 4);
                            v.get<Rigidbody>()->setBodyType(BodyType::Kinematic);
                        }}),
    physics_test::caseLabel<StillChangeCase>);
}  // namespace
