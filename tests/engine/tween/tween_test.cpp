/*
 * Steps an engine at 60 frames a second and checks tweens on scene objects: the values they write,
 * when they complete, and what stops them. A tween is started on an object or component, advanced
 * by the engine's step, and reached afterwards through a small handle. One table-driven test puts
 * the tween kinds through the same run from 0.1 to 0.7, and the rest look at eases, handles,
 * timing and owners one at a time. Frame counts stand for time throughout, usually with a few
 * spare frames so that rounding in the summed steps cannot decide a result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/tween/tween_kinds.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// The length of a step in seconds; 30 steps make half a second.
constexpr float kFrame = 1.0f / 60;

template <class T>
T& part(SceneObject& o) {
    // Throws when the component is missing, since the fatal test assertions can only be used in
    // functions that return nothing, and this one returns a reference.
    T* t = o.get<T>();
    if (!t) throw std::logic_error("fixture is missing a component");
    return *t;
}

// A new engine is built for each test, so tweens, time scale and log do not carry over.
class TweenTest : public ::testing::Test {
protected:
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    Engine engine;
};

// ---------------------------------------------------------------- every kind

struct KindCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Starts a tween of 0.5 s towards the goal; the frame counts in the test assume that length.
    std::function<Tween(SceneObject&)> start;
    // Reads one number that the tween changes, which lets one test body serve vectors, colours and
    // plain floats.
    std::function<float(SceneObject&)> read;
    float goal;
};

class TweenKindTest : public TweenTest, public ::testing::WithParamInterface<KindCase> {};

// Start 0.1 and goal 0.7 do not meet exactly by interpolation, so this also shows that
// the last write is the goal itself.
TEST_P(TweenKindTest, ReachesItsGoalExactlyAndCompletesOnceAfterIt) {
    const KindCase& c = GetParam();
    SceneObject& o = engine.create("target");
    // Each value that a kind may change is set to 0.1 beforehand, so the midway check has the same
    // lower bound for them all. A new kind that acts on something else needs its starting value
    // set here too.
    o.transform().setLocalPosition({0.1f, 0.1f, 0.1f});
    o.transform().setLocalScale({0.1f, 0.1f, 0.1f});
    o.transform().setLocalEulerAngles({0.1f, 0.1f, 0.1f});
    auto& sprite = o.add<SpriteRenderer>();
    sprite.color = Color{0.1f, 0.1f, 0.1f, 0.1f};
    sprite.material()->set(material_param::kFlashAmount, 0.1f);
    o.add<Camera>().orthographicSize = 0.1f;

    int completions = 0;
    // Starts at a value that no tween here passes through, so a completion that did not run cannot
    // look like one that saw the goal.
    float valueSeenByCompletion = -1;
    const Tween t = c.start(o).onComplete([&] {
        ++completions;
        valueSeenByCompletion = c.read(o);
    });
    ASSERT_TRUE(t.active());

    steps(15);  // a quarter of a second: under way
    // Half of the 0.5 s has gone. With the default out-quad ease the progress is 0.75, so the
    // value is about 0.1 + 0.6 * 0.75 = 0.55, between start and goal.
    const float midway = c.read(o);
    EXPECT_GT(midway, 0.1f);
    EXPECT_LT(midway, c.goal);
    EXPECT_EQ(completions, 0);

    // Makes 35 steps in all, five more than the 30 that the tween needs. The comparison that
    // follows is exact, and the completion must already have seen the final value, so the last
    // write comes before the callback.
    steps(20);
    EXPECT_EQ(c.read(o), c.goal);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(valueSeenByCompletion, c.goal);
    EXPECT_FALSE(t.active());

    steps(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenKindTest,
    ::testing::Values(
        KindCase{"move", [](SceneObject& o) { return tweenMove(o, {0.7f, 0.7f, 0.7f}, 0.5f); },
                 [](SceneObject& o) { return o.transform().position().y; }, 0.7f},
        KindCase{"localMove", [](SceneObject& o) { return tweenLocalMove(o, {0.7f, 0.7f, 0.7f}, 0.5f); },
                 [](SceneObject& o) { return o.transform().localPosition().z; }, 0.7f},
        KindCase{"localMoveX", [](SceneObject& o) { return tweenLocalMoveX(o, 0.7f, 0.5f); },
                 [](SceneObject& o) { return o.transform().localPosition().x; }, 0.7f},
        KindCase{"localMoveY", [](SceneObject& o) { return tweenLocalMoveY(o, 0.7f, 0.5f); },
                 [](SceneObject& o) { return o.transform().localPosition().y; }, 0.7f},
        KindCase{"localMoveZ", [](SceneObject& o) { return tweenLocalMoveZ(o, 0.7f, 0.5f); },
                 [](SceneObject& o) { return o.transform().localPosition().z; }, 0.7f},
        KindCase{"scale", [](SceneObject& o) { return tweenScale(o, 0.7f, 0.5f); },
                 [](SceneObject& o) { return o.transform().localScale().z; }, 0.7f},
        KindCase{"scaleX", [](SceneObject& o) { return tweenScaleX(o, 0.7f, 0.5f); },
                 [](SceneObject& o) { return o.transform().localScale().x; }, 0.7f},
        KindCase{"scaleY", [](SceneObject& o) { return tweenScaleY(o, 0.7f, 0.5f); },
                 [](SceneObject& o) { return o.transform().localScale().y; }, 0.7f},
        KindCase{"rotate", [](SceneObject& o) { return tweenRotate(o, {0, 0, 0.7f}, 0.5f); },
                 [](SceneObject& o) { return o.transform().localEulerAngles().z; }, 0.7f},
        KindCase{"fade", [](SceneObject& o) { return tweenFade(part<SpriteRenderer>(o), 0.7f, 0.5f); },
                 [](SceneObject& o) { return part<SpriteRenderer>(o).color.a; }, 0.7f},
        KindCase{"color",
                 [](SceneObject& o) { return tweenColor(part<SpriteRenderer>(o), {0.7f, 0.7f, 0.7f, 0.7f}, 0.5f); },
                 [](SceneObject& o) { return part<SpriteRenderer>(o).color.g; }, 0.7f},
        KindCase{"materialFloat",
                 [](SceneObject& o) {
                     // Takes the object as well as the material, so that the tween has an owner
                     // whose life it can follow.
                     return tweenMaterialFloat(o, part<SpriteRenderer>(o).material(), material_param::kFlashAmount,
                                               0.7f, 0.5f);
                 },
                 [](SceneObject& o) { return part<SpriteRenderer>(o).material()->get(material_param::kFlashAmount); },
                 0.7f},
        KindCase{"orthoSize", [](SceneObject& o) { return tweenOrthoSize(part<Camera>(o), 0.7f, 0.5f); },
                 [](SceneObject& o) { return part<Camera>(o).orthographicSize; }, 0.7f},
        KindCase{"genericFloat",
                 [](SceneObject& o) {
                     auto* sprite = &part<SpriteRenderer>(o);
                     // The first argument is the owner: the getter and setter hold a plain pointer
                     // to the sprite, and binding the tween to that component is what ends it when
                     // the component goes.
                     return tweenFloat(*sprite, [sprite] { return sprite->color.b; },
                                       [sprite](float v) { sprite->color.b = v; }, 0.7f, 0.5f);
                 },
                 [](SceneObject& o) { return part<SpriteRenderer>(o).color.b; }, 0.7f}),
    [](const ::testing::TestParamInfo<KindCase>& param) { return std::string(param.param.name); });

TEST_F(TweenTest, PerAxisMovesLeaveTheOtherAxesToOtherTweens) {
    SceneObject& o = engine.create("banner");
    // The X move ends after 0.2 s while the Y move goes on to 0.4 s. If a write to Y replaced the
    // whole position with the one it started from, X would not stay at 5.
    tweenLocalMoveX(o, 5, 0.2f);
    tweenLocalMoveY(o, -3, 0.4f);
    steps(30);
    EXPECT_EQ(o.transform().localPosition(), (Vec3{5, -3, 0}));
}

TEST_F(TweenTest, FadeChangesOnlyAlpha) {
    SceneObject& o = engine.create("ladder");
    auto& sprite = o.add<SpriteRenderer>();
    sprite.color = Color{0.2f, 0.4f, 0.6f, 0};
    tweenFade(sprite, 1, 1);
    // Stops halfway through the 1 s fade, while it is still writing. The colour parts are compared
    // exactly because they must not be touched, not even rewritten with rounding.
    steps(30);
    EXPECT_EQ(sprite.color.r, 0.2f);
    EXPECT_EQ(sprite.color.g, 0.4f);
    EXPECT_EQ(sprite.color.b, 0.6f);
    EXPECT_GT(sprite.color.a, 0);
}

// ---------------------------------------------------------------- eases

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndHasItsShape) {
    struct Case {
        Ease ease;
        float atHalf;  // expected value at t = 0.5
    };
    // The values follow from the curves at one half: in-quad is 0.5 squared, 0.25, and out-quad is
    // its mirror, 1 - 0.25 = 0.75. In-sine is 1 - cos(45°), about 0.29289.
    const Case cases[] = {
        {Ease::Linear, 0.5f},      {Ease::InQuad, 0.25f},   {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},   {Ease::InCubic, 0.125f}, {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},  {Ease::InSine, 0.29289f}, {Ease::OutSine, 0.70711f},
        {Ease::InOutSine, 0.5f},   {Ease::OutBack, 1.0877f}, {Ease::OutBounce, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(applyEase(c.ease, 0), 0);
        EXPECT_EQ(applyEase(c.ease, 1), 1);
        // Progress outside 0 to 1 is clamped, so a frame that oversteps the end still yields
        // exactly 1, even for a curve that overshoots on its way.
        EXPECT_EQ(applyEase(c.ease, -0.5f), 0);
        EXPECT_EQ(applyEase(c.ease, 1.5f), 1);
        EXPECT_NEAR(applyEase(c.ease, 0.5f), c.atHalf, 1e-4f);
    }
    // Out-back passes the goal before settling; out-bounce touches the ground between bounces.
    EXPECT_GT(applyEase(Ease::OutBack, 0.8f), 1);
    EXPECT_NEAR(applyEase(Ease::OutBounce, 1 / 2.75f), 1, 1e-5f);
}

TEST_F(TweenTest, TheEaseShapesTheWay) {
    SceneObject& o = engine.create("card");
    tweenLocalMoveX(o, 1, 1).setEase(Ease::Linear);
    SceneObject& p = engine.create("card2");
    tweenLocalMoveX(p, 1, 1);  // out-quad by default: ahead of linear
    // At half of the 1 s, linear progress is 0.5 and out-quad gives 1 - 0.5 * 0.5 = 0.75.
    steps(30);
    EXPECT_NEAR(o.transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(p.transform().localPosition().x, 0.75f, 1e-3f);
}

// ---------------------------------------------------------------- kill and handles

TEST_F(TweenTest, KilledTweenStaysPutAndNeverCompletes) {
    SceneObject& o = engine.create("hint");
    int completions = 0;
    const Tween t = tweenLocalMoveX(o, 10, 0.5f).onComplete([&] { ++completions; });
    steps(10);
    // Ten of 30 frames have run. Killing must leave the value here, neither jumping to the goal
    // nor returning to the start.
    const float where = o.transform().localPosition().x;
    t.kill();
    t.kill();  // twice is harmless
    EXPECT_FALSE(t.active());
    steps(60);
    EXPECT_EQ(o.transform().localPosition().x, where);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, TweenKilledByAnEarlierCompletionInTheSameFrameDoesNotComplete) {
    SceneObject& o = engine.create("popup");
    int laterCompletions = 0;
    // Declared before the first tween so that its completion can capture the handle by reference;
    // the handle is filled in on the line after.
    Tween later;
    // Both tweens end in the same frame, and this one was created first, so its completion runs
    // first. The other must be looked up again after that callback, as it may have been killed
    // while waiting its turn.
    tweenScale(o, 2, 0.1f).onComplete([&] { later.kill(); });
    later = tweenLocalMoveX(o, 2, 0.1f).onComplete([&] { ++laterCompletions; });
    steps(10);
    EXPECT_EQ(laterCompletions, 0);
}

TEST_F(TweenTest, OldHandleDoesNotReachTheTweenThatReusedItsSlot) {
    SceneObject& o = engine.create("bar");
    const Tween old = tweenScaleX(o, 1, 0.05f);
    steps(5);  // finished, slot freed
    ASSERT_FALSE(old.active());
    int completions = 0;
    const Tween fresh = tweenScaleX(o, 3, 0.05f).onComplete([&] { ++completions; });
    // None of the three calls on the old handle may touch the new tween. It stays active after
    // kill and complete, and its own completion still runs once, so the old handle did not replace
    // the callback either.
    old.kill();
    old.complete();
    old.onComplete([] { ADD_FAILURE() << "reached through a stale handle"; });
    EXPECT_TRUE(fresh.active());
    steps(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(o.transform().localScale().x, 3);
}

TEST_F(TweenTest, CompleteJumpsToTheGoalAndCompletesOnce) {
    SceneObject& o = engine.create("panel");
    int completions = 0;
    const Tween t = tweenScale(o, Vec3{0.3f, 0.3f, 0.3f}, 1).setLoops(3, true).onComplete([&] { ++completions; });
    // Works at once, without a step: it skips the remaining passes, writes the final value and
    // runs the completion. With three there-and-back passes the last one goes towards the goal;
    // with two it would end at the start.
    t.complete();
    EXPECT_EQ(o.transform().localScale(), (Vec3{0.3f, 0.3f, 0.3f}));  // an odd count of passes ends at the goal
    EXPECT_EQ(completions, 1);
    t.complete();
    steps(90);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByKindStopsOnlyThatKind) {
    SceneObject& o = engine.create("cow");
    auto& sprite = o.add<SpriteRenderer>();
    const Tween move = tweenMove(o, {3, 0, 0}, 1);
    const Tween fade = tweenFade(sprite, 0, 1);
    // The fade belongs to the sprite, yet the call without a kind, made on the object, stops it as
    // well. Stopping by object thus includes tweens on its components.
    killTweens(o, TweenKind::Move);
    EXPECT_FALSE(move.active());
    EXPECT_TRUE(fade.active());
    killTweens(o);
    EXPECT_FALSE(fade.active());
}

TEST_F(TweenTest, LaterTweenOnTheSameValueWinsEachFrame) {
    // Tweens advance in creation order, so the newer of two rival tweens decides the value.
    SceneObject& o = engine.create("camera");
    tweenLocalMoveY(o, -10, 1).setEase(Ease::Linear);
    tweenLocalMoveY(o, 10, 1).setEase(Ease::Linear);
    // Halfway through, the first tween writes -5 and the second then writes 5, so the position
    // that remains is positive.
    steps(30);
    EXPECT_GT(o.transform().localPosition().y, 0);
}

// ---------------------------------------------------------------- timing

TEST_F(TweenTest, ZeroDurationReachesItsGoalOnTheNextAdvance) {
    SceneObject& o = engine.create("cards");
    int completions = 0;
    // Starting a tween writes nothing, even with a duration of zero; both the jump and the
    // completion wait for the next step.
    tweenLocalMove(o, {758, 100, 0}, 0).onComplete([&] { ++completions; });
    EXPECT_EQ(o.transform().localPosition(), (Vec3{}));
    EXPECT_EQ(completions, 0);
    steps(1);
    EXPECT_EQ(o.transform().localPosition(), (Vec3{758, 100, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenMadeInACompletionStartsOnTheNextFrame) {
    SceneObject& o = engine.create("curtain");
    int frameOfSecond = -1;
    tweenLocalMoveY(o, 459, 0).onComplete([&] {
        // Hold, then rise: the chain the curtain banner uses.
        tweenLocalMoveY(o, 633, kFrame * 2).setEase(Ease::Linear).onComplete([&] {
            frameOfSecond = static_cast<int>(engine.time().frameCount);
        });
    });
    // The first step ends the zero-length move and creates the next one from its completion. That
    // one first advances in frame 2, to 459 + 174 / 2 = 546, and ends in frame 3. Advancing it in
    // the frame that made it would end the chain one frame early.
    steps(1);
    EXPECT_EQ(o.transform().localPosition().y, 459);  // the new tween has not moved yet
    steps(1);
    EXPECT_GT(o.transform().localPosition().y, 459);
    steps(2);
    EXPECT_EQ(frameOfSecond, 3);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTheGameIsPaused) {
    SceneObject& o = engine.create("pausePanel");
    engine.setTimeScale(0);
    int scaledDone = 0, unscaledDone = 0;
    tweenScaleX(o, 2, 0.3f).onComplete([&] { ++scaledDone; });
    tweenScaleY(o, 2, 0.3f).setUnscaled().onComplete([&] { ++unscaledDone; });
    // Half a second of real time passes but no game time, so the scaled tween stays at its start
    // while the unscaled one, 0.3 s long, finishes.
    steps(30);
    EXPECT_EQ(o.transform().localScale().x, 1);
    EXPECT_EQ(o.transform().localScale().y, 2);
    EXPECT_EQ(scaledDone, 0);
    EXPECT_EQ(unscaledDone, 1);
}

TEST_F(TweenTest, GameTimeScaleSlowsScaledTweens) {
    SceneObject& o = engine.create("slow");
    engine.setTimeScale(0.5f);
    int completions = 0;
    tweenLocalMoveX(o, 1, 0.5f).onComplete([&] { ++completions; });
    steps(40);  // 0.33 s of game time
    EXPECT_EQ(completions, 0);
    // At half speed the 0.5 s tween needs 60 steps. The first 40 give 0.33 s of game time and all
    // 65 give about 0.54 s.
    steps(25);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DelayWaitsAndStartsFromTheValueAtTheEndOfTheWait) {
    SceneObject& o = engine.create("glow");
    const Tween t = tweenLocalMoveX(o, 1, 0.2f).setDelay(0.3f).setEase(Ease::Linear);
    steps(12);  // 0.2 s into the wait
    EXPECT_EQ(o.transform().localPosition().x, 0);
    // Moves the object during the wait to show when the start value is read. After 21 steps a
    // quarter of the 0.2 s move has run, so x is about 0.5 + 0.5 * 0.25 = 0.625. A start taken at
    // creation would give 0.25 and fail the lower bound.
    o.transform().setLocalPosition({0.5f, 0, 0});
    steps(9);  // the wait is over and about 0.05 s of the move has run
    const float x = o.transform().localPosition().x;
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(x, 0.75f);
    steps(20);
    EXPECT_EQ(o.transform().localPosition().x, 1);
    EXPECT_FALSE(t.active());
}

TEST_F(TweenTest, LoopsRunEveryPassAndYoyoEndsWhereItStarted) {
    SceneObject& o = engine.create("gear");
    int yoyoDone = 0, loopDone = 0;
    // Two 0.5 s passes there and back.
    tweenScaleX(o, 1.1f, 0.5f).setLoops(2, true).onComplete([&] { ++yoyoDone; });
    // Three 0.25 s passes, each from the start again.
    tweenLocalMoveX(o, 1, 0.25f).setLoops(3).setEase(Ease::Linear).onComplete([&] { ++loopDone; });
    steps(36);  // 0.6 s: the yoyo has just turned back from 1.1, the loop is in its third pass
    // The way back replays the same ease in reverse. At 0.1 s into the second pass the progress is
    // 0.8, which out-quad turns into 0.96, so the scale is about 1.096. Easing afresh from the top
    // would give about 1.064 and fall below this bound.
    EXPECT_GT(o.transform().localScale().x, 1.09f);
    EXPECT_LT(o.transform().localScale().x, 1.1f);
    // The third pass began at 0.5 s, so 0.1 of its 0.25 s has run and x is about 0.4.
    EXPECT_LT(o.transform().localPosition().x, 0.5f);
    EXPECT_EQ(loopDone, 0);
    steps(10);
    EXPECT_EQ(loopDone, 1);
    EXPECT_EQ(o.transform().localPosition().x, 1);
    steps(20);
    EXPECT_EQ(yoyoDone, 1);
    EXPECT_EQ(o.transform().localScale().x, 1);
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
    SceneObject& o = engine.create("shine");
    int completions = 0;
    const Tween t = tweenLocalMoveX(o, 1, 0.1f).setLoops(-1, true).onComplete([&] { ++completions; });
    // Ten seconds, or about a hundred passes of 0.1 s. The completion belongs to the end of the
    // loops, so neither a finished pass nor the kill may run it.
    steps(600);
    EXPECT_TRUE(t.active());
    t.kill();
    steps(1);
    EXPECT_EQ(completions, 0);
}

// ---------------------------------------------------------------- owners

TEST_F(TweenTest, KeepsRunningWhileItsObjectIsInactive) {
    SceneObject& o = engine.create("enemy");
    int completions = 0;
    tweenLocalMoveX(o, 2, 0.2f).onComplete([&] { ++completions; });
    // Deactivating the object hides it from the scene's life but does not pause its tweens or
    // withhold the completion.
    o.setActive(false);
    steps(20);
    EXPECT_EQ(o.transform().localPosition().x, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DestroyingTheOwnerKillsItsTweensWithoutCompletion) {
    SceneObject& parent = engine.create("popup");
    SceneObject& child = engine.create("picture", &parent);
    int completions = 0, writes = 0;
    tweenScale(parent, 2, 0.5f).onComplete([&] { ++completions; });
    // The getter returns a constant and the setter only counts, so the count shows directly
    // whether the tween of the destroyed child is still running.
    tweenFloat(child, [] { return 0.0f; }, [&](float) { ++writes; }, 1, 0.5f).onComplete([&] { ++completions; });
    steps(5);
    engine.destroy(parent);
    steps(1);  // both objects go at the end of this frame
    // Taken after the frame in which the objects go, because the tween may still write once during
    // that frame.
    const int writesBefore = writes;
    steps(60);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, DestroyingTheTargetComponentAloneStopsItsTweens) {
    // The setter writes through a plain pointer: once the component is gone it must never run again.
    SceneObject& o = engine.create("bar");
    auto* sprite = &o.add<SpriteRenderer>();
    int writes = 0;
    tweenFloat(*sprite, [sprite] { return sprite->color.a; },
               [sprite, &writes](float v) {
                   sprite->color.a = v;
                   ++writes;
               },
               0, 1);
    const Tween fade = tweenFade(*sprite, 0, 1);
    steps(3);
    // Destroys the sprite and leaves its object alive, so the tweens must follow the component
    // itself and not just the object that carries it. Both the generic tween and the fade have to
    // be gone.
    engine.destroy(*sprite);
    steps(1);  // the component goes at the end of this frame
    const int before = writes;
    steps(60);
    EXPECT_EQ(writes, before);
    EXPECT_FALSE(fade.active());
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, ThrowingCompletionIsLoggedAndTheOthersGoOn) {
    SceneObject& o = engine.create("Move_Ip_Text");
    int laterDone = 0;
    // Both tweens finish in the same step and the throwing one was created first, so the second
    // completion proves that the exception did not end the round. The log entry carries the
    // owner's name, which lets a reader find the tween at fault.
    tweenLocalMoveY(o, 50, 0.1f).onComplete([] { throw std::runtime_error("no text"); });
    tweenScale(o, 2, 0.1f).onComplete([&] { ++laterDone; });
    steps(10);
    EXPECT_EQ(laterDone, 1);
    EXPECT_EQ(engine.log().count("Move_Ip_Text"), 1u);
    EXPECT_TRUE(engine.log().contains("no text"));
}

}  // namespace
}  // namespace engine
