/*
 * Builds small animator controllers in code, attaches them to objects of an engine and steps that
 * engine by hand, so that checks fall on known frames. A step advances the animators, which take
 * transitions, pass the clips' events to the components of the same object and set the sprite
 * shown. Receivers record those events in order, and the tests compare the record with the
 * animator's state and normalized time. Listeners are registered before the frame that crosses
 * their event. Wrong names used at run time are looked for in the engine's log, while wrong names
 * used in building a controller must throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"

namespace engine {
namespace {

// One frame at 60 frames a second. The step counts below are chosen from it: 30 steps are 0.5 s,
// and tests go a step or more past an event time to stay clear of rounding.
constexpr float kFrame = 1.0f / 60;

/// Records the animation events it was asked to listen to, in order.
class Receiver : public Component {
public:
    // The name is recorded before the extra action runs, so an action that hides the object or
    // plays another state still leaves its own event in the record. The name and the action are
    // captured by value because the handler outlives this call.
    void listen(const std::string& name, std::function<void()> also = {}) {
        onAnimationEvent(name, [this, name, also] {
            calls.push_back(name);
            if (also) also();
        });
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += c == name;
        return n;
    }
    std::vector<std::string> calls;
};

// GoogleTest builds a new fixture for each test, so the engine, its objects and its log start
// afresh and log counts do not carry over.
class AnimatorTest : public ::testing::Test {
protected:
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }

    /// Idle (looping, 1 s) and a one-shot 0.5 s attack entered on the trigger "Att"
    /// that returns to Idle at its end.
    static std::shared_ptr<AnimatorController> knight() {
        // The clip's looping flag is left out for the attack, which makes it a one-shot; Idle and
        // Run pass true and repeat.
        auto idle = std::make_shared<AnimationClip>("idle", 1, true);
        idle->addEvent(0, "IdleStart");
        auto attack = std::make_shared<AnimationClip>("attack", 0.5f);
        attack->addEvent(0, "Swing").addEvent(0.25f, "Hit");
        auto c = std::make_shared<AnimatorController>();
        c->addTrigger("Att").addBool("Run").addInt("Player_Type", 3);
        c->addState("Idle", idle).addState("Att", attack).addState("Run", std::make_shared<AnimationClip>("run", 1, true));
        // "Att" names both a trigger and a state. The Att state leaves by its exit time alone, so
        // a trigger set during the attack has nothing to consume it until Idle is back.
        c->addTransition("Idle", "Att").whenTrigger("Att");
        c->addTransition("Att", "Idle").afterExitTime();
        c->addTransition("Idle", "Run").whenBool("Run", true);
        c->addTransition("Run", "Idle").whenBool("Run", false);
        return c;
    }

    Engine engine;
};

// ---------------------------------------------------------------- events

TEST_F(AnimatorTest, EventFiresOnceInTheFrameItsTimeIsCrossedOnEveryComponent) {
    auto clip = std::make_shared<AnimationClip>("bow", 1);
    clip->addEvent(0.5f, "Att");
    auto c = std::make_shared<AnimatorController>();
    c->addState("Shoot", clip);
    SceneObject& o = engine.create("Bow");
    // Two receivers sit on the same object to show that an event reaches both of them, not just
    // the first that handles it.
    auto& first = o.add<Receiver>();
    auto& second = o.add<Receiver>();
    first.listen("Att");
    second.listen("Att");
    o.add<Animator>(c);

    steps(29);  // 0.483 s
    EXPECT_EQ(first.count("Att"), 0);
    steps(2);  // 0.517 s
    EXPECT_EQ(first.count("Att"), 1);
    EXPECT_EQ(second.count("Att"), 1);
    steps(120);  // a one-shot clip does not fire again
    EXPECT_EQ(first.count("Att"), 1);
    EXPECT_EQ(second.count("Att"), 1);
}

TEST_F(AnimatorTest, LoopingClipFiresEveryPassIncludingTimeZeroAndAcrossTheWrap) {
    auto clip = std::make_shared<AnimationClip>("grind", 0.5f, true);
    clip->addEvent(0, "Start").addEvent(0.45f, "Late");
    auto c = std::make_shared<AnimatorController>();
    c->addState("Grind", clip);
    SceneObject& o = engine.create("Gear");
    auto& r = o.add<Receiver>();
    r.listen("Start");
    r.listen("Late");
    o.add<Animator>(c);

    engine.step(0.42f);  // entering fires the time-0 event
    EXPECT_EQ(r.calls, (std::vector<std::string>{"Start"}));
    engine.step(0.1f);  // one frame crosses 0.45 and the wrap at 0.5, in that order
    EXPECT_EQ(r.calls, (std::vector<std::string>{"Start", "Late", "Start"}));
    // The clock goes from 0.52 s to 1.02 s, which crosses Late at 0.95 s and the wrap at 1.0 s, so
    // each count rises by one.
    steps(30);  // to 1.02 s: one more pass of each
    EXPECT_EQ(r.count("Late"), 2);
    EXPECT_EQ(r.count("Start"), 3);
}

TEST_F(AnimatorTest, EventNobodyHandlesIsLoggedOncePerControllerAndName) {
    auto clip = std::make_shared<AnimationClip>("spin", 0.1f, true);
    clip->addEvent(0.05f, "Doit");
    auto shared = std::make_shared<AnimatorController>();
    shared->addState("Spin", clip);
    auto other = std::make_shared<AnimatorController>();
    other->addState("Spin", clip);
    engine.create("a").add<Animator>(shared);
    engine.create("b").add<Animator>(shared);
    engine.create("c").add<Animator>(other);
    // One second is ten passes of the 0.1 s clip, and three animators play it. The two that share
    // a controller give one log line between them and the third gives its own, hence two.
    steps(60);
    EXPECT_EQ(engine.log().count("'Doit'"), 2u);
    EXPECT_TRUE(engine.log().contains("clip 'spin'"));
}

// ---------------------------------------------------------------- transitions

TEST_F(AnimatorTest, TriggerStartsTheAttackIsConsumedAndExitTimeReturnsToIdle) {
    SceneObject& o = engine.create("Player");
    auto& r = o.add<Receiver>();
    r.listen("Swing");
    r.listen("Hit");
    auto& a = o.add<Animator>(knight());
    steps(3);
    ASSERT_EQ(a.currentStateName(), "Idle");

    a.setTrigger("Att");
    EXPECT_TRUE(a.getTrigger("Att"));
    steps(1);
    EXPECT_EQ(a.currentStateName(), "Att");
    EXPECT_FALSE(a.getTrigger("Att"));  // consumed by the transition
    EXPECT_EQ(r.count("Swing"), 1);     // the state's time-0 event, on entry

    steps(27);  // 0.467 s into the attack
    EXPECT_EQ(a.currentStateName(), "Att");
    EXPECT_EQ(r.count("Hit"), 1);
    // Counting the entry frame this makes 31 frames, or 0.517 s, just past the 0.5 s length, so
    // the exit time is reached and Idle is entered.
    steps(3);
    EXPECT_EQ(a.currentStateName(), "Idle");
    steps(60);
    EXPECT_EQ(a.currentStateName(), "Idle");  // a consumed trigger does not come back
    EXPECT_EQ(r.count("Swing"), 1);
}

TEST_F(AnimatorTest, TriggerNoTransitionUsesWaitsAndActsTheMomentOneDoes) {
    SceneObject& o = engine.create("Player");
    auto& a = o.add<Animator>(knight());
    a.setTrigger("Att");
    engine.step(0.3f);
    ASSERT_EQ(a.currentStateName(), "Att");
    a.setTrigger("Att");  // the attack has no transition on it: it stays set
    EXPECT_TRUE(a.getTrigger("Att"));
    // The attack ends 0.1 s before this frame does; Idle takes the waiting trigger at once
    // and the new attack gets the rest of the frame.
    engine.step(0.3f);
    EXPECT_EQ(a.currentStateName(), "Att");
    // The attack had played 0.3 s and needed 0.2 s more, so 0.1 s of this frame is left for the
    // new one: 0.1 / 0.5 = 0.2.
    EXPECT_NEAR(a.normalizedTime(), 0.2f, 1e-4f);
    EXPECT_FALSE(a.getTrigger("Att"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAWaitingTrigger) {
    SceneObject& o = engine.create("Player");
    auto& a = o.add<Animator>(knight());
    a.setTrigger("Att");
    // The reset comes before any step, so Idle does not get to see the trigger.
    a.resetTrigger("Att");
    steps(5);
    EXPECT_EQ(a.currentStateName(), "Idle");
}

// One row of the condition table: how to guard the transition from A to B, what to set on the
// animator before stepping, and whether B must be reached. The name becomes part of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct ConditionCase {
    const char* name;
    std::function<void(AnimatorTransition&)> condition;
    std::function<void(Animator&)> set;
    bool moves;
};

class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, TransitionTakenExactlyWhenEveryConditionHolds) {
    const ConditionCase& tc = GetParam();
    auto c = std::make_shared<AnimatorController>();
    // The defaults are false, 0 and 0. Rows that set nothing are decided by them: wanting the flag
    // false moves at once, wanting it true does not.
    c->addBool("flag").addInt("type", 0).addFloat("speed", 0);
    c->addState("A", std::make_shared<AnimationClip>("a", 1, true));
    c->addState("B", std::make_shared<AnimationClip>("b", 1, true));
    tc.condition(c->addTransition("A", "B"));
    auto& a = engine.create("o").add<Animator>(c);
    tc.set(a);
    // B has no transition out, so once it is entered the second step cannot hide the move.
    steps(2);
    EXPECT_EQ(a.currentStateName(), tc.moves ? "B" : "A");
}

// The comparisons are tried on their boundary as well: 2 is not greater than 2, and 0.5 is not
// greater than 0.5. In "allMustHold" the flag is set but type stays at its default 0, so one
// condition of two holds and A is kept.
INSTANTIATE_TEST_SUITE_P(
    Conditions, AnimatorConditionTest,
    ::testing::Values(
        ConditionCase{"boolTrue", [](auto& tr) { tr.whenBool("flag", true); }, [](Animator& a) { a.setBool("flag", true); }, true},
        ConditionCase{"boolFalseWanted", [](auto& tr) { tr.whenBool("flag", false); }, [](Animator&) {}, true},
        ConditionCase{"boolMismatch", [](auto& tr) { tr.whenBool("flag", true); }, [](Animator&) {}, false},
        ConditionCase{"intEquals", [](auto& tr) { tr.whenIntEquals("type", 1); }, [](Animator& a) { a.setInteger("type", 1); }, true},
        ConditionCase{"intNotEqual", [](auto& tr) { tr.whenIntEquals("type", 1); }, [](Animator& a) { a.setInteger("type", 2); }, false},
        ConditionCase{"intNotEqualsTest", [](auto& tr) { tr.whenIntNotEquals("type", 0); }, [](Animator& a) { a.setInteger("type", 2); }, true},
        ConditionCase{"intGreater", [](auto& tr) { tr.whenIntGreater("type", 2); }, [](Animator& a) { a.setInteger("type", 3); }, true},
        ConditionCase{"intGreaterIsStrict", [](auto& tr) { tr.whenIntGreater("type", 2); }, [](Animator& a) { a.setInteger("type", 2); }, false},
        ConditionCase{"intLess", [](auto& tr) { tr.whenIntLess("type", 0); }, [](Animator& a) { a.setInteger("type", -1); }, true},
        ConditionCase{"floatGreater", [](auto& tr) { tr.whenFloatGreater("speed", 0.5f); }, [](Animator& a) { a.setFloat("speed", 0.6f); }, true},
        ConditionCase{"floatGreaterIsStrict", [](auto& tr) { tr.whenFloatGreater("speed", 0.5f); }, [](Animator& a) { a.setFloat("speed", 0.5f); }, false},
        ConditionCase{"floatLess", [](auto& tr) { tr.whenFloatLess("speed", -0.1f); }, [](Animator& a) { a.setFloat("speed", -1); }, true},
        ConditionCase{"allMustHold", [](auto& tr) { tr.whenBool("flag", true).whenIntEquals("type", 1); },
                      [](Animator& a) { a.setBool("flag", true); }, false},
        ConditionCase{"allHold", [](auto& tr) { tr.whenBool("flag", true).whenIntEquals("type", 1); },
                      [](Animator& a) {
                          a.setBool("flag", true);
                          a.setInteger("type", 1);
                      },
                      true}),
    [](const ::testing::TestParamInfo<ConditionCase>& param) { return std::string(param.param.name); });

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButDoesNotRestartItsOwn) {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Die");
    c->addState("Walk", std::make_shared<AnimationClip>("walk", 1, true));
    c->addState("Dead", std::make_shared<AnimationClip>("dead", 1, true));
    c->addAnyStateTransition("Dead").whenBool("Die", true);
    auto& a = engine.create("Cow").add<Animator>(c);
    a.setBool("Die", true);
    steps(30);
    EXPECT_EQ(a.currentStateName(), "Dead");
    // Thirty frames are half of the 1 s clip, so the time should be about 0.5. Restarting in each
    // frame would hold it near one frame, about 0.017.
    EXPECT_GT(a.normalizedTime(), 0.45f);  // not restarted each frame although the flag stays true
}

TEST_F(AnimatorTest, BuildingWithUnknownOrMistypedNamesThrows) {
    AnimatorController c;
    c.addTrigger("Att").addBool("Run");
    // A state may be added with no clip at all; it is the second use of the same name that throws.
    c.addState("Idle", nullptr);
    EXPECT_THROW(c.addState("Idle", nullptr), std::invalid_argument);
    EXPECT_THROW(c.addBool("Run"), std::invalid_argument);
    EXPECT_THROW(c.addTransition("Idle", "Nowhere"), std::invalid_argument);
    auto& t = c.addTransition("Idle", "Idle");
    // The parameter exists but is a bool, so the kind is checked as well as the name.
    EXPECT_THROW(t.whenTrigger("Run"), std::invalid_argument);
    EXPECT_THROW(t.whenBool("Missing", true), std::invalid_argument);
    // An exit time is refused on an any-state transition, though it is accepted on one that leaves
    // a named state.
    EXPECT_THROW(c.addAnyStateTransition("Idle").afterExitTime(), std::invalid_argument);
}

TEST_F(AnimatorTest, UnknownParameterIsLoggedOnceAndIgnored) {
    auto& a = engine.create("Slime").add<Animator>(knight());
    a.setBool("Runn", true);
    a.setBool("Runn", true);
    a.setTrigger("Run");  // a bool, not a trigger
    // Reading an unknown bool gives false, and this lookup adds no further log line: the count
    // below is still one after two writes and a read.
    EXPECT_FALSE(a.getBool("Runn"));
    EXPECT_FALSE(a.getBool("Run"));
    EXPECT_EQ(engine.log().count("'Runn'"), 1u);
    EXPECT_EQ(engine.log().count("no trigger parameter 'Run'"), 1u);
}

TEST_F(AnimatorTest, PlayEntersAStateAtOnce) {
    auto& a = engine.create("Clown").add<Animator>(knight());
    // The second argument is normalized time, so the 0.5 s attack starts at 0.25 s. The state
    // changes in the call itself, without a step; the 16 steps after it are 0.267 s, enough to
    // finish the attack and return to Idle.
    a.play("Att", 0.5f);
    EXPECT_EQ(a.currentStateName(), "Att");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
    steps(16);
    EXPECT_EQ(a.currentStateName(), "Idle");
    // An unknown state leaves the current one playing and is logged.
    a.play("Nowhere");
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_TRUE(engine.log().contains("no state 'Nowhere'"));
}

// ---------------------------------------------------------------- time

TEST_F(AnimatorTest, TimeFollowsTheObjectsClockAndTheAnimatorSpeed) {
    struct Case {
        float clockScale;
        float animatorSpeed;
        float stateSpeed;
        float normalizedAfterHalfASecond;
    };
    // The three factors multiply. Half a second on the 2 s clip is 0.25 at normal speed; a state
    // speed of 1.5 gives 0.5 * 1.5 / 2 = 0.375, and a stopped clock gives 0.
    const Case cases[] = {{1, 1, 1, 0.25f}, {0.5f, 1, 1, 0.125f}, {1, 2, 1, 0.5f}, {1, 1, 1.5f, 0.375f}, {0, 1, 1, 0}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(::testing::Message() << tc.clockScale << " " << tc.animatorSpeed << " " << tc.stateSpeed);
        // Each case gets its own engine, so the world time scale set for one case does not reach
        // the next.
        Engine e;
        auto c = std::make_shared<AnimatorController>();
        c->addState("Walk", std::make_shared<AnimationClip>("walk", 2, true), tc.stateSpeed);
        SceneObject& o = e.create("Fallknight");
        o.add<Clock>(ClockGroupId::World);
        auto& a = o.add<Animator>(c);
        a.speed = tc.animatorSpeed;
        e.worldClock().timeScale = tc.clockScale;
        for (int i = 0; i < 30; ++i) e.step(kFrame);
        EXPECT_NEAR(a.normalizedTime(), tc.normalizedAfterHalfASecond, 1e-4f);
    }
}

TEST_F(AnimatorTest, FrozenClockHoldsTransitionsAndEventsUntilItRunsAgain) {
    SceneObject& o = engine.create("Emeny");
    o.add<Clock>(ClockGroupId::World);
    auto& r = o.add<Receiver>();
    r.listen("Swing");
    auto& a = o.add<Animator>(knight());
    SceneObject& hero = engine.create("Player");
    hero.add<Clock>(ClockGroupId::Hero);
    auto& heroAnimator = hero.add<Animator>(knight());
    steps(1);

    // Stops the world group alone. Both animators get the same trigger, but the hero's object
    // follows another clock group.
    engine.worldClock().timeScale = 0;
    a.setTrigger("Att");
    heroAnimator.setTrigger("Att");
    // Forty frames are 0.667 s, longer than the 0.5 s attack, so the hero has time to attack and
    // return while the other animator still holds its trigger.
    steps(40);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_TRUE(a.getTrigger("Att"));
    EXPECT_EQ(r.count("Swing"), 0);
    EXPECT_EQ(heroAnimator.currentStateName(), "Idle");  // the hero's clock runs: attacked and done
    engine.worldClock().timeScale = 1;
    steps(1);
    EXPECT_EQ(a.currentStateName(), "Att");
    EXPECT_EQ(r.count("Swing"), 1);
}

// ---------------------------------------------------------------- sprites

TEST_F(AnimatorTest, SpriteRendererShowsTheCurrentKeyframe) {
    const SpriteRef a0 = makeSprite("slime/0"), a1 = makeSprite("slime/1");
    auto clip = AnimationClip::fromFrames("slime", {a0, a1}, 4, true);  // 0.25 s a frame, 0.5 s a pass
    auto c = std::make_shared<AnimatorController>();
    c->addState("Idle", clip);
    SceneObject& o = engine.create("Slime");
    auto& sprite = o.add<SpriteRenderer>();
    o.add<Animator>(c);
    EXPECT_EQ(sprite.sprite, a0);  // shown from the moment the animator starts
    // Sixteen frames are 0.267 s, just past the second keyframe at 0.25 s; sixteen more make 0.533
    // s, which is 0.033 s into the next pass.
    steps(16);
    EXPECT_EQ(sprite.sprite, a1);
    steps(16);  // past the wrap
    EXPECT_EQ(sprite.sprite, a0);
}

TEST(AnimationClipLength, AStretchedClipKeepsItsFramesAndEventsInProportion) {
    auto clip = AnimationClip::fromFrames("slime", {makeSprite("slime/0"), makeSprite("slime/1")}, 4, true);
    clip->addEvent(0.25f, "Hit");
    // Two frames at 4 a second last 0.5 s, so a length of 2 stretches times by four: the second
    // keyframe and the event both move from 0.25 s to 1 s, and 0.9 s still shows the first sprite.
    clip->setLength(2);
    EXPECT_FLOAT_EQ(clip->length(), 2);
    EXPECT_FLOAT_EQ(clip->sprites()[1].time, 1);
    EXPECT_FLOAT_EQ(clip->events()[0].time, 1);
    EXPECT_EQ(clip->spriteAt(0.9f)->sprite->name, "slime/0");
    clip->setLength(-1);  // nothing shorter than nothing
    EXPECT_FLOAT_EQ(clip->length(), 0);
}

// ---------------------------------------------------------------- activation

TEST_F(AnimatorTest, ReactivationStartsOverInTheDefaultStateWithDefaultParameters) {
    SceneObject& o = engine.create("Emeny");
    auto& r = o.add<Receiver>();
    r.listen("IdleStart");
    auto& a = o.add<Animator>(knight());
    steps(1);
    a.setBool("Run", true);
    // No transition reads this number; it is changed from its default of 3 to show that
    // reactivation restores ints as well as bools.
    a.setInteger("Player_Type", 7);
    steps(30);
    ASSERT_EQ(a.currentStateName(), "Run");

    o.setActive(false);  // back into the pool
    steps(10);
    o.setActive(true);  // out again
    // The reset is visible right after activation, before any step has run.
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_FALSE(a.getBool("Run"));
    EXPECT_EQ(a.getInteger("Player_Type"), 3);
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0);
    steps(1);
    EXPECT_EQ(r.count("IdleStart"), 2);  // the default state is entered afresh
    // Reactivation must register the animator again exactly once, or it would be advanced twice in
    // a frame.
    EXPECT_EQ(engine.animation().count(), 1u);
}

TEST_F(AnimatorTest, InactiveObjectDoesNotAnimate) {
    SceneObject& o = engine.create("Icon_Find");
    auto& a = o.add<Animator>(knight());
    o.setActive(false);
    steps(30);
    // A hidden object's animator is taken out of the system's count, not merely skipped.
    EXPECT_EQ(engine.animation().count(), 0u);
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0);
}

TEST_F(AnimatorTest, EventThatDeactivatesOrDestroysObjectsMidStepIsSafe) {
    // The first animator's event hides its own object (a one-shot effect ending), hides the
    // second object and destroys the third; the remaining events of the hidden ones must not fire.
    auto clip = std::make_shared<AnimationClip>("effect", 0.2f);
    // Both events share one time, so "After" is still pending in the same frame when the handler
    // of "End" hides the object.
    clip->addEvent(0.1f, "End").addEvent(0.1f, "After");
    auto c = std::make_shared<AnimatorController>();
    c->addState("Play", clip);

    SceneObject& first = engine.create("Boom");
    SceneObject& second = engine.create("Boom2");
    SceneObject& third = engine.create("Boom3");
    const Ref<SceneObject> thirdRef = &third;
    auto& r1 = first.add<Receiver>();
    auto& r2 = second.add<Receiver>();
    int thirdEnds = 0;
    r1.listen("End", [&] {
        first.setActive(false);
        second.setActive(false);
        // This handler runs again when the first object is reused below. By then the third object
        // is gone and the reference tests false, so the check keeps it from being destroyed twice.
        if (thirdRef) engine.destroy(*thirdRef);
    });
    r1.listen("After");
    r2.listen("End");
    third.add<Receiver>().listen("End", [&] { ++thirdEnds; });
    first.add<Animator>(c);
    second.add<Animator>(c);
    third.add<Animator>(c);

    steps(12);
    EXPECT_EQ(r1.calls, (std::vector<std::string>{"End"}));
    // The second animator was added after the first, so it is hidden before its own turn in that
    // frame and its "End" does not fire.
    EXPECT_TRUE(r2.calls.empty());
    EXPECT_EQ(thirdEnds, 1);  // destroying waits for the frame's end: its animator still ran
    EXPECT_FALSE(thirdRef);
    EXPECT_EQ(engine.animation().count(), 0u);

    first.setActive(true);  // taken out of the pool again: the clip plays from the start
    steps(12);
    // The record is kept from the first pass, so the replay adds one more "End", and "After" is
    // cut off again.
    EXPECT_EQ(r1.calls, (std::vector<std::string>{"End", "End"}));
}

TEST_F(AnimatorTest, EventHandlerThatPlaysAnotherStateEndsTheOldClipsEvents) {
    auto clip = std::make_shared<AnimationClip>("charge", 0.2f);
    clip->addEvent(0.1f, "Turn").addEvent(0.1f, "Late");
    auto c = std::make_shared<AnimatorController>();
    c->addState("Charge", clip).addState("Rest", std::make_shared<AnimationClip>("rest", 1, true));
    SceneObject& o = engine.create("Cow");
    auto& r = o.add<Receiver>();
    auto& a = o.add<Animator>(c);
    // The handler changes state while the old clip's events are being delivered. "Late" has the
    // same time as "Turn" but belongs to the state just left, so it must be dropped.
    r.listen("Turn", [&] { a.play("Rest"); });
    r.listen("Late");
    steps(12);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"Turn"}));
    EXPECT_EQ(a.currentStateName(), "Rest");
}

}  // namespace
}  // namespace engine
