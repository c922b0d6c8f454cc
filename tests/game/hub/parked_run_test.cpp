// A run parked from its pause panel and taken back once from the hub's start point, the
// prompt's keep and delete, a parked-run file that does not decode, and the naming panel.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/services/atomic_file.h"
#include "engine/ui/toasts.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/cards/draw_card_manger.h"
#include "game/hub/start_panel.h"
#include "game/hub/total_panel.h"
#include "game/persistence/load_game_panel.h"
#include "game/persistence/new_save.h"
#include "game/persistence/save_game_panel.h"
#include "game/player/player.h"
#include "game/run/scane_mess.h"
#include "game/run/total.h"
#include "tests/game/hub/hub_scene.h"

namespace ladderfall {
namespace {

using hub_test::Hub;

std::vector<Card_Ctrl> handKinds() {
    std::vector<Card_Ctrl> kinds;
    if (!Card_Manger::Instance) return kinds;
    for (const auto& card : Card_Manger::Instance->Cards)
        if (card && card->get<Card>()) kinds.push_back(card->get<Card>()->card_Catrl);
    return kinds;
}

std::filesystem::path parkedFile(Hub& hub) { return hub.h.dataDirectory() / "SaveData_XXX.dat"; }

/// From the hub's start point straight into a fresh run.
void startRun(Hub& hub) {
    hub.walkTo("开始游戏");
    hub.interact();
    ASSERT_TRUE(hub.shown("Start_Panel"));
    hub.object("Start_Panel").get<Start_Panel>()->Start_Game->press();
    hub.h.seconds(0.5);
    ASSERT_EQ(hub.e.sceneIndex(), 1);
}

/// Pause, the park button, and the park panel's yes.
void park(Hub& hub) {
    hub.h.press(engine::Key::P);
    ASSERT_TRUE(hub.shown("ZTPanel"));
    ASSERT_TRUE(hub.shown("Save_Button"));
    View_manger::Instace->Save_Button->press();
    EXPECT_FALSE(hub.shown("ZTPanel"));
    ASSERT_TRUE(hub.shown("Save_Panel"));
    hub.h.press(engine::Key::Enter);  // the panel's yes
    hub.h.frames(3);
}

TEST(ParkedRun, ParkedFromThePauseAndTakenBackOnceWithHealthFloorCountersWeaponAndHand) {
    Hub hub;
    Scane_Mess::Instate->card1 = Card_Ctrl::Speedup;
    Scane_Mess::Instate->card2 = Card_Ctrl::Protect;
    Scane_Mess::Instate->card3 = Card_Ctrl::Att_Card;
    startRun(hub);
    hub.h.frames(2);
    // The run as a player may leave it: floor 17, five health, 23 kills, 9 cards used, the
    // axe in hand and a fourth card picked up.
    Player::Instace->Heath = 5;
    Game_Manger::game_Manger->Now_Level = 17;
    Total::total->Emeny_num = 23;
    Total::total->Card_num = 9;
    Total::total->Weapon_type = 2;
    Card_Manger::Instance->Add_Card(Card_Ctrl::ChuanSong, true);
    const std::vector<Card_Ctrl> hand{Card_Ctrl::Speedup, Card_Ctrl::Protect, Card_Ctrl::Att_Card,
                                      Card_Ctrl::ChuanSong};
    ASSERT_EQ(handKinds(), hand);

    park(hub);
    EXPECT_EQ(hub.e.sceneIndex(), 0);
    EXPECT_EQ(hub.e.worldClock().timeScale, 1);
    ASSERT_TRUE(std::filesystem::exists(parkedFile(hub)));
    EXPECT_EQ(Save::Instance->load_Data_Now_Level(), (Save_Game{5, 17, 23, 9, 2, hand}));

    hub.walkTo("开始游戏");
    hub.interact();
    EXPECT_FALSE(hub.shown("Start_Panel"));
    ASSERT_TRUE(hub.shown("Load_Save"));
    EXPECT_FALSE(hub.shown("Att"));   // the controls make way for the prompt
    hub.h.press(engine::Key::Enter);  // resume
    hub.h.frames(2);
    ASSERT_EQ(hub.e.sceneIndex(), 1);
    hub.h.seconds(0.4);  // past the second health restore, before the floor's enemies come
    EXPECT_EQ(Game_Manger::game_Manger->Now_Level, 17);
    EXPECT_EQ(View_manger::Instace->Level->text, "17");
    EXPECT_EQ(Player::Instace->Heath, 5);
    EXPECT_EQ(Total::total->Emeny_num, 23);
    EXPECT_EQ(Total::total->Card_num, 9);
    EXPECT_EQ(Total::total->Weapon_type, 2);
    EXPECT_EQ(Game_Manger::game_Manger->Att, 3);  // the axe hits for three
    EXPECT_EQ(handKinds(), hand);                 // in order, and no start cards beside them
    EXPECT_TRUE(hub.h.logged("载入存档了"));
    EXPECT_TRUE(hub.h.logged("5     23   9"));  // health, kills and cards used as they come back
    EXPECT_FALSE(std::filesystem::exists(parkedFile(hub)));

    // Once taken back it is gone: the next visit to the start point is a fresh start.
    hub.h.press(engine::Key::P);
    View_manger::Instace->Main_button->press();
    View_manger::Instace->Exit_Yes->press();
    hub.h.frames(3);
    ASSERT_EQ(hub.e.sceneIndex(), 0);
    hub.walkTo("开始游戏");
    hub.interact();
    EXPECT_TRUE(hub.shown("Start_Panel"));
    EXPECT_FALSE(hub.shown("Load_Save"));
}

TEST(ParkedRun, ParkingWithAnEmptyHandAndTheParkPanelsNoPlaysOn) {
    Hub hub;
    startRun(hub);
    hub.h.frames(2);
    ASSERT_TRUE(handKinds().empty());  // no start cards chosen
    hub.h.press(engine::Key::P);
    View_manger::Instace->Save_Button->press();
    EXPECT_EQ(hub.e.worldClock().timeScale, 0);
    hub.h.press(engine::Key::Backspace);  // no
    EXPECT_FALSE(hub.shown("Save_Panel"));
    EXPECT_EQ(hub.e.worldClock().timeScale, 1);
    EXPECT_EQ(hub.e.sceneIndex(), 1);
    EXPECT_FALSE(std::filesystem::exists(parkedFile(hub)));

    park(hub);
    ASSERT_EQ(hub.e.sceneIndex(), 0);
    const auto parked = Save::Instance->load_Data_Now_Level();
    ASSERT_TRUE(parked.has_value());
    EXPECT_TRUE(parked->allCard.empty());
}

TEST(ParkedRun, TheRunsEndHidesTheParkButtonARevivalBringsItBackAndTheLessonHasNone) {
    Hub hub;
    startRun(hub);
    hub.h.press(engine::Key::T);  // the run ends
    hub.h.frames(2);
    ASSERT_TRUE(View_manger::Instace->Save_Button);
    EXPECT_FALSE(View_manger::Instace->Save_Button->object().activeSelf());
    // Revived (the advert watched), the run can be parked again.
    hub.h.seconds(1.5);
    auto* end = hub.e.findObjectOfType<Draw_card_Manger>();
    ASSERT_NE(end, nullptr);
    end->FuHuo_V();
    hub.h.frames(2);
    EXPECT_TRUE(View_manger::Instace->Save_Button->object().activeSelf());

    hub.e.loadScene(2);
    hub.h.frames(2);
    ASSERT_TRUE(View_manger::Instace->Save_Button);
    EXPECT_FALSE(View_manger::Instace->Save_Button->object().activeSelf());
}

TEST(ParkedRun, EachWeaponKindIsPutBackAsItWasHeld) {
    struct Case {
        int weapon;
        int att;            // what the sword kinds hit for
        int weaponType;     // what the tally holds afterwards
        int shieldCharges;  // the wooden shield's ten blocks
        bool staff;
    };
    // A fresh run's tally holds 0 and its sword hits for 1; the archer's bow (5) is his own.
    const Case cases[] = {{0, 1, 0, 0, false},  {1, 2, 1, 0, false}, {2, 3, 2, 0, false},
                          {3, 1, 3, 10, false}, {4, 1, 4, 0, true},  {5, 1, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("weapon " + std::to_string(c.weapon));
        Hub hub([&](Save& save) { save.Save_Now_Level(Save_Game{3, 4, 0, 0, c.weapon, {}}); });
        hub.walkTo("开始游戏");
        hub.interact();
        ASSERT_TRUE(hub.shown("Load_Save"));
        hub.object("Load_Save").get<Load_Game_Panel>()->Yes->press();
        hub.h.seconds(0.4);
        ASSERT_EQ(hub.e.sceneIndex(), 1);
        EXPECT_EQ(Game_Manger::game_Manger->Att, c.att);
        EXPECT_EQ(Total::total->Weapon_type, c.weaponType);
        EXPECT_EQ(Player::Instace->Dont_Injure_num, c.shieldCharges);
        EXPECT_EQ(View_manger::Instace->Is_bow, c.staff);
        if (c.staff) {
            EXPECT_EQ(View_manger::Instace->Now_Far, Weaspon_Far_Type::Fazhang);
        }
    }
}

TEST(ParkedRun, ThePromptKeepsTheRunForLaterOrDeletesIt) {
    Hub hub([](Save& save) { save.Save_Now_Level(Save_Game{3, 12, 4, 2, 0, {Card_Ctrl::Att_Card}}); });
    hub.walkTo("开始游戏");
    hub.interact();
    ASSERT_TRUE(hub.shown("Load_Save"));
    hub.h.press(engine::Key::Backspace);  // keep
    EXPECT_FALSE(hub.shown("Load_Save"));
    EXPECT_TRUE(hub.shown("Att"));  // the hub's controls are back
    EXPECT_TRUE(std::filesystem::exists(parkedFile(hub)));

    hub.walkAway();
    hub.walkTo("开始游戏");
    hub.interact();
    ASSERT_TRUE(hub.shown("Load_Save"));
    hub.object("Load_Save").get<Load_Game_Panel>()->Delet->press();
    EXPECT_FALSE(hub.shown("Load_Save"));
    EXPECT_FALSE(std::filesystem::exists(parkedFile(hub)));
    EXPECT_EQ(hub.e.sceneIndex(), 0);

    hub.walkAway();
    hub.walkTo("开始游戏");
    hub.interact();
    EXPECT_TRUE(hub.shown("Start_Panel"));
    EXPECT_FALSE(hub.shown("Load_Save"));
}

TEST(ParkedRun, AFileThatDoesNotDecodeIsKeptAsideWholeAndTheGamePlaysOn) {
    const std::string junk = "not a parked run \x01\x02\xff";
    Hub hub([&](Save&) {});
    engine::writeFileAtomically(parkedFile(hub), junk);

    // The start point offers a fresh start and tells the player once.
    hub.walkTo("开始游戏");
    hub.interact();
    EXPECT_TRUE(hub.shown("Start_Panel"));
    EXPECT_FALSE(hub.shown("Load_Save"));
    EXPECT_FALSE(std::filesystem::exists(parkedFile(hub)));
    EXPECT_EQ(engine::readWholeFile(parkedFile(hub).string() + ".bad"), junk);
    EXPECT_FALSE(hub.e.toasts().shown().empty());

    // A resume asked for over a bad file deals the start cards and the run goes on.
    engine::writeFileAtomically(parkedFile(hub), junk);
    Scane_Mess::Instate->card1 = Card_Ctrl::Protect;
    Scane_Mess::Instate->isLoad = true;
    hub.e.loadScene(1);
    hub.h.seconds(0.5);
    ASSERT_EQ(hub.e.sceneIndex(), 1);
    EXPECT_EQ(Game_Manger::game_Manger->Now_Level, 1);
    EXPECT_EQ(handKinds(), std::vector<Card_Ctrl>{Card_Ctrl::Protect});
    EXPECT_EQ(engine::readWholeFile(parkedFile(hub).string() + ".bad-2"), junk);
    hub.h.seconds(2);
    EXPECT_FALSE(Game_Manger::game_Manger->Die_End);
}

// ---- the player's name

TEST(NewSave, ANameInChineseIsStoredShownInTheHubAndTheLessonFollows) {
    Hub hub;
    auto* naming = hub.e.findObjectOfType<New_Save>(true);
    ASSERT_NE(naming, nullptr);
    naming->object().setActive(true);
    hub.h.frames(2);
    EXPECT_EQ(naming->take->text, "为自己起个名字吧。");
    EXPECT_EQ(naming->qudingText->text, "进入游戏");
    EXPECT_FALSE(naming->Wuwang->activeSelf());
    EXPECT_EQ(naming->qudingText->object().parent(), &naming->queding->object());

    // Letters typed into the name do not walk the hero behind the panel.
    const engine::Vec3 standing = hub.hero().transform().position();
    hub.h.keyDown(engine::Key::W);
    hub.e.input().typeText("w");
    hub.h.frames(10);
    hub.h.keyUp(engine::Key::W);
    EXPECT_EQ(hub.hero().transform().position().y, standing.y);
    EXPECT_EQ(naming->put_Text->text(), "w");
    hub.h.press(engine::Key::Backspace);
    EXPECT_EQ(naming->put_Text->text(), "");

    // The input method hands over whole words; the wide space it types is cut too.
    hub.e.input().typeText("\u3000小明");
    hub.h.frames(1);
    hub.e.input().typeText(" 骑士 ");
    hub.h.frames(1);
    EXPECT_EQ(naming->put_Text->text(), "\u3000小明 骑士 ");
    naming->queding->press();
    hub.h.frames(2);
    EXPECT_EQ(Save::Instance->load_Data_Name(), "小明 骑士");
    EXPECT_EQ(Scane_Mess::Instate->Name, "小明 骑士");
    EXPECT_EQ(hub.e.sceneIndex(), 2);  // the tutorial

    hub.e.loadScene(0);
    hub.h.frames(2);
    ASSERT_NE(TotalPanel::instance, nullptr);
    EXPECT_EQ(TotalPanel::instance->zero->text, "亲爱的[小明 骑士]骑士");
}

TEST(NewSave, ANameOfNothingButSpaceIsTheAdventurer) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "冒险者"},        {"   ", "冒险者"},  {"\u3000\u3000", "冒险者"},
        {" \t勇者\n", "勇者"}, {"阿 明", "阿 明"}, {"Ann", "Ann"},
    };
    for (const auto& [typed, stored] : cases) EXPECT_EQ(New_Save::nameFrom(typed), stored) << "[" << typed << "]";
}

}  // namespace
}  // namespace ladderfall
