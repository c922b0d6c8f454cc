/*
 * Turns hand-filled run summaries into their JSON line and checks the result in two ways. Values
 * are read back from a parsed copy, while the order of the keys is checked by comparing where
 * their quoted names first occur in the raw text.
 */
#include "app/run_summary.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(RunSummary, TheSetFloorsFollowTheDeathsInTheLine) {
    app::RunSummary s;
    s.scene = "Main";
    s.deaths = 1;
    s.bossesBeaten = {"堕落骑士", "提音小丑"};
    s.encounters = 2;
    s.shopBuys = 3;
    const std::string line = app::toJsonLine(s);
    const auto j = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(j["bosses_beaten"], (std::vector<std::string>{"堕落骑士", "提音小丑"}));
    EXPECT_EQ(j["encounters"], 2);
    EXPECT_EQ(j["shop_buys"], 3);
    // In the line's order: after the deaths, before the frames.
    EXPECT_LT(line.find("\"deaths\""), line.find("\"bosses_beaten\""));
    EXPECT_LT(line.find("\"shop_buys\""), line.find("\"frames\""));
    // A run that met none of them still names the fields, empty.
    const auto none = nlohmann::json::parse(app::toJsonLine({}));
    EXPECT_TRUE(none["bosses_beaten"].empty());
    EXPECT_EQ(none["encounters"], 0);
    EXPECT_EQ(none["shop_buys"], 0);
}

}  // namespace

namespace {

TEST(RunSummary, TheGoldSpentAndEarnedFollowTheShopBuys) {
    app::RunSummary s;
    s.goldSpent = 1155;
    s.goldEarned = 200;
    const std::string line = app::toJsonLine(s);
    const auto j = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(j["gold_spent"], 1155);
    EXPECT_EQ(j["gold_earned"], 200);
    // Together with the two checks on the first summary, this places the gold spent after the shop
    // buys and the gold earned before the frames.
    EXPECT_LT(line.find("\"shop_buys\""), line.find("\"gold_spent\""));
    EXPECT_LT(line.find("\"gold_earned\""), line.find("\"frames\""));
}

}  // namespace
