// The cellar as a player meets it: kills fill the devil bar by the enemy's kind, a fall pays
// for the progress by the reward table, the advert revives once, and the exit leads home.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "game/enemies/enemy.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"
#include "game/run/devil_pross.h"
#include "game/run/dixiashi_end.h"
#include "game/run/game_manger.h"
#include "game/run/model_craet_map.h"
#include "game/run/timer.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"
#include "tests/game/scenes/arena_scene.h"

using namespace ladderfall;

namespace {

// Each test builds its own Cellar, which loads the scene, and then reads the game through static
// instances such as Devil_Pross::Instate and DixiaShi_End::Instace, so the fixture has to exist
// before any of them is touched. A test sets the progress or kills an enemy, lets frames run, and
// compares the bar, the reward panel, the saved totals and the world clock. A fall is staged
// through the hero's own injury path, so the payout under test is the one the game makes.
struct Cellar : arena_test::ArenaScene {
    Cellar() : ArenaScene(kCellarScene, 5) {}
    DixiaShi_End& end() { return *DixiaShi_End::Instace; }
    int gold() { return parseIntegerText(Save::Instance->load_Data_Gold()); }
    int tokens() { return parseIntegerText(Save::Instance->load_Data_Devil()); }
    // Health 1 and CanInjurd true make a single blow deadly whatever came before, be it health
    // raised to 1 << 30 or a grace still running. The frame afterwards lets the game react before
    // the checks.
    void fall() {
        hero().Heath = 1;
        hero().CanInjurd = true;
        hero().Injurd(1);
        h.frames(1);
    }
};

}  // namespace

TEST(Cellar, IsSceneFourWithBothArenaFlagsAndAnEmptyBar) {
    Cellar c;
    EXPECT_EQ(c.e.sceneIndex(), 4);
    EXPECT_TRUE(Game_Manger::game_Manger->Is_Model1);
    EXPECT_TRUE(Game_Manger::game_Manger->Is_DiXiaShi);
    ASSERT_NE(Devil_Pross::Instate, nullptr);
    EXPECT_EQ(Devil_Pross::Instate->Devil_Pro, 0);
    ASSERT_NE(Model_Craet_Map::ctrl, nullptr);
    // Keeps the hero alive through the twelve seconds in which the arena fills.
    c.hero().Heath = 1 << 30;
    c.h.seconds(12);
    EXPECT_FALSE(Model_Craet_Map::ctrl->game_list.empty());  // the arena's spawner fills it
}

TEST(Cellar, EachKillAddsItsKindsProgressAndTheBarFollows) {
    struct Case {
        const char* kind;
        float progress;
    };
    for (const Case k :
         {Case{kShieldEnemyTemplate, 2}, Case{kSpearmanTemplate, 2}, Case{kNormalEnemyTemplate, 1},
          Case{kSmallEnemyTemplate, 1}, Case{kGhostTemplate, 1}, Case{kMageTemplate, 1}, Case{kBullTemplate, 1}}) {
        SCOPED_TRACE(k.kind);
        // A fresh scene for each kind starts the bar at 0, so the exact value belongs to this one
        // kill.
        Cellar c;
        engine::SceneObject& foe = PoolManger::Release(k.kind, {3, 0, 0}, {});
        Enemy* enemy = foe.getInParent<Enemy>();
        if (!enemy) enemy = foe.get<Enemy>();
        ASSERT_NE(enemy, nullptr);
        enemy->Destory_Enemy();
        c.h.frames(1);
        EXPECT_FLOAT_EQ(Devil_Pross::Instate->Devil_Pro, k.progress);
        // The bar gets 0.4 seconds to catch up with the number: progress 2 ends at an x scale of
        // 2/15, about 0.133.
        c.h.seconds(0.4);
        EXPECT_NEAR(Devil_Pross::Instate->pross->transform().localScale().x, k.progress / 15, 1e-4f);
    }
}

