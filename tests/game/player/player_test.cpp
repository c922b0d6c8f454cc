/*
 * Exercises the hero's hits, sprint, timed card modes, weapon look and wall probes by calling the
 * player directly, advancing simulated time and reading back what changed. The results are spread
 * over several objects: the player's own counters, the manager's speed and flags, the view's jump
 * and bow flags, the world clock, and the hero's sprite, scale and collider. CanInjurd is shared
 * by hits, sprint and modes, so many tests finish with another hit to see whether it costs health.
 * Durations are mostly checked just before and just after the expected moment, which catches a
 * timer that is too short as well as one that is too long.
 */
#include "game/player/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/services/random.h"
#include "game/persistence/save.h"
#include "game/player/huan_ying.h"
#include "hero_scene.h"

namespace ladderfall::test {
namespace {

using PlayerTest = HeroScene;

// ---------------------------------------------------------------- hits

TEST_F(PlayerTest, HitCostsHealthFlashesThreeTimesAndIgnoresHitsForTheNextMoment) {
    // The hero starts with 3 health, so this hit leaves 1, and a single extra hit getting through
    // in the loop below would show as 0.
    player.Injurd(2);
    EXPECT_EQ(player.Heath, 1);
    EXPECT_FALSE(player.CanInjurd);

    int blinks = 0;
    float last = heroFlash();
    for (int frame = 0; frame < 27; ++frame) {  // 0.45 s: still inside the 0.48 s window
        h.frames(1);
        // A blink is counted only when the flash rises through 0.5 from the frame before, so a
        // flash that stays bright for several frames still counts once.
        if (heroFlash() > 0.5f && last < 0.5f) ++blinks;
        last = heroFlash();
        // Hitting on each frame also shows that ignored hits neither restart the flash nor
        // lengthen the window; otherwise the checks after the loop would fail.
        player.Injurd(1);
    }
    EXPECT_EQ(player.Heath, 1) << "a hit during the flash is ignored";
    EXPECT_FALSE(player.CanInjurd);

    // This brings the total to 0.55 s, past the end of the 0.48 s window.
    h.seconds(0.1);
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(heroFlash(), 0);
    EXPECT_TRUE(player.CanInjurd);
    player.Injurd(1);
    EXPECT_EQ(player.Heath, 0);
}

TEST_F(PlayerTest, ShieldChargesTakeTheHitsAndTheEleventhCostsHealthAndTheShield) {
    player.Set_D(true);
    // Ten charges meet eleven hits: the first ten bring the counter to 0 and leave health at 3,
    // and the eleventh finds no charge, so health drops to 2.
    player.Dont_Injure_num = 10;
    for (int i = 0; i < 10; ++i) {
        player.Injurd(1);
        // Two frames are far shorter than the 0.48 s hurt window, so if a blocked hit opened it,
        // the following hits would be ignored and charges would be left over.
        h.frames(2);
    }
    EXPECT_EQ(player.Heath, 3);
    EXPECT_EQ(player.Dont_Injure_num, 0);
    // Spending the last charge does not lower the shield; only the next hit does.
    EXPECT_TRUE(shield.activeSelf());
    EXPECT_TRUE(player.CanInjurd) << "a blocked hit opens no hurt window";

    player.Injurd(1);
    EXPECT_EQ(player.Heath, 2);
    EXPECT_FALSE(shield.activeSelf());
    EXPECT_FALSE(manager.Now_Dun);
}

TEST_F(PlayerTest, BlockedHitFlashesTheShieldNotTheHero) {
    // The charge count alone blocks the hit here, without Set_D having been called.
    player.Dont_Injure_num = 1;
    player.Injurd(1);
    float shieldPeak = 0, heroPeak = 0;
    // The flash rises and dies away inside these 15 frames (0.25 s), so the loop keeps the highest
    // value of each and the last check confirms the return to 0.
    for (int frame = 0; frame < 15; ++frame) {
        h.frames(1);
        shieldPeak = std::max(shieldPeak, player.DunMaterial->get(engine::material_param::kFlashAmount));
        heroPeak = std::max(heroPeak, heroFlash());
    }
    EXPECT_EQ(shieldPeak, 1);
    EXPECT_EQ(heroPeak, 0);
    EXPECT_EQ(player.DunMaterial->get(engine::material_param::kFlashAmount), 0);
}

TEST_F(PlayerTest, ShieldMovesTheHandWeaponAside) {
    player.Set_D(true);
    EXPECT_TRUE(shield.activeSelf());
    EXPECT_TRUE(manager.Now_Dun);
    // The shield swaps the weapon's local position between two fixed offsets, and lowering it must
    // restore the unshielded one exactly.
    EXPECT_EQ(player.Weaspon->transform().localPosition(), (engine::Vec3{-0.27f, -0.031f, 0}));
    player.Set_D(false);
    EXPECT_EQ(player.Weaspon->transform().localPosition(), (engine::Vec3{0.321f, -0.068f, 0}));
}

// One mode setup and whether a death in it must raise the manager's Die_End.
struct DeathCase {
    const char* label;
    bool model1;
    bool cellar;
    bool mainRunEnds;
};

class PlayerDeath : public HeroScene, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(PlayerDeath, DeathEndsOnlyTheSceneOwnMode) {
    manager.Is_Model1 = GetParam().model1;
    manager.Is_DiXiaShi = GetParam().cellar;
    // Five damage against 3 health would give -2 without the lower limit.
    player.Injurd(5);
    EXPECT_EQ(player.Heath, 0);  // health stops at 0
    EXPECT_EQ(manager.Die_End, GetParam().mainRunEnds);

