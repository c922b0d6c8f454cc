/*
 * Presses a panel's button through RewardedAdRequest and checks how each request ends: reward or
 * none, warning or none, button usable again, active cleared. ScriptedVideo takes the place of the
 * advertising service and keeps the listener it is handed; a test calls that listener, then steps
 * a frame, because callbacks wait in the main thread's queue until then. RewardedAdRequest::active
 * is static and outlives each engine, so a request left running has to be reset before the next
 * test. The last test runs the same request against the engine's desktop service, with its own
 * buttons and delays.
 */
#include "game/services/rewarded_ad_request.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/services/debug_log.h"
#include "engine/services/desktop_rewarded_video.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/rewarded_video.h"
#include "engine/services/settings.h"
#include "engine/ui/button.h"
#include "game/services/ad_settings.h"

namespace ladderfall {
namespace {

using engine::RewardedVideoListener;
using Lines = std::vector<std::string>;

const std::string kPlacement(kDefaultMainPlacement);
// Built from kPlacement, so it must stay below it: within a file such constants are initialised in
// order of definition.
const std::string kWarning = "Rewarded ad (" + kPlacement + "): ";

/// An advertising service the test drives by hand: it writes down each call and the test
/// plays the callbacks through the listener it was given.
class ScriptedVideo : public engine::RewardedVideo {
public:
    // In call order. isReady leaves no entry, so a test can compare the whole list however often
    // readiness is asked.
    Lines calls;
    // Placements whose advert counts as loaded. A load adds nothing here; the test inserts the
    // name when the advert is to arrive.
    std::set<std::string> ready;
    // Null until the first setListener. A newer request's listener replaces the older one's.
    std::shared_ptr<RewardedVideoListener> listener;

    void start(const std::string&, const std::string&, StartListener) override { calls.push_back("start"); }
    void load(const std::string& placement, const Extras& extras) override {
        // The suffix makes a load with extras differ from the plain "load <placement>" the tests
        // expect, so those comparisons also check that none were passed.
        calls.push_back("load " + placement + (extras.empty() ? "" : " with extras"));
    }
    bool isReady(const std::string& placement) const override { return ready.count(placement) != 0; }
    void setListener(std::shared_ptr<RewardedVideoListener> l) override {
        calls.push_back("listener");
        listener = std::move(l);
    }
    // Plays nothing back: the advert stays on the screen until the test calls the listener.
    void show(const std::string& placement) override { calls.push_back("show " + placement); }
};

class Owner : public engine::Component {};

/// A panel with its button, and a reward that counts how often it ran and on which thread.
struct Panel {
    // The engine owns all three objects. Once the panel's object is destroyed, the first two
    // pointers must not be used, nor the button unless it was given another parent.
    engine::SceneObject* object;
    Owner* owner;
    engine::Button* button;
    int granted = 0;
    // Keeps the default id, which names no thread, until a reward runs.
    std::thread::id grantedOn;

    Panel(engine::Engine& e, const std::string& name) : object(&e.create(name)) {
        owner = &object->add<Owner>();
        button = &e.create(name + "Button", object).add<engine::Button>();
    }
    // Goes straight to Show and not through the button, so a press on a button that is not
    // interactable still reaches Show, which has to turn it down itself.
    void press() {
        // The reward captures this, so the panel must stay at its address for as long as a request
        // can still pay it.
        RewardedAdRequest::Show(*owner, *button, [this] {
            ++granted;
            grantedOn = std::this_thread::get_id();
        });
    }
};

struct RequestScene : ::testing::Test {
    // Declared before panel, whose constructor creates its objects in this engine.
    engine::Harness h;
    std::shared_ptr<ScriptedVideo> video = std::make_shared<ScriptedVideo>();
    Panel panel{h.engine(), "Panel"};

    RequestScene() { h.engine().setRewardedVideo(video); }
    // Some tests end with a request still running. Its reward points at panel, so it is let go
    // here, in the destructor's body, before the members are destroyed and before another test can
    // find it.
    ~RequestScene() override { RewardedAdRequest::active.reset(); }

