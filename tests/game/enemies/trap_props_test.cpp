// The jar that pays silver coins, the hub's chest spot and the ball.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/services/prefs.h"
#include "engine/services/random.h"
#include "engine/ui/text.h"
#include "engine/physics/collision.h"
#include "game/enemies/baoxiang.h"
#include "game/enemies/foot_ball.h"
#include "game/enemies/pingzi.h"
#include "game/meta/yin_coin_manger.h"
#include "tests/game/player/hero_scene.h"

namespace ladderfall::test {
namespace {

/// An animator whose controller knows the named flags and triggers.
inline engine::Animator& addAnimator(engine::SceneObject& o, const std::vector<std::string>& bools,
                                     const std::vector<std::string>& triggers = {}) {
    // The parameters are added before the controller is attached, so every flag the caller names
    // is already there when the animator starts to use it. No clips are added, only bools and
    // triggers.
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const auto& name : bools) controller->addBool(name);
    for (const auto& name : triggers) controller->addTrigger(name);
    auto& animator = o.add<engine::Animator>();
    animator.setController(controller);
    return animator;
}

// Members are initialised in declaration order: popup must exist before label looks inside it and
// before makeJar stores its address. Reordering these fields would read references that are not
// bound yet.
class JarTest : public HeroScene {
protected:
    engine::SceneObject& popup = makePopup();
    // Follows popup to Frame to Label, the exact tree makePopup builds. Neither step is checked,
    // so a change to that tree must be matched here.
    engine::Text& label = *popup.child(0)->child(0)->get<engine::Text>();
    engine::SceneObject& jarObject = makeJar();
    Pingzi& jar = *jarObject.get<Pingzi>();

