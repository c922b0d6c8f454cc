// Aiming, the bow's lock-on and multi-shot, and projectiles in flight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/player/aim_angle.h"
#include "game/player/bow.h"
#include "game/player/bow_move.h"
#include "hero_scene.h"

namespace ladderfall::test {
namespace {

struct AimCase {
    const char* label;
    float degrees;  // where the stick points
    // The angle in degrees that aimAngle must return for that stick direction.
    float aim;
};

class AimSectors : public ::testing::TestWithParam<AimCase> {};

// Between the sector edges the result jumps at the vertical: 60 and 89 degrees fall back to 51,
// while 90 and 120 go on to 131. Below the axis the same holds with the sign turned, so -89 gives
// -51 and -90 gives -131. Angles outside that band pass through unchanged, as 45 and 150 do.
TEST_P(AimSectors, StraightUpAndDownArePushedOutToTheSectorEdges) {
    const float r = GetParam().degrees * 3.14159265f / 180;
    EXPECT_NEAR(aimAngle(std::cos(r), std::sin(r)), GetParam().aim, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Stick, AimSectors,
                         ::testing::Values(AimCase{"Right", 0, 0}, AimCase{"Up45", 45, 45},
                                           AimCase{"Up51", 51, 51}, AimCase{"Up60", 60, 51},
                                           AimCase{"Up89", 89, 51}, AimCase{"StraightUp", 90, 131},
                                           AimCase{"Up120", 120, 131}, AimCase{"Up131", 131, 131},
                                           AimCase{"Up150", 150, 150}, AimCase{"Left", 179, 179},
                                           AimCase{"Down45", -45, -45}, AimCase{"Down60", -60, -51},
                                           AimCase{"Down89", -89, -51}, AimCase{"StraightDown", -90, -131},
                                           AimCase{"Down120", -120, -131}, AimCase{"Down150", -150, -150}),
                         caseLabel<AimCase>);

TEST(AimAngle, StickOnTheAxes) {
    EXPECT_EQ(aimAngle(0, 0), 0) << "centred: the weapon rests";
    // An x of exactly zero counts with the left side, so straight up gives 131 rather than 51.
    EXPECT_EQ(aimAngle(0, 1), 131);
    EXPECT_EQ(aimAngle(0, -1), -131);
    EXPECT_EQ(aimAngle(-1, 0), 180);
    EXPECT_EQ(aimAngle(0.5f, 0), 0);
}

// ---------------------------------------------------------------- the bow

class BowTest : public HeroScene {
protected:
    // Built after the HeroScene base, so the hero already exists to be the bow's parent. It also
    // registers the Arrow template before SetUp asks for a pool of it.
    Bow& bow = makeBow();

    void SetUp() override {
        // The base must run first: it gives the player his texts and steps the first frame. Two
        // arrows are pooled on purpose, so a third shot in flight forces the pool to grow.
        HeroScene::SetUp();
        makePools({Pool{"Arrow", 2, {}, {}}});
    }

    // Copies waiting in the pool are inactive, so only arrows that have been released and not yet
    // put away are returned.
    std::vector<engine::SceneObject*> arrowsInFlight() const {
        std::vector<engine::SceneObject*> out;
        for (const auto& o : e.objects())
            if (o->templateName() == "Arrow" && o->activeInHierarchy()) out.push_back(o.get());
        return out;
    }

private:
    Bow& makeBow() {
        e.addTemplate("Arrow", [](engine::SceneObject& root) {
            root.add<engine::Rigidbody>(engine::BodyType::Kinematic);
            root.add<engine::BoxCollider>(engine::Vec2{0.3f, 0.1f}).isTrigger = true;
            // With no speed an arrow stays where it was released, which lets tests compare
            // positions and angles exactly. A test that needs flight sets the speed itself.
            root.add<Bow_Move>().moveSpeed = 0;
        });
        engine::SceneObject& o = e.create("Bow", &hero);
        Bow& b = o.add<Bow>();
        // Layer 9 is the default layer of makeEnemy, so its enemies can be found unless a test
        // passes another layer.
        b.targetLayer = engine::layerBit(9);
        b.radius = 4;
        b.bow_One = "Arrow";
        return b;
    }
};

TEST_F(BowTest, LocksOnTheLastEnemyInReachAndPointsAtIt) {
    makeEnemy(e, "Near", {1, 0});
    // Above is farther from the bow than Near, 2 against 1, yet it must take the lock, so distance
    // does not decide. Far lies at 9, outside the radius of 4.
    engine::SceneObject& last = makeEnemy(e, "Above", {0, 2});
    makeEnemy(e, "Far", {9, 0});
    makeEnemy(e, "Wall", {-1, 0}, 8);  // not on the enemy layers
    h.frames(3);
    EXPECT_EQ(bow.aroundObjects.size(), 2u);
    EXPECT_EQ(bow.Lock_Enemy.get(), &last);
    EXPECT_NEAR(bow.transform().rotationZ(), 90, 1e-3f);

    // An inactive enemy must drop out of the search, which leaves Near, straight to the right at
    // angle 0.
    last.setActive(false);
    h.frames(3);
    EXPECT_EQ(bow.Lock_Enemy->name(), "Near");
    EXPECT_NEAR(bow.transform().rotationZ(), 0, 1e-3f);
}

TEST_F(BowTest, NothingInReachMeansNoLock) {
    makeEnemy(e, "Far", {9, 0});
    h.frames(3);
    EXPECT_FALSE(bow.Lock_Enemy);
    bow.We_type = Weaspon_Far_Type::Fazhang;  // only the bow locks on
    makeEnemy(e, "Near", {1, 0});
    h.frames(3);
    // The enemy is still gathered; only the lock is withheld for this weapon type.
    EXPECT_EQ(bow.aroundObjects.size(), 1u);
    EXPECT_FALSE(bow.Lock_Enemy);
}

TEST_F(BowTest, ShotTakesAnArrowFromThePoolAtTheBow) {
    // The bow is a child of the hero, so moving him moves the bow. No frame runs before Att, so
    // the arrow must take the position and rotation just set.
    hero.transform().setPosition({1, -1, 0});
    bow.transform().setRotationZ(131);
    bow.Att();
    const auto flying = arrowsInFlight();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->transform().position(), (engine::Vec3{1, -1, 0}));
    EXPECT_NEAR(flying[0]->transform().rotationZ(), 131, 1e-3f);
    // The two waits bracket the 6 s life: the arrow is still out at 5.9 s and gone at 6.1 s.
    h.seconds(5.9);
    EXPECT_EQ(arrowsInFlight().size(), 1u);
    h.seconds(0.2);
    EXPECT_TRUE(arrowsInFlight().empty()) << "back in the pool after 6 s";
}

TEST_F(BowTest, MultiShotFiresThreeArrowsAFifthOfASecondApartThatLiveTwoSeconds) {
    bow.Bow_Buff = true;
    bow.Att();
    // With the buff on, Att itself releases nothing; the first arrow comes out of the timed
    // sequence.
    EXPECT_TRUE(arrowsInFlight().empty());
    const std::vector<std::size_t> expected = {1, 2, 3};
    for (std::size_t n : expected) {
        h.seconds(0.2);
        EXPECT_EQ(arrowsInFlight().size(), n);
    }
    EXPECT_EQ(PoolManger::dictionary.at("Arrow")->RunTimeSize(), 3) << "the pool of two grew by one";
    // The arrows leave at about 0.2, 0.4 and 0.6 s. This wait ends at 2.25 s, when the later two
    // are 1.85 and 1.65 s old and still within their 2 s. The next one ends at 2.75 s, past the
    // last arrow's end at 2.6 s.
    h.seconds(1.65);  // the first arrow is 2.05 s old
    EXPECT_EQ(arrowsInFlight().size(), 2u);
    h.seconds(0.5);
    EXPECT_TRUE(arrowsInFlight().empty());
}

// ---------------------------------------------------------------- projectiles

struct ImpactCase {
    const char* label;
    Bullet_Type bullet;
    int layer;
    bool stillActive;
    // False for a shot that was put away too, even though its Can_Move is then true again.
    bool stillFlying;
    int damage;  // 0: no hit
};

class ProjectileImpact : public HeroScene, public ::testing::WithParamInterface<ImpactCase> {};

TEST_P(ProjectileImpact, WhatItHitsDecidesWhatHappens) {
    const ImpactCase& c = GetParam();
    engine::SceneObject& shot = e.create("Shot");
    shot.add<engine::Clock>();
    shot.add<engine::Rigidbody>(engine::BodyType::Kinematic);
    shot.add<engine::BoxCollider>(engine::Vec2{0.3f, 0.1f}).isTrigger = true;
    auto& flight = shot.add<Bow_Move>();
    // Half a second at speed 4 covers 2 units, so an unhindered shot ends well past the thing at x
    // = 1, and a stopped one stays short of it.
    flight.moveSpeed = 4;
    flight.bullet_Type = c.bullet;
    engine::SceneObject& thing = makeEnemy(e, "Thing", {1, 0}, c.layer);
    h.seconds(0.5);

    EXPECT_EQ(shot.activeSelf(), c.stillActive);
    // Can_Move must be false only for a shot stuck in place. ArrowInWall is active but not flying,
    // so false is expected; ArrowInEnemy is inactive, so true is expected.
    EXPECT_EQ(flight.Can_Move, c.stillFlying || !c.stillActive) << "put away ready to fly again";
    if (c.stillActive && !c.stillFlying) {
        EXPECT_LT(shot.transform().position().x, 1);
    }
    if (c.stillFlying) {
        EXPECT_GT(shot.transform().position().x, 1.5f);
    }
    // A damage of 0 expects an empty log, not a logged hit of 0. The false says the hit did not
    // come from a card.
    const auto expected = c.damage ? std::vector<std::pair<int, bool>>{{c.damage, false}}
                                   : std::vector<std::pair<int, bool>>{};
    EXPECT_EQ(hitsOf(thing), expected);
}

// Layer 8 stands for walls, 9 for enemies, and 3 for neither. The two bullet types differ at a
// wall, where an arrow stays stuck and a bolt is put away, and in damage, 1 against 2.
INSTANTIATE_TEST_SUITE_P(Layers, ProjectileImpact,
                         ::testing::Values(ImpactCase{"ArrowInWall", Bullet_Type::Bow, 8, true, false, 0},
                                           ImpactCase{"ArrowInEnemy", Bullet_Type::Bow, 9, false, false, 1},
                                           ImpactCase{"ArrowPastOther", Bullet_Type::Bow, 3, true, true, 0},
                                           ImpactCase{"BoltOnWall", Bullet_Type::FaZhang, 8, false, false, 0},
                                           ImpactCase{"BoltInEnemy", Bullet_Type::FaZhang, 9, false, false, 2},
                                           ImpactCase{"BoltPastOther", Bullet_Type::FaZhang, 3, true, true, 0}),
                         caseLabel<ImpactCase>);

struct StuckCase {
    const char* label;
    bool multiShot;
    // Seconds from the arrow's start until it must be put away.
    float life;
};

class StuckArrow : public BowTest, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(StuckArrow, StaysInTheWallUntilItsLifeEndsAndFliesAgainWhenReused) {
    // Set before the arrow is released, because the buff decides whether it lives 2 s or 6 s.
    bow.Bow_Buff = GetParam().multiShot;
    makeEnemy(e, "Wall", {1, 0}, 8);
    engine::SceneObject& arrow = PoolManger::Release("Arrow", {}, {});
    // Pooled arrows have speed 0 from the template. The value stays on this copy, so the second
    // flight below uses it too.
    arrow.get<Bow_Move>()->moveSpeed = 4;
    arrow.get<Bow_Move>()->Init_This();
    h.seconds(0.5);
    ASSERT_TRUE(arrow.activeSelf());
    ASSERT_FALSE(arrow.get<Bow_Move>()->Can_Move);
    const float stuckAt = arrow.transform().position().x;

