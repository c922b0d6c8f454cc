#include "engine/services/desktop_rewarded_video.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/services/main_thread_queue.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using Behaviour = DesktopRewardedVideo::Behaviour;
using Lines = std::vector<std::string>;

// The identifiers have the form the service checks: a lowercase letter and 13 hexadecimal digits
// for the application and the placement, 32 hexadecimal digits for the key. The start-up cases
// derive bad values from these, so changing their length or first letter changes what those cases
// prove.
const std::string kId = "a5e2c91f04b7d3";
const std::string kKey = "7c1e9a40d2f86b35e0a47c9d13f25b68";
const std::string kPlacement = "b3f08d6e19a2c4";

/// Writes down every callback as a line, and the thread each came on.
class Heard : public RewardedVideoListener {
public:
    // Returns a copy made under the lock, so a test can compare it while the callback thread may
    // still be adding lines.
    Lines lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<std::thread::id> threads() const {
        const std::lock_guard lock(mutex_);
        return threads_;
    }
    void clear() {
        const std::lock_guard lock(mutex_);
        lines_.clear();
        threads_.clear();
    }

    // The overrides funnel into note, which makes one line from the event, the placement and, for
    // failures, the code and message. For example, a failed load reads "load failed <placement>
    // 2001 no advert to fill the request". The tests compare these strings whole, so a change of
    // spacing here breaks them.
    void onAdLoaded(const std::string& p) override { note("loaded " + p); }
    void onAdLoadFailed(const std::string& p, int code, const std::string& m) override {
        note("load failed " + p + " " + std::to_string(code) + " " + m);
    }
    void onAdPlayStarted(const std::string& p) override { note("play started " + p); }
    void onAdPlayEnded(const std::string& p) override { note("play ended " + p); }
    void onAdPlayFailed(const std::string& p, int code, const std::string& m) override {
        note("play failed " + p + " " + std::to_string(code) + " " + m);
    }
    void onAdClosed(const std::string& p, bool rewarded) override {
        note("closed " + p + (rewarded ? " rewarded" : " not rewarded"));
    }
    void onAdClicked(const std::string& p) override { note("clicked " + p); }
    void onReward(const std::string& p) override { note("reward " + p); }

protected:
    // Runs on the thread that delivers the callback and records that thread beside the line, so
    // both lists keep the same length and index. It is virtual so that a listener can add work
    // after recording; an override that skips this version would leave the lists empty.
    virtual void note(const std::string& line) {
        const std::lock_guard lock(mutex_);
        lines_.push_back(line);
        threads_.push_back(std::this_thread::get_id());
    }

private:
    // Guards both lists, which the callback thread writes and the test thread reads; it is mutable
    // so the const readers can lock it.
    mutable std::mutex mutex_;
    Lines lines_;
    std::vector<std::thread::id> threads_;
};

// Fills the first three settings by position: the behaviour, a 1 s load and a 3 s advert. The
// texts keep their defaults. The waits of 1.05 s and 3.05 s in the tests are these two lengths
// plus a small margin.
DesktopRewardedVideo::Config behaving(Behaviour b) { return {b, 1.0, 3.0}; }

/// A started service (1 s loads, 3 s adverts) with a listener that writes down what it hears.
struct AdvertScene {
    // Must stay the first member: the service is constructed from this harness's engine, and
    // members are built in declaration order and destroyed in reverse.
    Harness h;
    std::shared_ptr<DesktopRewardedVideo> ads;
    std::shared_ptr<Heard> heard;

