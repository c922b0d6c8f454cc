// A player's way round: from the hub's start point into a run, and from the run's end back
// into the hub, with the same record and the same sound player throughout.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "game/cards/draw_card_manger.h"
#include "game/hub/start_panel.h"
#include "game/run/scane_mess.h"
#include "tests/game/hub/hub_scene.h"

namespace ladderfall {
namespace {

using hub_test::Hub;

TEST(HubJourney, EnterAtTheStartPointOpensTheStartPanelAndEnterAgainStartsTheRun) {
    Hub hub;
    hub.walkTo("开始游戏");
    hub.h.press(engine::Key::Enter);
    ASSERT_TRUE(hub.shown("Start_Panel"));
    EXPECT_EQ(hub.e.sceneIndex(), 0);  // the key that opened the panel does not start the run too
    hub.h.seconds(0.5);                 // the panel has faded in
    hub.h.press(engine::Key::Enter);
    hub.h.seconds(0.5);
    EXPECT_EQ(hub.e.sceneIndex(), 1);
}

TEST(HubJourney, FromTheStartPointIntoARunAndFromItsEndBackToTheHub) {
    Hub hub;
    Scane_Mess* record = Scane_Mess::Instate;
    Music_Ctrl* sound = Music_Ctrl::music;
    record->card_type_list = std::vector<Cards_Type>{
        {Card_Ctrl::Att_Card, false}, {Card_Ctrl::Protect, true}, {Card_Ctrl::Add_Heath_Card, false}};
    hub.walkTo("开始游戏");
    hub.h.press(engine::Key::Enter);
    ASSERT_TRUE(hub.shown("Start_Panel"));
    hub.object("Start_Panel").get<Start_Panel>()->Start_Game->press();
    // The drop pool is the unsealed part of the collection, rebuilt for this run.
    ASSERT_EQ(record->Can_card_list.size(), 2u);
    EXPECT_EQ(record->Can_card_list[0].card_type, Card_Ctrl::Att_Card);
    EXPECT_EQ(record->Can_card_list[1].card_type, Card_Ctrl::Add_Heath_Card);
    hub.h.seconds(0.5);
    ASSERT_EQ(hub.e.sceneIndex(), 1);
    EXPECT_EQ(hub.audio().music(), "castle");

    hub.h.press(engine::Key::T);  // the run ends
    hub.h.seconds(1.5);           // the end panel slides in and draws
    auto* end = hub.e.findObjectOfType<Draw_card_Manger>();
    ASSERT_NE(end, nullptr);
    end->Exit->press();
    hub.h.frames(3);
    EXPECT_EQ(hub.e.sceneIndex(), 0);
    EXPECT_TRUE(hub.shown("Player"));
    EXPECT_EQ(Scane_Mess::Instate, record);
    EXPECT_EQ(Music_Ctrl::music, sound);
    EXPECT_EQ(hub.audio().music(), "hub");
}

}  // namespace
}  // namespace ladderfall
