/*
 * Drives one melee enemy through its life on a bare floor: spawning, walking, swinging, being hit,
 * dying and being reused. Tests set health and speed on the fixture, spawn from the template, step
 * the engine by frames or seconds and read the enemy's public state. The animator has no clips, so
 * the tests fire the events a clip would raise: DO_True wakes the enemy, and CanMove_emeny ends a
 * swing or a stagger. Table rows build their own floor, and tearing a floor down fails the test if
 * the engine logged an exception.
 */
#include "game/enemies/normal_enemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/headless/harness.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/ui/text.h"
#include "game/cards/card_manger.h"
#include "game/enemies/emeny_weaspon.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"
#include "game/run/total.h"

namespace ladderfall {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Loops count in frames of this length, so 150 frames are 2.5 s and 24 are 0.4 s; walking
// tolerances are the distance covered in one or two of them.
constexpr float kFrame = 1.0f / 60;

// A floor with the hero at the origin, the run's tally, and enemies made from a template
// the way the floor generator makes them: with their own clock, animator and sprite.
struct Floor {
    engine::Harness harness;
    engine::Engine& e = harness.engine();
    Total& total = e.create("Total").add<Total>();
    SceneObject& heroObject = e.create("Hero");
    Player& hero = heroObject.add<Player>();
    std::shared_ptr<engine::AnimatorController> controller = std::make_shared<engine::AnimatorController>();

    // The template reads these two when an enemy is instantiated, so a test has to change them
    // before it spawns one.
    int heath = 2;
    float speed = 2;

    Floor() {
        heroObject.setTag("Player");
        controller->addTrigger("Att");
        controller->addState("Idle", nullptr);
        // The lambda keeps a pointer to this fixture, so a Floor must stay where it was built.
        e.addTemplate("Slime", [this](SceneObject& root) {
            root.setTag("Emeny");
            root.add<engine::SpriteRenderer>();
            // Ties the enemy's time to the world clock, whose scale WalksOnItsOwnClock halves and
            // stops.
            root.add<engine::Clock>(engine::ClockGroupId::World);
            root.add<engine::Animator>(controller);
            auto& enemy = root.add<Normal_Enemy>();
            enemy.Heath = heath;
            enemy.speed = speed;
            enemy.At = 2;
            enemy.Over = "Puff";
            enemy.Text_Shanghai = "Number";
        });
        e.addTemplate("Number", [](SceneObject& root) {
            root.setTag("Number");
            root.add<engine::Text>();
        });
        // An empty object is enough, as the tests look only at whether the effect is active and
        // where it is.
        e.addTemplate("Puff", [](SceneObject&) {});
        harness.frames(1);
        hero.Heath = 5;
    }

    // A step the engine had to contain is a fault even when the test's own checks pass.
    ~Floor() {
        // A destructor's body runs before its members are destroyed, so the harness and its log
        // can still be read here.
        for (const auto& line : harness.log())
            if (line.find("Exception in") != std::string::npos) ADD_FAILURE() << line;
    }

