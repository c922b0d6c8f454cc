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

}  // namespace
