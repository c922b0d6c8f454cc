// The autoplay bot at a silver-coin shop, through its fingers only: it walks onto the best
// boost it can pay for, taps the buy button, and climbs on; with too few coins it climbs on
// without buying.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/services/desktop_rewarded_video.h"
#include "game/hub/view_manger.h"
#include "game/meta/yin_coin_manger.h"
#include "game/run/autoplay_bot.h"
#include "game/run/game_manger.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;

TEST(BotShop, BuysTheBestBoostItCanPayForThenClimbsOn) {
    struct Case {
        int coins;
        int coinsLeft;
        int attack;     // the hero's attack afterwards, 1 at the start
        int healthCap;  // what the health cap grew by
    };
    // Attack +1 for 100 coins is worth most, then +5 maximum health for 50.
    const Case cases[] = {{120, 20, 2, 0}, {60, 10, 1, 5}, {30, 30, 1, 0}};
    engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
        engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins");
        engine::EngineConfig config;
        config.seed = 3;
        engine::Harness h(config);
        h.engine().setRewardedVideo(std::make_shared<engine::DesktopRewardedVideo>(h.engine()));
        registerScenes(h.engine());
        requestDirectRunStart({12, std::nullopt});  // floor 12 is a shop
        h.load(kMainRunScene);
        h.frames(2);
        ASSERT_NE(YinCoinManger::instance, nullptr);
        YinCoinManger::instance->AddYinCoin(c.coins);  // what the floors below would have paid
        const int cap = View_manger::MaxHeather;
        h.engine().create("Autoplay").add<AutoplayBot>();
        for (int frame = 0; frame < 40 * 60 && Game_Manger::game_Manger->Now_Level == 12; frame += 5) h.frames(5);
        EXPECT_EQ(Game_Manger::game_Manger->Now_Level, 13) << "it never climbed on";
        EXPECT_EQ(YinCoinManger::instance->GetYinCoin(), c.coinsLeft);
        EXPECT_EQ(Game_Manger::game_Manger->Att, c.attack);
        EXPECT_EQ(View_manger::MaxHeather, cap + c.healthCap);
    }
}