    // One frame passes before the wake event, while the enemy is still asleep. The engine owns the
    // enemy; the reference stays usable after a death, which only deactivates the object.
    Normal_Enemy& spawn(Vec3 at, bool awake = true) {
        auto& enemy = *e.instantiate("Slime", at).get<Normal_Enemy>();
        harness.frames(1);
        if (awake) enemy.fireAnimationEvent("DO_True");
        return enemy;
    }
    static float flash(const Normal_Enemy& enemy) {
        return enemy.material->get(engine::material_param::kFlashAmount);
    }
    static float x(const Normal_Enemy& enemy) { return enemy.transform().position().x; }
    int numbers() const { return static_cast<int>(e.findAllWithTag("Number").size()); }
};

TEST(NormalEnemy, StandsStillUntilItsSpawnAnimationEndsThenWalksAtTheHero) {
    Floor f;
    Normal_Enemy& enemy = f.spawn({5, 0, 0}, false);
    EXPECT_EQ(enemy.Attack(), 2);
    EXPECT_EQ(enemy.Playerobj.get(), &f.heroObject);
    f.harness.seconds(1);
    EXPECT_EQ(Floor::x(enemy), 5);

    enemy.fireAnimationEvent("DO_True");
    EXPECT_TRUE(enemy.doThis);
    f.harness.seconds(1);
    // From 5 it covers 2 units and ends at 3, give or take two frames of walking, about 0.07.
    EXPECT_NEAR(Floor::x(enemy), 3, 2 * kFrame * f.speed);  // 2 units a second
    EXPECT_EQ(enemy.transform().localScale(), (Vec3{-0.83f, 0.9f, 1}));  // facing the hero on its left

    // It stops at its reach and never walks through the hero.
    f.harness.seconds(3);
    // Three more seconds of walking would carry it 6 units, from 3 to -3, so ending near 1 shows
    // the stop.
    EXPECT_NEAR(Floor::x(enemy), 1, kFrame * f.speed);
    EXPECT_GE(Floor::x(enemy), 1 - kFrame * f.speed);
}

TEST(NormalEnemy, WalksOnItsOwnClock) {
    struct Case {
        float worldScale;
        float distance;  // walked in one second
    };
    for (const Case c : {Case{1, 2}, Case{0.5f, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.worldScale);
        Floor f;
        Normal_Enemy& enemy = f.spawn({5, 0, 0});
        // The harness still advances a full second; only the enemy's share of it shrinks, so at
        // 0.5 it covers 1 unit instead of 2.
        f.e.worldClock().timeScale = c.worldScale;
        f.harness.seconds(1);
        EXPECT_NEAR(5 - Floor::x(enemy), c.distance, 2 * kFrame * f.speed);
    }
}

TEST(NormalEnemy, ChasesWhatTheHeroHasEnemiesChaseAndStandsWithoutAHero) {
    Floor f;
    Normal_Enemy& enemy = f.spawn({0, 3, 0});
    SceneObject& decoy = f.e.create("Decoy");
    decoy.transform().setPosition({6, 3, 0});
    // The decoy shares the enemy's height of 3 while the hero is at 0, so a y that stays at 3
    // shows the enemy is not heading for the hero.
    f.hero.Player_Obj = &decoy;
    f.harness.seconds(1);
    EXPECT_NEAR(Floor::x(enemy), 2, 2 * kFrame * f.speed);
    EXPECT_NEAR(enemy.transform().position().y, 3, 1e-4f);
    EXPECT_EQ(enemy.transform().localScale().x, 0.83f);

    // The fixture's hero references must not be used from here on. The decoy still exists, yet the
    // enemy has to stop, because the hero is what pointed it there.
    f.e.destroy(f.heroObject);
    f.harness.frames(1);
    const Vec3 before = enemy.transform().position();
    f.harness.seconds(1);
    EXPECT_EQ(enemy.transform().position(), before);
    EXPECT_FALSE(enemy.Playerobj);
}

TEST(NormalEnemy, SwingsOncePerSecondAndOnlyAfterItsSwingHasEnded) {
    struct Case {
        const char* label;
        bool swingEnds;  // the attack clip reaches its CanMove_emeny event
        int swings;      // in 2.5 s
    };
    // Swings fall about a second apart, so three fit in 2.5 s. Without the end event CanMove stays
    // false, and a finished cooldown alone does not start a second swing.
    for (const Case c : {Case{"clip ends", true, 3}, Case{"clip never ends", false, 1}}) {
        SCOPED_TRACE(c.label);
        Floor f;
        Normal_Enemy& enemy = f.spawn({0.5f, 0, 0});
        auto* animator = enemy.object().get<engine::Animator>();
        int swings = 0;
        for (int i = 0; i < 150; ++i) {
            f.harness.frames(1);
            if (animator->getTrigger("Att")) {
                ++swings;
                // This controller has no transition that would consume the trigger; left set, it
                // would be counted again on the next frame.
                animator->resetTrigger("Att");
                EXPECT_FALSE(enemy.CanMove);
                EXPECT_FALSE(enemy.CandoAtt);
                if (c.swingEnds) enemy.fireAnimationEvent("CanMove_emeny");
            }
        }
        EXPECT_EQ(swings, c.swings);
        EXPECT_EQ(Floor::x(enemy), 0.5f);  // within reach it never steps closer
    }
}

TEST(NormalEnemy, ItsWeaponVolumeHurtsTheHeroByItsAttack) {
    Floor f;
    // Gives the weapon's trigger volume a body and a collider to touch; a kinematic body is not
    // pushed around by physics.
    f.heroObject.add<engine::Rigidbody>(engine::BodyType::Kinematic);
    f.heroObject.add<engine::BoxCollider>();
    // Left asleep, it stays at 3, so its child weapon reaches the hero only when the test moves
    // it.
    Normal_Enemy& enemy = f.spawn({3, 0, 0}, false);
    SceneObject& weapon = f.e.create("Weapon", &enemy.object());
    weapon.add<engine::BoxCollider>().isTrigger = true;
    weapon.add<Emeny_Weaspon>();
    f.harness.frames(3);
    EXPECT_EQ(f.hero.Heath, 5);

    weapon.transform().setPosition({0.2f, 0, 0});  // the swing reaches the hero
    f.harness.frames(3);
    // The attack of 2 is taken once, from 5 to 3, although the overlap lasts three frames.
    EXPECT_EQ(f.hero.Heath, 3);
}

TEST(NormalEnemy, AHitFlashesItAndOnlyANonCardHitKnocksItBack) {
    struct Case {
        const char* label;
        bool isCard;
        float xAfter;  // 0.4 s after the hit
        bool movesAgain;
    };
    // The sword row ends at 2.83, the start at 2 plus a push of 0.83; the card row stays at 2.
    for (const Case c : {Case{"sword", false, 2.83f, true}, Case{"card", true, 2, false}}) {
        SCOPED_TRACE(c.label);
        Floor f;
        f.speed = 0;  // only the blow moves it
        f.heath = 5;
        Normal_Enemy& enemy = f.spawn({2, 0, 0});
        f.harness.frames(1);
        ASSERT_EQ(enemy.transform().localScale().x, -0.83f);

        enemy.Injurd(2, c.isCard);
        EXPECT_EQ(enemy.Heath, 3);
        EXPECT_FALSE(enemy.CanMove);
        float brightest = 0;
        for (int i = 0; i < 24; ++i) {
            f.harness.frames(1);
            // The flash is over by the end of the loop, so its peak has to be caught frame by
            // frame.
            brightest = std::max(brightest, Floor::flash(enemy));
        }
        EXPECT_EQ(brightest, 1);
        EXPECT_EQ(Floor::flash(enemy), 0);
        EXPECT_NEAR(Floor::x(enemy), c.xAfter, 1e-4f);  // pushed away from the hero, on its left
        EXPECT_EQ(enemy.CanMove, c.movesAgain);

        // A card's blow holds it until its animation lets it go.
        f.harness.seconds(1);
        EXPECT_EQ(enemy.CanMove, c.movesAgain);
        // In the sword row this changes nothing, since the enemy regained its movement by itself.
        enemy.fireAnimationEvent("CanMove_emeny");
        EXPECT_TRUE(enemy.CanMove);
        EXPECT_TRUE(enemy.object().activeSelf());
    }
}

TEST(NormalEnemy, IgnoresEveryHitWhileItCannotBeHurt) {
    Floor f;
    f.speed = 0;
    Normal_Enemy& enemy = f.spawn({2, 0, 0});
    enemy.CanInjurd = false;
    // A blow of 5 would kill an enemy with 2 health, and half a second is well past the 0.15 s a
    // death takes in the test below.
    enemy.Injurd(5, false);
    f.harness.seconds(0.5);
    EXPECT_EQ(enemy.Heath, 2);
    EXPECT_TRUE(enemy.CanMove);
    EXPECT_EQ(Floor::x(enemy), 2);
    EXPECT_EQ(Floor::flash(enemy), 0);
    EXPECT_TRUE(enemy.object().activeSelf());
    EXPECT_EQ(f.numbers(), 0);
}

TEST(NormalEnemy, ShowsADamageNumberOnlyOnAnOrdinaryFloor) {
    struct Case {
        const char* label;
        bool tutorial;
        bool specialMode;
        bool number;
    };
    const Case cases[] = {
        {"main run", false, false, true},
        {"tutorial enemy", true, false, false},
        {"time trial or cellar", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Floor f;
        SceneObject& canvas = f.e.create("数字伤害Cavn");
        Game_Manger& manger = f.e.create("Game").add<Game_Manger>();
        manger.Is_Model1 = c.specialMode;
        f.heath = 9;
        Normal_Enemy& enemy = f.spawn({2, 1, 0});
        enemy.Is_Main_Ctiy = c.tutorial;
        // A card hit does not push, so the number's position can be compared with the spawn point.
        enemy.Injurd(3, true);
        // No frame has run since the hit, so the number is made within the call. A wrong count
        // stops the test before the child is read.
        ASSERT_EQ(canvas.children().size(), c.number ? 1u : 0u);
        if (!c.number) continue;
        SceneObject& number = *canvas.child(0);
        EXPECT_EQ(number.get<engine::Text>()->text, "-3");
        EXPECT_NEAR(number.transform().position().x, 2, 1e-4f);
        EXPECT_NEAR(number.transform().position().y, 1, 1e-4f);
    }
}

// A death effect pool, as a run scene registers it.
void addDeathEffectPool(Floor& f) {
    auto& pools = f.e.create("Pools").add<PoolManger>();
    pools.playerProjectilePools.push_back(Pool{"Puff", 1, {}, {}});
    // Gives the pool manager a frame to set the pool up; the static dictionary then holds it under
    // the effect's name.
    f.harness.frames(1);
}

TEST(NormalEnemy, DiesOnceItsFlashEndsCountsTheKillAndGoesBackToThePool) {
    Floor f;
    f.heath = 1;
    addDeathEffectPool(f);
    Normal_Enemy& enemy = f.spawn({2, 1, 0});
    enemy.Injurd(1, false);
    enemy.Injurd(1, false);  // two blows in one frame still make one death
    // Death waits for the flash: at 0.05 s the enemy is active and uncounted, by 0.15 s it is gone
    // and counted.
    f.harness.seconds(0.05);
    EXPECT_TRUE(enemy.object().activeSelf());
    EXPECT_EQ(f.total.Emeny_num, 0);
    f.harness.seconds(0.1);
    EXPECT_FALSE(enemy.object().activeSelf());
    EXPECT_EQ(f.total.Emeny_num, 1);
    // A second death started by the other blow would have shown up in the tally by now.
    f.harness.seconds(1);
    EXPECT_EQ(f.total.Emeny_num, 1);

    // The pool holds a single copy, so the front of the queue is the effect that was shown.
    SceneObject* puff = PoolManger::dictionary.at("Puff")->queue.front().get();
    ASSERT_NE(puff, nullptr);
    EXPECT_TRUE(puff->activeSelf());
    EXPECT_EQ(puff->transform().position(), enemy.transform().position());  // where the blow had pushed it
}

TEST(NormalEnemy, DiesEvenWhenItsDeathEffectCannotBeHad) {
    Floor f;  // no pool holds the effect
    f.heath = 1;
    Normal_Enemy& enemy = f.spawn({2, 0, 0});
    // The floor's teardown matters here too: the missing pool must not surface as a logged
    // exception.
    enemy.Injurd(3, true);
    f.harness.seconds(0.2);
    EXPECT_FALSE(enemy.object().activeSelf());
    EXPECT_EQ(f.total.Emeny_num, 1);
}

TEST(NormalEnemy, ADevilsKillMayHealTheHero) {
    struct Case {
        int draw;
        int healed;
    };
    for (const Case c : {Case{2, 1}, Case{3, 0}}) {
        SCOPED_TRACE(c.draw);
        Floor f;
        auto& view = f.e.create("View").add<View_manger>();
        view.player_true = &f.hero;
        Game_Manger& manger = f.e.create("Game").add<Game_Manger>();
        f.heath = 1;
        Normal_Enemy& enemy = f.spawn({2, 0, 0});
        manger.Deviing = true;
        manger.Deving_num = 3;  // a kill heals when the draw in [0, 10) is below it
        f.hero.Heath = 4;
        // The hit rolls for a card before the death rolls for healing, so without this 9 the card
        // roll would use up the healing draw.
        f.e.random().queueInt(9);  // the hit's card roll: no drop
        f.e.random().queueInt(c.draw);
        enemy.Injurd(1, true);
        f.harness.seconds(0.2);
        EXPECT_FALSE(enemy.object().activeSelf());
        EXPECT_EQ(f.hero.Heath, 4 + c.healed);
    }
}

TEST(NormalEnemy, ACopyTakenAgainFromThePoolStartsClean) {
    struct Case {
        const char* label;
        bool killed;  // otherwise a floor change put it away
    };
    for (const Case c : {Case{"killed mid-swing", true}, Case{"put away mid-push", false}}) {
        SCOPED_TRACE(c.label);
        Floor f;
        f.heath = 3;
        Normal_Enemy& enemy = f.spawn({0.5f, 0, 0});
        f.harness.frames(1);
        ASSERT_FALSE(enemy.CandoAtt);  // swinging, its cooldown running
        enemy.Injurd(c.killed ? 3 : 1, false);
        // Nine frames, 0.15 s, let the death finish; a single frame leaves the push and flash
        // unfinished when the test puts the enemy away.
        f.harness.frames(c.killed ? 9 : 1);
        if (!c.killed) enemy.object().setActive(false);
        ASSERT_FALSE(enemy.object().activeSelf());
        ASSERT_EQ(f.total.Emeny_num, c.killed ? 1 : 0);

        enemy.object().setActive(true);
        enemy.transform().setPosition({-4, 2, 0});
        // No frame has run since the activation, so these values must be restored by the
        // activation itself.
        EXPECT_FALSE(enemy.doThis);
        EXPECT_TRUE(enemy.CanMove);
        EXPECT_TRUE(enemy.CandoAtt);
        EXPECT_EQ(enemy.Heath, 3);
        EXPECT_EQ(Floor::flash(enemy), 0);
        f.harness.seconds(1);
        // No push from its last life drags it away, and it waits for its spawn again.
        EXPECT_EQ(enemy.transform().position(), (Vec3{-4, 2, 0}));

        enemy.fireAnimationEvent("DO_True");
        // From a full 3 this blow leaves 1. With the old health, 0 after the kill or 2 after the
        // lighter blow, nothing would be left.
        enemy.Injurd(2, true);  // a whole new life: this blow no longer kills it
        f.harness.seconds(0.2);
        EXPECT_TRUE(enemy.object().activeSelf());
        EXPECT_EQ(enemy.Heath, 1);
        EXPECT_EQ(f.total.Emeny_num, c.killed ? 1 : 0);
    }
}


TEST(NormalEnemy, AHitMayDropACardFromTheUnsealedCollectionButNeverTheClover) {
    struct Case {
        int roll;
        bool luck;
        Card_Ctrl kind;
        bool announced;
    };
    // A roll of 0 drops and 1 misses, but with luck 1 drops as well. The last row wins its roll,
    // yet its pool holds only the clover, so nothing is announced.
    for (const Case c : {Case{0, false, Card_Ctrl::Protect, true}, Case{1, false, Card_Ctrl::Protect, false},
                         Case{1, true, Card_Ctrl::Protect, true}, Case{0, false, Card_Ctrl::Luck_sanye, false}}) {
        SCOPED_TRACE(c.roll);
        Floor f;
        Game_Manger& manger = f.e.create("Game").add<Game_Manger>();
        manger.Luck_Sanyecao = c.luck;
        auto& record = f.e.create("Scane_Mess").add<Scane_Mess>();
        record.Can_card_list = {Cards_Type{c.kind, false}};
        f.e.create("Card_Manger").add<Card_Manger>();
        // Enough health to outlive the blow, so the card comes from the hit and not from a death.
        f.heath = 5;
        Normal_Enemy& enemy = f.spawn({2, 0, 0});
        f.e.random().queueInt(c.roll);
        f.e.random().queueInt(0);  // the pick from the pool
        enemy.Injurd(1, true);
        EXPECT_EQ(f.e.log().contains("新卡片list的数量"), c.announced);  // the hand's announcement
    }
}

}  // namespace
}  // namespace ladderfall