    explicit AdvertScene(Behaviour behaviour = Behaviour::Fill,
                         std::shared_ptr<Heard> listener = std::make_shared<Heard>())
        : ads(std::make_shared<DesktopRewardedVideo>(h.engine(), behaving(behaviour))), heard(std::move(listener)) {
        // The service is handed to the engine and given its listener before start, so that no
        // callback can come without someone to hear it. No start callback is passed, which keeps
        // the heard lines free of start-up news.
        h.engine().setRewardedVideo(ads);
        ads->setListener(heard);
        ads->start(kId, kKey);
    }
    // Gives null both when the object is absent and when it has no button, so tests can use it to
    // check that a button is missing. Check the result before pressing.
    Button* button(const char* name) const {
        SceneObject* o = h.find(name);
        return o ? o->get<Button>() : nullptr;
    }
    std::string countdown() const { return text(DesktopRewardedVideo::kCountdownText); }
    // Gives an empty string when the object or its text component is missing, so a comparison with
    // real words fails instead of crashing.
    std::string text(const std::string& name) const {
        SceneObject* o = h.find(name);
        return o && o->get<Text>() ? o->get<Text>()->text : "";
    }
    /// Loads, waits out the delay and puts the advert on screen; forgets what was heard.
    void loadAndShow() {
        // The 1.05 s step carries the load past its 1 s delay, and the single frame after show
        // delivers "play started". Clearing last means that later comparisons begin with what
        // happens after the advert has appeared, and also drops news of anything a test did
        // earlier.
        ads->load(kPlacement);
        h.seconds(1.05);
        ads->show(kPlacement);
        h.frames(1);
        heard->clear();
    }
};

TEST(DesktopRewardedVideo, StartUpChecksTheFormOfTheIdAndTheKey) {
    const std::string started = "started";
    const std::string idProblem = "the application id must be a lowercase letter and 13 hexadecimal digits";
    const std::string keyProblem = "the application key must be 32 hexadecimal digits";
    struct Case {
        std::string id, key;
        // A reference on purpose: the loop tells success from failure by comparing addresses with
        // the local named started. A case that should succeed has to name that variable; an equal
        // string of its own would be taken as a failure.
        const std::string& outcome;
    };
    // The bad ids cover an uppercase letter, a digit in first place, a non-hexadecimal last
    // character, and one character too few and too many. The bad keys have 31 digits, 33 digits
    // and a final "g". The last case has both values empty and expects the id message, which fixes
    // the order of the checks: id first, then key.
    const Case cases[] = {
        {kId, kKey, started},
        {"f0123456789ABC", "7C1E9A40D2F86B35E0A47C9D13F25B68", started},  // hexadecimal digits in either case
        {"A5e2c91f04b7d3", kKey, idProblem},                              // the letter is lowercase
        {"15e2c91f04b7d3", kKey, idProblem},
        {"a5e2c91f04b7dz", kKey, idProblem},
        {"a5e2c91f04b7d", kKey, idProblem},
        {"a5e2c91f04b7d30", kKey, idProblem},
        {kId, kKey.substr(1), keyProblem},
        {kId, kKey + "0", keyProblem},
        {kId, "7c1e9a40d2f86b35e0a47c9d13f25b6g", keyProblem},
        {"", "", idProblem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " / " + c.key);
        Harness h;
        DesktopRewardedVideo ads(h.engine());
        Lines outcomes;
        std::thread::id on;
        // The callback writes plain locals from another thread without a lock. Reading them below
        // depends on frames(1) returning only after the callback has run.
        ads.start(c.id, c.key, [&](bool ok, const std::string& message) {
            outcomes.push_back((ok ? "ok: " : "failed: ") + message);
            on = std::this_thread::get_id();
        });
        EXPECT_TRUE(outcomes.empty()) << "the outcome comes with the frame's callbacks, not inside start";
        h.frames(1);
        const bool ok = &c.outcome == &started;
        EXPECT_EQ(outcomes, Lines{(ok ? "ok: " : "failed: ") + c.outcome});
        EXPECT_NE(on, std::this_thread::get_id());
        EXPECT_EQ(ads.started(), ok);
    }
}

TEST(DesktopRewardedVideo, NothingLoadsOrShowsWithoutAStart) {
    Harness h;
    DesktopRewardedVideo ads(h.engine());
    auto heard = std::make_shared<Heard>();
    ads.setListener(heard);
    // The key is good but the id is not, so the start fails. Both calls that follow must answer
    // with 1001; for show that means the missing start is reported ahead of the 3001 for an advert
    // that is not ready.
    ads.start("bad", kKey);
    ads.load(kPlacement);
    ads.show(kPlacement);
    // The extra time lets a late callback show itself; the exact list then proves one failure per
    // call and nothing more.
    h.seconds(3);
    EXPECT_EQ(heard->lines(), (Lines{
                                  "load failed " + kPlacement + " 1001 the advertising service has not been started",
                                  "play failed " + kPlacement + " 1001 the advertising service has not been started",
                              }));
    EXPECT_FALSE(ads.isReady(kPlacement));
}

