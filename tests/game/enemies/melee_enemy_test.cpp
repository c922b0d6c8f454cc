/*
 * Tests the three melee enemies against a hero at the origin: when they strike, what a blow does
 * to them, and what their deaths add to the tally and the coins. Floor registers one template per
 * kind, and spawn makes a copy, runs a frame and, unless told otherwise, wakes it with its DO_True
 * event. Tests then place or hit the enemy, let time pass and read its public state. Random draws
 * and the speed must be set before a spawn, since they take effect while the copy is being made or
 * in its first frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/headless/harness.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/services/prefs.h"
#include "engine/services/random.h"
#include "engine/ui/image.h"
#include "game/enemies/dun_enemy.h"
#include "game/enemies/emeny_ctrl.h"
#include "game/enemies/small_emeny.h"
#include "game/player/player.h"
#include "game/run/total.h"

namespace ladderfall {
namespace {

using engine::SceneObject;
using engine::Vec3;

// A floor with the hero at the origin, the run's tally, and the three melee kinds made
// from templates the way the floor generator makes them. They stand still unless a test
// gives them a speed, so only the rules under test move them.
struct Floor {
    // Comes first, since the members below are created through its engine, in this order.
    engine::Harness harness;
    engine::Engine& e = harness.engine();
    Total& total = e.create("Total").add<Total>();
    SceneObject& heroObject = e.create("Hero");
    Player& hero = heroObject.add<Player>();
    // The swinger serves the napper and the shield bearer, which act through triggers; the runner
    // serves the burster, which only has a Run flag.
    std::shared_ptr<engine::AnimatorController> swinger = std::make_shared<engine::AnimatorController>();
    std::shared_ptr<engine::AnimatorController> runner = std::make_shared<engine::AnimatorController>();
    // The templates read this when a copy is made, so changing it later does not affect enemies
    // already spawned.
    float speed = 0;

    Floor() {
        heroObject.setTag("Player");
        swinger->addTrigger("Att").addTrigger("Sleep").addTrigger("Run");
        // Idle is the only state and no transition is added, so nothing in this setup uses up a
        // trigger and a test can still read it after the frame that set it.
        swinger->addState("Idle", nullptr);
        runner->addBool("Run");
        runner->addState("Idle", nullptr);
        e.addTemplate("Napper", [this](SceneObject& root) {
            build(root, swinger);
            auto& enemy = root.add<Emeny_Ctrl>();
            enemy.speed = speed;
            enemy.At = 2;
        });
        e.addTemplate("Burster", [this](SceneObject& root) {
            build(root, runner);
            auto& enemy = root.add<Small_Emeny>();
            enemy.speed = speed;
            enemy.At = 1;
        });
        e.addTemplate("Shield", [this](SceneObject& root) {
            build(root, swinger);
            auto& enemy = root.add<Dun_Enemy>();
            enemy.speed = speed;
            enemy.At = 3;
            SceneObject& shield = e.create("Dun", &root);
            shield.add<engine::SpriteRenderer>();
            enemy.Dun = &shield;
            for (int i = 0; i < 3; ++i) enemy.dun[static_cast<std::size_t>(i)] = &e.create("DunBar", &root).add<engine::Image>();
        });
        harness.frames(1);
        // Set after the first frame, so the tests count from 5 whatever health the hero starts
        // with.
        hero.Heath = 5;
    }

    ~Floor() {
        for (const auto& line : harness.log())
            if (line.find("Exception in") != std::string::npos) ADD_FAILURE() << line;
    }

    // The parts shared by the three kinds. The controller is shared between copies, while each
    // copy gets its own Animator and a clock in the World group.
    void build(SceneObject& root, std::shared_ptr<engine::AnimatorController> controller) {
        root.setTag("Emeny");
        root.add<engine::SpriteRenderer>();
        root.add<engine::Clock>(engine::ClockGroupId::World);
        root.add<engine::Animator>(std::move(controller));
    }

    // T must be the component that the named template adds, because the result of get is
    // dereferenced unchecked. Pass awake as false for an enemy that needs no wake-up event or
    // should stay as the test places it.
    template <class T>
    T& spawn(const std::string& name, Vec3 at, bool awake = true) {
        auto& enemy = *e.instantiate(name, at).get<T>();
        harness.frames(1);
        if (awake) enemy.fireAnimationEvent("DO_True");
        return enemy;
    }
    // Silver is kept in the prefs and not in Total, so it is read from there.
    int coins() { return e.prefs().getInt("yinCoinNum"); }
};

// Each kind: how close it must be to strike, what it deals, the health its reset gives
// and what its death pays.
TEST(MeleeEnemies, EachKindsReachAttackResetAndReward) {
    // The functions hide the concrete type, since the resets and the health are members of each
    // kind. Their static_casts hold only because each row also spawns that same kind.
    struct Case {
        const char* label;
        std::string name;
        float reach;
        int attack;
        int resetHeath;
        int coins;
        std::function<Enemy&(Floor&, Vec3)> spawn;
        std::function<void(Enemy&)> reset;
        std::function<int(Enemy&)> heath;
        std::function<bool(Floor&, Enemy&)> struck;  // it began its strike this frame
    };
    // The Att trigger shows the swing has begun, not that it has hurt anyone. The burster has no
    // swing, so its row looks at the hero's health instead.
    auto swung = [](Floor&, Enemy& enemy) { return enemy.object().get<engine::Animator>()->getTrigger("Att"); };
    const Case cases[] = {
        {"napper", "Napper", 1, 2, 3, 0,
         [](Floor& f, Vec3 at) -> Enemy& { return f.spawn<Emeny_Ctrl>("Napper", at); },
         [](Enemy& en) { static_cast<Emeny_Ctrl&>(en).Defet(); },
         [](Enemy& en) { return static_cast<Emeny_Ctrl&>(en).Heath; }, swung},
        {"burster", "Burster", 0.1f, 1, 1, 1,
         [](Floor& f, Vec3 at) -> Enemy& {
             // Queued before the spawn, because the burster draws its toughness while coming to
             // life.
             f.e.random().queueInt(1);  // not one of the tough ones
             return f.spawn<Small_Emeny>("Burster", at, false);
         },
         [](Enemy& en) { static_cast<Small_Emeny&>(en).Defat(); },
         [](Enemy& en) { return static_cast<Small_Emeny&>(en).Heath; },
         [](Floor& f, Enemy&) { return f.hero.Heath < 5; }},
        {"shield bearer", "Shield", 1, 3, 3, 2,
         [](Floor& f, Vec3 at) -> Enemy& { return f.spawn<Dun_Enemy>("Shield", at); },
         [](Enemy& en) { static_cast<Dun_Enemy&>(en).Defet(); },
         [](Enemy& en) { return static_cast<Dun_Enemy&>(en).Heath; }, swung},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        {
            // Each half gets its own floor, so a strike or a burst in the first cannot alter the
            // tally or the coins checked in the second.
            Floor f;
            // Just outside, then just inside: 1.05 and 0.98 for a reach of 1, 0.15 and 0.08 for
            // the burster's 0.1. With a speed of 0 it cannot close the gap by itself.
            Enemy& enemy = c.spawn(f, {c.reach + 0.05f, 0, 0});
            EXPECT_EQ(enemy.Attack(), c.attack);
            f.harness.frames(2);
            EXPECT_FALSE(c.struck(f, enemy)) << "struck from out of reach";
            enemy.transform().setPosition({c.reach - 0.02f, 0, 0});
            f.harness.frames(1);
            EXPECT_TRUE(c.struck(f, enemy)) << "did not strike within reach";
        }
        {
            Floor f;
            Enemy& enemy = c.spawn(f, {3, 0, 0});
            c.reset(enemy);
            EXPECT_EQ(c.heath(enemy), c.resetHeath);
            // A card blow of its whole health kills it; the kill is counted once.
            enemy.Injurd(c.resetHeath, true);
            // Death takes a moment, and it ends with the object being switched off, not destroyed,
            // so the reference can still be read.
            f.harness.seconds(0.3);
            EXPECT_FALSE(enemy.object().activeSelf());
            EXPECT_EQ(f.total.Emeny_num, 1);
            EXPECT_EQ(f.coins(), c.coins);
        }
    }
}

// The health left decides: 3 - 1 = 2 and 3 - 2 = 1 bring on a nap, 2 - 2 = 0 is death, and 4 - 1 =
// 3 has no effect beyond the loss.
TEST(EmenyCtrl, NapsWhenABlowLeavesItAtTwoOrOneHealth) {
    struct Case {
        const char* label;
        int heath;
        int blow;
        bool naps;
        bool dies;
    };
    for (const Case c : {Case{"3 hit for 1", 3, 1, true, false}, Case{"3 hit for 2", 3, 2, true, false},
                         Case{"2 hit for 2", 2, 2, false, true}, Case{"4 hit for 1", 4, 1, false, false}}) {
        SCOPED_TRACE(c.label);
        Floor f;
        auto& enemy = f.spawn<Emeny_Ctrl>("Napper", {3, 0, 0});
        enemy.Heath = c.heath;
        enemy.Injurd(c.blow, true);
        f.harness.seconds(0.2);
        EXPECT_EQ(enemy.object().activeSelf(), !c.dies);
        // Speed is the flag for being asleep, not to be confused with the lower-case speed, which
        // is how fast it moves.
        EXPECT_EQ(enemy.Speed, c.naps);
        EXPECT_EQ(enemy.CanInjurd, !c.naps);
        EXPECT_EQ(enemy.object().get<engine::Animator>()->getTrigger("Sleep"), c.naps);
        EXPECT_EQ(f.total.Emeny_num, c.dies ? 1 : 0);
    }
}

TEST(EmenyCtrl, ThreeBlowsTwoNapsAndNoHarmWhileAsleep) {
    Floor f;
    // A real speed, so that standing still during the nap means something.
    f.speed = 2;
    auto& enemy = f.spawn<Emeny_Ctrl>("Napper", {4, 0, 0});
    enemy.Defet();
    auto* animator = enemy.object().get<engine::Animator>();
    for (int nap = 0; nap < 2; ++nap) {
        SCOPED_TRACE(nap);
        enemy.Injurd(1, true);
        f.harness.seconds(0.2);
        ASSERT_TRUE(enemy.Speed);
        enemy.CanMove = true;  // its animation would free it; asleep it still stays put
        const Vec3 asleepAt = enemy.transform().position();
        enemy.Injurd(5, false);  // ignored while asleep
        f.harness.seconds(2.5);
        // From 3 health the first blow leaves 2 and the second 1; the blow of 5 in between must
        // not show.
        EXPECT_EQ(enemy.Heath, 2 - nap);
        EXPECT_EQ(enemy.transform().position(), asleepAt);
        // The nap is still on after 0.2 + 2.5 = 2.7 s and over by 3.2 s.
        f.harness.seconds(0.5);
        EXPECT_FALSE(enemy.Speed);
        EXPECT_TRUE(enemy.CanInjurd);
        EXPECT_TRUE(animator->getTrigger("Run"));
        // Cleared by hand, or the second round would find the trigger left by the first waking.
        animator->resetTrigger("Run");
    }
    enemy.Injurd(1, false);
    f.harness.seconds(0.2);
    EXPECT_FALSE(enemy.object().activeSelf());
    EXPECT_EQ(f.total.Emeny_num, 1);
    EXPECT_EQ(f.coins(), 0);  // it pays no silver
}

TEST(SmallEmeny, RunningIntoTheHeroBurstsAndCountsAsAKill) {
    Floor f;
    f.speed = 3;
    f.e.random().queueInt(1);  // an ordinary one
    // Spawned without the wake-up event, yet it runs: the burster does not wait for DO_True.
    auto& enemy = f.spawn<Small_Emeny>("Burster", {-3, 0, 0}, false);
    EXPECT_EQ(enemy.Heath, 1);
    // At speed 3 it needs a little under a second to cover the 2.9 to its reach of 0.1, so it is
    // still running at 0.5 s and has burst by 1.5 s.
    f.harness.seconds(0.5);
    EXPECT_TRUE(enemy.object().get<engine::Animator>()->getBool("Run"));
    EXPECT_EQ(enemy.transform().localScale(), (Vec3{0.69f, 0.69f, 1}));  // the hero is to its right
    f.harness.seconds(1);
    EXPECT_FALSE(enemy.object().activeSelf());
    EXPECT_EQ(f.hero.Heath, 4);
    EXPECT_EQ(f.total.Emeny_num, 1);
    EXPECT_EQ(f.coins(), 1);
}

TEST(SmallEmeny, ABlowPushesItBackButACardDoesNotStopIt) {
    struct Case {
        const char* label;
        bool isCard;
        float xAfter;  // 0.2 s after the blow, standing still otherwise
        bool movesAtOnce;
    };
    // The sword moves it from 3 to 3.69, a push equal to the size of its scale and directed away
    // from the hero. A card leaves it at 3 and free to move all along.
    for (const Case c : {Case{"sword", false, 3.69f, false}, Case{"card", true, 3, true}}) {
        SCOPED_TRACE(c.label);
        Floor f;
        // Draw 0 gives it 2 health, so a blow of 1 leaves it alive to be pushed.
        f.e.random().queueInt(0);  // a tough one: it survives the blow
        auto& enemy = f.spawn<Small_Emeny>("Burster", {3, 0, 0}, false);
        enemy.transform().setLocalScale({-0.69f, 0.69f, 1});
        enemy.Injurd(1, c.isCard);
        EXPECT_EQ(enemy.CanMove, c.movesAtOnce);
        f.harness.seconds(0.4);
        EXPECT_NEAR(enemy.transform().position().x, c.xAfter, 1e-3f);
        EXPECT_TRUE(enemy.CanMove);
        EXPECT_TRUE(enemy.object().activeSelf());
    }
}

TEST(SmallEmeny, ABlowNextToAWallPushesItOnlyUpToTheWall) {
    Floor f;
    // The wall's face is 0.9 from the enemy, so the push of 0.69 would take its body in.
    SceneObject& wall = f.e.create("Wall");
    wall.setTag("Wall");
    // The centre at 4.4 less half the width of 1 puts the near face at 3.9.
    wall.transform().setPosition({4.4f, 0, 0});
    wall.add<engine::BoxCollider>(engine::Vec2{1, 6});
    f.e.random().queueInt(0);
    auto& enemy = f.spawn<Small_Emeny>("Burster", {3, 0, 0}, false);
    enemy.transform().setLocalScale({-0.69f, 0.69f, 1});
    // Unhindered, this blow would carry it to 3.69, and its body on to 4.19.
    enemy.Injurd(1, false);
    f.harness.seconds(0.4);
    // Half a body (0.5) short of the face at 3.9.
    EXPECT_NEAR(enemy.transform().position().x, 3.4f, 1e-3f);
}

TEST(SmallEmeny, OneInFiveComesOutTougher) {
    // Draw 0 gives 2 health and draw 4 gives 1, so the same blow of 1 leaves the first standing
    // and puts the second away.
    for (const int draw : {0, 4}) {
        SCOPED_TRACE(draw);
        Floor f;
        f.e.random().queueInt(draw);
        auto& enemy = f.spawn<Small_Emeny>("Burster", {3, 0, 0}, false);
        EXPECT_EQ(enemy.Heath, draw == 0 ? 2 : 1);
        enemy.Injurd(1, true);
        f.harness.seconds(0.2);
        EXPECT_EQ(enemy.object().activeSelf(), draw == 0);
    }
}

TEST(DunEnemy, TheShieldTurnsTenBlowsFromTheFrontThenBreaks) {
    Floor f;
    // Not woken, and its facing is set by hand below, because the shield covers only the side its
    // x scale points to.
    auto& enemy = f.spawn<Dun_Enemy>("Shield", {3, 0, 0}, false);
    enemy.Defet();
    enemy.transform().setLocalScale({-0.83f, 0.9f, 1});  // facing the hero on its left
    // Each blocked blow takes one from Dun_num, from 10 down to 0, and leaves the health at 3. The
    // tenth also hides the shield and its three bars.
    for (int i = 0; i < 10; ++i) {
        enemy.Injurd(1, false);
        f.harness.seconds(0.2);
    }
    EXPECT_EQ(enemy.Heath, 3);
    EXPECT_EQ(enemy.Dun_num, 0);
    EXPECT_FALSE(enemy.NowDun);
    EXPECT_FALSE(enemy.Dun->activeSelf());
    for (auto& bar : enemy.dun) EXPECT_FALSE(bar->object().activeSelf());
    EXPECT_NEAR(enemy.transform().position().x, 3, 1e-4f);  // the shield took every push

    // The eleventh lands, and pushes it away from the hero.
    enemy.Injurd(1, false);
    // It may not move while being pushed; 0.4 s later it stands at 3 + 0.83 = 3.83 and is free
    // again.
    EXPECT_FALSE(enemy.CanMove);
    f.harness.seconds(0.4);
    EXPECT_EQ(enemy.Heath, 2);
    EXPECT_NEAR(enemy.transform().position().x, 3.83f, 1e-3f);
    EXPECT_TRUE(enemy.CanMove);

    // Its reset raises the shield again.
    enemy.Defet();
    EXPECT_TRUE(enemy.NowDun);
    EXPECT_EQ(enemy.Dun_num, 10);
    EXPECT_TRUE(enemy.Dun->activeSelf());
    EXPECT_EQ(enemy.Heath, 3);
}

TEST(DunEnemy, BlowsFromBehindAndCardsGetPastTheShield) {
    struct Case {
        const char* label;
        float facing;  // x scale; the hero stands to its left
        bool isCard;
        float xAfter;
    };
    // All three blows get through, so health is 3 - 1 = 2 and the shield keeps its 10. Only the
    // sword pushes, and it pushes away from the hero even when the enemy faces the other way.
    for (const Case c : {Case{"from behind: pushed forward", 0.83f, false, 3.83f},
                         Case{"card from the front: not pushed", -0.83f, true, 3},
                         Case{"card from behind: not pushed", 0.83f, true, 3}}) {
        SCOPED_TRACE(c.label);
        Floor f;
        auto& enemy = f.spawn<Dun_Enemy>("Shield", {3, 0, 0}, false);
        enemy.transform().setLocalScale({c.facing, 0.9f, 1});
        enemy.Injurd(1, c.isCard);
        EXPECT_EQ(enemy.CanMove, c.isCard);  // a card does not stop it
        f.harness.seconds(0.4);
        EXPECT_EQ(enemy.Heath, 2);
        EXPECT_EQ(enemy.Dun_num, 10);
        EXPECT_TRUE(enemy.NowDun);
        EXPECT_NEAR(enemy.transform().position().x, c.xAfter, 1e-3f);
    }
}

TEST(DunEnemy, DoesNotTurnMidSwingUntilItsCooldownOrAnimationAllows) {
    Floor f;
    // At 0.5 it is within its reach of 1, so the next frame starts a swing, and the swing locks
    // its turning.
    auto& enemy = f.spawn<Dun_Enemy>("Shield", {0.5f, 0, 0});
    f.harness.frames(1);
    ASSERT_FALSE(enemy.Can_Trun);
    EXPECT_EQ(enemy.transform().localScale().x, -0.83f);
    f.heroObject.transform().setPosition({2, 0, 0});  // the hero slips behind it
    // This gives back movement but not turning: five frames later it still faces left although the
    // hero is now on its right.
    enemy.CanMove_emeny();
    f.harness.frames(5);
    EXPECT_EQ(enemy.transform().localScale().x, -0.83f);
    // Turning shows as a change of sign in the x scale, from -0.83 to 0.83.
    f.harness.seconds(1);  // the cooldown frees it to turn
    EXPECT_EQ(enemy.transform().localScale().x, 0.83f);
}

// Put away by a floor change in the middle of a nap or a swing, a copy handed out again
// must not keep what that life left half done: a napper that stayed unhurtable, or a
// shield bearer that could never turn or swing again.
TEST(MeleeEnemies, ACopyPutAwayMidActionComesBackClean) {
    {
        Floor f;
        auto& enemy = f.spawn<Emeny_Ctrl>("Napper", {3, 0, 0});
        enemy.Injurd(1, true);
        f.harness.seconds(0.2);
        ASSERT_TRUE(enemy.Speed);
        // Switching it off and on and then calling the reset is the path of a copy that is put
        // away and handed out again. Here it is cut off in mid-nap, before the timer that would
        // have ended the nap.
        enemy.object().setActive(false);
        enemy.object().setActive(true);
        enemy.Defet();
        EXPECT_FALSE(enemy.Speed);
        EXPECT_TRUE(enemy.CanInjurd);
        EXPECT_FALSE(enemy.doThis);
        EXPECT_EQ(enemy.Heath, 3);
    }
    {
        Floor f;
        auto& enemy = f.spawn<Dun_Enemy>("Shield", {0.5f, 0, 0});
        f.harness.frames(1);
        // Make sure the swing and its cooldown really are under way, otherwise the checks after
        // the reset would prove nothing.
        ASSERT_FALSE(enemy.Can_Trun);
        ASSERT_FALSE(enemy.CandoAtt);
        enemy.object().setActive(false);
        enemy.object().setActive(true);
        enemy.Defet();
        EXPECT_TRUE(enemy.Can_Trun);
        EXPECT_TRUE(enemy.CandoAtt);
        EXPECT_TRUE(enemy.CanMove);
        // The reused copy gets its wake-up event again. It still stands 0.5 from the hero, so it
        // should swing in the very next frame.
        enemy.DO_True();
        f.harness.frames(1);
        EXPECT_TRUE(enemy.object().get<engine::Animator>()->getTrigger("Att"));
    }
}

}  // namespace
}  // namespace ladderfall
