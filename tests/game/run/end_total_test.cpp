/*
 * Plays the end of an arena run: the payout, the best time, the advert that pays the gold again,
 * and the way back to the hub. Arena builds the scene and runs one frame; fall then sets the
 * survival time and the kill count and calls Start_end, which stops the clocks and fills the
 * panel. The buttons are pressed directly. Adverts come from a scripted video service whose
 * reports a test gives by hand, running a frame before it looks at the gold, the panel and further
 * loads.
 */
#include "game/run/end_total.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/headless/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/run/game_manger.h"
#include "game/run/model_craet_map.h"
#include "game/run/scane_mess.h"
#include "game/run/time_manger.h"
#include "game/run/timer.h"
#include "game/run/total.h"
#include "game/services/ad_settings.h"
#include "tests/game/run/scripted_rewarded_video.h"

namespace ladderfall {
namespace {

using ad_test::ScriptedRewardedVideo;

// The arena's end: the stores, the clocks, the tally, the run state and the summary panel
// with its texts and buttons, beside the arena's spawner (no slots: it never reaches a spawn).
struct Arena {
    engine::Harness h;
    engine::Engine& e = h.engine();
    std::shared_ptr<ScriptedRewardedVideo> video = std::make_shared<ScriptedRewardedVideo>();
    Save* save = nullptr;
    Scane_Mess* mess = nullptr;
    Total* total = nullptr;
    Game_Manger* run = nullptr;
    End_Total* panel = nullptr;
    engine::Text *timeShown = nullptr, *kills = nullptr, *score = nullptr, *gold = nullptr, *clock = nullptr;
    engine::SceneObject* bar = nullptr;
    Model_Craet_Map* spawner = nullptr;

    /// `bestTime` is stored before the record loads it; `withAdverts` installs the service.
    explicit Arena(float bestTime = 0, bool withAdverts = true) {
        // Static, so the time of an earlier test would still be there.
        Timer::timeSpend = 0;
        if (withAdverts) e.setRewardedVideo(video);
        // The exit button goes to scene 0, which has to be registered though it needs no contents.
        e.registerScene(0, "Hub", [](engine::Engine&) {});
        e.build([&] {
            save = &e.create("Save").add<Save>();
            mess = &e.create("Scane_Mess").add<Scane_Mess>();
            e.create("Time_manger").add<Time_manger>();
            total = &e.create("Total").add<Total>();
            run = &e.create("Game_Manger").add<Game_Manger>();
            run->Is_Model1 = true;
            clock = &e.create("Timer").add<engine::Text>();
            engine::SceneObject& p = e.create("End_Total");
            // Starts closed at scale 0, so that the summary can be seen to grow it to 1.
            p.transform().setLocalScale({0, 0, 1});
            panel = &p.add<End_Total>();
            panel->total_time = timeShown = &e.create("total_time", &p).add<engine::Text>();
            panel->total_enemny_num = kills = &e.create("total_enemny_num", &p).add<engine::Text>();
            panel->Score = score = &e.create("Score", &p).add<engine::Text>();
            panel->Get_Gold = gold = &e.create("Get_Gold", &p).add<engine::Text>();
            panel->Ad_Do = &e.create("Ad_Do", &p).add<engine::Button>();
            panel->Exit_button = &e.create("Exit_button", &p).add<engine::Button>();
            bar = &e.create("henggang", &p);
            bar->setActive(false);
            panel->henggang = bar;
            panel->time = clock;
            spawner = &e.create("Model_Craet_Map").add<Model_Craet_Map>();
            spawner->end_Time = 1e9f;
        });
        if (bestTime > 0) save->Save_Model_time(bestTime);
        h.frames(1);
    }