    engine::SceneObject& makePopup() {
        engine::SceneObject& o = e.create("yinbiShow");
        engine::SceneObject& frame = e.create("Frame", &o);
        e.create("Label", &frame).add<engine::Text>();
        // Hidden from the start, so seeing it active after a hit proves that the hit opened it.
        o.setActive(false);
        return o;
    }
    engine::SceneObject& makeJar() {
        engine::SceneObject& o = makeEnemy(e, "Jar", {1, -1});
        addAnimator(o, {"sui"});
        o.add<Pingzi>().yinbiShow = &popup;
        return o;
    }
    // Reads the stored balance afresh on each call. Some tests compare it with absolute totals, so
    // they count on it starting at 0 for each fixture.
    int coins() { return e.prefs().getInt(YinCoinManger::kYinCoinKey); }
};

TEST_F(JarTest, AHitPaysOneToThreeCoinsAndTheirPopupRises) {
    hero.transform().setPosition({-4, 0});
    h.frames(1);
    // The jar stands at y = -1, so a target height of -0.2 lies 0.8 above it. The popup starts at
    // -1 and must end at this same height.
    EXPECT_NEAR(jar.Upgaodu, -0.2f, 1e-4f);
    const int before = coins();
    // Fixes the next random draw at 2, which makes both the payout and the label text predictable.
    e.random().queueInt(2);
    jar.Injurd(1, false);
    EXPECT_EQ(coins(), before + 2);
    EXPECT_EQ(label.text, "银币+2");
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_NEAR(popup.transform().position().y, -1, 1e-4f);
    EXPECT_TRUE(jarObject.get<engine::Animator>()->getBool("sui"));

    // A second strike while it shatters pays nothing more.
    jar.Injurd(1, true);
    EXPECT_EQ(coins(), before + 2);

    // Samples the rise partway. After another 0.35 s, 0.65 s in all, the popup has reached its
    // height and both objects are switched off.
    h.seconds(0.3f);
    EXPECT_GT(popup.transform().position().y, -1);
    h.seconds(0.35f);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_FALSE(jarObject.activeSelf());
    EXPECT_NEAR(popup.transform().position().y, -0.2f, 1e-4f);
}

TEST_F(JarTest, PaysThroughTheCoinCounterAndBreaksWithoutAPopup) {
    // Cleared before the first frame, so the jar runs its whole life without a popup. Paying and
    // breaking must not depend on one.
    jar.yinbiShow.reset();
    h.frames(1);
    e.random().queueInt(3);
    jar.Injurd(1, false);
    EXPECT_EQ(coins(), 3);
    h.seconds(0.7f);
    EXPECT_FALSE(jarObject.activeSelf());
}

TEST_F(JarTest, AJarSwitchedOnAgainPaysAgain) {
    h.frames(1);
    e.random().queueInt(1);
    jar.Injurd(1, false);
    h.seconds(0.7f);
    // Must hold first: switching on a jar that is still active would not test the return from a
    // broken state.
    ASSERT_FALSE(jarObject.activeSelf());
    jarObject.setActive(true);
    h.frames(1);
    e.random().queueInt(2);
    jar.Injurd(1, false);
    // 1 coin from the first break plus 2 from the second. A jar that still counted itself as
    // broken would leave the total at 1.
    EXPECT_EQ(coins(), 3);
}

TEST_F(JarTest, TheBreakingClipEndsInAFadeOut) {
    h.frames(1);
    jar.Injurd(1, false);
    // The test controller has no clips to raise this event, so it is fired by hand.
    jar.fireAnimationEvent("suiAnimEnd");
    h.seconds(0.35f);
    EXPECT_NEAR(jarObject.get<engine::SpriteRenderer>()->color.a, 0, 1e-4f);
}

TEST_F(JarTest, TheChestSpotKnowsWhileTheHeroStandsAtIt) {
    hero.setName("Player");
    hero.transform().setPosition({-4, 0});
    engine::SceneObject& chest = e.create("Chest");
    chest.transform().setPosition({4, 0});
    chest.add<engine::BoxCollider>(engine::Vec2{1, 1}).isTrigger = true;
    chest.add<Baoxiang>();
    // Frames are run after each move so that the overlap is noticed before the flag is read.
    h.frames(2);
    EXPECT_FALSE(Baoxiang::startKey);
    hero.transform().setPosition({4, 0});
    h.frames(2);
    EXPECT_TRUE(Baoxiang::startKey);
    hero.transform().setPosition({-4, 0});
    h.frames(2);
    EXPECT_FALSE(Baoxiang::startKey);
    // Puts the hero back on the spot so the flag is raised when the chest is destroyed. Without
    // this the last check would pass on a flag that was already false.
    hero.transform().setPosition({4, 0});
    h.frames(2);
    e.destroy(chest);
    h.frames(1);
    EXPECT_FALSE(Baoxiang::startKey);  // leaving the hub resets it
}


struct BallCase {
    std::string label;
    float heroX;  // the ball stands at 0
    float pushX;  // the way the touch sends it
};

class BallTest : public HeroScene, public ::testing::WithParamInterface<BallCase> {};

TEST_P(BallTest, TheHerosTouchSendsTheBallAwayFromHim) {
    hero.setName("Player");
    hero.transform().setPosition({GetParam().heroX, 3});
    engine::SceneObject& o = e.create("Ball");
    auto& body = o.add<engine::Rigidbody>(engine::BodyType::Dynamic);
    body.setGravityScale(0);
    o.add<engine::CircleCollider>(0.3f);
    auto& ball = o.add<footBall>();
    h.frames(2);
    EXPECT_GT(body.velocity().x, 0);  // the opening kick goes right

    // Wipes out the opening kick, so any speed measured afterwards comes from the touch.
    body.setVelocity({0, 0});
    // The touch is built by hand and delivered directly. The hero stands at y = 3, well clear of
    // the ball at the origin.
    engine::Collision touch;
    touch.collider = hero.get<engine::BoxCollider>();
    ball.onCollisionEnter(touch);
    h.frames(2);
    // A positive product means both have the same sign. With the hero at 1, pushX is -1, so the
    // ball must move left; its speed does not matter.
    EXPECT_GT(body.velocity().x * GetParam().pushX, 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, BallTest,
                         ::testing::Values(BallCase{"heroOnTheRight", 1, -1}, BallCase{"heroOnTheLeft", -1, 1}),
                         caseLabel<BallCase>);

}  // namespace
}  // namespace ladderfall::test