TEST(Cellar, AFallPaysByTheProgressTable) {
    struct Case {
        float progress;
        const char* shown;
        int gold;
        int tokens;
    };
    // The cases stand on both sides of each step. 174 still pays 300 gold but 174.5 already pays
    // the token, so cutting off the fraction would break that row.
    for (const Case k : {Case{0, "X 0", 0, 0}, Case{29, "X 0", 0, 0}, Case{30, "X 50", 50, 0}, Case{79, "X 50", 50, 0},
                         Case{80, "X 100", 100, 0}, Case{119, "X 100", 100, 0}, Case{120, "X 300", 300, 0},
                         Case{174, "X 300", 300, 0}, Case{174.5f, "X 1", 0, 1}, Case{175, "X 1", 0, 1}}) {
        SCOPED_TRACE(k.progress);
        Cellar c;
        c.hero().Heath = 1 << 30;
        c.h.seconds(2);
        // Set after the two seconds of play, so nothing gained in them can shift the row's value.
        Devil_Pross::Instate->Devil_Pro = k.progress;
        c.fall();
        EXPECT_EQ(c.end().Jiangli_text->text, k.shown);
        EXPECT_EQ(c.end().Jiangli_Image->sprite, c.end().sprites[k.tokens > 0 ? 1 : 0]);
        EXPECT_EQ(c.gold(), k.gold);
        EXPECT_EQ(c.tokens(), k.tokens);
        EXPECT_FALSE(Model_Craet_Map::ctrl->Can_time);
        EXPECT_FLOAT_EQ(c.e.worldClock().timeScale, 0);
        // The panel must open fully while the world's time scale is 0, so its growth cannot depend
        // on that clock.
        c.h.seconds(0.7);
        EXPECT_FLOAT_EQ(c.end().transform().localScale().x, 1);
    }
}

TEST(Cellar, TheReviveGivesThreeHeartsAndThreeSafeSecondsOnceAndTheNextFallPaysAgain) {
    Cellar c;
    c.h.seconds(1);
    Devil_Pross::Instate->Devil_Pro = 40;
    c.fall();
    EXPECT_EQ(c.gold(), 50);
    EXPECT_FALSE(c.end().henggang->activeSelf());

    c.end().RevivePlayer();  // the advert watched to its end
    EXPECT_FALSE(c.end().Can_AD);
    EXPECT_TRUE(c.end().henggang->activeSelf());
    EXPECT_EQ(c.hero().Heath, 3);
    EXPECT_FALSE(c.hero().CanInjurd);
    c.h.seconds(0.5);
    EXPECT_FLOAT_EQ(c.end().transform().localScale().x, 0);
    EXPECT_TRUE(Model_Craet_Map::ctrl->Can_time);
    EXPECT_FLOAT_EQ(c.e.worldClock().timeScale, 1);
    EXPECT_FALSE(c.hero().CanInjurd);
    // With the half second above, 3.5 seconds have passed since the revive, just beyond the three
    // of grace.
    c.h.seconds(3);
    EXPECT_TRUE(c.hero().CanInjurd);  // unhurtable only for the grace, as after the climb's revive

    c.end().RevivePlayer();  // a second reward is not a second revive
    EXPECT_EQ(c.hero().Heath, 3);

    // Progress 100 lies in the 80 to 119 step and pays 100, which joins the 50 saved by the first
    // fall.
    Devil_Pross::Instate->Devil_Pro = 100;
    c.fall();
    EXPECT_EQ(c.end().Jiangli_text->text, "X 100");
    EXPECT_EQ(c.gold(), 150);  // paid for each fall
    EXPECT_TRUE(c.end().henggang->activeSelf());

    c.h.seconds(0.7);
    c.h.press(engine::Key::Enter);  // the way out
    c.h.frames(2);
    EXPECT_EQ(c.e.sceneIndex(), kHubScene);
    EXPECT_FLOAT_EQ(Timer::timeSpend, 0);
}