    // Together with the first 0.5 s this reaches 0.1 s before the end of life, and the next wait
    // goes 0.1 s beyond it. For a life of 6 that means checks at 5.9 and 6.1 s.
    h.seconds(GetParam().life - 0.6);
    EXPECT_TRUE(arrow.activeSelf());
    EXPECT_EQ(arrow.transform().position().x, stuckAt);
    h.seconds(0.2);
    EXPECT_FALSE(arrow.activeSelf());

    // Both copies are free again; the later-made one comes first, so take both.
    engine::SceneObject& first = PoolManger::Release("Arrow", {-3, 2, 0}, {});
    engine::SceneObject& second = PoolManger::Release("Arrow", {-3, 2, 0}, {});
    engine::SceneObject& reused = &first == &arrow ? first : second;
    ASSERT_EQ(&reused, &arrow);
    reused.get<Bow_Move>()->Init_This();
    h.seconds(0.1);
    // The second flight starts at y = 2, clear of the wall, so any gain in x shows that the stuck
    // state was cleared.
    EXPECT_GT(reused.transform().position().x, -3);
}

INSTANTIATE_TEST_SUITE_P(Life, StuckArrow,
                         ::testing::Values(StuckCase{"Single", false, 6}, StuckCase{"MultiShot", true, 2}),
                         caseLabel<StuckCase>);

struct HomingCase {
    const char* label;
    Player_Type shooter;
    bool homes;
};

class Homing : public BowTest, public ::testing::WithParamInterface<HomingCase> {};

TEST_P(Homing, ArchersArrowsTurnTowardsTheLockedEnemy) {
    player.player_Type = GetParam().shooter;
    makeEnemy(e, "Above", {0, 3});
    h.frames(2);
    // Checked for both shooters, so the knight's unturned arrow is due to his type and not to a
    // missing lock.
    ASSERT_TRUE(bow.Lock_Enemy);
    engine::SceneObject& arrow = PoolManger::Release("Arrow", {}, {});
    h.frames(2);
    // The arrow starts at the origin with angle 0 and does not move, so the enemy straight above
    // lies at exactly 90 degrees.
    EXPECT_NEAR(arrow.transform().rotationZ(), GetParam().homes ? 90 : 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shooter, Homing,
                         ::testing::Values(HomingCase{"Archer", Player_Type::Bow_Player, true},
                                           HomingCase{"Knight", Player_Type::NorMal_Player, false}),
                         caseLabel<HomingCase>);

}  // namespace
}  // namespace ladderfall::test
