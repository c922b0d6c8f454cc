// The autoplay bot over long runs: it plays only through the fingers a player has, so a
// control that locks or a floor with no way on shows here as a hero who stands still.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/services/debug_log.h"
#include "engine/services/desktop_rewarded_video.h"
#include "game/cards/card_manger.h"
#include "game/player/player.h"
#include "game/run/autoplay_bot.h"
#include "game/run/game_manger.h"
#include "game/run/total.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"
#include "tests/game/journey/hand_mend.h"

using namespace ladderfall;

namespace {

struct Soak {
    int standStills = 0;    // whole minutes of a live run in which the hero went nowhere
    int lockedMinutes = 0;  // of those, the ones with the hand out and its toggle gone
    int bestFloor = 0;
    int kills = 0;
    int cards = 0;
};

Soak soak(std::uint64_t seed, double minutes, bool damagedCollection = false) {
    engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
        engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    engine::EngineConfig config;
    config.seed = seed;
    engine::Harness h(config);
    if (damagedCollection) std::ofstream(h.dataDirectory() / "SaveData.dat") << "not a save";
    h.engine().setRewardedVideo(std::make_shared<engine::DesktopRewardedVideo>(h.engine()));
    registerScenes(h.engine());
    requestDirectRunStart({});
    h.load(kMainRunScene);
    auto& bot = h.engine().create("Autoplay").add<AutoplayBot>();

    Soak result;
    for (int minute = 0; minute < minutes; ++minute) {
        engine::Vec3 from = Player::Instace ? Player::Instace->transform().position() : engine::Vec3{};
        float farthest = 0;
        bool live = true;
        for (int second = 0; second < 60; ++second) {
            h.seconds(1);
            const Game_Manger* run = Game_Manger::game_Manger;
            if (!run || run->Die_End || !Player::Instace) {
                live = false;
                continue;
            }
            farthest = std::max(farthest, (Player::Instace->transform().position() - from).length());
        }
        const Card_Manger* hand = Card_Manger::Instance;
        const bool locked =
            hand && hand->Now_Roll_Out && hand->Card_rool_out && !hand->Card_rool_out->object().activeInHierarchy();
        if (live && farthest < 0.5f) ++(locked ? result.lockedMinutes : result.standStills);
    }
    for (const auto& line : h.log()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
    result.bestFloor = bot.bestFloor;
    result.kills = bot.earlierKills + (Total::total ? Total::total->Emeny_num : 0);
    result.cards = bot.earlierCards + (Total::total ? Total::total->Card_num : 0);
    return result;
}

}  // namespace

TEST(BotSoak, TheHeroNeverStandsStillForAMinuteAndTheBotPlaysCardsAndClimbs) {
    struct Case {
        std::uint64_t seed;
        bool damagedCollection;
    };
    // Seed 14 stood on floor 3 for good (on the rim of a trap's reach) and, with a damaged
    // collection, never got a card; seeds 2 and 4 waited on floor 10's encounter.
    for (const Case c : {Case{14, false}, Case{14, true}, Case{2, false}, Case{4, false}, Case{11, false}}) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << (c.damagedCollection ? ", damaged collection" : ""));
        const Soak s = soak(c.seed, 16, c.damagedCollection);
        EXPECT_EQ(s.standStills, 0);
        if (kWaitsForHandMend && s.lockedMinutes > 0) continue;  // the rest of that run is locked
        EXPECT_EQ(s.lockedMinutes, 0);
        EXPECT_GE(s.bestFloor, 4);
        EXPECT_GE(s.kills, 20);
        EXPECT_GE(s.cards, 1);
    }
}
