/*
 * Drives the run state through a headless scene: a test stores data or feeds input, advances
 * frames, then reads the result from the save, the gold text, the animator, the clocks or the
 * hero's position. Walk builds the shared scene and Backdrops extends it with the floor scenery.
 * Anything the first frame should load has to be stored before start() runs that frame. Expected
 * distances follow from Speed 2 and sixty frames to the second, so a full tilt held for 60 frames
 * covers 2 units.
 */
#include "game/run/game_manger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/clock.h"
#include "engine/headless/harness.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/services/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/persistence/save.h"
#include "game/player/player.h"
#include "game/run/scane_mess.h"
#include "game/run/time_manger.h"
#include "game/run/total.h"

namespace ladderfall {
namespace {

using enum Card_Ctrl;

// Declares the parameters that the tests read back by name. The single state has no clip and no
// transitions are added, so the parameters are there to be inspected and nothing is really
// animated.
engine::AnimatorControllerRef heroController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addBool("Run").addBool("Att").addBool("DunAtt").addInt("Player_Type").addTrigger("Change_Player");
    controller->addState("Idle", nullptr);
    return controller;
}

/// A walking scene: the stores, the clocks, the tally, a hero and the run state, and the
/// fixed stick on a canvas at the screen's centre.
struct Walk {
    engine::Harness h;
    // Bound to the engine inside h, so h must stay declared above it: members are initialised in
    // declaration order.
    engine::Engine& e = h.engine();
    Save* save = nullptr;
    Scane_Mess* mess = nullptr;
    Time_manger* time = nullptr;
    Total* total = nullptr;
    Game_Manger* game = nullptr;
    engine::SceneObject* hero = nullptr;
    engine::Animator* animator = nullptr;
    engine::Joystick* stick = nullptr;
    engine::Text* goldText = nullptr;
    static constexpr engine::Vec2 kStickCentre{960, 540};

