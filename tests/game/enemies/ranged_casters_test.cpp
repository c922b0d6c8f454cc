/*
 * Checks the mage and the spitter, two kinds that move between points laid out in the room, and
 * the flight of a fireball. The points must exist before the kind is spawned, because its list is
 * already filled when the spawn returns. Random draws are queued before the frames that use them,
 * which fixes the chosen point or the length of a cycle. Projectile templates are registered under
 * the name that the kind is given, and the results are then found by tag or name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/random.h"
#include "game/enemies/fire_move.h"
#include "game/enemies/mage_enemy.h"
#include "game/enemies/venom.h"
#include "tests/game/enemies/ranged_floor.h"

namespace ladderfall::ranged_test {
namespace {

// A group of points in the room, the way the mage's and the spitter's are laid out.
SceneObject& points(Floor& f, const char* name, std::vector<Vec3> at) {
    // Nobody hands this group to the kind, which finds it by name, so the name has to match
    // exactly.
    SceneObject& group = f.e.create(name);
    for (const Vec3 p : at) f.e.create("Point", &group).transform().setPosition(p);
    return group;
}

TEST(Mage, WaitsFourSecondsOfGameTimeThenWalksToAPointAndCasts) {
    Floor f;
    points(f, "法师移动位置", {{4, 2, 0}, {-4, 2, 0}});
    auto& mage = f.spawn<mage_Enemy>({4, 0, 0}, [](mage_Enemy& k) { k.speed = 2; });
    ASSERT_EQ(mage.trs.size(), 2u);
    auto* animator = mage.object().get<engine::Animator>();

    // Frozen, it still gets ready on game time, but it cannot take a step.
    f.e.worldClock().timeScale = 0;
    // Fixes the draw on index 0, the point (4, 2) straight above the mage, so the walk that
    // follows is purely vertical.
    f.e.random().queueInt(0);
    f.harness.seconds(4.1f);
    EXPECT_TRUE(mage.Now_move);
    EXPECT_TRUE(mage.is_true);
    EXPECT_EQ(mage.Move_type, 0);
    EXPECT_EQ(mage.transform().position(), (Vec3{4, 0, 0}));

    f.e.worldClock().timeScale = 1;
    // The point is 2 away and arrival counts from a distance of 1, so at speed 2 the walk takes
    // 0.5 s and ends near y = 1.
    f.harness.seconds(0.6f);  // within 1 of (4, 2) after a unit of walking
    EXPECT_FALSE(mage.Now_move);
    EXPECT_FALSE(mage.is_true);
    // The timer had passed four seconds, so a value this small means that it started again.
    EXPECT_LT(mage.time, 0.6f);
    EXPECT_TRUE(animator->getTrigger("Att"));
    EXPECT_NEAR(mage.transform().position().y, 1, 0.1f);
}

TEST(Mage, CastsThreeFireballsInATwentyDegreeFan) {
    Floor f;
    f.e.addTemplate("Fireball", [](SceneObject& root) { root.setTag("Fireball"); });
    auto& mage = f.spawn<mage_Enemy>({0, 4, 0}, [](mage_Enemy& k) { k.Fire = "Fireball"; });
    SceneObject& hand = f.e.create("Hand");
    hand.transform().setPosition({0.5f, 4, 0});
    mage.Creat_pos = &hand;
    // No frame runs between the cast and the checks, so the balls are seen exactly as they were
    // placed and have not moved yet.
    mage.Creat_Fire();
    const auto balls = f.e.findAllWithTag("Fireball");
    ASSERT_EQ(balls.size(), 3u);
    // The hero is straight below: the centre ball's up axis points down, the others 10 degrees either side.
    struct Ball {
        float y;
        float turn;
    };
    // The aim is taken from the mage at (0, 4), not from the hand at x = 0.5: down is -90 degrees,
    // less 90 for the up axis gives -180. The side balls also start one unit above and below the
    // hand. Angles are compared unwrapped, so -190 is not the same as 170. The table follows the
    // order of creation.
    const Ball expected[] = {{4, -180}, {5, -170}, {3, -190}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vec3 at = balls[i]->transform().position();
        EXPECT_NEAR(at.x, 0.5f, 1e-4f);
        EXPECT_NEAR(at.y, expected[i].y, 1e-4f);
        EXPECT_NEAR(balls[i]->transform().localEulerAngles().z, expected[i].turn, 1e-3f);
    }
    EXPECT_NEAR(balls[0]->transform().up().y, -1, 1e-4f);
}

TEST(Mage, ASurvivedHitSendsItToAPointAndItIgnoresHitsOnTheWay) {
    Floor f;
    // With a single point the destination is the same whatever is drawn.
    points(f, "法师移动位置", {{-3, 1, 0}});
    auto& mage = f.spawn<mage_Enemy>({3, 0, 0}, [](mage_Enemy& k) { k.Heath = 5; });
    auto* sprite = mage.object().get<engine::SpriteRenderer>();
    mage.Injurd(1, true);
    f.harness.seconds(0.15f);
    EXPECT_TRUE(mage.iszhuanyi);
    // Health stays at 4, because a hit during the move is dropped and not saved up for later.
    mage.Injurd(1, true);
    EXPECT_EQ(mage.Heath, 4);
    f.harness.seconds(0.3f);
    EXPECT_FALSE(mage.iszhuanyi);
    EXPECT_EQ(mage.transform().position(), (Vec3{-3, 1, 0}));
    f.harness.seconds(0.15f);
    EXPECT_NEAR(sprite->color.a, 1, 1e-3f);
    // Back at full opacity it can be hit again, and 4 is exactly what it has left.
    mage.Injurd(4, true);
    f.harness.seconds(0.15f);
    EXPECT_FALSE(mage.object().activeSelf());
}

// Builds a ball by hand, ready to fly at speed 3. The ball is declared before the move because
// members are initialised in declaration order and the second is added to the first. Both
// references dangle once the ball is destroyed, so tests then look it up by name.
struct Fireball {
    SceneObject& ball;
    Fire_Move& move;
    Fireball(Floor& floor, Vec3 at, float turn) : ball(floor.e.create("Fireball")), move(ball.add<Fire_Move>()) {
        ball.transform().setPosition(at);
        ball.transform().setLocalEulerAngles({0, 0, turn});
        ball.add<engine::Clock>(engine::ClockGroupId::World);
        ball.add<engine::Rigidbody>(engine::BodyType::Kinematic);
        ball.add<engine::CircleCollider>().isTrigger = true;
        move.speed = 3;
        move.radius = 0.2f;
        // A bit mask, one bit per layer: bit 8 matches the wall on layer 8 and leaves out the
        // crate on layer 9.
        move.targetLayer = 1u << 8;
    }
};

TEST(FireMove, FliesAlongItsUpAxisAndBurnsTheHeroOnce) {
    Floor f;
    f.solidHero();
    Fireball fire(f, {3, 0, 0}, 90);  // up points to -x, at the hero
    f.harness.seconds(0.5f);
    // 3 - 3 × 0.5 = 1.5, and the tolerance is just over one frame's step of 0.05.
    EXPECT_NEAR(fire.ball.transform().position().x, 1.5f, 0.06f);
    f.harness.seconds(0.6f);
    EXPECT_EQ(f.hero.Heath, 19);
    f.harness.frames(2);
    EXPECT_EQ(f.e.find("Fireball"), nullptr);
}

TEST(FireMove, StopsAtAWallAndIgnoresWhatIsNotOnItsLayer) {
    Floor f;
    SceneObject& wall = f.e.create("Wall");
    wall.setLayer(8);
    wall.transform().setPosition({0, 2, 0});
    wall.add<engine::BoxCollider>();
    SceneObject& crate = f.e.create("Crate");
    crate.setLayer(9);
    crate.transform().setPosition({0, 1, 0});
    crate.add<engine::BoxCollider>();
    f.heroObject.transform().setPosition({10, 10, 0});
    Fireball fire(f, {0, 0, 0}, 0);  // straight up: through the crate, into the wall
    f.harness.seconds(0.3f);
    EXPECT_NE(f.e.find("Fireball"), nullptr);
    // After 0.3 s it has flown about 0.9, almost to the crate's centre, and is still there.
    // Another 0.3 s would bring it to 1.8, and the wall stops it before that.
    EXPECT_GT(fire.ball.transform().position().y, 0.7f);
    f.harness.seconds(0.3f);
    EXPECT_EQ(f.e.find("Fireball"), nullptr);
    EXPECT_EQ(f.hero.Heath, 20);
}

TEST(Venom, SpitsOnItsTimerAtMostSevenTimesACycleAndHopsAfterEachSpit) {
    Floor f;
    points(f, "毒液移动点选择", {{-2, 1, 0}});
    f.e.addTemplate("Glob", [](SceneObject& root) { root.setTag("Glob"); });
    auto& spitter = f.spawn<venom>({2, 0, 0}, [](venom& k) { k.Pense = "Glob"; });
    ASSERT_EQ(spitter.trs.size(), 1u);
    auto* animator = spitter.object().get<engine::Animator>();
    f.harness.seconds(1.9f);
    // Nothing at 1.9 s and a spit by 2.1 s puts the first wait at about two seconds.
    EXPECT_FALSE(animator->getTrigger("Att"));
    f.harness.seconds(0.2f);
    EXPECT_TRUE(animator->getTrigger("Att"));
    EXPECT_EQ(spitter.num, 1);
    animator->resetTrigger("Att");
    f.harness.seconds(1);
    EXPECT_FALSE(animator->getTrigger("Att"));  // not armed again until it has hopped

    spitter.fireAnimationEvent("Creat_Att");
    const auto globs = f.e.findAllWithTag("Glob");
    ASSERT_EQ(globs.size(), 1u);
    EXPECT_EQ(globs[0]->transform().position(), (Vec3{2, 0, 0}));
    spitter.fireAnimationEvent("Exit_Do");
    EXPECT_EQ(spitter.transform().position(), (Vec3{-2, 1, 0}));
    // The hop arms it and the wait is long over, so the very next frame spits.
    f.harness.frames(1);
    EXPECT_TRUE(animator->getTrigger("Att"));
    EXPECT_EQ(spitter.num, 2);

    // The first cycle ends at 5 s; the next lasts 7 to 9.
    f.e.random().queueInt(8);
    f.harness.seconds(2);
    EXPECT_EQ(spitter.num, 0);
    EXPECT_EQ(spitter.End_Time, 8);

    // Hopping the moment it is armed, it spits seven times and no more in one cycle.
    animator->resetTrigger("Att");
    int spits = 0;
    // 480 frames are 8 s, the length just drawn. The loop may run slightly into the following
    // cycle, but that one waits about two seconds before its first spit and so adds none. As the
    // loop hops only after a spit, the first spit also shows that a new cycle arms the spitter by
    // itself.
    for (int i = 0; i < 60 * 8; ++i) {
        f.harness.frames(1);
        if (animator->getTrigger("Att")) {
            ++spits;
            animator->resetTrigger("Att");
            spitter.fireAnimationEvent("Exit_Do");
        }
    }
    EXPECT_EQ(spits, 7);
}

}  // namespace
}  // namespace ladderfall::ranged_test