TEST(DesktopRewardedVideo, AWatchedAdvertEarnsItsRewardWhileTheGameIsStopped) {
    AdvertScene s;
    s.h.engine().setTimeScale(0);  // the game's clocks stand still; adverts run on real time
    s.ads->load(kPlacement);
    s.ads->load(kPlacement);  // a load under way is not doubled
    // The two steps straddle the 1 s load: at 0.9 s nothing may have happened, at 1.05 s the
    // advert is ready. The single "loaded" line also proves that the second load call was merged
    // with the first.
    s.h.seconds(0.9);
    EXPECT_FALSE(s.ads->isReady(kPlacement));
    EXPECT_TRUE(s.heard->lines().empty());
    s.h.seconds(0.15);
    EXPECT_TRUE(s.ads->isReady(kPlacement));
    EXPECT_EQ(s.heard->lines(), Lines{"loaded " + kPlacement});

    s.heard->clear();
    s.ads->show(kPlacement);
    EXPECT_FALSE(s.ads->isReady(kPlacement)) << "showing uses the advert up";
    // Both states change inside the show call, before a frame has passed, whereas the object's
    // lines and the "play started" callback are checked after one.
    EXPECT_TRUE(s.ads->showing());
    s.h.frames(1);
    SceneObject* advert = s.h.find(DesktopRewardedVideo::kAdvertObject);
    // An assertion that stops the test, because the next line reads through the pointer.
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->get<Canvas>()->sortingOrder, DesktopRewardedVideo::kSortingOrder);
    EXPECT_EQ(s.heard->lines(), Lines{"play started " + kPlacement});
    EXPECT_EQ(s.countdown(), "3 秒后获得奖励");
    EXPECT_NE(s.button(DesktopRewardedVideo::kSkipButton), nullptr);
    EXPECT_EQ(s.button(DesktopRewardedVideo::kCloseButton), nullptr) << "no close button before the end";

    // The countdown shows the time left in whole seconds, counted upwards: just after the start it
    // reads 3, and with about 1.5 s left it reads 2. After 3 s it changes to the reward text, and
    // the skip button gives way to the close button.
    s.h.seconds(1.5);
    EXPECT_EQ(s.countdown(), "2 秒后获得奖励");
    s.h.seconds(1.5);
    EXPECT_EQ(s.countdown(), "已获得奖励");
    EXPECT_EQ(s.button(DesktopRewardedVideo::kSkipButton), nullptr);
    ASSERT_NE(s.button(DesktopRewardedVideo::kCloseButton), nullptr);
    // Both presses fall before the same frame, and their callbacks must still arrive in the order
    // of the presses. The reward line precedes them, since it is earned when playing ends and not
    // when the advert is closed.
    s.button(DesktopRewardedVideo::kClickButton)->press();
    s.button(DesktopRewardedVideo::kCloseButton)->press();
    s.h.frames(1);
    EXPECT_EQ(s.heard->lines(), (Lines{"play started " + kPlacement, "play ended " + kPlacement, "reward " + kPlacement,
                                       "clicked " + kPlacement, "closed " + kPlacement + " rewarded"}));
    EXPECT_EQ(s.h.find(DesktopRewardedVideo::kAdvertObject), nullptr);
    EXPECT_FALSE(s.ads->showing());
    EXPECT_FALSE(s.ads->isReady(kPlacement));
}

