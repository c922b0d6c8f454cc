/*
 * Checks that the coin balance lives in the preference yinCoinNum, with or without a YinCoinManger
 * in the scene. The first test seeds 4 and follows it through the manager and a Text under it: 4 +
 * 2 = 6, 6 - 5 = 1, set to 0, then an enemy pays 2. The second pays 1 and 2 with no manager and
 * finds 3.
 */
#include "game/meta/yin_coin_manger.h"

#include <gtest/gtest.h>

#include "engine/headless/harness.h"
#include "engine/services/prefs.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy_rewards.h"

namespace ladderfall {
namespace {

TEST(YinCoinManger, CoinsLiveInThePreferenceAndTheCountIsShown) {
    engine::Harness harness;
    engine::Engine& e = harness.engine();
    e.prefs().setInt("yinCoinNum", 4);
    engine::SceneObject& shop = e.create("Shop");
    auto& manger = shop.add<YinCoinManger>();
    auto& count = e.create("Count", &shop).add<engine::Text>();
    harness.frames(1);
    ASSERT_EQ(YinCoinManger::instance, &manger);

    EXPECT_EQ(manger.GetYinCoin(), 4);
    manger.AddYinCoin(2);
    EXPECT_EQ(e.prefs().getInt("yinCoinNum"), 6);
    EXPECT_EQ(count.text, "6");
    EXPECT_TRUE(harness.logged("读取的数据为6"));
    manger.ReduceYinCoin(5);
    EXPECT_EQ(count.text, "1");
    manger.SetYinCoin(0);
    EXPECT_EQ(manger.GetYinCoin(), 0);
    EXPECT_EQ(count.text, "0");

    // An enemy's coins go through the manager, display included.
    EnemyRewards::payYinCoin(e, 2);
    EXPECT_EQ(count.text, "2");

    // The published pointer is checked a frame after destroy(), and must not outlive the manager.
    e.destroy(shop);
    harness.frames(1);
    EXPECT_EQ(YinCoinManger::instance, nullptr);
}

TEST(YinCoinManger, CoinsEarnedWhereThereIsNoShopStillCount) {
    engine::Harness harness;
    harness.frames(1);
    ASSERT_EQ(YinCoinManger::instance, nullptr);
    EnemyRewards::payYinCoin(harness.engine(), 1);
    EnemyRewards::payYinCoin(harness.engine(), 2);
    EXPECT_EQ(harness.engine().prefs().getInt("yinCoinNum"), 3);
}

}  // namespace
}  // namespace ladderfall
