/*
 * Exercises View_manger in a headless engine by pressing its buttons, dragging its aim stick and
 * calling its methods, then reading clocks, active flags, icons and stored values. Controls builds
 * and wires the widgets, and a first frame must be stepped before the view is used, since start-up
 * happens there. Aiming extends Controls with a hero and two animated weapons and steps that frame
 * itself. Game_Manger::FixJoy, Timer::timeSpend and View_manger::Instace are static and outlive a
 * single engine, so the tests that depend on them set, restore or check them explicitly.
 */
#include "game/hub/view_manger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/headless/harness.h"
#include "engine/headless/temporary_directory.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/persistence/save.h"
#include "game/player/player.h"
#include "game/player/weapon_nai_jiu_manger.h"
#include "game/run/game_manger.h"
#include "game/run/time_manger.h"
#include "game/run/timer.h"
#include "game/run/total.h"

namespace ladderfall {
namespace {

using engine::SceneObject;

// A walking scene's controls, each a small widget on one canvas, with the save store and
// the time manager beside them. Nothing runs until the first frame is stepped.
struct Controls {
    // Must stay the first member: members are initialised in declaration order, and the engine
    // reference and every object below are obtained from the harness.
    engine::Harness harness;
    engine::Engine& e = harness.engine();
    Save& save = e.create("Save").add<Save>();
    Time_manger& time = e.create("Time").add<Time_manger>();
    SceneObject& canvas = e.create("Canvas");
    View_manger& view = e.create("View").add<View_manger>();

    engine::SpriteRef fixedIcon = engine::makeSprite("icon/fixed");
    engine::SpriteRef floatingIcon = engine::makeSprite("icon/floating");
    engine::SpriteRef pausedIcon = engine::makeSprite("icon/paused");
    engine::SpriteRef runningIcon = engine::makeSprite("icon/running");
    engine::SpriteRef bowIcon = engine::makeSprite("icon/bow");
    engine::SpriteRef staffIcon = engine::makeSprite("icon/staff");

    // The default configuration suits tests that need no lasting storage; the launch test passes
    // one with a data directory. By the time the body runs, the save store, time manager, canvas
    // and view already exist, so only wiring is left.
    explicit Controls(engine::EngineConfig config = {}) : harness(config) {
        canvas.add<engine::Canvas>();
        view.is_Game_Scane = true;
        view.Joy = &widget("Joy");
        view.Fix_Joy = &widget("Fix_Joy");
        view.Joy_button = &button("Joy_button");
        view.Joy_sprites = {fixedIcon, floatingIcon};
        view.Move_Supper = &widget("Move_Supper");
        view.Move_button = view.Move_Supper->add<engine::Button>();
        view.Att = &widget("Att");
        view.Att_button = view.Att->add<engine::Button>();
        view.Bow_Att_Joy = &widget("Bow_Att_Joy", {600, -300}, {200, 200});
        view.bow = view.Bow_Att_Joy->add<engine::Joystick>();
        view.far_sp = {bowIcon, staffIcon};
        view.Stop_Button = &button("Stop_Button");
        view.stop_sprite = {pausedIcon, runningIcon};
        view.ZTPanel = &hidden("ZTPanel");
        view.Counit_button = &button("Counit_button");
        view.Main_button = &button("Main_button");
        view.Exit_Panel = &hidden("Exit_Panel");
        view.Exit_Yes = &button("Exit_Yes");
        view.Exit_No = &button("Exit_No");
        view.Music_button = &button("Music_button");
        view.zt = &hidden("zt");
        view.Heath = widget("Heath").add<engine::Text>();
        view.Add_Heath_UI = &hidden("Add_Heath_UI");
    }

    // A step the engine had to contain is a fault even when the test's own checks pass.
    ~Controls() {
        // Runs at the end of each test or loop pass that owns a Controls or an Aiming. ADD_FAILURE
        // records the fault without throwing or returning, so it can be used in a destructor and
        // every matching line is reported.
        for (const auto& line : harness.log())
            if (line.find("Exception in") != std::string::npos) ADD_FAILURE() << line;
    }