    // One second outlasts the 0.48 s hurt window, so CanInjurd being false here comes from death
    // and not from the flash.
    h.seconds(1);
    EXPECT_FALSE(player.CanInjurd) << "the dead stay unhurtable after the flash";
    // This call sets CanInjurd again, which leaves the check for zero health as the only thing
    // that stops the next hit.
    player.doNoJury_Time_Low(false);  // a mode ending after death makes him hurtable again ...
    player.Injurd(1);
    EXPECT_EQ(player.Heath, 0) << "... but a dead hero takes no more hits";
}

// Is_Model1 is set in both cases that must leave Die_End alone; the cellar case adds its own flag
// on top of it.
INSTANTIATE_TEST_SUITE_P(Modes, PlayerDeath,
                         ::testing::Values(DeathCase{"MainRun", false, false, true},
                                           DeathCase{"TimeTrial", true, false, false},
                                           DeathCase{"Cellar", true, true, false}),
                         caseLabel<DeathCase>);

TEST_F(PlayerTest, HealthStartsAtTheStoredMaximumAndIsShown) {
    // A fresh hero in a scene with a save store reads "/SaveData_H.dat".
    engine::Harness other;
    auto& save = other.engine().create("Save").add<Save>();
    // The maximum is stored before the hero's first frame, because that is when he reads it.
    save.save_MaxHp(5);
    auto& text = other.engine().create("Health").add<engine::Text>();
    auto& controls = other.engine().create("Controls").add<View_manger>();
    // The health text is connected before the hero starts so that his first update of it has
    // somewhere to go.
    controls.Heath = &text;
    auto& fresh = other.engine().create("Hero").add<Player>();
    other.frames(1);
    EXPECT_EQ(fresh.Heath, 5);
    EXPECT_EQ(text.text, "5");
}

// ---------------------------------------------------------------- the sprint

TEST_F(PlayerTest, SprintIsFastAndUnhurtableForHalfASecondAndReadyAgainAfterOneAndAHalf) {
    // The sprint runs two timers: speed and invulnerability end after 0.5 s, while jumping and the
    // next sprint wait for 1.5 s.
    player.Sprint();
    EXPECT_FALSE(player.CanInjurd);
    EXPECT_FALSE(view.Can_Jump);
    EXPECT_EQ(manager.Speed, 6);
    EXPECT_EQ(cooldown.fillAmount(), 1);
    player.Injurd(1);
    EXPECT_EQ(player.Heath, 3);

    h.seconds(0.55);
    EXPECT_TRUE(player.CanInjurd);
    EXPECT_EQ(manager.Speed, 2);
    // The tolerance accepts any alpha from 0.6 to 1.0, because the hero is still fading back in at
    // this moment.
    EXPECT_NEAR(heroSprite.color.a, 0.8f, 0.2f);

    h.seconds(0.5);  // 1.05 s: still cooling down, a press does nothing
    // A press during the cooldown must leave speed at 2 and the hero hurtable; a second sprint
    // would set 6 and false at once.
    player.Sprint();
    EXPECT_TRUE(player.CanInjurd);
    EXPECT_EQ(manager.Speed, 2);
    EXPECT_GT(cooldown.fillAmount(), 0);

    h.seconds(0.5);  // 1.55 s
    EXPECT_TRUE(view.Can_Jump);
    EXPECT_EQ(cooldown.fillAmount(), 0);
    EXPECT_EQ(heroSprite.color.a, 1);
    player.Sprint();
    EXPECT_FALSE(player.CanInjurd);
}

TEST_F(PlayerTest, SprintComesBackOnTimeWithoutACooldownRing) {
    // The end of the cooldown must come from its own timer and not from the ring's animation, so
    // the ring is detached before the sprint.
    cooldown.object().setParent(nullptr);
    player.Sprint();
    // The checks at 1.4 s and 1.55 s bracket the 1.5 s cooldown.
    h.seconds(1.4);
    EXPECT_FALSE(view.Can_Jump);
    h.seconds(0.15);
    EXPECT_TRUE(view.Can_Jump);
}

// One sprint setup: the character type, the buff, the forced random draw and whether a decoy must
// appear.
struct DecoyCase {
    const char* label;
    Player_Type type;
    bool buff;
    int draw;
    bool decoy;
};

class PlayerDecoy : public HeroScene, public ::testing::WithParamInterface<DecoyCase> {};

TEST_P(PlayerDecoy, SprintLeavesTheArchersDecoyOnFourDrawsInTen) {
    const DecoyCase& c = GetParam();
    // The template has to be known before makePools, which makes its copies from it.
    e.addTemplate("Decoy", [](engine::SceneObject& root) {
        root.add<engine::SpriteRenderer>();
        root.add<HuanYing>();
    });
    makePools({Pool{"Decoy", 1, {}, {}}});
    player.player_Type = c.type;
    player.Bow_Move_Buff = c.buff;
    player.Bow_Buff_Obj = "Decoy";
    hero.transform().setPosition({1, 2, 0});
    hero.transform().setLocalScale({-1, 1, 1});
    // The draw is queued before the sprint so that the sprint takes this number instead of a
    // random one.
    e.random().queueInt(c.draw);

    player.Sprint();
    ASSERT_TRUE(player.Player_Obj);
    // Player_Obj is what gets chased: the decoy while one stands, otherwise the hero himself.
    EXPECT_EQ(player.Player_Obj.get() != &hero, c.decoy);
    if (!c.decoy) return;

    engine::SceneObject& decoy = *player.Player_Obj;
    EXPECT_EQ(decoy.templateName(), "Decoy");
    EXPECT_EQ(decoy.transform().position(), (engine::Vec3{1, 2, 0}));
    // The hero faces left through a scale of -1, while the decoy shows the same facing by flipping
    // its sprite.
    EXPECT_TRUE(decoy.get<engine::SpriteRenderer>()->flipX) << "the hero faces left";

    // The checks at 4.9 s and 5.1 s bracket the decoy's five seconds. It is then switched off and
    // not destroyed, which is what makes a pooled copy free for reuse.
    h.seconds(4.9);
    EXPECT_EQ(player.Player_Obj.get(), &decoy);
    h.seconds(0.2);
    EXPECT_EQ(player.Player_Obj.get(), &hero);
    EXPECT_FALSE(decoy.activeSelf());
}

// Draws 3 and 4 sit on either side of the limit: 0 to 3 give a decoy, four draws of ten. The last
// two cases use a winning draw of 0, so only the missing buff or the wrong type can prevent it.
INSTANTIATE_TEST_SUITE_P(
    Draws, PlayerDecoy,
    ::testing::Values(DecoyCase{"ArcherDrawsZero", Player_Type::Bow_Player, true, 0, true},
                      DecoyCase{"ArcherDrawsThree", Player_Type::Bow_Player, true, 3, true},
                      DecoyCase{"ArcherDrawsFour", Player_Type::Bow_Player, true, 4, false},
                      DecoyCase{"ArcherWithoutTheBuff", Player_Type::Bow_Player, false, 0, false},
                      DecoyCase{"Knight", Player_Type::NorMal_Player, true, 0, false}),
    caseLabel<DecoyCase>);

TEST_F(PlayerTest, DecoyTakenAwayEarlyHandsTheChaseBackToTheHero) {
    e.addTemplate("Decoy", [](engine::SceneObject& root) { root.add<HuanYing>(); });
    makePools({Pool{"Decoy", 1, {}, {}}});
    player.player_Type = Player_Type::Bow_Player;
    player.Bow_Move_Buff = true;
    player.Bow_Buff_Obj = "Decoy";
    e.random().queueInt(0);
    player.Sprint();
    ASSERT_NE(player.Player_Obj.get(), &hero);

    // No frame runs between this and the check, so switching the decoy off must hand the chase
    // back at once and not wait for the five-second timer.
    player.Player_Obj->setActive(false);  // the floor is cleared under it
    EXPECT_EQ(player.Player_Obj.get(), &hero);
}

TEST_F(PlayerTest, SprintWithAnUnregisteredDecoyStillEnds) {
    player.player_Type = Player_Type::Bow_Player;
    player.Bow_Move_Buff = true;
    // No pool has this name, and a release from an unknown pool throws, so the sprint must be able
    // to finish without getting a decoy.
    player.Bow_Buff_Obj = "Nowhere";
    player.Sprint();
    h.seconds(0.6);
    EXPECT_TRUE(player.CanInjurd);
    EXPECT_EQ(manager.Speed, 2);
    EXPECT_EQ(player.Player_Obj.get(), &hero);
}

// ---------------------------------------------------------------- card modes

struct ModeCase {
    const char* label;
    // begin starts the mode or extends it, and the test calls it twice; running and counter only
    // read the state back.
    std::function<void(Player&)> begin;
    std::function<bool(const Player&)> running;
    std::function<int(const Player&)> counter;
    // The cases are built before any scene exists, so each holds a function that finds its text
    // later in the running test's fixture.
    engine::Text& (*display)(HeroScene&);
};

// The casts below are valid because the test passes its own *this, which is a PlayerModes.
class PlayerModes : public HeroScene, public ::testing::WithParamInterface<ModeCase> {
public:
    static engine::Text& tank(HeroScene& s) { return static_cast<PlayerModes&>(s).tankText; }
    static engine::Text& slow(HeroScene& s) { return static_cast<PlayerModes&>(s).slowText; }
    static engine::Text& noJury(HeroScene& s) { return static_cast<PlayerModes&>(s).noJuryText; }
};

TEST_P(PlayerModes, ThirtySecondsAndASecondUseAddsThirtyMore) {
    const ModeCase& c = GetParam();
    engine::Text& display = c.display(*this);
    c.begin(player);
    EXPECT_TRUE(c.running(player));
    EXPECT_EQ(c.counter(player), 30);
    EXPECT_EQ(display.text, "30");
    EXPECT_TRUE(display.object().activeSelf());

    // The extra 0.01 s carries the clock past the fifth tick, so the counter reads 30 - 5 = 25,
    // and the second use makes it 25 + 30 = 55.
    h.seconds(5.01);
    EXPECT_EQ(c.counter(player), 25);
    c.begin(player);
    EXPECT_EQ(c.counter(player), 55);
    EXPECT_EQ(display.text, "55");

    // Of the 55 s left, 54.9 have passed, so the display shows its last second; 0.2 s more ends
    // the mode, empties the counter and hides the text.
    h.seconds(54.9);
    EXPECT_TRUE(c.running(player));
    EXPECT_EQ(display.text, "1");
    h.seconds(0.2);
    EXPECT_FALSE(c.running(player));
    EXPECT_EQ(c.counter(player), 0);
    EXPECT_FALSE(display.object().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Cards, PlayerModes,
    ::testing::Values(ModeCase{"Giant",
                               [](Player& p) {
                                   // Is_Tank is set by the caller before doTank, while ShaLou and
                                   // WuDi become true through the mode calls themselves.
                                   p.Is_Tank = true;
                                   p.doTank(true);
                               },
                               [](const Player& p) { return p.Is_Tank; }, [](const Player& p) { return p.tank_Time; },
                               &PlayerModes::tank},
                      ModeCase{"SlowTime", [](Player& p) { p.doTime_Low(true); },
                               [](const Player&) { return Time_manger::time_Manger->ShaLou; },
                               [](const Player& p) { return p.timeLow; }, &PlayerModes::slow},
                      ModeCase{"Invincible", [](Player& p) { p.doNoJury_Time_Low(true); },
                               [](const Player& p) { return p.WuDi; }, [](const Player& p) { return p.Nojury_tinme; },
                               &PlayerModes::noJury}),
    caseLabel<ModeCase>);

TEST_F(PlayerTest, GiantIsHugeUnhurtableAndCrushesEnemiesHeWalksInto) {
    engine::SceneObject& enemy = makeEnemy(e, "Slime", {3, 0});
    player.Is_Tank = true;
    player.doTank(true);
    // The growth to triple size is complete after 1.1 s.
    h.seconds(1.1);
    EXPECT_EQ(hero.transform().localScale(), (engine::Vec3{3, 3, 3}));
    // As a trigger the giant's collider overlaps enemies without being stopped by them, and that
    // overlap is what delivers the crush.
    EXPECT_TRUE(hero.get<engine::BoxCollider>()->isTrigger);
    player.Injurd(1);
    EXPECT_EQ(player.Heath, 3);

    // The enemy waits at x = 3 until the giant is fully grown and only then enters his collider.
    // One entry in its hit list after three frames means one hit for the contact, not one per
    // frame.
    enemy.transform().setPosition({0.5f, 0, 0});
    h.frames(3);
    EXPECT_EQ(hitsOf(enemy), (std::vector<std::pair<int, bool>>{{1, true}}));

    player.doTank(false);
    // The shrink is over within 0.6 s, and scale, solid collider and hurtability must all be back
    // by then.
    h.seconds(0.6);
    EXPECT_EQ(hero.transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(hero.get<engine::BoxCollider>()->isTrigger);
    EXPECT_TRUE(player.CanInjurd);
}

// The giant faces the way the hero faced, and a turn while he grows or shrinks holds.
TEST_F(PlayerTest, TheGiantKeepsTheHerosFacingAndTurnsWhileHeGrows) {
    // Facing is held in the sign of the x scale, so growing has to scale the size and keep the
    // sign: -1 becomes -3, and shrinking brings it back to -1.
    manager.Change_Player_Dir(-1);
    player.Is_Tank = true;
    player.doTank(true);
    h.seconds(1.1);
    EXPECT_EQ(hero.transform().localScale(), (engine::Vec3{-3, 3, 3}));

    player.doTank(false);
    h.seconds(0.6);
    EXPECT_EQ(hero.transform().localScale(), (engine::Vec3{-1, 1, 1}));

    player.Is_Tank = true;
    player.doTank(true);
    h.seconds(0.3);
    // The turn comes 0.3 s into the growth. If the animation kept writing the x sign it started
    // with, the hero would end up facing left again.
    manager.Change_Player_Dir(1);  // half grown, he turns right
    h.seconds(1.0);
    EXPECT_GT(hero.transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(hero.transform().localScale().y, 3);
}

TEST_F(PlayerTest, InvincibilityIgnoresHitsUntilItEnds) {
    player.doNoJury_Time_Low(true);
    player.Injurd(1);
    EXPECT_EQ(player.Heath, 3);
    // Ending the mode by hand must make the hero hurtable at once, so the next hit takes 3 down to
    // 2.
    player.doNoJury_Time_Low(false);
    player.Injurd(1);
    EXPECT_EQ(player.Heath, 2);
}

TEST_F(PlayerTest, HourglassEndBringsTheWorldBackToFullSpeedButKeepsAFreeze) {
    player.doTime_Low(true);
    EXPECT_TRUE(clocks.ShaLou);
    // The hourglass changes only the speed that counts as normal; the world clock takes it over
    // when Time_Normal is called.
    EXPECT_EQ(clocks.Nor_mal_time, 0.5f);
    clocks.Time_Normal();  // the hand rolls back in: the world slows
    EXPECT_EQ(e.worldClock().timeScale, 0.5f);
    // Ending the mode restores both the normal speed and the running world clock, with no further
    // Time_Normal call needed.
    player.doTime_Low(false);
    EXPECT_FALSE(clocks.ShaLou);
    EXPECT_EQ(clocks.Nor_mal_time, 1);
    EXPECT_EQ(e.worldClock().timeScale, 1);

    player.doTime_Low(true);
    // A freeze outranks the hourglass: neither the end of the slow mode nor a later Time_Normal
    // may lift the time scale from 0.
    clocks.Time_Cold(true);
    player.doTime_Low(false);
    EXPECT_EQ(e.worldClock().timeScale, 0) << "the freeze lasts until the hero takes the exit";
    clocks.Time_Low(false);
    clocks.Time_Normal();  // rolling the hand out and back in keeps it frozen
    EXPECT_EQ(e.worldClock().timeScale, 0);
}

TEST_F(PlayerTest, InvulnerabilityForSomeSecondsFadesTheHero) {
    player.NojuryThree();
    EXPECT_FALSE(player.CanInjurd);
    // The fade to half alpha is done by 0.4 s. The later checks at 2.9 s and 3.4 s bracket the end
    // of the invulnerability and of the fade.
    h.seconds(0.4);
    EXPECT_EQ(heroSprite.color.a, 0.5f);
    h.seconds(2.5);
    EXPECT_FALSE(player.CanInjurd);
    h.seconds(0.5);
    EXPECT_TRUE(player.CanInjurd);
    EXPECT_EQ(heroSprite.color.a, 1);
}

// ---------------------------------------------------------------- weapon look

TEST_F(PlayerTest, SetWeaponShowsTheMeleeWeaponAndPutsTheRangedOneAway) {
    // The bow flag starts set so that the call can be seen to clear it.
    view.Is_bow = true;
    player.Set_Weapon(1);
    EXPECT_EQ(player.weaspon_rand->sprite->name, "iron_axe");
    EXPECT_FALSE(view.Is_bow);
    // An index without a weapon must leave the sprite alone and not read past the list.
    player.Set_Weapon(7);  // no such weapon: the hand keeps what it holds
    EXPECT_EQ(player.weaspon_rand->sprite->name, "iron_axe");
}

TEST_F(PlayerTest, AttackClipEndsClearTheAttackFlags) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // Both parameters are declared before the animator is built, so the flags set below exist on
    // it.
    controller->addBool("Att");
    controller->addBool("DunAtt");
    auto& animator = hero.add<engine::Animator>(controller);
    player.Player_Anim = &animator;
    animator.setBool("Att", true);
    animator.setBool("DunAtt", true);
    // The events are fired by name, as a clip would do it; true means that the player has a
    // handler under that name.
    EXPECT_TRUE(player.fireAnimationEvent("Att_Set_False"));
    EXPECT_TRUE(player.fireAnimationEvent("DunAtt_Set_False"));
    EXPECT_FALSE(animator.getBool("Att"));
    EXPECT_FALSE(animator.getBool("DunAtt"));
}

// ---------------------------------------------------------------- wall probes

TEST_F(PlayerTest, WallProbesSeeOnlyWallsOnTheirLayerOnTheirSide) {
    // The probes use a layer mask, so layer 10 goes in as a bit and not as the plain number.
    player.layer = engine::layerBit(10);
    auto wall = [&](const std::string& name, engine::Vec2 at, engine::Vec2 size, int layer) {
        engine::SceneObject& o = e.create(name);
        o.setLayer(layer);
        o.transform().setPosition(at);
        o.add<engine::BoxCollider>(size);
    };
    wall("RightWall", {0.5f, 0}, {0.2f, 3}, 10);
    // This block lies on layer 3, outside the mask, so the upper probes must stay false.
    wall("Ceiling", {0, 0.5f}, {3, 0.1f}, 3);  // not a wall layer
    h.frames(3);
    EXPECT_TRUE(player.lbody) << "lbody looks from the right edge inwards";
    EXPECT_FALSE(player.rbody);
    EXPECT_FALSE(player.LUbody);
    EXPECT_FALSE(player.RUbody);
    EXPECT_FALSE(player.lfoot);
}

}  // namespace
}  // namespace ladderfall::test
