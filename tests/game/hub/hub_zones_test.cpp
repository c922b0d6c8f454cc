// The hub's places and characters as the hero walks into them, and the interact button's
// order when more than one flag is up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/hub/ranking.h"
#include "game/hub/start_panel.h"
#include "game/meta/xiao_cat.h"
#include "game/run/scane_mess.h"
#include "tests/game/hub/hub_scene.h"

namespace ladderfall {
namespace {

using hub_test::Hub;

// Returns one of a zone's three texts. A child name other than "cjjtext" or "dijiaoText" falls
// through to text_Tishi, so a misspelt name reads that text instead of failing. The reference
// points into the hub's scene and must not outlive the hub.
const engine::Text& textOf(Hub& hub, const std::string& zone, const std::string& child) {
    ranking& place = *hub.object(zone).get<ranking>();
    const engine::Ref<engine::Text>& t = child == "cjjtext"      ? place.cjjtext
                                         : child == "dijiaoText" ? place.dijiaoText
                                                                 : place.text_Tishi;
    return *t;
}

TEST(HubZones, EachPlaceRaisesItsFlagWhileTheHeroStandsInIt) {
    struct Case {
        const char* zone;
        bool* flag;
    };
    // The flags are statics, so the table can hold their addresses before a hub exists. The Hub
    // constructor lowers them afterwards.
    const Case cases[] = {
        {"公告板", &ranking::NowGonggao}, {"展示柜", &ranking::ZhanShiGui}, {"书柜", &ranking::ShuGui},
        {"抽奖机", &ranking::ChouJiang},  {"开始游戏", &ranking::NowStart}, {"火堆", &ranking::Change_Player_UI},
    };
    Hub hub;
    // One hub serves the whole table. Stepping back to the empty middle of the hall after each
    // place proves that the flag falls again, and the next place is then entered from outside.
    for (const Case& c : cases) {
        hub.walkTo(c.zone);
        EXPECT_TRUE(*c.flag) << c.zone;
        hub.walkAway();
        EXPECT_FALSE(*c.flag) << c.zone;
    }
}

TEST(HubZones, EachCharacterRaisesItsFlagAndTheKittenIsLogged) {
    struct Case {
        const char* name;
        bool* flag;
    };
    const Case cases[] = {{"城堡骑士", &Player_main_Ctiy::CBqs},
                          {"牧师神父", &Player_main_Ctiy::mushi},
                          {"小喵喵", &Player_main_Ctiy::Xiaomiaomiao}};
    Hub hub;
    for (const Case& c : cases) {
        hub.walkTo(c.name);
        EXPECT_TRUE(*c.flag) << c.name;
        hub.walkAway();
        EXPECT_FALSE(*c.flag) << c.name;
    }
    // The log is kept for the life of the hub, so the line can still be found after the loop has
    // walked the hero away from the kitten.
    EXPECT_TRUE(hub.h.logged("执行！！"));
}

TEST(HubZones, WhereverTheKingSettlesTheOthersCanStillBeReached) {
    // The king walks to one of his spots and stays at the next he reaches: none of them may
    // put his talk in the way of another character's or a place's.
    const char* others[] = {"城堡骑士", "牧师神父", "小喵喵", "公告板", "开始游戏", "火堆", "抽奖机"};
    Hub hub;
    engine::SceneObject& points = hub.object("Figure_Points");
    for (engine::SceneObject* spot : points.children()) {
        const engine::Vec3 at = spot->transform().position();
        // The king is placed once per spot and then left to himself. Each visit below takes six
        // frames, three in walkTo and three in walkAway, so the seven visits give him 42 frames to
        // move about from there.
        hub.object("国王").transform().setPosition({at.x, at.y, 0});
        for (const char* other : others) {
            hub.walkTo(other);
            EXPECT_FALSE(Player_main_Ctiy::Now_Take) << other << " with the king at " << at.x << ", " << at.y;
            // Leaving between visits makes the next one a fresh entry, so a flag raised by the
            // king cannot carry over from the previous stop.
            hub.walkAway();
        }
    }
}

TEST(HubZones, TheHighlightBarsGrowOnEnterAndShrinkOnLeave) {
    Hub hub;
    ranking& board = *hub.object("公告板").get<ranking>();
    hub.walkTo("公告板");
    hub.h.seconds(0.6);
    // The upper bars grow along y and the side bars along x, so one axis is checked on each. The
    // narrow tolerance needs the growth to have ended within the 0.6 s.
    EXPECT_NEAR(board.ups[0]->transform().localScale().y, 1.7485f, 1e-4f);
    EXPECT_NEAR(board.lefts[0]->transform().localScale().x, 0.0621f, 1e-4f);
    EXPECT_TRUE(hub.h.logged("进入公告板"));
    hub.walkAway();
    hub.h.seconds(0.6);
    EXPECT_NEAR(board.ups[0]->transform().localScale().y, 0, 1e-4f);
    EXPECT_NEAR(board.lefts[0]->transform().localScale().x, 0, 1e-4f);
}

TEST(HubZones, TheStartHintFadesInAndGoesAtOnceOnLeaving) {
    Hub hub;
    ranking& start = *hub.object("开始游戏").get<ranking>();
    hub.walkTo("开始游戏");
    hub.h.seconds(0.7);
    // The hint stops at an alpha of 0.8, short of opaque.
    EXPECT_NEAR(start.kaisimage->color.a, 0.8f, 1e-3f);
    EXPECT_NEAR(start.text_Tishi->color.a, 0.8f, 1e-3f);
    hub.walkAway();
    // No time is run here beyond walkAway's three frames, and the comparison is exact: a fade-out
    // would still leave some alpha, so leaving has to set it straight to 0.
    EXPECT_EQ(start.kaisimage->color.a, 0);
    EXPECT_EQ(start.text_Tishi->color.a, 0);
}

TEST(HubZones, TheBasementDoorWithoutItsKeySaysHowToEarnItAndStaysShut) {
    Hub hub;
    hub.walkTo("地下室");
    EXPECT_EQ(textOf(hub, "地下室", "cjjtext").text, "击败堕落的骑士即可进入");
    EXPECT_FALSE(ranking::DiXiaShi);
    hub.interact();
    EXPECT_FALSE(hub.shown("DiXiaShi_Panel"));
}

TEST(HubZones, TheBasementDoorWithItsKeyOpensTheCellarPanel) {
    // The key is written in the hook that runs after the scene is built and before its first
    // frame, so it is already in the save when the zones first run.
    Hub hub([](Save& save) { save.save_DiXiashi_Key(1); });
    hub.walkTo("地下室");
    EXPECT_EQ(textOf(hub, "地下室", "cjjtext").text, "按x进入");
    EXPECT_TRUE(ranking::DiXiaShi);
    hub.h.press(engine::Key::X);  // as the door says
    EXPECT_TRUE(hub.shown("DiXiaShi_Panel"));
}

TEST(HubZones, TheSecretEntranceWithoutItsKeyTellsWhereTheKeyIs) {
    Hub hub;
    hub.walkTo("地窖");
    EXPECT_EQ(textOf(hub, "地窖", "dijiaoText").text, "你好像发现了一个秘密入口哦,在第20层可以得到钥匙哦");
    EXPECT_FALSE(ranking::Dijiao);
    EXPECT_TRUE(hub.h.logged("进入地窖"));
    hub.interact();
    EXPECT_FALSE(hub.shown("Model_Panel"));
    hub.walkAway();
    // Leaving must empty the text, not merely hide it.
    EXPECT_EQ(textOf(hub, "地窖", "dijiaoText").text, "");
}

TEST(HubZones, TheSecretEntranceWithItsKeyOpensTheModePanel) {
    Hub hub([](Save& save) { save.save_Key(1); });
    hub.walkTo("地窖");
    EXPECT_TRUE(ranking::Dijiao);
    hub.interact();
    EXPECT_TRUE(hub.shown("Model_Panel"));
}

TEST(HubStart, WithoutAParkedRunTheStartPanelOpensAndStartsARun) {
    Hub hub;
    hub.walkTo("开始游戏");
    hub.interact();
    ASSERT_TRUE(hub.shown("Start_Panel"));
    EXPECT_FALSE(hub.shown("Load_Save"));
    EXPECT_FALSE(hub.shown("Att"));  // the controls make way for the panel
    // Raised by hand so that the check after the press means something: the flag can be false
    // there only because starting a run cleared it.
    Scane_Mess::Instate->isLoad = true;
    hub.object("Start_Panel").get<Start_Panel>()->Start_Game->press();
    EXPECT_FALSE(Scane_Mess::Instate->isLoad);
    hub.h.seconds(0.4);
    EXPECT_EQ(hub.e.sceneIndex(), 1);
}

TEST(HubStart, WithAParkedRunTheResumePromptOpensInstead) {
    Hub hub([](Save& save) { save.Save_Now_Level(Save_Game{3, 12, 4, 2, 0, {}}); });
    hub.walkTo("开始游戏");
    hub.interact();
    EXPECT_FALSE(hub.shown("Start_Panel"));
    EXPECT_TRUE(hub.shown("Load_Save"));
}

TEST(HubStart, TheCloseButtonFadesThePanelAndGivesTheControlsBack) {
    Hub hub;
    hub.walkTo("开始游戏");
    hub.interact();
    // Pressed right after the panel opens, without waiting for its fade-in, so closing has to work
    // from a half-shown panel too.
    hub.object("Start_Panel").get<Start_Panel>()->Close_button->press();
    hub.h.seconds(0.6);
    EXPECT_FALSE(hub.shown("Start_Panel"));
    EXPECT_TRUE(hub.shown("Att"));
}

// Which panel each press opens when two flags are up at once.
TEST(HubInteract, TheFirstFlagInTheOrderWins) {
    struct Case {
        const char* what;
        bool* first;
        bool* second;
        bool closing;
        const char* opened;     ///< shown after the press
        const char* notOpened;  ///< what the second flag would have opened
    };
    const Case cases[] = {
        {"king before start", &Player_main_Ctiy::Now_Take, &ranking::NowStart, false, "Take", "Start_Panel"},
        {"knight before priest", &Player_main_Ctiy::CBqs, &Player_main_Ctiy::mushi, false, "Day", "Total"},
        {"priest before the board", &Player_main_Ctiy::mushi, &ranking::NowGonggao, false, "Total", "GG"},
        {"start before the board", &ranking::NowStart, &ranking::NowGonggao, false, "Start_Panel", "GG"},
        {"the board before the campfire", &ranking::NowGonggao, &ranking::Change_Player_UI, false, "GG",
         "Change_Player_UI_Panel"},
        {"a closing dialogue lets the start point go first", &Player_main_Ctiy::Now_Take, &ranking::NowStart, true,
         "Start_Panel", "Take"},
    };
    for (const Case& c : cases) {
        // Each case needs its own hub: the constructor lowers all the flags and reloads the scene,
        // so no panel from the case before is still open. The flags must therefore be raised after
        // it.
        Hub hub;
        *c.first = true;
        *c.second = true;
        // Matters in the last case: Now_Take is up and normally comes first, but with closeing set
        // the press passes over the king and opens Start_Panel.
        Take::closeing = c.closing;
        hub.interact();
        // For "Take" this asks whether the dialogue has grown past a scale of 0.01, since its
        // object is always there; the other names count as open when their object is active.
        EXPECT_TRUE(hub.opened(c.opened)) << c.what;
        EXPECT_FALSE(hub.opened(c.notOpened)) << c.what;
    }
}

TEST(HubInteract, WithNoFlagUpTheHeroSwings) {
    Hub hub;
    hub.interact();
    // This "Att" is the animator's parameter, not the scene object of the same name that holds the
    // controls.
    EXPECT_TRUE(hub.hero().get<engine::Animator>()->getBool("Att"));
    EXPECT_FALSE(hub.talking());
}

TEST(HubInteract, TheKnightsTalkOffersTheDailyRewardOnANewDayOnceTheTalkIsOver) {
    Hub hub;
    Player_main_Ctiy::CBqs = true;
    hub.interact();
    EXPECT_TRUE(hub.shown("Day"));
    EXPECT_TRUE(hub.h.logged("读取的时间：0"));
    hub.h.seconds(0.6);
    // Day is active from the press on but keeps a scale of 0 while the talk lasts, so shown()
    // alone cannot tell whether the player sees it. It grows to 0.37 once the talk is closed.
    EXPECT_NEAR(hub.object("Day").transform().localScale().x, 0, 1e-3f);
    hub.h.press(engine::Key::Backspace);  // "不用了"
    hub.h.seconds(1.0);
    EXPECT_FALSE(hub.talking());
    EXPECT_NEAR(hub.object("Day").transform().localScale().x, 0.37f, 1e-3f);
}

}  // namespace
}  // namespace ladderfall

