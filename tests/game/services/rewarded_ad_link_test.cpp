/*
 * Follows a rewarded advert from a panel through its link to a desktop advertising service and
 * back. A panel loads through its link, shows the advert once it is ready, and notes the callbacks
 * in the order they arrive. It begins to listen with its own show, gives way to the next panel
 * that shows, and hears nothing once destroyed. The last test starts the service itself and checks
 * that the outcome reaches a living owner on the main thread.
 */
#include "game/services/rewarded_ad_link.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/headless/harness.h"
#include "engine/services/desktop_rewarded_video.h"
#include "engine/services/settings.h"
#include "engine/ui/button.h"
#include "game/services/ad_settings.h"

namespace ladderfall {
namespace {

using Lines = std::vector<std::string>;
const std::string kPlacement(kDefaultMainPlacement);

/// A panel that shows its own adverts and writes down what it hears, and whether each
/// callback came on the main thread.
class AdPanel : public engine::Component, public RewardedAdPanel {
public:
    Lines heard;
    bool allOnMain = true;
    // Passed twice because the panel is both the component that owns the link and the listener for
    // its callbacks.
    RewardedAdLink link{*this, *this, kPlacement};

    void onAdLoaded(const std::string& p) override { note("loaded " + p); }
    void onAdLoadFailed(const std::string& p, int code, const std::string& m) override {
        note("load failed " + std::to_string(code) + " " + m + " " + p);
    }
    void onAdPlayStarted(const std::string& p) override { note("play started " + p); }
    void onAdPlayFailed(const std::string& p, int code, const std::string& m) override {
        note("play failed " + std::to_string(code) + " " + m + " " + p);
    }
    void onAdClosed(const std::string& p, bool rewarded) override {
        note("closed " + p + (rewarded ? " rewarded" : " not rewarded"));
    }
    void onReward(const std::string& p) override {
        note("reward " + p);
        link.load();  // the next advert, as the panels do
    }

private:
    void note(const std::string& line) {
        heard.push_back(line);
        // Once false it stays false, so a single callback on another thread is still seen at the
        // end of a test.
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
    }
    // Taken while the panel is constructed, which the tests do on the main thread.
    const std::thread::id mainThread = std::this_thread::get_id();
};

struct LinkScene {
    engine::Harness h;
    // The tests step 1.05 s after a load and 3.1 s after a show, just past the 1 and 3 given here.
    std::shared_ptr<engine::DesktopRewardedVideo> ads = std::make_shared<engine::DesktopRewardedVideo>(
        h.engine(), engine::DesktopRewardedVideo::Config{engine::DesktopRewardedVideo::Behaviour::Fill, 1, 3});
    AdPanel& panel = h.engine().create("Panel").add<AdPanel>();

