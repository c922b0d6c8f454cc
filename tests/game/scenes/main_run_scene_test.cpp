// The main run as a player meets it: the scene loads, floor 1 is fought and cleared, the
// ladder leads up, and the autoplay bot climbs.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/services/debug_log.h"
#include "engine/services/prefs.h"
#include "engine/services/silent_audio.h"
#include "engine/ui/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/cards/card_manger.h"
#include "game/enemies/enemy.h"
#include "game/enemies/normal_enemy.h"
#include "game/player/player.h"
#include "game/run/autoplay_bot.h"
#include "game/run/ctrl_creat.h"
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
    // The floor's own enemies (the room's jars are struck like enemies but are not the floor's).
    int activeEnemies() { return Ctrl_Creat::ctrl->Get_Enemy_num_Model(); }
    engine::SceneObject* firstEnemy() { return Ctrl_Creat::ctrl->map_list.at(0).enemy.get(); }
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

    engine::SceneObject* enemy = firstEnemy();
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
    requestDirectRunStart({21, std::array<Card_Ctrl, 3>{Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Att_Card}});
    h.load(kMainRunScene);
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
    // It plays on through its deaths (without an advertising service, by restarting).
    EXPECT_GE(bot.bestFloor, 3) << "kills " << Total::total->Emeny_num;
    EXPECT_GE(bot.earlierKills + Total::total->Emeny_num, 2);
    // A death is revived through the advert or restarted: only the last can still be showing.
    EXPECT_GE(bot.deaths, Game_Manger::game_Manger->Die_End ? 1 : 0);
    expectNoErrors();
}

TEST_F(MainRun, TheFightIsHeardThroughTheSharedSoundPlayer) {
    h.engine().create("Autoplay").add<AutoplayBot>();
    h.seconds(60);
    const auto& heard = dynamic_cast<engine::SilentAudio&>(h.engine().audio()).effects();
    auto has = [&heard](int n) { return std::find(heard.begin(), heard.end(), n) != heard.end(); };
    EXPECT_TRUE(has(1)) << "the hero's swing";
    EXPECT_TRUE(has(4)) << "an enemy hit";
    EXPECT_TRUE(has(5)) << "an enemy's death";
    EXPECT_TRUE(has(8)) << "the ladder rising";
    EXPECT_EQ(dynamic_cast<engine::SilentAudio&>(h.engine().audio()).music(), "castle");
    expectNoErrors();
}

TEST(DirectRunStartCards, ByNameOrNumber) {
    EXPECT_EQ(DirectRunStart::cardFromText("Att_Card"), Card_Ctrl::Att_Card);
    EXPECT_EQ(DirectRunStart::cardFromText("7"), Card_Ctrl::Protect);
    EXPECT_EQ(DirectRunStart::cardFromText("26"), Card_Ctrl::BuWen_Shiji);
    for (const char* bad : {"27", "-1", "att_card", "", "1x"}) EXPECT_EQ(DirectRunStart::cardFromText(bad), std::nullopt) << bad;
}

TEST_F(MainRun, TheStartCardsAreDealtAndAnAttackCardDraggedOntoTheEnemyHurtsIt) {
    requestDirectRunStart({std::nullopt, std::array<Card_Ctrl, 3>{Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Protect}});
    h.load(kMainRunScene);
    h.seconds(2.5);  // dealt on the first frame, placed on floor 1 after 1.5 s
    Card_Manger* hand = Card_Manger::Instance;
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->Cards.size(), 3u);

    hand->Card_rool_out->press();
    h.seconds(1.5);
    EXPECT_TRUE(hand->Now_Roll_Out);
    EXPECT_FLOAT_EQ(h.engine().worldClock().timeScale, 0.035f);

    engine::SceneObject* enemy = firstEnemy();
    ASSERT_NE(enemy, nullptr);
    const int health = enemy->get<Normal_Enemy>()->Heath;
    engine::Engine& e = h.engine();
    const engine::Vec2 from = engine::Canvas::canvasToScreen(e, engine::RectTransform::of(*hand->Cards[0]).canvasPosition());
    const engine::Vec2 to = engine::Canvas::worldToScreen(e, enemy->transform().position());
    // Drag it up over the enemy, hold it there a moment as a player would, and let go.
    e.input().pointerDown(3, from);
    h.frames(1);
    for (int i = 1; i <= 12; ++i) {
        e.input().pointerMove(3, from + (to - from) * (static_cast<float>(i) / 12));
        h.frames(1);
    }
    h.frames(3);
    e.input().pointerUp(3, to);
    h.seconds(0.5);
    EXPECT_EQ(Total::total->Card_num, 1);
    EXPECT_LT(enemy->get<Normal_Enemy>()->Heath, health);
    expectNoErrors();
}
