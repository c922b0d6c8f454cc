// The autoplay bot on the boss floors, through its fingers only: it waits through the
// clown's speech, cuts its notes down, keeps out of the knight's riders' lanes and beats
// each boss within ten minutes, so a boss floor that locks or cannot be won shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/services/desktop_rewarded_video.h"
#include "game/run/autoplay_bot.h"
#include "game/run/run_highlights.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;

TEST(BotBoss, BeatsTheFallenKnightAndTheViolinClown) {
    struct Case {
        int floor;
        const char* boss;
    };
    const Case cases[] = {{30, "堕落骑士"}, {40, "提音小丑"}};
    engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
        engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        engine::EngineConfig config;
        config.seed = 2;
        engine::Harness h(config);
        h.engine().setRewardedVideo(std::make_shared<engine::DesktopRewardedVideo>(h.engine()));
        registerScenes(h.engine());
        requestDirectRunStart({c.floor, std::nullopt});
        h.load(kMainRunScene);
        auto& bot = h.engine().create("Autoplay").add<AutoplayBot>();
        const auto beaten = [&c] {
            const Run_Highlights* peaks = Run_Highlights::Instance;
            return peaks && std::find(peaks->bossesBeaten.begin(), peaks->bossesBeaten.end(), c.boss) !=
                                peaks->bossesBeaten.end();
        };
        for (int second = 0; second < 600 && !beaten(); ++second) h.seconds(1);
        EXPECT_TRUE(beaten()) << "deaths " << bot.deaths << ", best floor " << bot.bestFloor;
        for (const auto& line : h.log()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
    }
}