TEST(DesktopRewardedVideo, TheAdvertSpeaksChineseUnlessTheGamePassesItsOwnWords) {
    AdvertScene s;
    s.loadAndShow();
    EXPECT_EQ(s.text("RewardedVideoTitle"), "广告");
    EXPECT_EQ(s.text(std::string(DesktopRewardedVideo::kSkipButton) + "Label"), "跳过");
    EXPECT_EQ(s.text(std::string(DesktopRewardedVideo::kClickButton) + "Label"), "了解更多");
    s.h.seconds(3.05);
    EXPECT_EQ(s.text(std::string(DesktopRewardedVideo::kCloseButton) + "Label"), "关闭");
    // The first advert has to be closed before the second is shown, because a show during another
    // advert fails with 3002.
    s.button(DesktopRewardedVideo::kCloseButton)->press();
    s.h.frames(1);

    // The words are read when an advert goes on screen: a new config changes the next one.
    DesktopRewardedVideo::Config config = behaving(Behaviour::Fill);
    // The order matters, as the words are given by position: title, countdown, reward earned,
    // skip, learn more, close. The braces in the countdown are replaced by the seconds left, so
    // "Noch {} s" becomes "Noch 3 s" when the 3 s advert appears.
    config.texts = {"Werbung", "Noch {} s", "Belohnt", "Weiter", "Mehr", "Fertig"};
    s.ads->setConfig(config);
    s.loadAndShow();
    EXPECT_EQ(s.text("RewardedVideoTitle"), "Werbung");
    EXPECT_EQ(s.countdown(), "Noch 3 s");
    EXPECT_EQ(s.text(std::string(DesktopRewardedVideo::kSkipButton) + "Label"), "Weiter");
    EXPECT_EQ(s.text(std::string(DesktopRewardedVideo::kClickButton) + "Label"), "Mehr");
    s.h.seconds(3.05);
    EXPECT_EQ(s.countdown(), "Belohnt");
    EXPECT_EQ(s.text(std::string(DesktopRewardedVideo::kCloseButton) + "Label"), "Fertig");
}

TEST(DesktopRewardedVideo, SkippingCoversTheGameAndForfeitsTheReward) {
    AdvertScene s;
    // A game button under the advert: the advert's panel takes the taps.
    SceneObject& canvas = s.h.engine().create("GameCanvas");
    canvas.add<Canvas>().sortingOrder = 100;
    SceneObject& under = s.h.engine().create("Under", &canvas);
    under.add<Image>();
    // Covers the whole 1920 by 1080 screen, so a tap anywhere that gets past the advert would be
    // counted.
    RectTransform::of(under).size = {1920, 1080};
    int pressedUnder = 0;
    under.add<Button>().onClick.addListener([&] { ++pressedUnder; });

    s.loadAndShow();
    s.h.tap({960, 700});  // on the panel
    EXPECT_EQ(pressedUnder, 0);
    // The skip button sits at the top right: canvas point (790, 450).
    s.h.tap({960 + 790, 540 + 450});
    EXPECT_EQ(s.heard->lines(), Lines{"closed " + kPlacement + " not rewarded"});
    EXPECT_EQ(s.h.find(DesktopRewardedVideo::kAdvertObject), nullptr);
    // Longer than the 3 s advert, so a play that had gone on unseen would have ended and reported
    // its reward by now.
    s.h.seconds(4);
    EXPECT_EQ(s.heard->lines().size(), 1u) << "nothing more once skipped";
    // The same point as the first tap now reaches the game's button, which shows that the panel
    // was what held it back. A count of exactly 1 also means that the tap on skip did not go
    // through.
    s.h.tap({960, 700});
    EXPECT_EQ(pressedUnder, 1);
}

