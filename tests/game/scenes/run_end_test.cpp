// The run's end as a player meets it: the hero's health stops at 0, and the hand makes way
// for the end panel.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cards/card_manger.h"
#include "game/cards/draw_card_manger.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;

namespace {

class RunEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    }
    RunEnd() {
        registerScenes(h.engine());
        requestDirectRunStart({std::nullopt, std::array<Card_Ctrl, 3>{Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Protect}});
        h.load(kMainRunScene);
        h.seconds(2.5);  // the hand is dealt and the floor placed
    }
    engine::Harness h;
};

TEST_F(RunEnd, ABlowBiggerThanTheHealthLeftStopsItAndTheHeartCounterAtZero) {
    Player* hero = Player::Instace;
    ASSERT_NE(hero, nullptr);
    hero->Heath = 1;
    hero->Injurd(2);
    EXPECT_EQ(hero->Heath, 0);
    ASSERT_NE(View_manger::Instace, nullptr);
    EXPECT_EQ(View_manger::Instace->Heath->text, "0");
    EXPECT_TRUE(Game_Manger::game_Manger->Die_End);
}

TEST_F(RunEnd, TheRolledOutHandAndACardInTheFingersGoBackWhenTheRunEnds) {
    Card_Manger* hand = Card_Manger::Instance;
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->Cards.size(), 3u);
    hand->Card_rool_out->press();
    h.seconds(1.5);
    ASSERT_TRUE(hand->Now_Roll_Out);

    engine::Engine& e = h.engine();
    engine::SceneObject& held = *hand->Cards[0];
    const engine::Vec2 from = engine::Canvas::canvasToScreen(e, engine::RectTransform::of(held).canvasPosition());
    const engine::Vec2 to = from + engine::Vec2{-300, 200};
    e.input().pointerDown(3, from);
    h.frames(1);
    for (int i = 1; i <= 6; ++i) {
        e.input().pointerMove(3, from + (to - from) * (static_cast<float>(i) / 6));
        h.frames(1);
    }

    Game_Manger::game_Manger->End_Game();
    h.frames(2);
    EXPECT_FALSE(hand->Now_Roll_Out);
    // Every card is back at the rolled-in edge, the held one included.
    for (const auto& card : hand->Cards) EXPECT_GT(card->transform().localPosition().x, 700.0f);
    // Letting go over the world afterwards plays nothing, and the toggle cannot fan the hand again.
    e.input().pointerMove(3, to);
    e.input().pointerUp(3, to);
    h.seconds(0.5);
    EXPECT_EQ(hand->Cards.size(), 3u);
    hand->Roll_Button();
    h.seconds(1);
    EXPECT_FALSE(hand->Now_Roll_Out);
}


TEST_F(RunEnd, TheEndPanelSitsMidScreenShowsItsGoldAtOnceAndTheDrawnCardsFace) {
    engine::Engine& e = h.engine();
    Game_Manger::game_Manger->End_Game();
    h.frames(2);
    // The gold line has its number while the panel is still sliding in.
    EXPECT_EQ(h.find("gold_text")->get<engine::Text>()->text, "+0");
    h.seconds(6);  // in, the pointer's run, the flip
    engine::SceneObject* panel = h.find("End_Panel");
    ASSERT_NE(panel, nullptr);
    const engine::Vec2 at = engine::Canvas::canvasToScreen(e, engine::RectTransform::of(*panel).canvasPosition());
    const engine::Vec2 middle = engine::Canvas::canvasToScreen(e, engine::RectTransform::of(*h.find("End_UI")).canvasPosition());
    EXPECT_NEAR(at.x, middle.x, 1.0f);
    // A first run's draw is always won: the small health potion, face up with its name.
    EXPECT_EQ(h.find("ZZname")->get<engine::Text>()->text, "小血瓶");
    ASSERT_NE(panel->get<Draw_card_Manger>(), nullptr);
    EXPECT_FALSE(panel->get<Draw_card_Manger>()->Card->object().activeSelf());  // the back is put away, not left over the face
}

}  // namespace
