// The autoplay bot in the hub castle, through the keys and fingers only: a newcomer's tour
// of the king, the castle knight and the priest, the stair gate, a run, and back to the hub
// for the next once the run is over for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/services/debug_log.h"
#include "engine/services/desktop_rewarded_video.h"
#include "game/hub/take.h"
#include "game/hub/view_manger.h"
#include "game/run/autoplay_bot.h"
#include "game/run/game_manger.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;

namespace {

bool inHub() { return View_manger::Instace && View_manger::Instace->isMainCtiy; }

bool inRun() { return !inHub() && Game_Manger::game_Manger && Game_Manger::game_Manger->Now_Level >= 1; }

/// The speaker's name on the dialogue panel while it stands open.
std::string speakerShown() {
    const Take* take = Take::Instance;
    if (!take || !take->Name || take->transform().localScale().x < 0.5f) return {};
    return take->Name->text;
}

}  // namespace

TEST(BotHub, TheBotToursTheHubStartsARunAndComesBackForTheNext) {
    engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
        engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    engine::EngineConfig config;
    config.seed = 7;
    engine::Harness h(config);
    h.engine().setRewardedVideo(std::make_shared<engine::DesktopRewardedVideo>(h.engine()));
    registerScenes(h.engine());
    h.load(kHubScene);
    auto& bot = h.engine().create("Autoplay").add<AutoplayBot>();

    // The order the panel showed the speakers in, each once however long he talks.
    std::vector<std::string> speakers;
    auto watch = [&speakers] {
        const std::string shown = speakerShown();
        if (!shown.empty() && (speakers.empty() || speakers.back() != shown)) speakers.push_back(shown);
    };

    // The tour, then the stair gate: the first run starts from the hub's start panel.
    double t = 0;
    for (; t < 240 && !inRun(); t += 0.1) {
        h.seconds(0.1);
        watch();
    }
    ASSERT_TRUE(inRun()) << "no run started from the hub within four minutes";
    // The tour comes first; the kitten (its food advert) and any shop a purse pays for after it.
    ASSERT_GE(speakers.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(speakers.begin(), speakers.begin() + 3),
              (std::vector<std::string>{"失落的国王", "城堡骑士", "牧师神父"}));
    EXPECT_EQ(bot.talkedTo, (std::vector<std::string>{"国王", "城堡骑士", "牧师神父"}));
    EXPECT_EQ(bot.runs, 1);
    EXPECT_EQ(Game_Manger::game_Manger->Now_Level, 1);

    // The run's end: the first death is revived, the second sends the bot back to the hub,
    // where it goes straight to the gate (no second tour) and starts the next run.
    bool backInHub = false;
    for (; t < 1500 && bot.runs < 2; t += 0.5) {
        h.seconds(0.5);
        backInHub = backInHub || inHub();
        watch();
    }
    EXPECT_TRUE(backInHub) << "the run's end never led back to the hub";
    ASSERT_EQ(bot.runs, 2) << "no second run within 25 minutes";
    EXPECT_GE(bot.deaths, 2) << "a run is over for good after its revive";
    // Only the tour calls on the king.
    EXPECT_EQ(std::count(speakers.begin(), speakers.end(), "失落的国王"), 1) << "the tour is once per process";
    EXPECT_EQ(bot.talkedTo.size(), 3u);
    h.seconds(3);
    EXPECT_TRUE(inRun());
    for (const auto& line : h.log()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
}
