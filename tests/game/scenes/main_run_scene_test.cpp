// The main run as a player meets it: the scene loads, floor 1 is fought and cleared, the
// ladder leads up, and the autoplay bot climbs.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/services/debug_log.h"
#include "engine/services/prefs.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy.h"
#include "game/player/player.h"
#include "game/run/autoplay_bot.h"
#include "game/run/game_manger.h"
#include "game/run/go_next.h"
#include "game/run/scane_mess.h"
#include "game/run/total.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;

namespace {

class MainRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    }

    explicit MainRun(std::uint64_t seed = 11) : h(config(seed)) {
        registerScenes(h.engine());
        h.load(kMainRunScene);
    }
    static engine::EngineConfig config(std::uint64_t seed) {
        engine::EngineConfig c;
        c.seed = seed;
        return c;
    }
    int activeEnemies() { return static_cast<int>(h.engine().findAllWithTag("Emeny").size()); }
    void expectNoErrors() {
        for (const auto& line : h.log()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
    }

    engine::Harness h;
};

}  // namespace

TEST_F(MainRun, FloorOneHoldsOneEnemyAndClearingItRaisesTheLadderToFloorTwo) {
    h.seconds(2);
    ASSERT_NE(Game_Manger::game_Manger, nullptr);
    EXPECT_EQ(Game_Manger::game_Manger->Now_Level, 1);
    ASSERT_EQ(activeEnemies(), 1);

    engine::SceneObject* enemy = h.engine().findWithTag("Emeny");
    // Card hits, a few frames apart: the flash runs its course before the next one lands.
    for (int i = 0; i < 10 && enemy->activeInHierarchy(); ++i) {
        enemy->get<Enemy>()->Injurd(1, true);
        h.frames(10);
    }
    EXPECT_EQ(activeEnemies(), 0);
    EXPECT_EQ(Total::total->Emeny_num, 1);
    h.seconds(1.2);  // the ladder rises in a second
    GO_Next* ladder = GO_Next::Go_next;
    ASSERT_NE(ladder, nullptr);
    EXPECT_FALSE(ladder->tizi);

    // The hero walks onto the ladder and climbs.
    Player::Instace->transform().setPosition(ladder->transform().position() + engine::Vec3{0, 0.6f, 0});
    h.frames(3);
    EXPECT_EQ(Game_Manger::game_Manger->Now_Level, 2);
    expectNoErrors();
}

TEST_F(MainRun, ADirectStartResetsSilverCoinsAndMayChooseTheFloorAndCards) {
    h.engine().prefs().setInt("yinCoinNum", 40);
    auto& start = h.engine().create("DirectRunStart").add<DirectRunStart>();
    start.floor = 21;
    start.startCards = std::array<Card_Ctrl, 3>{Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Att_Card};
    h.seconds(2);
    EXPECT_EQ(h.engine().prefs().getInt("yinCoinNum", -1), 0);
    EXPECT_EQ(Game_Manger::game_Manger->Now_Level, 21);
    EXPECT_EQ(h.find("Level")->get<engine::Text>()->text, "21");
    EXPECT_EQ(Scane_Mess::Instate->card2, Card_Ctrl::Att_Card);
    EXPECT_FALSE(Scane_Mess::Instate->isLoad);
    // Floors 21 and 22 hold three to eight enemies.
    EXPECT_GE(activeEnemies(), 3);
    EXPECT_LE(activeEnemies(), 8);
    expectNoErrors();
}

TEST_F(MainRun, TheAutoplayBotClearsFloorsAndClimbs) {
    auto& bot = h.engine().create("Autoplay").add<AutoplayBot>();
    h.seconds(90);
    EXPECT_GE(Game_Manger::game_Manger->Now_Level, 3) << "kills " << Total::total->Emeny_num;
    EXPECT_GE(Total::total->Emeny_num, 2);
    EXPECT_EQ(bot.deaths, Game_Manger::game_Manger->Die_End ? 1 : 0);
    expectNoErrors();
}

TEST(DirectRunStartCards, ByNameOrNumber) {
    EXPECT_EQ(DirectRunStart::cardFromText("Att_Card"), Card_Ctrl::Att_Card);
    EXPECT_EQ(DirectRunStart::cardFromText("7"), Card_Ctrl::Protect);
    EXPECT_EQ(DirectRunStart::cardFromText("26"), Card_Ctrl::BuWen_Shiji);
    for (const char* bad : {"27", "-1", "att_card", "", "1x"}) EXPECT_EQ(DirectRunStart::cardFromText(bad), std::nullopt) << bad;
}