    SceneObject& widget(const std::string& name, engine::Vec2 at = {}, engine::Vec2 size = {100, 100}) {
        SceneObject& o = e.create(name, &canvas);
        // The image goes on every widget, which is what lets icon() read a button's picture from
        // the button's own object.
        o.add<engine::Image>();
        engine::RectTransform::of(o).size = size;
        o.transform().setLocalPosition(at);
        return o;
    }
    engine::Button& button(const std::string& name) { return widget(name).add<engine::Button>(); }
    SceneObject& hidden(const std::string& name) {
        SceneObject& o = widget(name);
        o.setActive(false);
        return o;
    }
    static bool shown(const engine::Ref<SceneObject>& o) { return o->activeSelf(); }
    static engine::SpriteRef icon(const engine::Ref<engine::Button>& b) {
        return b->object().get<engine::Image>()->sprite;
    }
    float world() { return e.worldClock().timeScale; }
    float hero() { return e.heroClock().timeScale; }
};

class ViewMangerTest : public ::testing::Test {
protected:
    // The joystick mode lives for the app's lifetime; every test starts a fresh launch.
    void SetUp() override { Game_Manger::FixJoy = true; }
};

TEST_F(ViewMangerTest, PausingDuringSlowTimeAndComingBackRunsBothClocksAtFullSpeed) {
    struct Case {
        const char* label;
        bool throughContinue;  // otherwise the pause button a second time
    };
    for (const Case c : {Case{"continue", true}, Case{"pause again", false}}) {
        SCOPED_TRACE(c.label);
        Controls s;
        s.harness.frames(1);
        s.time.Time_Low(true);   // the hourglass: the world rests at half speed
        s.time.Time_Low(false);  // and the hand is rolled out
        // A precondition for the checks after the pause: the world must really be slow here, or a
        // return to 1 would not show that the slow speed is dropped.
        ASSERT_FLOAT_EQ(s.world(), 0.035f);

        s.view.Stop_Button->press();
        EXPECT_EQ(s.world(), 0);
        EXPECT_EQ(s.hero(), 0);
        EXPECT_TRUE(s.view.Stop);
        EXPECT_TRUE(Controls::shown(s.view.ZTPanel));
        EXPECT_EQ(Controls::icon(s.view.Stop_Button), s.pausedIcon);
        // Paused means paused: a second of play changes nothing on either clock.
        s.harness.seconds(1);
        EXPECT_EQ(s.world(), 0);

        (c.throughContinue ? s.view.Counit_button : s.view.Stop_Button)->press();
        // Both ways back give 1, not the 0.035 in force when the pause began.
        EXPECT_EQ(s.world(), 1);
        EXPECT_EQ(s.hero(), 1);
        EXPECT_FALSE(s.view.Stop);
        EXPECT_FALSE(Controls::shown(s.view.ZTPanel));
        EXPECT_EQ(Controls::icon(s.view.Stop_Button), s.runningIcon);
    }
}

TEST_F(ViewMangerTest, TheExitPanelStopsTheGameAndNoPutsTheControlsBack) {
    Controls s;
    s.harness.frames(1);
    // Only the fixed stick is up before the panel opens, because SetUp chose that mode. Closing
    // the panel must bring back this one and not both.
    ASSERT_TRUE(Controls::shown(s.view.Fix_Joy));

    s.view.Main_button->press();
    EXPECT_EQ(s.world(), 0);
    EXPECT_EQ(s.hero(), 0);
    EXPECT_TRUE(Controls::shown(s.view.Exit_Panel));
    for (const auto& control : {s.view.Fix_Joy, s.view.Joy, s.view.Att, s.view.Move_Supper})
        EXPECT_FALSE(Controls::shown(control)) << control->name();

    s.view.Exit_No->press();
    EXPECT_EQ(s.world(), 1);
    EXPECT_EQ(s.hero(), 1);
    EXPECT_FALSE(Controls::shown(s.view.Exit_Panel));
    EXPECT_TRUE(Controls::shown(s.view.Fix_Joy));
    EXPECT_FALSE(Controls::shown(s.view.Joy));  // the other stick stays away
    EXPECT_TRUE(Controls::shown(s.view.Att));
    EXPECT_TRUE(Controls::shown(s.view.Move_Supper));
}

TEST_F(ViewMangerTest, ExitYesGoesToTheHubAndResetsTheClockOnlyFromTheTimeTrial) {
    for (const bool timeTrial : {true, false}) {
        SCOPED_TRACE(timeTrial ? "time trial" : "main run");
        engine::Harness h;
        h.engine().registerScene(0, "Hub", [](engine::Engine&) {});
        // The view is created inside the scene's builder so that it belongs to the loaded scene
        // and goes away with it; that is what makes the null Instace at the end of the test
        // meaningful.
        h.engine().registerScene(timeTrial ? 3 : 1, timeTrial ? "Model_Type1" : "Main", [](engine::Engine& e) {
            auto& view = e.create("View").add<View_manger>();
            // Left active on creation, so the later check that it is inactive can only pass if the
            // press hid it.
            view.Exit_Panel = &e.create("Exit_Panel");
            view.Exit_Yes = e.create("Exit_Yes").add<engine::Button>();
        });
        h.load(timeTrial ? 3 : 1);
        h.frames(1);
        View_manger* view = View_manger::Instace;
        ASSERT_NE(view, nullptr);
        // Any value other than 0 would do: it must survive leaving the main run and be cleared
        // when leaving the time trial. The field is static, so it is set back to 0 before the next
        // pass.
        Timer::timeSpend = 42;
        view->Exit_Yes->press();
        EXPECT_FALSE(view->Exit_Panel->activeSelf());
        EXPECT_EQ(h.logged("执行清空时间操作"), timeTrial);
        EXPECT_FLOAT_EQ(Timer::timeSpend, timeTrial ? 0 : 42);
        Timer::timeSpend = 0;
        // The scene change is complete after this frame and the view has gone with the old scene.
        // The local pointer must not be used from here on, which is why the panel is checked
        // earlier.
        h.frames(1);
        EXPECT_EQ(h.engine().sceneIndex(), 0);
        EXPECT_EQ(View_manger::Instace, nullptr);
    }
}

TEST_F(ViewMangerTest, TheJoystickChoiceIsStoredAndComesBackOnTheNextLaunch) {
    // Declared outside the inner block so that it outlives both engines that use it.
    engine::TemporaryDirectory data;  // the device's storage, kept between the two launches
    engine::EngineConfig config;
    config.dataDirectory = data.path();
    {
        // The block ends this engine before the second one starts, so the only link between the
        // launches, apart from statics, is the data directory.
        Controls s(config);
        s.harness.frames(1);
        // A fresh installation uses the fixed stick.
        EXPECT_TRUE(Game_Manger::FixJoy);
        EXPECT_TRUE(Controls::shown(s.view.Fix_Joy));
        EXPECT_FALSE(Controls::shown(s.view.Joy));
        EXPECT_EQ(Controls::icon(s.view.Joy_button), s.fixedIcon);

        s.view.Joy_button->press();
        EXPECT_FALSE(Game_Manger::FixJoy);
        EXPECT_TRUE(Controls::shown(s.view.Joy));
        EXPECT_FALSE(Controls::shown(s.view.Fix_Joy));
        EXPECT_EQ(Controls::icon(s.view.Joy_button), s.floatingIcon);
        // The store keeps the mode as text: "0" for the floating stick, "1" for the fixed one.
        EXPECT_EQ(s.save.load_Joy_Static(), "0");

        // A value other than 0 and 1 must leave both the mode in use and the stored text
        // unchanged.
        s.view.Set_Joy_Type(2);  // not a mode
        EXPECT_FALSE(Game_Manger::FixJoy);
        EXPECT_EQ(s.save.load_Joy_Static(), "0");
    }

    // The static survives the first engine. Without this line it would still be false, and the
    // check after the next first frame would pass even if nothing had been read from the store.
    Game_Manger::FixJoy = true;  // a new launch starts from the default again
    Controls s(config);
    s.harness.frames(1);
    EXPECT_FALSE(Game_Manger::FixJoy);
    EXPECT_TRUE(Controls::shown(s.view.Joy));
    EXPECT_FALSE(Controls::shown(s.view.Fix_Joy));
    EXPECT_EQ(Controls::icon(s.view.Joy_button), s.floatingIcon);
    EXPECT_EQ(s.save.load_Joy_Static(), "0");

    s.view.Joy_button->press();
    EXPECT_TRUE(s.harness.logged("按钮点击了"));
    EXPECT_TRUE(Game_Manger::FixJoy);
    EXPECT_EQ(s.save.load_Joy_Static(), "1");
}

TEST_F(ViewMangerTest, SetViewTrueShowsOnlyTheStickOfTheModeInUse) {
    for (const bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "fixed" : "floating");
        Controls s;
        for (int i = 0; i < 8; ++i) s.view.All_Views.emplace_back(&s.hidden("view" + std::to_string(i)));
        // Two of the eight placeholders are replaced by the real sticks: the fixed one at index 5
        // and the floating one at index 0. The other six stand for ordinary views and start
        // hidden, so being shown afterwards is the work of the call.
        s.view.All_Views[5] = s.view.Fix_Joy;
        s.view.All_Views[0] = s.view.Joy;
        s.harness.frames(1);
        s.view.Set_Joy_Type(fixed ? 1 : 0);

        s.view.Set_View_True();
        for (int i = 0; i < 8; ++i) {
            // In fixed mode index 0 is expected hidden and index 5 shown; in floating mode it is
            // the reverse. The remaining indices are expected shown in both.
            const bool expected = i == 0 ? !fixed : i == 5 ? fixed : true;
            EXPECT_EQ(Controls::shown(s.view.All_Views[static_cast<std::size_t>(i)]), expected) << i;
        }
        // This call pairs the icons the other way round from the first frame and the button.
        EXPECT_EQ(Controls::icon(s.view.Joy_button), fixed ? s.floatingIcon : s.fixedIcon);
    }
}

TEST_F(ViewMangerTest, TheStoredMusicChoiceAndTheMusicButton) {
    Controls s;
    // Written before the first frame, because the view takes up the stored choice during start-up.
    s.save.Save_Data_Music(0);
    s.harness.frames(1);
    EXPECT_FALSE(s.view.Music);
    // The two steps bracket the delay: at 2.8 s the mark must still be absent, and at 2.8 + 0.3 =
    // 3.1 s it must be there. The margins leave room for the frame already stepped.
    s.harness.seconds(2.8);
    EXPECT_FALSE(Controls::shown(s.view.zt));
    s.harness.seconds(0.3);
    EXPECT_TRUE(Controls::shown(s.view.zt));  // the music-off mark comes 3 s in

    s.view.Music_button->press();
    EXPECT_TRUE(s.view.Music);
    EXPECT_TRUE(s.harness.logged("执行这里了"));
    EXPECT_FALSE(Controls::shown(s.view.zt));
    EXPECT_EQ(s.save.load_Data_Music(), "1");

    // Only the mark at start-up is delayed; a press shows or hides it at once, so no time is
    // stepped before these checks.
    s.view.Music_button->press();
    EXPECT_FALSE(s.view.Music);
    EXPECT_TRUE(Controls::shown(s.view.zt));
    EXPECT_EQ(s.save.load_Data_Music(), "0");
}

TEST_F(ViewMangerTest, MusicTurnedOnBeforeTheMarkIsDueKeepsTheMarkAway) {
    Controls s;
    s.save.Save_Data_Music(0);
    s.harness.frames(1);
    s.view.Music_button->press();
    // Four seconds outlast the 3 s delay, so a mark still pending from start-up would have
    // appeared by now.
    s.harness.seconds(4);
    EXPECT_TRUE(s.view.Music);
    EXPECT_FALSE(Controls::shown(s.view.zt));
}

TEST_F(ViewMangerTest, SetBowSwapsTheAttackButtonForTheAimStickAndShowsTheWeapon) {
    struct Case {
        const char* label;
        bool b;
        Weaspon_Far_Type w;
        // shown: Att, Bow_Att_Joy, Bow_obj, Fazhang, Normal_Weaspon
        const char* expected;
        // With b false the aim stick carries icon 0 whichever weapon is named, while Now_Far still
        // records the named weapon. "staff put away" therefore expects the staff in Now_Far but
        // the first icon on the stick.
        int icon;  // index of far_sp on the aim stick
    };
    const Case cases[] = {
        {"bow in hand", true, Weaspon_Far_Type::Gong, "01100", 0},
        {"staff in hand", true, Weaspon_Far_Type::Fazhang, "01010", 1},
        {"bow put away", false, Weaspon_Far_Type::Gong, "10001", 0},
        {"staff put away", false, Weaspon_Far_Type::Fazhang, "10001", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Controls s;
        SceneObject& heroObject = s.e.create("Hero");
        s.view.Bow_obj = &s.e.create("Bow", &heroObject);
        s.view.Fazhang = &s.e.create("Staff", &heroObject);
        s.view.Normal_Weaspon = &s.e.create("Sword", &heroObject);
        s.harness.frames(1);
        // Start from the other weapon so that every object has to change.
        s.view.Set_Bow(!c.b, c.w == Weaspon_Far_Type::Gong ? Weaspon_Far_Type::Fazhang : Weaspon_Far_Type::Gong);

        s.view.Set_Bow(c.b, c.w);
        std::string shown;
        // The order of this list must match the digits of expected: "01010" means the aim stick
        // and the staff are shown and the other three are not.
        for (const auto& o : {s.view.Att, s.view.Bow_Att_Joy, s.view.Bow_obj, s.view.Fazhang, s.view.Normal_Weaspon})
            shown += Controls::shown(o) ? '1' : '0';
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(s.view.Is_bow, c.b);
        EXPECT_EQ(s.view.Now_Far, c.w);
        EXPECT_EQ(s.view.Bow_Att_Joy->get<engine::Image>()->sprite, s.view.far_sp[static_cast<std::size_t>(c.icon)]);
    }
}

// The aim stick drives the weapon in hand: its turn, its flip, its firing flag and the
// hero's facing. The stick is a 200 × 200 fixed ring centred at screen (1560, 240).
struct Aiming : Controls {
    SceneObject& heroObject = e.create("Hero");
    Game_Manger& manger = e.create("Game").add<Game_Manger>();
    SceneObject& bowObject = e.create("Bow", &heroObject);
    SceneObject& staffObject = e.create("Staff", &heroObject);
    // Follows from the widget's place on the canvas: (600, -300) measured from a canvas centre of
    // (960, 540) gives (1560, 240). Moving or resizing Bow_Att_Joy means changing this as well.
    static constexpr engine::Vec2 kCentre{1560, 240};

    Aiming() {
        // The player reference and both weapons are wired before the first frame at the end of
        // this constructor, so tests can call Set_Bow and hold straight away.
        manger.Player = &heroObject;
        view.Bow_obj = &bowObject;
        view.Fazhang = &staffObject;
        view.Normal_Weaspon = &e.create("Sword", &heroObject);
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->addBool("Att");
        controller->addState("Idle", nullptr);
        for (SceneObject* weapon : {&bowObject, &staffObject}) {
            weapon->add<engine::SpriteRenderer>();
            weapon->add<engine::Animator>(controller);
        }
        harness.frames(1);
    }
    void hold(engine::Vec2 offset) {
        // The press lands one unit from the centre, inside the ring whatever offset is asked for.
        // A frame passes before the drag, so the press and the movement are handled in separate
        // frames.
        e.input().pointerDown(engine::kMousePointer, kCentre + engine::Vec2{1, 0});
        harness.frames(1);
        e.input().pointerMove(engine::kMousePointer, kCentre + offset);
        harness.frames(1);
    }
    void release() {
        // The frame after this is needed for the view to notice the release; flags read before it
        // would still describe the held stick.
        e.input().pointerUp(engine::kMousePointer, kCentre);
        harness.frames(1);
    }
    static bool firing(SceneObject& weapon) { return weapon.get<engine::Animator>()->getBool("Att"); }
    static bool flipped(SceneObject& weapon) { return weapon.get<engine::SpriteRenderer>()->flipX; }
};

TEST_F(ViewMangerTest, TheAimStickTurnsFlipsAndFiresTheWeaponAndFacesTheHero) {
    struct Case {
        const char* label;
        engine::Vec2 offset;
        // Degrees, counted anticlockwise from level right. The stick's own angle of 90 is expected
        // to become 131 and 89 to become 51, so one degree across the vertical moves the weapon by
        // 80, while -135 is passed on unchanged.
        float bowTurn;
        int facing;
        bool flip;
    };
    const Case cases[] = {
        {"straight up is pushed to the left", {0, 100}, 131, -1, true},
        {"just right of up is pushed to the right", {1.7452f, 99.985f}, 51, 1, false},  // 89°
        {"down and left", {-70.71f, -70.71f}, -135, -1, true},
        {"level to the right", {100, 0}, 0.0f, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Aiming s;
        s.view.Set_Bow(true, Weaspon_Far_Type::Gong);
        // The hero starts facing the opposite way, so the facing check can only pass if the stick
        // turned him.
        s.heroObject.transform().setLocalScale({-c.facing * 1.0f, 1, 1});
        s.hold(c.offset);
        // The comparison is exact because the value is the literal from the table. This row checks
        // the firing flag alone and leaves out turn, facing and flip.
        if (c.bowTurn == 0) {
            // Exactly level reads as a centred stick: resting, not firing.
            EXPECT_FALSE(Aiming::firing(s.bowObject));
            continue;
        }
        EXPECT_NEAR(s.bowObject.transform().localEulerAngles().z, c.bowTurn, 0.01f);
        EXPECT_EQ(s.heroObject.transform().localScale().x, static_cast<float>(c.facing));
        EXPECT_EQ(Aiming::flipped(s.bowObject), c.flip);
        EXPECT_TRUE(Aiming::firing(s.bowObject));
        EXPECT_EQ(s.view.Ctrl_Obj.get(), &s.bowObject);

        s.release();
        EXPECT_FALSE(Aiming::firing(s.bowObject));
        // A released weapon is expected unflipped even after aiming left, so the flip belongs to
        // the held stick and does not persist.
        EXPECT_FALSE(Aiming::flipped(s.bowObject));
    }
}

TEST_F(ViewMangerTest, TheStaffIsAimedWhenItIsInHandAndNothingIsAimedWithoutARangedWeapon) {
    Aiming s;
    s.view.Set_Bow(true, Weaspon_Far_Type::Fazhang);
    s.hold({-100, 10});
    EXPECT_EQ(s.view.Ctrl_Obj.get(), &s.staffObject);
    EXPECT_TRUE(Aiming::firing(s.staffObject));
    EXPECT_TRUE(Aiming::flipped(s.staffObject));
    EXPECT_EQ(s.heroObject.transform().localScale().x, -1);
    s.release();

    s.view.Set_Bow(false, Weaspon_Far_Type::Fazhang);
    // The first half of the test left the hero facing left. Facing him right again makes any turn
    // caused by the next drag to the left visible.
    s.heroObject.transform().setLocalScale({1, 1, 1});
    // Set_Bow(false, ...) has just hidden the stick, so it is switched on by hand to receive the
    // drag.
    s.view.Bow_Att_Joy->setActive(true);  // even a stick left on screen aims nothing now
    s.hold({-100, 0});
    EXPECT_FALSE(Aiming::firing(s.staffObject));
    EXPECT_EQ(s.heroObject.transform().localScale().x, 1);
}

TEST_F(ViewMangerTest, HealingStopsAtTheCapButNotJustBelowIt) {
    struct Case {
        int health, heal, after;
        const char* text;
    };
    // The cap of 30 is compared with the health before the heal. At 29 the heal is allowed in full
    // and gives 31; at 30 or 34 nothing is added. The text follows the same comparison: "/30" is
    // appended when the heal was refused, so 31 is shown bare although it is above the cap.
    const Case cases[] = {
        {30, 1, 30, "30/30"},
        {34, 2, 34, "34/30"},  // over the cap from an earlier heal: held, not cut back
        {29, 2, 31, "31"},
        {3, 1, 4, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        Controls s;
        auto& player = s.e.create("Hero").add<Player>();
        s.view.Player_gameobj = &player.object();
        s.harness.frames(1);
        // Set after the first frame so that start-up cannot replace the row's value.
        player.Heath = c.health;
        s.view.Add_Heath(c.heal);
        EXPECT_EQ(player.Heath, c.after);
        EXPECT_EQ(s.view.Heath->text, c.text);
        // The heal effect appears in all four rows, including those where the health does not
        // change.
        EXPECT_TRUE(Controls::shown(s.view.Add_Heath_UI));
    }
}

TEST_F(ViewMangerTest, TheAttackButtonSwingsAndWearsOnlyTheWeaponsThatWear) {
    for (int weapon = 0; weapon <= 5; ++weapon) {
        SCOPED_TRACE(weapon);
        Controls s;
        auto& total = s.e.create("Total").add<Total>();
        auto& durability = s.e.create("Durability").add<WeaponNaiJiuManger>();
        SceneObject& heroObject = s.e.create("Hero");
        heroObject.add<Player>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->addBool("Att").addBool("DunAtt").addBool("Run").addTrigger("Change_Player").addInt("Player_Type");
        controller->addState("Idle", nullptr);
        auto& animator = heroObject.add<engine::Animator>(controller);
        auto& manger = s.e.create("Game").add<Game_Manger>();
        manger.Player = &heroObject;
        manger.Player_Anim = &animator;
        s.harness.frames(1);
        // Chosen after start-up and just before the press, so the press sees exactly this weapon.
        total.Weapon_type = weapon;
        // The wear is measured as a difference, so the test does not depend on the durability a
        // weapon starts with.
        const int before = durability.NaijiuDu;

        s.view.Att_button->press();
        EXPECT_TRUE(animator.getBool("Att"));
        const bool wears = weapon >= 1 && weapon <= 4;  // the plain sword and the bow never wear
        EXPECT_EQ(durability.NaijiuDu, before - (wears ? 1 : 0));
    }
}

TEST_F(ViewMangerTest, TheSprintButtonSprintsOnlyWhileTheSprintIsReady) {
    Controls s;
    auto& player = s.e.create("Hero").add<Player>();
    s.view.Player_gameobj = &player.object();
    s.harness.frames(1);

    s.view.Move_button->press();
    // The press clears Can_Jump, and it stays the sign that the sprint is cooling down.
    EXPECT_FALSE(s.view.Can_Jump);
    EXPECT_FALSE(player.CanInjurd);  // the sprint's short invulnerability
    // Long enough for the invulnerability to end but not for the cooldown, which is the gap the
    // second press needs.
    s.harness.seconds(0.6);
    EXPECT_TRUE(player.CanInjurd);
    s.view.Move_button->press();  // still cooling down
    // An accepted sprint would have made this false, as the first press did, so a value still true
    // shows that the second press was refused.
    EXPECT_TRUE(player.CanInjurd);
}

}  // namespace
}  // namespace ladderfall
