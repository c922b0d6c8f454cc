// The autoplay bot sent straight into the other ways to play: the tutorial followed to the
// hub, the time trial and the cellar fought to their ends and left by their own way home.
// What it leaves is read where a player finds it, in the save files, and in its own tally.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/services/atomic_file.h"
#include "engine/services/desktop_rewarded_video.h"
#include "game/persistence/save_codec.h"
#include "game/persistence/save_settings.h"
#include "game/persistence/value_text.h"
#include "game/run/autoplay_bot.h"
#include "game/run/devil_pross.h"
#include "game/run/dixiashi_end.h"
#include "game/run/end_total.h"
#include "game/run/timer.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;

namespace {

struct SaveFile {
    const char* name;
    const char* text;
};

/// One mode played by the bot from its first frame, over a data directory holding `files`.
class ModeRun {
public:
    ModeRun(int scene, std::uint64_t seed, const std::vector<SaveFile>& files = {}) : h(config(seed)) {
        static const bool published = [] {
            engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
                engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
            return true;
        }();
        (void)published;
        for (const SaveFile& f : files)
            engine::writeFileAtomically(h.dataDirectory() / f.name, encodeSaveFile(f.text, kDefaultSaveKey));
        e.setRewardedVideo(std::make_shared<engine::DesktopRewardedVideo>(e));
        registerScenes(e);
        h.load(scene);
        bot = &e.create("Autoplay").add<AutoplayBot>();
    }
    ~ModeRun() {
        for (const auto& line : h.log())
            if (line.find("Exception in") != std::string::npos) ADD_FAILURE() << line;
    }

    /// Steps a frame at a time, `watch` after each, until the hub shows; the seconds it took,
    /// or nothing within `limit`.
    template <class Watch>
    std::optional<double> untilHub(double limit, Watch watch) {
        for (int frame = 1; frame <= limit * 60; ++frame) {
            h.frames(1);
            watch();
            if (e.sceneIndex() == kHubScene) return frame / 60.0;
        }
        return std::nullopt;
    }
    std::optional<double> untilHub(double limit) {
        return untilHub(limit, [] {});
    }

    std::optional<std::string> saved(const char* name) {
        const auto bytes = engine::readWholeFile(h.dataDirectory() / name);
        if (!bytes) return std::nullopt;
        return decodeSaveFile(*bytes, kDefaultSaveKey);
    }
    int savedNumber(const char* name) { return parseIntegerText(saved(name).value_or("0")); }

    engine::Harness h;
    engine::Engine& e = h.engine();
    AutoplayBot* bot = nullptr;

private:
    static engine::EngineConfig config(std::uint64_t seed) {
        engine::EngineConfig c;
        c.seed = seed;
        return c;
    }
};

// The cellar's reward for the devil progress at a fall: gold, or one devil token above 174.
struct CellarReward {
    int gold;
    int tokens;
};
CellarReward cellarReward(float progress) {
    if (progress < 30) return {0, 0};
    if (progress < 80) return {50, 0};
    if (progress < 120) return {100, 0};
    if (progress <= 174) return {300, 0};
    return {0, 1};
}

}  // namespace

TEST(BotModes, TheTutorialIsFollowedStepByStepToTheHubWhereTheBotRests) {
    ModeRun run(kTutorialScene, 8);
    const std::optional<double> took = run.untilHub(600);
    ASSERT_TRUE(took) << "the lesson never reached the hub";
    // The teacher's own waits add up to 72 s (A 14, B 6, C 4, D 8, E 6, F 34); the first
    // goblin's three blows and the bot's answers to five pointers fit in half a minute more.
    EXPECT_GT(*took, 72);
    EXPECT_LT(*took, 72 + 30);
    EXPECT_EQ(run.bot->totalKills(), 2) << "both goblins";
    EXPECT_EQ(run.bot->totalCards(), 1) << "the attack card, onto the second goblin";
    EXPECT_EQ(run.bot->deaths, 0) << "the lesson's run's end is shown, not suffered";
    // The run's end he shows keeps its records: two kills on floor 1.
    EXPECT_EQ(run.savedNumber("SaveData_S.dat"), 2);
    EXPECT_EQ(run.savedNumber("SaveData_Ce.dat"), 1);

    // Sent into the lesson, it stays in the hub once it is over: no tour, no run.
    run.h.seconds(60);
    EXPECT_EQ(run.e.sceneIndex(), kHubScene);
    EXPECT_EQ(run.bot->runs, 1);
}