    // Needs a press first, since that is what sets the listener. It looks the listener up on each
    // call, so after a newer request it gives the newer one's.
    RewardedVideoListener& heard() { return *video->listener; }
    // The text stops before the placement, so a warning for any placement counts.
    std::size_t warnings() { return h.engine().log().count("Rewarded ad ("); }
};

using Callback = std::function<void(RewardedVideoListener&)>;

// Each row presses once, plays its whole script, then steps a single frame, so callbacks queued
// behind the one that ends the request are tested too. With rewards and closes coming twice, five
// calls are played and granted still ends at 1.
TEST(RewardedAdRequest, EachCallbackIsHandledAsTheTableSays) {
    const std::string p = kPlacement;
    const Callback loaded = [p](RewardedVideoListener& l) { l.onAdLoaded(p); };
    const Callback loadFailed = [p](RewardedVideoListener& l) { l.onAdLoadFailed(p, 2001, "no fill"); };
    const Callback started = [p](RewardedVideoListener& l) { l.onAdPlayStarted(p); };
    const Callback ended = [p](RewardedVideoListener& l) { l.onAdPlayEnded(p); };
    const Callback playFailed = [p](RewardedVideoListener& l) { l.onAdPlayFailed(p, 3003, "broken"); };
    const Callback clicked = [p](RewardedVideoListener& l) { l.onAdClicked(p); };
    const Callback reward = [p](RewardedVideoListener& l) { l.onReward(p); };
    // The flag is the second way to earn the reward: either it or onReward is enough, and both
    // together still pay once.
    const Callback closed = [p](RewardedVideoListener& l) { l.onAdClosed(p, false); };
    const Callback closedRewarded = [p](RewardedVideoListener& l) { l.onAdClosed(p, true); };

    struct Case {
        const char* name;
        bool showing;  // the advert was ready at once, so it is on the screen
        std::vector<Callback> script;
        int granted;
        std::string warning;  // the reason logged, empty for none
        // Checked in two ways below: the button is interactable again and active is null.
        bool finished;
    };
    // Which failure counts depends on where the request stands: a load failure only before the
    // advert shows, a play failure only after. So loadFailed, reward, closed still pays 1 while
    // showing, and playFailed before showing leaves the request running.
    const Case cases[] = {
        {"reward, then closed without the flag", true, {started, reward, ended, closed}, 1, "", true},
        {"closed with the flag and no reward callback", true, {started, closedRewarded}, 1, "", true},
        {"closed unwatched", true, {started, closed}, 0, "", true},
        {"rewards and closes come twice", true, {reward, reward, closedRewarded, closedRewarded, reward}, 1, "", true},
        {"play failed while showing", true, {started, playFailed, reward, closedRewarded}, 0, "3003 broken", true},
        {"a load failure while showing is ignored", true, {loadFailed, reward, closed}, 1, "", true},
        {"loaded, started, ended and clicked change nothing", true, {loaded, started, ended, clicked}, 0, "", false},
        {"a load failure before showing", false, {loadFailed, closedRewarded}, 0, "2001 no fill", true},
        {"a play failure before showing is ignored", false, {playFailed}, 0, "", false},
        {"a reward and a close before showing are ignored", false, {reward, closedRewarded}, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Harness harness;
        auto service = std::make_shared<ScriptedVideo>();
        harness.engine().setRewardedVideo(service);
        // Has to come before the press, because Show asks for readiness at once and would
        // otherwise start a load.
        if (c.showing) service->ready.insert(kPlacement);
        Panel panel(harness.engine(), "Panel");
        panel.press();
        ASSERT_NE(service->listener, nullptr);
        for (const Callback& call : c.script) call(*service->listener);
        EXPECT_EQ(panel.granted, 0) << "nothing is handled before the main thread drains its queue";
        // One frame handles the whole script, and is far too short to reach the load deadline in
        // the rows that never show.
        harness.frames(1);
        EXPECT_EQ(panel.granted, c.granted);
        EXPECT_EQ(harness.engine().log().count("Rewarded ad ("), c.warning.empty() ? 0u : 1u);
        if (!c.warning.empty()) {
            EXPECT_TRUE(harness.logged(kWarning + c.warning));
        }
        EXPECT_EQ(panel.button->interactable(), c.finished);
        EXPECT_EQ(RewardedAdRequest::active == nullptr, c.finished);
        // Rows with finished false leave their request running. Without this its owner would
        // outlast the row in active, and the next press could meet it.
        RewardedAdRequest::active.reset();
    }
}

TEST_F(RequestScene, AnAdvertReadyAtOnceShowsOnTheFirstStepWithoutALoad) {
    video->ready.insert(kPlacement);
    panel.press();
    // No frame has been stepped yet, so the show happened inside the press. The listener comes
    // first, so callbacks from the show already have somewhere to go.
    EXPECT_EQ(video->calls, (Lines{"listener", "show " + kPlacement}));
    EXPECT_FALSE(panel.button->interactable());
    // Twenty seconds is past the fifteen that a load may take.
    h.seconds(20);  // no deadline runs for it
    EXPECT_EQ(warnings(), 0u);
    EXPECT_FALSE(panel.button->interactable());
}

// No onAdLoaded is played here: the show follows from isReady turning true, which the request asks
// again as frames step.
TEST_F(RequestScene, AnAdvertThatLoadsLaterShowsInTheFrameItIsReady) {
    panel.press();
    EXPECT_EQ(video->calls, (Lines{"listener", "load " + kPlacement}));
    heard().onReward(kPlacement);  // before the advert shows: it does not count
    h.seconds(2);
    video->ready.insert(kPlacement);
    // Readiness alone triggers nothing; the list still holds just the listener and the load until
    // the next frame.
    EXPECT_EQ(video->calls.size(), 2u);
    h.frames(1);
    EXPECT_EQ(video->calls.back(), "show " + kPlacement);
    EXPECT_TRUE(RewardedAdRequest::active->isShowing());
    // Closed without the flag, so the 0 below also shows that the early reward was not remembered.
    heard().onAdClosed(kPlacement, false);
    h.frames(1);
    EXPECT_EQ(panel.granted, 0);
    EXPECT_TRUE(panel.button->interactable());
}

TEST_F(RequestScene, ASecondPressWhileARequestRunsIsIgnored) {
    panel.press();
    panel.press();  // the same button: no longer interactable
    Panel other(h.engine(), "Other");
    other.press();  // another button while the first owner is active
    // Three presses, but the calls of only one request: the ignored ones neither load nor replace
    // the listener.
    EXPECT_EQ(video->calls, (Lines{"listener", "load " + kPlacement}));
    EXPECT_TRUE(other.button->interactable()) << "an ignored press leaves its button alone";
    video->ready.insert(kPlacement);
    h.frames(1);
    heard().onAdClosed(kPlacement, true);
    h.frames(1);
    EXPECT_EQ(panel.granted, 1);
    EXPECT_EQ(other.granted, 0);
}

TEST_F(RequestScene, NoAdvertWithinFifteenRealSecondsTimesOut) {
    h.engine().setTimeScale(0);  // the deadline is on real time
    panel.press();
    // The two steps straddle the limit: 14.9 s is short of fifteen, and 14.9 + 0.15 = 15.05 s is
    // just past it.
    h.seconds(14.9);
    EXPECT_EQ(warnings(), 0u);
    EXPECT_FALSE(panel.button->interactable());
    h.seconds(0.15);
    // Compares the whole log, so the time-out must be reported exactly once.
    EXPECT_EQ(h.engine().log().lines(), Lines{kWarning + "load timed out"});
    EXPECT_TRUE(panel.button->interactable());
    EXPECT_EQ(RewardedAdRequest::active, nullptr);
    // The advert arrives late: the finished request neither shows it nor pays.
    video->ready.insert(kPlacement);
    // The service still holds the finished request's listener, so this call does reach it.
    heard().onAdClosed(kPlacement, true);
    h.frames(2);
    EXPECT_EQ(video->calls.back(), "load " + kPlacement);
    EXPECT_EQ(panel.granted, 0);
}

TEST_F(RequestScene, ACallbackForAnotherPlacementIsIgnored) {
    video->ready.insert(kPlacement);
    panel.press();
    const std::string other(kDefaultSummaryPlacement);
    heard().onReward(other);
    heard().onAdClosed(other, true);
    heard().onAdLoadFailed(other, 1, "x");
    // Callbacks for another placement are turned away as they arrive and never take a place in the
    // queue.
    EXPECT_EQ(h.engine().mainThread().pending(), 0u);
    h.frames(1);
    EXPECT_EQ(panel.granted, 0);
    // Still not interactable: the foreign close and load failure did not end the request.
    EXPECT_FALSE(panel.button->interactable());
    EXPECT_EQ(warnings(), 0u);
}

TEST_F(RequestScene, CallbacksFromAnotherThreadAreHandledOnTheMainThread) {
    video->ready.insert(kPlacement);
    panel.press();
    std::thread sdk([&] {
        heard().onReward(kPlacement);
        heard().onAdClosed(kPlacement, false);
    });
    // Joined before the checks, so a count of 0 means the callbacks are waiting in the queue, not
    // that the thread has yet to run.
    sdk.join();
    EXPECT_EQ(panel.granted, 0);
    EXPECT_FALSE(panel.button->interactable());
    h.frames(1);
    EXPECT_EQ(panel.granted, 1);
    // The thread that steps the frames is the engine's main thread, here the test's own.
    EXPECT_EQ(panel.grantedOn, std::this_thread::get_id());
    EXPECT_TRUE(panel.button->interactable());
}

TEST_F(RequestScene, AnOwnerDestroyedWhileShowingDropsTheCallbacksUntilANewerShow) {
    video->ready.insert(kPlacement);
    panel.press();
    engine::Button* button = panel.button;
    button->object().setParent(&h.engine().create("Keeper"));  // the button outlives its panel
    h.engine().destroy(*panel.object);
    h.frames(1);
    heard().onReward(kPlacement);
    heard().onAdClosed(kPlacement, true);
    h.frames(1);
    EXPECT_EQ(panel.granted, 0);
    // With the owner gone the close does not even free the button; that waits for the next Show.
    EXPECT_FALSE(button->interactable());
    ASSERT_NE(RewardedAdRequest::active, nullptr) << "the request stays until another replaces it";

    Panel next(h.engine(), "Next");
    // Active is not null here, yet this press goes through: a running request turns others away
    // only while its owner exists and is active.
    next.press();
    EXPECT_TRUE(button->interactable()) << "the newer request finished the older one";
    EXPECT_FALSE(next.button->interactable());
    h.frames(1);
    heard().onAdClosed(kPlacement, true);  // the newer request is the listener now
    h.frames(1);
    EXPECT_EQ(next.granted, 1);
    EXPECT_EQ(panel.granted, 0);
}

TEST_F(RequestScene, ANewerShowFinishesAnOlderOneWhoseOwnerWentInactive) {
    video->ready.insert(kPlacement);
    panel.press();
    // A second shared pointer, so the older request can still be asked isFinished after the newer
    // one has replaced it in active.
    const std::shared_ptr<RewardedAdRequest> older = RewardedAdRequest::active;
    // Taken before the next press, after which heard() gives the newer request's listener.
    RewardedVideoListener& olderListener = heard();
    panel.object->setActive(false);
    Panel next(h.engine(), "Next");
    next.press();
    EXPECT_TRUE(older->isFinished());
    EXPECT_TRUE(panel.button->interactable());
    EXPECT_NE(RewardedAdRequest::active, older);
    // The older request hears a late close (as though it were still the listener): nothing.
    olderListener.onAdClosed(kPlacement, true);
    h.frames(1);
    EXPECT_EQ(panel.granted, 0);
    // The older request's late close must not pay the newer one either.
    EXPECT_EQ(next.granted, 0);
    heard().onAdClosed(kPlacement, true);
    h.frames(1);
    EXPECT_EQ(next.granted, 1);
}

TEST_F(RequestScene, WithoutAnAdvertisingServiceTheRequestFailsAtOnce) {
    h.engine().setRewardedVideo(nullptr);
    panel.press();
    // No frame is stepped: the failure, warning included, is complete when Show returns.
    EXPECT_EQ(h.engine().log().lines(), Lines{kWarning + "no advertising service is installed"});
    EXPECT_TRUE(panel.button->interactable());
    EXPECT_EQ(RewardedAdRequest::active, nullptr);
    EXPECT_EQ(panel.granted, 0);
}

TEST_F(RequestScene, ThePlacementComesFromTheSettings) {
    engine::Settings settings;
    const std::string mine = "c0123456789abc";
    settings.define({kAdMainPlacementSetting, std::string(kDefaultMainPlacement), "", false, {}});
    settings.set(kAdMainPlacementSetting, mine);
    h.engine().setSettings(&settings);
    panel.press();
    EXPECT_EQ(video->calls.back(), "load " + mine);
    EXPECT_EQ(RewardedAdRequest::active->Placement, mine);
    // Filtering follows the request's own placement, so the default one is now foreign. The log
    // check below would show a second line if this had counted.
    heard().onAdLoadFailed(kPlacement, 1, "the default placement's");  // not ours now
    heard().onAdLoadFailed(mine, 2002, "gone");
    h.frames(1);
    EXPECT_EQ(h.engine().log().lines(), Lines{"Rewarded ad (" + mine + "): 2002 gone"});
    // settings is local and goes before the fixture's engine does, so the engine must not keep the
    // pointer.
    h.engine().setSettings(nullptr);
}

TEST_F(RequestScene, AThrowingRewardIsContainedAndTheRequestStillEnds) {
    video->ready.insert(kPlacement);
    // Calls Show directly because the reward in Panel::press only counts.
    RewardedAdRequest::Show(*panel.owner, *panel.button, [] { throw std::runtime_error("reward trouble"); });
    heard().onAdClosed(kPlacement, true);
    h.frames(2);
    EXPECT_TRUE(h.logged("reward trouble"));
    // A throw that cut the ending short would leave the button and active as they were during the
    // advert.
    EXPECT_TRUE(panel.button->interactable());
    EXPECT_EQ(RewardedAdRequest::active, nullptr);
}

// ---------------------------------------------------------------- against the desktop stand-in

TEST(RewardedAdRequestOnTheDesktop, EveryBehaviourEndsTheRequestAsItShould) {
    using Behaviour = engine::DesktopRewardedVideo::Behaviour;
    // Matters only to the Fill rows; the failing ones say Watches but press nothing.
    enum class Viewer { Watches, Skips };
    struct Case {
        Behaviour behaviour;
        Viewer viewer;
        int granted;
        std::string warning;
    };
    const Case cases[] = {
        {Behaviour::Fill, Viewer::Watches, 1, ""},
        {Behaviour::Fill, Viewer::Skips, 0, ""},
        {Behaviour::NoFill, Viewer::Watches, 0, "2001 no advert to fill the request"},
        {Behaviour::LoadFailure, Viewer::Watches, 0, "2002 the advert could not be loaded"},
        {Behaviour::PlayFailure, Viewer::Watches, 0, "3003 the advert could not be played"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::DesktopRewardedVideo::behaviourName(c.behaviour) +
                     (c.viewer == Viewer::Skips ? " skipped" : ""));
        engine::Harness h;
        // The waits below, 1.2 s and 3.1 s, each run just past the 1 and the 3 given here.
        auto ads = std::make_shared<engine::DesktopRewardedVideo>(
            h.engine(), engine::DesktopRewardedVideo::Config{c.behaviour, 1, 3});
        h.engine().setRewardedVideo(ads);
        // The request itself never calls start, as the scripted call lists show, so the test does.
        ads->start(std::string(kDefaultAdAppId), std::string(kDefaultAdAppKey));
        Panel panel(h.engine(), "Panel");
        h.engine().setTimeScale(0);  // a death panel stops the game; the advert runs on
        panel.press();
        h.seconds(1.2);
        const auto* skip = h.find(engine::DesktopRewardedVideo::kSkipButton);
        if (c.behaviour == Behaviour::Fill) {
            // An assertion that stops the test, because skip is dereferenced below.
            ASSERT_NE(skip, nullptr);
            EXPECT_FALSE(panel.button->interactable());
            if (c.viewer == Viewer::Skips) skip->get<engine::Button>()->press();
        }
        if (c.viewer == Viewer::Watches && c.behaviour == Behaviour::Fill) {
            // The advert has to run on before its close button is looked up and pressed; closing
            // it then earns the reward.
            h.seconds(3.1);
            h.find(engine::DesktopRewardedVideo::kCloseButton)->get<engine::Button>()->press();
        }
        h.frames(3);
        EXPECT_EQ(panel.granted, c.granted);
        EXPECT_EQ(panel.grantedOn, c.granted ? std::this_thread::get_id() : std::thread::id{});
        EXPECT_EQ(h.engine().log().count("Rewarded ad ("), c.warning.empty() ? 0u : 1u);
        if (!c.warning.empty()) {
            EXPECT_TRUE(h.logged(kWarning + c.warning));
        }
        EXPECT_TRUE(panel.button->interactable());
        // Every row ends its request, so this loop needs no reset of active.
        EXPECT_EQ(RewardedAdRequest::active, nullptr);
    }
}

}  // namespace
}  // namespace ladderfall