    explicit Walk(bool withGoldText = true) {
        // FixJoy is static and outlives each scene. A test that loads the free stick leaves it
        // false, so it is put back here before the next scene is built.
        Game_Manger::FixJoy = true;
        e.build([&] {
            save = &e.create("Save").add<Save>();
            mess = &e.create("Scane_Mess").add<Scane_Mess>();
            time = &e.create("Time_manger").add<Time_manger>();
            total = &e.create("Total").add<Total>();
            hero = &e.create("Hero");
            hero->setTag("Player");
            animator = &hero->add<engine::Animator>(heroController());
            engine::Clock& clock = hero->add<engine::Clock>(engine::ClockGroupId::Hero);

            engine::SceneObject& canvas = e.create("Canvas");
            canvas.add<engine::Canvas>();
            engine::SceneObject& ring = e.create("Fix_joy", &canvas);
            ring.add<engine::Image>();
            // A 200 unit ring gives the stick a reach of 100 from its centre. Pointer offsets in
            // the tests are therefore percentages of full tilt: 50 is half, 100 is the rim.
            engine::RectTransform::of(ring).size = {200, 200};
            stick = &ring.add<engine::Joystick>();

            game = &e.create("Game_Manger").add<Game_Manger>();
            game->Player = hero;
            game->Player_TimeLine = &clock;
            game->Fix_joy = stick;
            // Assigned inside the build block so that the value is in place when the component
            // takes its own copy. The first frame test relies on this when it expects NormSpeed to
            // be 2.
            game->Speed = 2;
            if (withGoldText) {
                goldText = &e.create("Gold").add<engine::Text>();
                game->Gold = goldText;
            }
        });
    }
    // Runs the first frame, on which the saved gold, character and stick choice are taken up.
    // Values written to the save after this call would miss that load.
    void start() { h.frames(1); }
    std::string stored(std::string (Save::*read)()) { return (save->*read)(); }
    // Presses at the stick's centre and then drags by the offset, with a frame after each step so
    // that the press is seen before the move. The pointer stays down afterwards, so the tilt lasts
    // until a test moves or releases it. The hero may already have moved when this returns, so
    // tests read their starting position after it.
    void tilt(engine::Vec2 offset) {
        e.input().pointerDown(engine::kMousePointer, kStickCentre);
        h.frames(1);
        e.input().pointerMove(engine::kMousePointer, kStickCentre + offset);
        h.frames(1);
    }
    engine::Vec3 at() const { return hero->transform().position(); }
};

// ---- gold

TEST(Game_Manger, GoldIsKeptInTheRecordInItsFileAndOnScreen) {
    Walk w;
    w.start();
    // One balance is followed through 50, then 50 + 25 = 75, then 75 - 100 = -25. The run record
    // holds it as a number, while the save and the label hold it as text, so the copies are
    // compared separately.
    w.game->Set_Gold(50);
    EXPECT_EQ(w.mess->Gold, 50);
    EXPECT_EQ(w.stored(&Save::load_Data_Gold), "50");
    EXPECT_EQ(w.goldText->text, "50");
    w.game->Add_Gold(25);
    EXPECT_EQ(w.game->Get_Gold_Num(), 75);
    EXPECT_EQ(w.goldText->text, "75");
    // Spending has no floor: buyers check the balance first.
    w.game->Remove_Gold(100);
    EXPECT_EQ(w.game->Get_Gold_Num(), -25);
    EXPECT_EQ(w.stored(&Save::load_Data_Gold), "-25");
    EXPECT_EQ(w.goldText->text, "-25");
}

// Walk(false) leaves both the Gold field and goldText null. The change must still reach the record
// and the save, and the test must not read goldText.
TEST(Game_Manger, WithoutADisplayGoldIsStillStored) {
    Walk w(false);
    w.start();
    w.game->Add_Gold(7);
    EXPECT_EQ(w.mess->Gold, 7);
    EXPECT_EQ(w.stored(&Save::load_Data_Gold), "7");
}

TEST(Game_Manger, TheFirstFrameShowsAndKeepsTheStoredGold) {
    Walk w;
    w.save->Save_Data_Gold(340);
    w.start();
    EXPECT_EQ(w.game->Get_Gold_Num(), 340);
    EXPECT_EQ(w.goldText->text, "340");
    EXPECT_EQ(w.stored(&Save::load_Data_Gold), "340");
}

// ---- the first frame

TEST(Game_Manger, AFreshInstallationStartsWithTheFixedStickTheKnightAndNoGold) {
    Walk w;
    // Undoes the true set by Walk's constructor, so that the true expected after start() can only
    // come from the first frame's loading.
    Game_Manger::FixJoy = false;
    w.start();
    EXPECT_TRUE(Game_Manger::FixJoy);
    EXPECT_EQ(w.mess->player_Type, Player_Type::NorMal_Player);
    EXPECT_EQ(w.stored(&Save::load_Data_Gold), "0");
    EXPECT_EQ(w.game->Get_Gold_Num(), 0);
    EXPECT_EQ(w.game->unlock_Player, std::vector<int>{0});
    EXPECT_TRUE(w.game->Get_Player_Type(0));
    EXPECT_FALSE(w.game->Get_Player_Type(1));
    EXPECT_EQ(w.game->Player_Anim.get(), w.animator);
    EXPECT_EQ(w.game->Card_all_list.size(), 27u);
    // The list begins with the empty kind, which puts each name one place after the number
    // GetCard_Ctrl takes. Luck_sanye is entry 20 here but number 19 there, and BuWen_Shiji is
    // entry 26 here but number 25 there.
    EXPECT_EQ(w.game->Card_all_list.front(), "Noon");
    EXPECT_EQ(w.game->Card_all_list[20], "Luck_sanye");
    EXPECT_EQ(w.game->Card_all_list.back(), "BuWen_Shiji");
    EXPECT_EQ(w.game->NormSpeed, 2);  // copied when created, after the scene set it
}

TEST(Game_Manger, TheStoredChoicesComeBack) {
    Walk w;
    w.save->Save_Joy_Static(0);
    w.save->Save_Player(Player_Type::Bow_Player);
    // The list holds character numbers, not a count. Listing 1 is what makes Get_Player_Type(1)
    // true, whereas a fresh save lists 0 alone.
    w.save->Save_Player_List({0, 1});
    w.start();
    EXPECT_FALSE(Game_Manger::FixJoy);
    EXPECT_EQ(w.mess->player_Type, Player_Type::Bow_Player);
    EXPECT_EQ(w.total->Weapon_type, 5);  // the archer starts a run with the bow
    EXPECT_TRUE(w.game->Get_Player_Type(1));
    EXPECT_EQ(w.animator->getInteger("Player_Type"), 1);
    EXPECT_TRUE(w.animator->getTrigger("Change_Player"));
}

TEST(Game_Manger, TheCharacterSwitchIsStoredAndShown) {
    Walk w;
    w.start();
    w.game->Change_Player(Player_Type::Bow_Player);
    EXPECT_EQ(w.save->load_Player_Type(), Player_Type::Bow_Player);
    EXPECT_EQ(w.total->Weapon_type, 5);
    EXPECT_EQ(w.animator->getInteger("Player_Type"), 1);
    // A value other than the bow's 5, so that finding 2 after the switch back shows the knight's
    // branch left the weapon alone.
    w.total->Weapon_type = 2;
    w.game->Change_Player(Player_Type::NorMal_Player);
    EXPECT_EQ(w.save->load_Player_Type(), Player_Type::NorMal_Player);
    EXPECT_EQ(w.mess->player_Type, Player_Type::NorMal_Player);
    EXPECT_EQ(w.total->Weapon_type, 2);  // the knight keeps what he holds
    EXPECT_EQ(w.animator->getInteger("Player_Type"), 0);
}

// ---- card helpers

TEST(Game_Manger, CardKindsByNumber) {
    struct Case {
        int num;
        Card_Ctrl kind;
    };
    // Covers both ends of the valid numbers, 0 to 25, and one step outside each. 26 and -1 both
    // fall back to Noon instead of failing.
    const Case cases[] = {{0, Att_Card}, {1, Att_Super}, {19, Luck_sanye}, {25, BuWen_Shiji}, {26, Noon}, {-1, Noon}};
    for (const Case& c : cases) EXPECT_EQ(Game_Manger::GetCard_Ctrl(c.num), c.kind) << c.num;

    // Here kind is the enum's own value, which counts Noon as 0, so the lucky card is 20 and not
    // the 19 used above. The int and enum overloads of Get_Luck must agree for each kind, and the
    // devil cards are the closed range 21 to 23.
    for (int kind = 0; kind <= kLastCardKind; ++kind) {
        EXPECT_EQ(Game_Manger::Get_Luck(kind), kind == 20) << kind;
        EXPECT_EQ(Game_Manger::Get_Luck(static_cast<Card_Ctrl>(kind)), kind == 20) << kind;
        EXPECT_EQ(Game_Manger::Get_Devil(kind), kind >= 21 && kind <= 23) << kind;
    }
}

TEST(Game_Manger, OwnedCardsAndDevilTokens) {
    Walk w;
    // The flag differs between the two cards, yet both count as owned: being present in the saved
    // map decides it. Att_Card is absent, and so not owned.
    w.save->Save_Data({{Flame, true}, {Protect, false}});
    w.save->Save_Data_Devile(4);
    w.start();
    EXPECT_TRUE(w.game->Cheak_ISre(Flame));  // sealed cards are owned too
    EXPECT_TRUE(w.game->Cheak_ISre(Protect));
    EXPECT_FALSE(w.game->Cheak_ISre(Att_Card));
    w.game->Add_Devil(3);
    EXPECT_EQ(w.save->load_Data_Devil(), "7");
    // Devil tokens have no floor either: 4 + 3 = 7, then 7 - 10 = -3, and the negative total is
    // stored as it is.
    w.game->Add_Devil(-10);
    EXPECT_EQ(w.save->load_Data_Devil(), "-3");
}

// ---- the backdrop of each floor

struct Backdrops : Walk {
    engine::SceneObject* ordinary[3];
    engine::SceneObject *second, *fool1, *fool2, *walls1, *walls2;
    Backdrops() {
        for (int i = 0; i < 3; ++i) {
            ordinary[i] = &e.create("Backdrop" + std::to_string(i));
            // Backdrop 0 alone starts visible, which is why the long test below begins with last
            // at 0.
            ordinary[i]->setActive(i == 0);
            game->Scance[static_cast<std::size_t>(i)] = ordinary[i];
        }
        second = &e.create("Map2");
        fool1 = &e.create("fool1");
        fool2 = &e.create("fool2");
        walls1 = &e.create("xianzhi1");
        walls2 = &e.create("xianzhi2");
        game->Map2_Scane = second;
        game->fool1 = fool1;
        game->fool2 = fool2;
        game->xianzhi1 = walls1;
        game->xianzhi2 = walls2;
        // Comes after the wiring, so the first frame already finds the scenery. Tests using this
        // scene must not call start() again.
        start();
    }
    // Returns the index only when exactly one ordinary backdrop is active, -1 when none is and -2
    // when several are. A test for zero or more thus rejects both a blank floor and overlapping
    // backdrops.
    int shownOrdinary() const {
        int shown = -1, count = 0;
        for (int i = 0; i < 3; ++i)
            if (ordinary[i]->activeSelf()) {
                shown = i;
                ++count;
            }
        return count == 1 ? shown : (count == 0 ? -1 : -2);
    }
};

TEST(Game_Manger, AnOrdinaryBackdropNeverRepeatsAndTheSecondMapComesAboutOneFloorInTen) {
    Backdrops b;
    int last = 0, secondMaps = 0;
    constexpr int kFloors = 600;
    for (int floor = 0; floor < kFloors; ++floor) {
        b.game->Game_Change_Scance();
        if (b.game->lowindex == 4) {
            ++secondMaps;
            EXPECT_EQ(b.shownOrdinary(), -1);
            EXPECT_TRUE(b.second->activeSelf() && b.fool2->activeSelf() && b.walls2->activeSelf());
            EXPECT_FALSE(b.fool1->activeSelf() || b.walls1->activeSelf());
            // 4 matches none of the ordinary indices 0 to 2, so after a second map any ordinary
            // backdrop passes the no-repeat check.
            last = 4;
            continue;
        }
        const int shown = b.shownOrdinary();
        // Has to stop the test on failure, because shown is used as an array index just below.
        ASSERT_GE(shown, 0);
        EXPECT_EQ(shown, b.game->lowindex);
        EXPECT_EQ(b.game->Scan.get(), b.ordinary[shown]);
        EXPECT_NE(shown, last) << "floor " << floor;
        EXPECT_TRUE(b.fool1->activeSelf() && b.walls1->activeSelf());
        EXPECT_FALSE(b.second->activeSelf() || b.fool2->activeSelf() || b.walls2->activeSelf());
        last = shown;
    }
    // One floor in ten would give about 60 of the 600. The limits, more than 30 and fewer than
    // 120, are wide because these draws are not scripted.
    EXPECT_GT(secondMaps, kFloors / 20);
    EXPECT_LT(secondMaps, kFloors / 5);
}

TEST(Game_Manger, TheBackdropDraws) {
    struct Case {
        const char* label;
        int from;
        std::vector<int> draws;
        int index;
    };
    // The first draw chooses the map: 9 gives the second map, index 4, and uses no further draw.
    // Otherwise the second draw names an ordinary backdrop, and one equal to the current index
    // moves on by one, modulo three. From 0 a draw of 0 gives 1, and from 2 a draw of 2 wraps to
    // 0.
    const Case cases[] = {
        {"a new one", 0, {3, 2}, 2},
        {"the same one moves on", 0, {0, 0}, 1},
        {"and wraps round", 2, {8, 2}, 0},
        {"a nine is the second map", 1, {9}, 4},
        {"which may come again", 4, {9}, 4},
        {"and leaves any ordinary one free", 4, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Backdrops b;
        // Sets only the remembered index, not which objects are visible, so these cases check the
        // index alone.
        b.game->lowindex = c.from;
        for (int d : c.draws) b.e.random().queueInt(d);
        b.game->Game_Change_Scance();
        EXPECT_EQ(b.game->lowindex, c.index);
        // An empty queue shows that each scripted draw was used, including the second draw that a
        // 9 does without.
        EXPECT_EQ(b.e.random().queuedInts(), 0u);
    }
}

// ---- movement

TEST(Game_Manger, TheStickMovesTheHeroByHowFarItIsTilted) {
    Walk w;
    w.start();
    w.tilt({50, 0});  // half way right
    const engine::Vec3 from = w.at();
    w.h.frames(60);
    // Half tilt × Speed 2 × one second is 1 unit.
    EXPECT_NEAR(w.at().x - from.x, 0.5f * 2 * 1, 1e-3f);
    EXPECT_NEAR(w.at().y, from.y, 1e-6f);
    EXPECT_EQ(w.hero->transform().localScale(), engine::Vec3(1, 1, 1));
    EXPECT_TRUE(w.animator->getBool("Run"));

    // This offset is about 141 long, beyond the ring's reach of 100, so the tilt is held to length
    // 1. Each axis then gets √0.5, about 0.707, and half a second at Speed 2 moves the hero about
    // 0.707 along each.
    w.e.input().pointerMove(engine::kMousePointer, Walk::kStickCentre + engine::Vec2{-100, -100});
    // Lets the new pointer position take effect before the starting point is read, otherwise a
    // frame of the old direction could be counted.
    w.h.frames(1);
    const engine::Vec3 mid = w.at();
    w.h.frames(30);
    const float d = std::sqrt(0.5f);
    EXPECT_NEAR(w.at().x - mid.x, -d * 2 * 0.5f, 1e-3f);
    EXPECT_NEAR(w.at().y - mid.y, -d * 2 * 0.5f, 1e-3f);
    EXPECT_EQ(w.hero->transform().localScale(), engine::Vec3(-1, 1, 1));

    w.e.input().pointerUp(engine::kMousePointer, Walk::kStickCentre);
    w.h.frames(2);
    EXPECT_FALSE(w.animator->getBool("Run"));
}

TEST(Game_Manger, TheHeroWalksOnHisOwnClock) {
    struct Case {
        const char* label;
        void (*set)(Time_manger&);
        // The part of normal speed left to the hero. At full tilt for one second he covers 2 ×
        // share: 2 units in a freeze, 0.07 with the hand out and none in a pause.
        float share;
    };
    const Case cases[] = {
        {"a freeze leaves him free", [](Time_manger& t) { t.Time_Cold(true); }, 1},
        {"the hand rolled out slows him", [](Time_manger& t) { t.Time_Low(false); }, 0.035f},
        {"a pause holds him", [](Time_manger& t) { t.Time_End(true, false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Walk w;
        engine::SceneObject& enemy = w.e.create("Enemy");
        // Puts the enemy on the world clock, so the freeze case can show that clock stopped while
        // the hero's own still runs.
        enemy.add<engine::Clock>(engine::ClockGroupId::World);
        w.start();
        w.tilt({100, 0});
        // Applied once the stick is already held over, so the case changes only the clocks and not
        // how the tilt was made.
        c.set(*w.time);
        const engine::Vec3 from = w.at();
        w.h.frames(60);
        EXPECT_NEAR(w.at().x - from.x, 2 * c.share, 1e-3f);
        if (c.share == 1) {
            EXPECT_FLOAT_EQ(engine::Clock::deltaTimeOf(enemy), 0);  // enemies stand still
        }
    }
}

TEST(Game_Manger, HeldTowardsAWallTheHeroSlidesAlongIt) {
    // The stick and the keyboard meet the same wall probes.
    for (const bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "W and D" : "the stick");
        Walk w;
        constexpr int kWalls = 8;
        ladderfall::Player& player = w.hero->add<ladderfall::Player>();
        // The player's layer mask must include the wall's layer, or the probes would not see the
        // wall and Can_R would stay true.
        player.layer = engine::layerBit(kWalls);
        w.game->Player_scritp = &player;
        engine::SceneObject& wall = w.e.create("Wall");
        wall.setTag("Wall");
        wall.setLayer(kWalls);
        wall.transform().setPosition({0.95f, 0, 0});  // its left face at x 0.45
        // Twenty units tall, so the wall still stands beside the hero throughout his slide
        // upwards.
        wall.add<engine::BoxCollider>(engine::Vec2{1, 20});
        w.start();
        if (keyboard) {
            w.h.keyDown(engine::Key::W);
            w.h.keyDown(engine::Key::D);
        } else {
            w.tilt({100, 100});  // up and to the right, into the wall
        }
        const engine::Vec3 from = w.at();
        w.h.frames(30);
        EXPECT_FALSE(w.game->Can_R);
        EXPECT_TRUE(w.game->Can_U);
        EXPECT_NEAR(w.at().x, from.x, 1e-6f);
        // The diagonal is not stretched to full speed along the wall: 0.707 × 2 × 0.5 s is about
        // 0.707, comfortably over the limit of 0.5.
        EXPECT_GT(w.at().y - from.y, 0.5f);
    }
}

TEST(Game_Manger, TheKeyboardIsASecondStickThatStopsAtWalls) {
    struct Case {
        const char* label;
        std::vector<engine::Key> keys;
        bool walled;  // every probe touches a wall
        engine::Vec3 move;
        // Expected sign of the hero's x scale. A alone turns him to -1, but A held into a wall
        // leaves him at 1, so a blocked direction does not turn him. Vertical or cancelled input
        // keeps the facing too.
        float facing;
    };
    const float step = 2.0f / 60;              // Speed × one frame
    const float rim = step * std::sqrt(0.5f);  // a diagonal reaches the stick's rim
    const Case cases[] = {
        {"D", {engine::Key::D}, false, {step, 0, 0}, 1},
        {"A", {engine::Key::A}, false, {-step, 0, 0}, -1},
        {"S", {engine::Key::S}, false, {0, -step, 0}, 1},
        {"W", {engine::Key::W}, false, {0, step, 0}, 1},
        {"W and D", {engine::Key::W, engine::Key::D}, false, {rim, rim, 0}, 1},
        {"A and D cancel", {engine::Key::A, engine::Key::D}, false, {0, 0, 0}, 1},
        {"D into a wall", {engine::Key::D}, true, {0, 0, 0}, 1},
        {"A and W into walls", {engine::Key::A, engine::Key::W}, true, {0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Walk w;
        w.start();
        // This scene has no Player component or wall, so the probe results are written by hand. It
        // must follow start() and precede the single frame that reads them.
        if (c.walled) w.game->Can_R = w.game->Can_L = w.game->Can_U = w.game->Can_D = false;
        const engine::Vec3 from = w.at();
        for (engine::Key k : c.keys) w.h.keyDown(k);
        w.h.frames(1);
        EXPECT_NEAR(w.at().x - from.x, c.move.x, 1e-5f);
        EXPECT_NEAR(w.at().y - from.y, c.move.y, 1e-5f);
        EXPECT_FLOAT_EQ(w.hero->transform().localScale().x, c.facing);
    }
}

TEST(Game_Manger, TheKeyboardWalksOnlyWhenTheStickCouldBeTouched) {
    struct Case {
        const char* label;
        void (*set)(Walk&);
        float moved;
    };
    const float second = 2;  // Speed × one second
    const Case cases[] = {
        {"the stick free", [](Walk&) {}, second},
        {"the stick hidden (the hand is out)", [](Walk& w) { w.stick->object().setActive(false); }, 0},
        {"a panel over the stick",
         [](Walk& w) {
             // Added after the stick under the same canvas, and large enough to cover the whole
             // ring, so a touch at the stick's centre would meet the panel first.
             engine::SceneObject& panel = w.e.create("End_UI", w.stick->object().parent());
             panel.add<engine::Image>();
             engine::RectTransform::of(panel).size = {1920, 1080};
         },
         0},
        {"paused", [](Walk& w) { w.time->Time_End(true, false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Walk w;
        w.start();
        c.set(w);
        const engine::Vec3 from = w.at();
        // The key goes down after the case is set, so not even one frame of walking slips in
        // before the stick is hidden, covered or paused.
        w.h.keyDown(engine::Key::D);
        w.h.frames(60);
        EXPECT_NEAR(w.at().x - from.x, c.moved, 1e-3f);
    }
}

TEST(Game_Manger, TheSwingIsTheShieldSwingWhileTheShieldIsUp) {
    for (bool shield : {false, true}) {
        // A new scene for each case, so an animator flag raised by the first swing cannot show up
        // in the second.
        Walk w;
        w.start();
        w.game->Now_Dun = shield;
        w.game->Player_Att();
        EXPECT_EQ(w.animator->getBool("Att"), !shield);
        EXPECT_EQ(w.animator->getBool("DunAtt"), shield);
    }
}

TEST(Game_Manger, TurningFacesTheHeroAndAGiantStaysGiant) {
    Walk w;
    ladderfall::Player& player = w.hero->add<ladderfall::Player>();
    w.game->Player_scritp = &player;
    w.start();
    w.game->Change_Player_Dir(-1);
    EXPECT_EQ(w.hero->transform().localScale(), engine::Vec3(-1, 1, 1));
    // Is_Tank is taken into account at each turn: the direction sets the sign of x, and the size
    // is 3 instead of 1 on x and y. Turning left gives (-3, 3, 1), so y never flips and z keeps 1.
    player.Is_Tank = true;
    w.game->Change_Player_Dir(1);
    EXPECT_EQ(w.hero->transform().localScale(), engine::Vec3(3, 3, 1));
    w.game->Change_Player_Dir(-1);
    EXPECT_EQ(w.hero->transform().localScale(), engine::Vec3(-3, 3, 1));
}

// ---- the run's end

TEST(Game_Manger, TheRunEndsWithTheEndLayerAndStoppedClocks) {
    Walk w;
    engine::SceneObject& endLayer = w.e.create("End_UI");
    engine::SceneObject& hand = w.e.create("Show_Card_UI");
    // Hidden beforehand, so that finding it active later proves the end of the run showed it.
    endLayer.setActive(false);
    UI_View_Cotrl& view = w.e.create("UI_View_Cotrl").add<UI_View_Cotrl>();
    view.End_UI = &endLayer;
    view.Show_Card_UI = &hand;
    w.start();
    w.time->Time_Cold(true);  // a death during a freeze still ends the run
    w.h.press(engine::Key::T);
    EXPECT_TRUE(w.game->Die_End);
    EXPECT_TRUE(endLayer.activeSelf());
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_FLOAT_EQ(w.e.worldClock().timeScale, 0);
    // The hero's clock has to be checked as well, since a freeze alone stops the world's clock and
    // leaves his running.
    EXPECT_FLOAT_EQ(w.e.heroClock().timeScale, 0);
    // From now on every request shows the end layer.
    view.Set_Type(Game_View_Type::Normal);
    // Asking for the normal view would otherwise be expected to put the end layer away, so its
    // staying up shows that the end of the run is final.
    EXPECT_TRUE(endLayer.activeSelf());
}

TEST(Game_Manger, TheEndKeyDoesNotEndAnArenaRun) {
    Walk w;
    // The same key press as in the test above, with only this flag changed. The run must go on,
    // and the world clock must keep its full rate.
    w.game->Is_Model1 = true;
    w.start();
    w.h.press(engine::Key::T);
    EXPECT_FALSE(w.game->Die_End);
    EXPECT_FLOAT_EQ(w.e.worldClock().timeScale, 1);
}

}  // namespace
}  // namespace ladderfall