TEST(DesktopRewardedVideo, EachBehaviourFailsWhereItShould) {
    const std::string p = kPlacement;
    const std::string notReady = "play failed " + p + " 3001 no advert is ready for this placement";
    struct Case {
        Behaviour behaviour;
        double loadSeconds;  // stepped after the load, before the show
        Lines afterLoad;
        Lines afterShow;
    };
    // The table pairs a behaviour and a wait with what is heard after load and after show. Fill at
    // 0.9 s is still loading, so it has no line yet and show fails with 3001. NoFill reports after
    // the delay, while LoadFailure reports within a single frame of 1/60 s. PlayFailure loads
    // normally and fails only at show.
    const Case cases[] = {
        {Behaviour::Fill, 1.05, {"loaded " + p}, {"play started " + p}},
        {Behaviour::Fill, 0.9, {}, {notReady}},
        {Behaviour::NoFill, 1.05, {"load failed " + p + " 2001 no advert to fill the request"}, {notReady}},
        {Behaviour::LoadFailure, 1.0 / 60, {"load failed " + p + " 2002 the advert could not be loaded"}, {notReady}},
        {Behaviour::PlayFailure, 1.05, {"loaded " + p}, {"play failed " + p + " 3003 the advert could not be played"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DesktopRewardedVideo::behaviourName(c.behaviour) + " after " + std::to_string(c.loadSeconds));
        AdvertScene s(c.behaviour);
        s.ads->load(p);
        s.h.seconds(c.loadSeconds);
        EXPECT_EQ(s.heard->lines(), c.afterLoad);
        s.heard->clear();
        s.ads->show(p);
        s.h.frames(1);
        EXPECT_EQ(s.heard->lines(), c.afterShow);
        // The advert object may exist only in the case that started playing. Reading the first
        // entry requires that every case lists at least one line after show.
        EXPECT_EQ(s.h.find(DesktopRewardedVideo::kAdvertObject) != nullptr, c.afterShow[0] == "play started " + p);
    }
}

TEST(DesktopRewardedVideo, ABadPlacementOrASecondShowFails) {
    AdvertScene s;
    // The uppercase first letter makes the placement malformed. Its outcome arrives while
    // loadAndShow is stepping and is cleared there, so it does not count among the two lines
    // checked below.
    s.ads->load("B3f08d6e19a2c4");
    s.loadAndShow();
    // A new load is accepted while an advert plays. The 1.05 s wait finishes the load but is
    // shorter than the 3 s advert, so the first one is still on screen at the second show.
    s.ads->load(kPlacement);
    s.h.seconds(1.05);
    s.ads->show(kPlacement);  // ready, but an advert is already on the screen
    s.h.frames(1);
    const Lines lines = s.heard->lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "loaded " + kPlacement);
    EXPECT_EQ(lines[1], "play failed " + kPlacement + " 3002 another advert is on the screen");
    s.ads->load("nonsense");
    s.h.frames(1);
    EXPECT_EQ(s.heard->lines().back(), "load failed nonsense 1002 unknown placement");
}

TEST(DesktopRewardedVideo, CallbacksComeOnAnotherThreadAndWhatTheyPostRunsNextFrame) {
    AdvertScene s;
    const std::thread::id main = std::this_thread::get_id();
    int ranOnMain = 0;
    // The outer function runs on the callback thread and only queues work; the inner one adds 1
    // only if it runs on the test's own thread. A final count of 1 therefore proves both that it
    // ran and where.
    auto post = [&] { s.h.engine().mainThread().post([&] { ranOnMain += std::this_thread::get_id() == main; }); };
    // A listener that posts its handling to the main thread, as a game's must.
    class Posting : public Heard {
    public:
        std::function<void()> onNote;

    protected:
        void note(const std::string& line) override {
            // The line is recorded and the lock released before onNote is called, so the posted
            // work never runs under the listener's lock.
            Heard::note(line);
            if (onNote) onNote();
        }
    };
    auto posting = std::make_shared<Posting>();
    // Set before the listener is handed over, because the callback thread reads it without a lock.
    posting->onNote = post;
    s.ads->setListener(posting);

    s.ads->load(kPlacement);
    // The callback has been heard by the end of the frame in which the load ends.
    for (int frame = 0; frame < 120 && posting->lines().empty(); ++frame) s.h.frames(1);
    EXPECT_EQ(posting->lines(), Lines{"loaded " + kPlacement});
    EXPECT_NE(posting->threads().at(0), main);
    // The posted work is still waiting at the end of the frame in which it was posted, so a frame
    // drains its queue before it delivers these callbacks. Game code reacting to an advert thus
    // runs one frame later.
    EXPECT_EQ(s.h.engine().mainThread().pending(), 1u);
    EXPECT_EQ(ranOnMain, 0);
    s.h.frames(1);
    EXPECT_EQ(ranOnMain, 1);
}