namespace ladderfall {
namespace {

TEST(HubHero, TheSavedCharacterWalksTheHubWithHisOwnWeapon) {
    struct Case {
        Player_Type saved;
        int animatorType;
        bool bow;
    };
    for (const Case c : {Case{Player_Type::NorMal_Player, 0, false}, Case{Player_Type::Bow_Player, 1, true}}) {
        // The lambda may hold c by reference because the constructor runs it before returning.
        hub_test::Hub hub([&c](Save& save) { save.Save_Player(c.saved); });
        EXPECT_EQ(hub.hero().get<engine::Animator>()->getInteger("Player_Type"), c.animatorType);
        EXPECT_EQ(hub.shown("Bow_obj"), c.bow);
        EXPECT_EQ(hub.shown("Weaspon"), !c.bow);
    }
}

TEST(HubHero, TheCameraFollowsTheHeroAlongTheHall) {
    hub_test::Hub hub;
    hub.hero().transform().setPosition({12, -1, 0});
    hub.h.seconds(2);
    EXPECT_NEAR(hub.object("Main Camera").transform().position().x, 12, 0.05f);
}

}  // namespace
}  // namespace ladderfall

namespace ladderfall {
namespace {

// The people of the hall stand in the hero's way as the walls do: walking straight at one
// he never passes through the middle of him, however long he pushes, and still gets by.
TEST(HubHero, TheHeroWalksRoundTheHallsPeopleNotThroughThem) {
    for (const char* who : {"城堡骑士", "牧师神父", "小喵喵"}) {
        hub_test::Hub hub;
        engine::SceneObject& person = hub.object(who);
        const engine::Vec3 at = person.transform().position();
        // Starting 1.6 to the left at the same height makes holding D a walk straight at the
        // person.
        hub.hero().transform().setPosition({at.x - 1.6f, at.y, 0});
        hub.h.frames(2);
        hub.h.keyDown(engine::Key::D);
        float nearest = 100;
        for (int frame = 0; frame < 120; ++frame) {
            hub.h.frames(1);
            // Measured after each frame, because a check at the end alone would miss a hero who
            // had passed through. The person's position is read again too, in case he moves.
            const engine::Vec3 p = hub.hero().transform().position();
            const engine::Vec3 q = person.transform().position();
            nearest = std::min(nearest, std::hypot(p.x - q.x, p.y - q.y));
        }
        hub.h.keyUp(engine::Key::D);
        EXPECT_GT(nearest, 0.6f) << who;  // side by side, never one in the other
        // Compared with where the person stood at the start: the hero has to end up to the right
        // of that point within the 120 frames.
        EXPECT_GT(hub.hero().transform().position().x, at.x) << who << ": he is held for good";
    }
}

TEST(HubHero, AKittenFollowingAtHisHeelDoesNotHoldHimUp) {
    hub_test::Hub hub;
    // Set after the hub is built, since its constructor lowers this flag.
    XiaoCat::gensui = true;
    const engine::Vec3 start = hub.hero().transform().position();
    hub.h.seconds(2);  // the kitten comes to his side
    hub.h.keyDown(engine::Key::D);
    hub.h.seconds(0.5);
    // A goes down before D comes up and no frame runs between, so the hero turns about without a
    // frame of standing still.
    hub.h.keyDown(engine::Key::A);
    hub.h.keyUp(engine::Key::D);
    hub.h.seconds(1.0);
    hub.h.keyUp(engine::Key::A);
    XiaoCat::gensui = false;
    // Half a second right and then one second left leaves, at an even speed, half a second's walk
    // to the left: at 4 units a second, 2 units. A kitten blocking the way back would leave him
    // short of the 1.5 asked for.
    EXPECT_LT(hub.hero().transform().position().x, start.x - 1.5f);
}

}  // namespace
}  // namespace ladderfall