    /// The hero falls after `seconds` with `enemies` killed.
    void fall(float seconds, int enemies) {
        Timer::timeSpend = seconds;
        total->Emeny_num = enemies;
        // The clock's text is fixed, whatever seconds is: the panel shows it as it stands, and
        // 1:35.7 fits the 95.7 s used below.
        clock->text = "00:01:35.700";
        panel->Start_end();
    }
    std::string summary() const { return summaryPlacementId(e.settings()); }
};

TEST(End_Total, PaysForTimeAndKillsAndStopsTheArena) {
    Arena a;
    a.fall(95.7f, 12);
    EXPECT_FALSE(a.spawner->Can_time);
    EXPECT_FLOAT_EQ(a.e.worldClock().timeScale, 0);
    EXPECT_FLOAT_EQ(a.e.heroClock().timeScale, 0);
    EXPECT_EQ(a.panel->time_num, 95);
    EXPECT_EQ(a.panel->enemy_num, 12);
    // Whole seconds count and the halving rounds down: 95.7 s gives 95, 95 / 2 is 47, and 12 kills
    // make it 59.
    EXPECT_EQ(a.panel->Gold_num, 12 + 95 / 2);
    EXPECT_FLOAT_EQ(a.panel->Score_num, 214);
    EXPECT_EQ(a.gold->text, "59");
    EXPECT_EQ(a.score->text, "214");
    EXPECT_EQ(a.kills->text, "12");
    EXPECT_EQ(a.timeShown->text, "00:01:35.700");
    EXPECT_TRUE(a.h.logged("95"));
    EXPECT_EQ(a.run->Get_Gold_Num(), 59);
    EXPECT_EQ(a.save->load_Data_Gold(), "59");
    EXPECT_FALSE(a.bar->activeSelf());
    // The panel opens although the world and hero clocks stand still, so its growth must not
    // depend on either.
    a.h.seconds(0.7);
    EXPECT_FLOAT_EQ(a.panel->transform().localScale().x, 1);

    // The hero can only fall once: a second end pays nothing more.
    a.panel->Start_end();
    EXPECT_EQ(a.run->Get_Gold_Num(), 59);
}

TEST(End_Total, TheBestTimeIsReplacedOnlyWhenBeaten) {
    struct Case {
        float best;
        float stored;  // after 95.7 s
    };
    // The record keeps whole seconds: 94 is beaten and becomes 95, not 95.7. The 120 is higher and
    // stays.
    for (const Case c : {Case{94, 95}, Case{95, 95}, Case{120, 120}}) {
        Arena a(c.best);
        ASSERT_FLOAT_EQ(a.mess->Model_Max_Time, c.best);
        a.fall(95.7f, 12);
        SCOPED_TRACE(c.best);
        EXPECT_FLOAT_EQ(a.mess->Model_Max_Time, c.stored);
        EXPECT_FLOAT_EQ(a.save->load_Model_Max_time(), c.stored);
    }
}

TEST(End_Total, TheAdvertPaysTheGoldOnceMore) {
    Arena a;
    // Start-up on the first frame (the cross-scene record starts the service too, once per
    // launch); its answer, good or bad, asks for the summary's advert.
    const auto summaryLoads = [&] { return std::count(a.video->loads.begin(), a.video->loads.end(), a.summary()); };
    ASSERT_FALSE(a.video->starts.empty());
    for (const auto& start : a.video->starts) {
        EXPECT_EQ(start.appId, adAppId(a.e.settings()));
        EXPECT_EQ(start.appKey, adAppKey(a.e.settings()));
    }
    // A failed start must still lead to one request for the summary's advert.
    a.video->answerStart(false);
    a.h.frames(1);
    ASSERT_EQ(summaryLoads(), 1);

    a.fall(95.7f, 12);
    a.panel->Ad_Do->press();
    ASSERT_EQ(a.video->shows.size(), 1u);
    EXPECT_EQ(a.video->shows[0], a.summary());
    // Plays the advert to its end: the reward adds the 59 gold a second time, making 118, clears
    // Can_AD and shows the bar.
    a.video->watch(a.summary());
    a.h.frames(1);
    EXPECT_FALSE(a.panel->Can_AD);
    EXPECT_EQ(a.run->Get_Gold_Num(), 118);
    EXPECT_EQ(a.gold->text, "118");
    EXPECT_TRUE(a.bar->activeSelf());
    // Every report asked for a fresh advert: started, ended, reward and closed.
    EXPECT_EQ(summaryLoads(), 1 + 4);

    // Spent: the button shows nothing more, and a stray reward pays nothing.
    a.panel->Ad_Do->press();
    EXPECT_EQ(a.video->shows.size(), 1u);
    // Goes to the listener directly, past the button, so the spent offer itself has to hold the
    // payment back.
    a.video->listener->onReward(a.summary());
    a.h.frames(1);
    EXPECT_EQ(a.run->Get_Gold_Num(), 118);
}

TEST(End_Total, ReportsOfAnotherPlacementAreNotTheSummarys) {
    Arena a;
    a.fall(95.7f, 12);
    a.panel->Ad_Do->press();
    // The same full viewing, but reported for the main placement. Nothing may change and no load
    // may follow: the start was never answered here, so the list of loads has to stay empty.
    a.video->watch(mainPlacementId(a.e.settings()));
    a.h.frames(1);
    EXPECT_TRUE(a.panel->Can_AD);
    EXPECT_EQ(a.run->Get_Gold_Num(), 59);
    EXPECT_TRUE(a.video->loads.empty());
}

TEST(End_Total, AnAdvertSkippedPaysNothing) {
    Arena a;
    a.fall(95.7f, 12);
    a.panel->Ad_Do->press();
    // Without a reward the offer stays open: Can_AD is still set, the gold stays at 59 and the bar
    // stays hidden.
    a.video->skip(a.summary());
    a.h.frames(1);
    EXPECT_TRUE(a.panel->Can_AD);
    EXPECT_EQ(a.run->Get_Gold_Num(), 59);
    EXPECT_FALSE(a.bar->activeSelf());
}

TEST(End_Total, WithoutAdvertsTheSummaryStillPays) {
    Arena a(0, false);
    a.fall(10, 3);
    // No video service is installed, so the press must change nothing: 3 kills and half of 10 s
    // stay at 8 gold.
    a.panel->Ad_Do->press();
    EXPECT_EQ(a.run->Get_Gold_Num(), 3 + 5);
}

TEST(End_Total, ExitSetsTheClockBackAndReturnsToTheHubRunning) {
    Arena a;
    a.fall(95.7f, 12);
    a.panel->Exit_button->press();
    a.h.frames(1);
    // The time is static and outlives the scene, so the exit has to clear it. The end of the run
    // had stopped both clocks, and they must run again for the hub.
    EXPECT_FLOAT_EQ(Timer::timeSpend, 0);
    EXPECT_EQ(a.e.sceneIndex(), 0);
    EXPECT_FLOAT_EQ(a.e.worldClock().timeScale, 1);
    EXPECT_FLOAT_EQ(a.e.heroClock().timeScale, 1);
}

}  // namespace
}  // namespace ladderfall
