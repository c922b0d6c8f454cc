// The autoplay bot with gold to spend: it tours the hub's shops as a player would, through
// the panels' own buttons, and what it bought is in the save files before its first climb;
// with the cellar's door or the time trial's key it goes there from the hub instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/headless/temporary_directory.h"
#include "engine/render/art_set.h"
#include "engine/services/atomic_file.h"
#include "engine/services/desktop_rewarded_video.h"
#include "game/cards/card_catalogue.h"
#include "game/hub/view_manger.h"
#include "game/meta/gold_ledger.h"
#include "game/persistence/save_codec.h"
#include "game/persistence/save_settings.h"
#include "game/run/autoplay_bot.h"
#include "game/run/game_manger.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;

namespace {

namespace fs = std::filesystem;

/// The whole numbers a save file's text holds, in order ("[0,1]" holds 0 and 1).
std::vector<long long> numbers(const std::string& text) {
    std::vector<long long> out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        long long v = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
        out.push_back(v);
    }
    return out;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

/// A hub on a data directory set up beforehand, with the bot in it.
class BotSpending : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::ArtSet::publish(
            std::make_shared<engine::ArtSet>(engine::ArtSet::load(fs::path(LADDERFALL_ASSET_DIR) / "sprites")));
    }

    engine::TemporaryDirectory data;
    std::unique_ptr<engine::Harness> h;
    AutoplayBot* bot = nullptr;

    void put(const char* name, const std::string& text) const {
        engine::writeFileAtomically(data.path() / name, encodeSaveFile(text, std::string(kDefaultSaveKey)));
    }
    /// What a save file holds, "" while there is none.
    std::string saved(const char* name) const {
        const auto bytes = engine::readWholeFile(data.path() / name);
        return bytes ? decodeSaveFile(*bytes, std::string(kDefaultSaveKey)) : std::string{};
    }

    void openHub(std::uint64_t seed) {
        engine::EngineConfig config;
        config.seed = seed;
        config.dataDirectory = data.path();
        h = std::make_unique<engine::Harness>(config);
        h->engine().setRewardedVideo(std::make_shared<engine::DesktopRewardedVideo>(h->engine()));
        registerScenes(h->engine());
        GoldLedger::reset();
        h->load(kHubScene);
        bot = &h->engine().create("Autoplay").add<AutoplayBot>();
    }

    static bool inHub() { return View_manger::Instace && View_manger::Instace->isMainCtiy; }

    /// Plays until the hub is left for another scene, or the patience runs out.
    void playUntilTheHubIsLeft(double patience) {
        bool wasInHub = false;
        for (double t = 0; t < patience; t += 0.5) {
            h->seconds(0.5);
            wasInHub = wasInHub || inHub();
            if (wasInHub && h->engine().sceneIndex() != kHubScene && !inHub()) return;
        }
    }
};

}  // namespace

TEST_F(BotSpending, WithGoldItBuysAtEveryShopChoosesItsStartCardsAndThePurseAddsUp) {
    put("SaveData_G.dat", "20000");
    openHub(4);
    playUntilTheHubIsLeft(600);
    ASSERT_EQ(h->engine().sceneIndex(), kMainRunScene) << "no climb started within ten minutes";
    EXPECT_EQ(bot->runs, 1);

    // The archer joined the knight among the owned characters; the hero climbs as the knight.
    const std::vector<long long> characters = numbers(saved("SaveData_PL.dat"));
    EXPECT_NE(std::find(characters.begin(), characters.end(), 1), characters.end()) << saved("SaveData_PL.dat");
    // The priest raised the three hearts a hero starts with.
    ASSERT_FALSE(numbers(saved("SaveData_H.dat")).empty());
    EXPECT_GT(numbers(saved("SaveData_H.dat")).front(), 3);

    // The packs brought kinds beyond the one a fresh collection holds; a collection of ten
    // kinds or more allows a seal, and one is used.
    const std::string collection = saved("SaveData.dat");
    const std::size_t kinds = occurrences(collection, "card_type");
    EXPECT_GT(kinds, 1u) << collection;
    if (kinds >= 10) {
        EXPECT_GE(occurrences(collection, "\"locking\":true"), 1u) << collection;
    }

    // Three start cards, at most two of them epic.
    const std::vector<long long> start = numbers(saved("SaveData_X.dat"));
    ASSERT_EQ(start.size(), 6u) << saved("SaveData_X.dat");  // card1..card3 and their kinds
    int epic = 0;
    for (std::size_t i = 1; i < start.size(); i += 2) {
        EXPECT_NE(start[i], 0) << "an empty start-card slot: " << saved("SaveData_X.dat");
        epic += Card_Catalogue::Get_Card_Quality(static_cast<Card_Ctrl>(start[i])) == Card_Catalogue::kEpic;
    }
    EXPECT_LE(epic, 2);

    // The kitten was fed (the day's advert brings the food) or holds food still.
    const std::vector<long long> hearts = numbers(saved("SaveData_Mao.dat"));
    const std::vector<long long> food = numbers(saved("SaveData_Food.dat"));
    EXPECT_TRUE((!hearts.empty() && hearts.front() > 0) || (!food.empty() && food.front() > 0))
        << "hearts " << saved("SaveData_Mao.dat") << ", food " << saved("SaveData_Food.dat");

    // The day's advert pull of the lucky machine and the knight's daily advert are used
    // (each stores the day it was used), and the machine was pulled for gold too.
    for (const char* day : {"SaveData_Luck.dat", "SaveData_D.dat"}) {
        EXPECT_NE(saved(day), "") << day;
        EXPECT_NE(saved(day), "0") << day;
    }
    EXPECT_GE(bot->shopping().pulls, 2);
    EXPECT_GE(bot->shopping().packsBought, 1);

    // Every coin is accounted for: what it held, less what it paid, plus what came back.
    EXPECT_GT(GoldLedger::spent(), 0);
    ASSERT_FALSE(numbers(saved("SaveData_G.dat")).empty());
    EXPECT_EQ(numbers(saved("SaveData_G.dat")).front(), 20000 - GoldLedger::spent() + GoldLedger::earned());
    for (const auto& line : h->log()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
}

TEST_F(BotSpending, FromTheHubItGoesWhereTheKeysItHoldsOpen) {
    // With no gold the tour and the kitten are all there is before it leaves the hub.
    struct Case {
        const char* what;
        bool basementKey, trialKey;
        int scene;
    };
    const Case cases[] = {{"no key: the climb", false, false, kMainRunScene},
                          {"the basement door open: the cellar first", true, true, kCellarScene},
                          {"the trial's key only: the time trial", false, true, kTimeTrialScene}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(data.path())) fs::remove_all(entry.path());
        if (c.basementKey) put("SaveData_KD.dat", "1");
        if (c.trialKey) put("SaveData_K.dat", "1");
        openHub(5);
        playUntilTheHubIsLeft(400);
        EXPECT_EQ(h->engine().sceneIndex(), c.scene);
        h.reset();
    }
}
