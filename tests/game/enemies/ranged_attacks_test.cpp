/*
 * Plays whole attacks by single enemy kinds against a hero at the origin and checks his health,
 * the animator's flags and the enemy's own state. Each test builds its own Floor, spawns its enemy
 * through a template and advances the harness in frames or seconds, so nothing carries over
 * between tests. No clip plays here: where an attack depends on an animation event, the test fires
 * it by hand. Spawning already runs one frame, so an enemy's timers are slightly ahead of the
 * times written in a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/enemies/chilun_enemy.h"
#include "game/enemies/chilun_enmy_weapon.h"
#include "game/enemies/cow.h"
#include "game/enemies/emeny_ghost.h"
#include "game/enemies/enemy_long_gun_weapon.h"
#include "game/enemies/fire_move.h"
#include "game/enemies/long_gun_enemy.h"
#include "game/enemies/mage_enemy.h"
#include "game/enemies/normal_emeny_jingying.h"
#include "game/enemies/venom.h"
#include "tests/game/enemies/ranged_floor.h"

namespace ladderfall::ranged_test {
namespace {

TEST(Spearman, StrikesFromItsLongerReachWithASpearThatFollowsTheHero) {
    Floor f;
    f.solidHero();
    auto& spearman = f.spawn<LongGunEnemy>({1.5f, 0, 0}, [](LongGunEnemy& k) { k.At = 3; });
    SceneObject& spear = f.e.create("Spear", &spearman.object());
    // Hung 3 above the body, the spear's volume stays clear of the hero, so his health can still
    // be 20 while the swing and the aim are checked.
    spear.transform().setLocalPosition({0, 3, 0});
    spear.add<engine::BoxCollider>().isTrigger = true;
    spear.add<Enemy_LongGunWeapon>();
    // Takes the place of the end of the spawn animation, which this kind waits for before it acts.
    spearman.fireAnimationEvent("DO_True");
    f.harness.frames(2);
    auto* animator = spearman.object().get<engine::Animator>();
    EXPECT_TRUE(animator->getTrigger("Att"));  // 1.5 is within its reach of 1.6
    EXPECT_EQ(Floor::x(spearman), 1.5f);
    EXPECT_EQ(f.hero.Heath, 20);
    // Up from the spear, above its mirrored body, to the hero at the origin.
    const Vec3 up = spear.transform().up();
    const Vec3 at = spear.transform().position();
    // Comparing angles ignores length, so the unit up axis can be matched against the full offset
    // from the spear to the origin.
    EXPECT_NEAR(std::atan2(up.y, up.x), std::atan2(-at.y, -at.x), 1e-3f);

    // Now the volumes overlap. Three frames of contact cost one hit of At, 20 - 3 = 17, with At
    // taken from the body and not from the spear.
    spear.transform().setPosition({0.2f, 0, 0});
    f.harness.frames(3);
    EXPECT_EQ(f.hero.Heath, 17);
}

// The elite and the spearman walk and swing through the plain enemy's chase, each with its
// own reach and its own lean.
TEST(Swingers, TheEliteAndTheSpearmanSwingOnlyWithinTheirOwnReach) {
    struct Case {
        const char* kind;
        float reach;
        std::function<EnemyLife&(Floor&, Vec3)> spawn;
    };
    const Case cases[] = {
        {"elite", 1,
         [](Floor& f, Vec3 at) -> EnemyLife& {
             // With no speed it stays where the test puts it, so the distance to the hero changes
             // only when the test moves it.
             return f.spawn<NormalEmenyJingying>(at, [](auto& k) { k.speed = 0; });
         }},
        {"spearman", 1.6f,
         [](Floor& f, Vec3 at) -> EnemyLife& { return f.spawn<LongGunEnemy>(at, [](auto& k) { k.speed = 0; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Floor f;
        // The two distances straddle the reach: 1.05 then 0.98 for the elite, 1.65 then 1.58 for
        // the spearman.
        EnemyLife& enemy = c.spawn(f, {c.reach + 0.05f, 0, 0});
        enemy.fireAnimationEvent("DO_True");
        auto* animator = enemy.object().get<engine::Animator>();
        f.harness.frames(2);
        EXPECT_FALSE(animator->getTrigger("Att")) << "swung from out of reach";
        EXPECT_EQ(enemy.transform().localScale(), (Vec3{-1, 1.080544f, 1}));  // the hero is to its left
        enemy.transform().setPosition({c.reach - 0.02f, 0, 0});
        f.harness.frames(1);
        EXPECT_TRUE(animator->getTrigger("Att")) << "did not swing within reach";
        // Starting a swing drops both flags, so it neither walks on nor begins a second swing over
        // the first.
        EXPECT_FALSE(enemy.CanMove);
        EXPECT_FALSE(enemy.CandoAtt);
    }
}

TEST(Gear, GrindsAtCloseRangeAndItsSawCutsOnceThenIsGone) {
    Floor f;
    f.solidHero();
    // The last argument picks the controller in which Att is a flag and not a trigger, as the gear
    // keeps grinding while it is in reach.
    auto& gear = f.spawn<ChilunEnemy>({3, 0, 0}, [](ChilunEnemy& k) { k.speed = 2; }, true);
    auto* animator = gear.object().get<engine::Animator>();
    f.harness.seconds(0.5f);
    EXPECT_TRUE(animator->getBool("Run"));  // it never waits for a spawn animation
    EXPECT_LT(Floor::x(gear), 2.5f);
    f.harness.seconds(2);
    // Two and a half seconds at speed 2 would carry it 5 units, well past the hero, so 0.5 is
    // where it stops by itself.
    EXPECT_NEAR(Floor::x(gear), 0.5f, 0.05f);
    EXPECT_TRUE(animator->getBool("Att"));
    EXPECT_FALSE(animator->getBool("Run"));
    // The damage comes with the clip's event: one point in total, although the gear has already
    // been standing at the hero.
    gear.fireAnimationEvent("Att");
    EXPECT_EQ(f.hero.Heath, 19);

    // The saw circles the gear at 100 degrees a second of its clock.
    SceneObject& saw = f.e.create("Saw");
    saw.transform().setPosition(gear.transform().position() + Vec3{0, 4, 0});
    saw.add<engine::Clock>(engine::ClockGroupId::World);
    saw.add<engine::CircleCollider>().isTrigger = true;
    auto& weapon = saw.add<ChilunEnmyWeapon>();
    weapon.gsui = &gear.object();
    weapon.Over = "Puff";
    gear.CanMove = false;  // hold the gear still while the saw turns
    f.harness.seconds(0.9f);
    const Vec3 centre = gear.transform().position();
    const Vec3 off = saw.transform().position() - centre;
    // 0.9 s at 100 degrees a second is 90 degrees, which takes (0, 4) to (-4, 0). One frame more
    // or less is 1.67 degrees, about 0.12 in y but hardly anything in x, hence the wider tolerance
    // on y.
    EXPECT_NEAR(off.x, -4, 0.05f);  // a quarter turn from straight above
    EXPECT_NEAR(off.y, 0, 0.2f);
    EXPECT_NEAR(off.length(), 4, 1e-3f);

    saw.transform().setPosition({0, 0, 0});
    f.harness.frames(3);
    EXPECT_EQ(f.hero.Heath, 18);
    // The saw is switched off and not destroyed, so the reference can still be read here.
    EXPECT_FALSE(saw.activeSelf());
}

TEST(Bull, ChargesWhereTheHeroStoodAndHurtsOnlyWhileCharging) {
    Floor f;
    f.solidHero();
    auto& bull = f.spawn<Cow>({1.5f, 0, 0}, [](Cow& k) { k.At = 2; });
    auto& body = bull.object().add<engine::BoxCollider>();
    bull.object().add<engine::Rigidbody>(engine::BodyType::Kinematic);
    // The bull changes this collider through its own pointer, so the pointer must be set before
    // the first charge.
    bull.boxcoll = &body;
    auto* animator = bull.object().get<engine::Animator>();
    f.harness.frames(2);
    EXPECT_FALSE(bull.CanMove);
    EXPECT_FALSE(animator->getBool("Run"));

    // The hero steps aside during the wind-up; the bull still runs at where he stood then.
    f.harness.seconds(0.5f);
    f.heroObject.transform().setPosition({0, 1.5f, 0});
    // Two frames, 0.5 s and 0.52 s make about 1.05 s since the spawn, by which time the wind-up is
    // over and the charge has begun.
    f.harness.seconds(0.52f);
    EXPECT_TRUE(body.isTrigger);
    EXPECT_TRUE(animator->getTrigger("Att"));
    f.harness.seconds(0.6f);
    // It ends at (0, 1.5), the place he moved to half-way through the wind-up, so the aim is taken
    // after that step and not when the wind-up starts.
    EXPECT_NEAR(Floor::x(bull), 0, 1e-3f);
    EXPECT_NEAR(bull.transform().position().y, 1.5f, 1e-3f);
    EXPECT_EQ(f.hero.Heath, 18);  // caught by the charge once
    f.heroObject.transform().setPosition({10, 0, 0});  // out of reach, so it walks again rather than charging
    f.harness.seconds(0.7f);
    EXPECT_TRUE(body.isTrigger);  // still dangerous while it recovers
    f.harness.seconds(0.3f);
    EXPECT_FALSE(body.isTrigger);
    EXPECT_TRUE(bull.CanMove);
    EXPECT_TRUE(bull.CandoAtt);
}

TEST(Ghost, APulseSlowsTheHeroForItsWholeLengthAndADeathMidPulseEndsTheSlow) {
    Floor f;
    auto& ghost = f.spawn<Emeny_Ghost>({1, 0, 0}, [](Emeny_Ghost& k) { k.Heath = 5; });
    auto* sprite = ghost.object().get<engine::SpriteRenderer>();
    f.harness.frames(1);
    EXPECT_EQ(ghost.dir, -1);
    EXPECT_LT(f.manger.Speed, f.manger.NormSpeed);
    EXPECT_LT(f.manger.Add_Speed, f.manger.Nor_Add_Speed);
    // The pulse is still on here and over 0.2 s later, which puts its length between about 7.1 and
    // 7.3 s.
    f.harness.seconds(7.1f);
    EXPECT_TRUE(ghost.CanInjurd);
    EXPECT_LT(f.manger.Speed, f.manger.NormSpeed);
    f.heroObject.transform().setPosition({8, 0, 0});  // out of reach: no second pulse straight away
    f.harness.seconds(0.2f);
    EXPECT_FALSE(ghost.CanInjurd);
    // Exact equality: ending the slow must leave no rounding behind, or repeated pulses would
    // shift his speed.
    EXPECT_EQ(f.manger.Speed, f.manger.NormSpeed);
    EXPECT_EQ(f.manger.Add_Speed, f.manger.Nor_Add_Speed);
    f.harness.seconds(0.35f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3f);
    ghost.Injurd(5, true);  // faded out between pulses: untouchable
    EXPECT_EQ(ghost.Heath, 5);

    f.heroObject.transform().setPosition(ghost.transform().position());
    f.harness.frames(2);  // the next pulse
    ASSERT_TRUE(ghost.CanInjurd);
    ASSERT_LT(f.manger.Speed, f.manger.NormSpeed);
    ghost.Injurd(5, true);
    // Long enough for the death, far shorter than the seven seconds the pulse had left, so the
    // slow can only have been lifted by the death.
    f.harness.seconds(0.2f);
    EXPECT_FALSE(ghost.object().activeSelf());
    EXPECT_EQ(f.total.Emeny_num, 1);
    EXPECT_EQ(f.manger.Speed, f.manger.NormSpeed);
    EXPECT_EQ(f.manger.Add_Speed, f.manger.Nor_Add_Speed);
}

TEST(Elite, AHitThatLeavesItWeakEnragesItAndTheNextKillsIt) {
    Floor f;
    auto& elite = f.spawn<NormalEmenyJingying>({4, 0, 0}, [](NormalEmenyJingying& k) { k.Heath = 3; });
    auto* sprite = elite.object().get<engine::SpriteRenderer>();
    // Three hits walk its health from 3 to 0: at 2 it is unchanged, at 1 it turns red and fast, at
    // 0 it dies. The pauses let the hit flash end before the colour is read.
    elite.Injurd(1, true);
    f.harness.seconds(0.2f);
    EXPECT_EQ(elite.speed, 1.5f);
    EXPECT_EQ(sprite->color, engine::Color::white());
    elite.Injurd(1, true);
    f.harness.seconds(0.2f);
    EXPECT_EQ(elite.speed, 3.5f);
    EXPECT_EQ(sprite->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(elite.object().activeSelf());
    elite.Injurd(1, true);
    f.harness.seconds(0.2f);
    EXPECT_FALSE(elite.object().activeSelf());
    EXPECT_EQ(f.total.Emeny_num, 1);
}

TEST(Elite, ItsLabelTurnsWithItSoItStillReads) {
    Floor f;
    auto& elite = f.spawn<NormalEmenyJingying>({4, 0, 0});
    SceneObject& label = f.e.create("Label", &elite.object());
    elite.name = &label.add<engine::Text>();
    elite.fireAnimationEvent("DO_True");
    f.harness.frames(1);
    EXPECT_EQ(elite.transform().localScale(), (Vec3{-1, 1.080544f, 1}));
    // A child's scale multiplies its parent's, so -1 times -0.0026 is positive and the text is not
    // mirrored. Both signs have to flip together.
    EXPECT_EQ(label.transform().localScale(), (Vec3{-0.002612652f, 0.002612652f, 0}));
    elite.transform().setPosition({-4, 0, 0});
    f.harness.frames(1);
    // The height differs with the facing, 1.08544 here and 1.080544 to the left, and the
    // comparison is exact.
    EXPECT_EQ(elite.transform().localScale(), (Vec3{1, 1.08544f, 1}));
    EXPECT_EQ(label.transform().localScale(), (Vec3{0.002612652f, 0.002612652f, 0}));
}

}  // namespace
}  // namespace ladderfall::ranged_test