TEST(BotModes, TheTimeTrialIsFoughtToAFallWhoseSummaryPaysAndKeepsTheBestTime) {
    struct Outcome {
        int kills = 0;
        int survived = -1;  // whole seconds on the clock when the hero fell
        bool operator==(const Outcome&) const = default;
    };
    auto play = [](std::uint64_t seed) {
        ModeRun run(kTimeTrialScene, seed);
        Outcome out;
        const std::optional<double> took = run.untilHub(300, [&] {
            if (out.survived < 0 && End_Total::end_total && End_Total::end_total->ended())
                out.survived = static_cast<int>(std::trunc(Timer::timeSpend));
        });
        EXPECT_TRUE(took) << "the summary's way home was never taken";
        EXPECT_EQ(run.bot->deaths, 1);
        out.kills = run.bot->totalKills();
        EXPECT_GT(out.kills, 0) << "the bot fights in the arena";
        // The best time in whole seconds; gold one a kill and one every two seconds held out.
        EXPECT_EQ(run.savedNumber("SaveData_Model.dat"), out.survived);
        EXPECT_EQ(run.savedNumber("SaveData_G.dat"), out.kills + out.survived / 2);
        EXPECT_LT(Timer::timeSpend, 1) << "the way home sets the clock back";
        return out;
    };
    const Outcome first = play(8);
    // The first enemy comes 3 s in and more every 2 to 6 s; a player who keeps out of their
    // swings holds out past half a minute with the hero's three hearts.
    EXPECT_GT(first.survived, 30);
    EXPECT_EQ(play(8), first) << "the same seed plays the same trial";
}

TEST(BotModes, TheCellarPaysEachFallByTheProgressTableAroundOneAdvertRevive) {
    // The basement door open, a devil token for a ticket, 100 gold, and three start cards:
    // the gold sword, the giant and the big heal.
    ModeRun run(kCellarScene, 8,
                {{"SaveData_KD.dat", "1"},
                 {"SaveData_De.dat", "1"},
                 {"SaveData_G.dat", "100"},
                 {"SaveData_X.dat", R"({"card1":5,"card2":11,"card3":4})"}});
    std::vector<float> progressAtFalls;
    const std::optional<double> took = run.untilHub(900, [&] {
        const DixiaShi_End* end = DixiaShi_End::Instace;
        if (end && end->falls() > static_cast<int>(progressAtFalls.size()) && Devil_Pross::Instate)
            progressAtFalls.push_back(Devil_Pross::Instate->Devil_Pro);
    });
    ASSERT_TRUE(took) << "the end panel's way home was never taken";
    ASSERT_EQ(progressAtFalls.size(), 2u) << "a fall, the advert's revive, and a second fall";
    EXPECT_EQ(run.bot->deaths, 2);
    EXPECT_GT(run.bot->totalKills(), 0);
    EXPECT_GE(progressAtFalls[1], progressAtFalls[0]) << "the progress carries over the revive";

    int gold = 100, tokens = 1;
    for (const float p : progressAtFalls) {
        gold += cellarReward(p).gold;
        tokens += cellarReward(p).tokens;
    }
    EXPECT_EQ(run.savedNumber("SaveData_G.dat"), gold);
    EXPECT_EQ(run.savedNumber("SaveData_De.dat"), tokens);
    EXPECT_GT(gold, 100) << "the bot fought well enough to be paid";
    EXPECT_GE(progressAtFalls[0], 30) << "with the gold sword, the giant and the big heal the first fall already pays";
}