TEST(DesktopRewardedVideo, AListenerMayCallBackIntoTheServiceAndMayThrow) {
    // Reloading on every failure, as the panels do: one attempt a frame, never a loop inside one.
    class Reloading : public Heard {
    public:
        // A plain pointer filled in after the scene is built, since the scene needs the listener
        // before its service exists. It must be set before the first frame delivers a failure.
        DesktopRewardedVideo* ads = nullptr;
        void onAdLoadFailed(const std::string& p, int code, const std::string& m) override {
            // Recording and reloading come before the throw; after it neither would happen and the
            // chain of attempts would stop at one.
            Heard::onAdLoadFailed(p, code, m);
            ads->load(p);
            throw std::runtime_error("listener trouble");
        }
    };
    auto reloading = std::make_shared<Reloading>();
    AdvertScene s(Behaviour::LoadFailure, reloading);
    reloading->ads = s.ads.get();
    s.ads->load(kPlacement);
    s.ads->start(kId, kKey, [](bool, const std::string&) {});  // a second piece of work in the same batch
    s.h.frames(5);
    // One failure is heard per frame: the reload made inside a callback is answered in the next
    // frame. Five frames give five lines and five logged exceptions, so a throwing listener stops
    // neither the service nor later callbacks.
    EXPECT_EQ(reloading->lines().size(), 5u);
    EXPECT_EQ(s.h.engine().log().count("Exception in a rewarded video callback: listener trouble"), 5u);
}

TEST(DesktopRewardedVideo, AnAdvertOutlivesASceneLoad) {
    AdvertScene s;
    s.h.engine().registerScene(0, "Hub", [](Engine& e) { e.create("hub"); });
    s.h.engine().registerScene(1, "Run", [](Engine& e) { e.create("run"); });
    s.h.load(0);
    s.loadAndShow();
    // The scene changes while the advert is playing. The 3.05 s that follow must both finish the
    // scene load and let the advert reach its end, with the close button still there to press.
    s.h.engine().loadScene(1);
    s.h.seconds(3.05);
    EXPECT_EQ(s.h.engine().sceneName(), "Run");
    ASSERT_NE(s.button(DesktopRewardedVideo::kCloseButton), nullptr);
    s.button(DesktopRewardedVideo::kCloseButton)->press();
    s.h.frames(1);
    EXPECT_EQ(s.heard->lines().back(), "closed " + kPlacement + " rewarded");
}

TEST(DesktopRewardedVideo, AnAdvertTakenOffTheScreenClosesUnwatched) {
    AdvertScene s;
    s.loadAndShow();
    s.h.engine().destroy(*s.h.find(DesktopRewardedVideo::kAdvertObject));
    // Destroyed objects go at the end of a frame, so the second frame gives the service room to
    // notice the loss and report it. The exact list proves that the advert is closed once and
    // without a reward.
    s.h.frames(2);
    EXPECT_EQ(s.heard->lines(), Lines{"closed " + kPlacement + " not rewarded"});
    EXPECT_FALSE(s.ads->showing());
}

TEST(DesktopRewardedVideo, ARemovedServiceTakesItsObjectAlong) {
    AdvertScene s;
    s.loadAndShow();
    // Both the engine's reference and the scene's own are dropped, so the service itself goes. Its
    // objects must have left the scene after one frame, and the listener, cleared by loadAndShow,
    // must have heard nothing about the advert that was cut off.
    s.h.engine().setRewardedVideo(nullptr);
    s.ads.reset();
    s.h.frames(1);
    EXPECT_EQ(s.h.find(DesktopRewardedVideo::kServiceObject), nullptr);
    EXPECT_EQ(s.h.find(DesktopRewardedVideo::kAdvertObject), nullptr);
    EXPECT_TRUE(s.heard->lines().empty());
}

}  // namespace
}  // namespace engine