    LinkScene() {
        h.engine().setRewardedVideo(ads);
        ads->start(std::string(kDefaultAdAppId), std::string(kDefaultAdAppKey));
    }
    // Call this while an advert is on screen: the result of find is used without a check, so the
    // button must exist.
    void press(const char* button) { h.find(button)->get<engine::Button>()->press(); }
};

TEST(RewardedAdLink, APanelHearsItsAdvertOnTheMainThread) {
    LinkScene s;
    s.panel.link.load();
    s.h.seconds(1.05);
    EXPECT_TRUE(s.panel.link.isReady());
    EXPECT_TRUE(s.panel.heard.empty()) << "a panel listens only from its show on";
    s.panel.link.show();
    s.h.seconds(3.1);
    s.press(engine::DesktopRewardedVideo::kCloseButton);
    s.h.frames(2);
    // The load's own success is missing because it ended before the show. The reward comes before
    // the close, which repeats that it was earned.
    EXPECT_EQ(s.panel.heard,
              (Lines{"play started " + kPlacement, "reward " + kPlacement, "closed " + kPlacement + " rewarded"}));
    EXPECT_TRUE(s.panel.allOnMain);
    s.h.seconds(1.05);
    EXPECT_TRUE(s.panel.link.isReady()) << "the reward asked for the next advert";
    // The panel is the listener by now, so it hears this second load, the one its reward callback
    // asked for.
    EXPECT_EQ(s.panel.heard.back(), "loaded " + kPlacement);
}

TEST(RewardedAdLink, TheLastPanelToShowHearsEverythingAfter) {
    LinkScene s;
    AdPanel& other = s.h.engine().create("Other").add<AdPanel>();
    s.panel.link.load();
    s.h.seconds(1.05);
    s.panel.link.show();
    s.h.frames(2);
    // Skipped two frames in, long before the 3 s are over, so there is no reward and no automatic
    // load of a next advert.
    s.press(engine::DesktopRewardedVideo::kSkipButton);
    s.h.frames(2);
    other.link.load();
    s.h.seconds(1.05);
    other.link.show();  // the same placement, shown by the other panel
    s.h.frames(2);
    // The first panel is still the listener when the other one's load ends.
    EXPECT_EQ(s.panel.heard,
              (Lines{"play started " + kPlacement, "closed " + kPlacement + " not rewarded", "loaded " + kPlacement}));
    // Loading did not make this panel the listener; its show did, so the first thing it hears is
    // the start of play.
    EXPECT_EQ(other.heard, Lines{"play started " + kPlacement});
}

TEST(RewardedAdLink, CallbacksForADestroyedPanelAreDropped) {
    LinkScene s;
    s.panel.link.load();
    s.h.seconds(1.05);
    s.panel.link.show();
    s.h.frames(1);
    // The panel goes while the advert is playing. The advert itself stays up, so its close button
    // can still be pressed and its callbacks arrive with no panel to take them.
    s.h.engine().destroy(s.panel.object());
    s.h.seconds(3.1);
    s.press(engine::DesktopRewardedVideo::kCloseButton);
    s.h.frames(2);
    EXPECT_FALSE(s.h.logged("Exception"));
    EXPECT_EQ(s.h.engine().findObjectOfType<AdPanel>(), nullptr);
}

TEST(RewardedAdLink, WithoutAServiceThePanelWarnsOnceAndHearsAPlayFailure) {
    engine::Harness h;
    AdPanel& panel = h.engine().create("Panel").add<AdPanel>();
    panel.link.load();
    panel.link.load();
    EXPECT_FALSE(panel.link.isReady());
    panel.link.show();
    // The failure is not delivered inside show but at the next frame, so a panel is not called
    // back in the middle of its own call.
    EXPECT_TRUE(panel.heard.empty());
    h.frames(1);
    EXPECT_EQ(panel.heard, Lines{"play failed -1 no advertising service is installed " + kPlacement});
    // Compares the whole log: two loads, a readiness check and a show together leave a single
    // warning.
    EXPECT_EQ(h.engine().log().lines(), Lines{"Rewarded ad (" + kPlacement + "): no advertising service is installed"});
}

TEST(RewardedAdLink, StartingTheServiceReportsOnTheMainThread) {
    struct Case {
        const char* name;
        bool service;
        // The key as stored in the settings; 0123 has 4 digits where the service wants 32, so the
        // start is refused.
        std::string key;
        Lines outcome;
    };
    const Case cases[] = {
        {"the settings' id and key", true, std::string(kDefaultAdAppKey), {"ok started"}},
        {"a key of the wrong form", true, "0123", {"failed the application key must be 32 hexadecimal digits"}},
        {"no service", false, std::string(kDefaultAdAppKey), {"failed no advertising service is installed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Harness h;
        engine::Settings settings;  // unchecked here, to reach the service's own check
        settings.define({kAdAppKeySetting, std::string(kDefaultAdAppKey), "", true, {}});
        settings.set(kAdAppKeySetting, c.key);
        h.engine().setSettings(&settings);
        auto ads = std::make_shared<engine::DesktopRewardedVideo>(h.engine());
        if (c.service) h.engine().setRewardedVideo(ads);
        engine::Component& owner = h.engine().create("Owner").add<AdPanel>();
        // A second owner, destroyed before any frame has run and so before its outcome can be
        // delivered.
        engine::Component& gone = h.engine().create("Gone").add<AdPanel>();
        Lines outcome;
        bool onMain = true;
        const auto main = std::this_thread::get_id();
        startRewardedVideo(owner, [&](bool ok, const std::string& message) {
            outcome.push_back((ok ? "ok " : "failed ") + message);
            onMain = onMain && std::this_thread::get_id() == main;
        });
        // An outcome that comes after its owner is gone is dropped.
        if (c.service)
            startRewardedVideo(gone,
                               [&](bool, const std::string&) { outcome.push_back("heard by a destroyed owner"); });
        h.engine().destroy(gone.object());
        h.frames(3);
        // An exact match, so it also shows that the outcome came once and that the destroyed owner
        // heard nothing.
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_TRUE(onMain);
        // In the case without a service this object exists but was not installed, so it must
        // remain unstarted.
        EXPECT_EQ(ads->started(), c.outcome[0] == "ok started");
        // The settings are declared after h and so destroyed before it; the engine has to let go
        // of them first.
        h.engine().setSettings(nullptr);
    }
}

}  // namespace
}  // namespace ladderfall
