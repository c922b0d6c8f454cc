/*
 * Links a panel to the rewarded-video service. Loads and shows go out by placement; the service's
 * callbacks come back through a Forwarder, which posts each to the main thread and drops it when
 * the panel is gone. A show without a service reports its failure along the same path, so the
 * panel needs one way of handling it. startRewardedVideo treats the outcome of the service's start
 * likewise, with a function in place of the panel.
 */
#include "game/services/rewarded_ad_link.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/rewarded_video.h"
#include "game/services/ad_settings.h"

namespace ladderfall {

namespace {
constexpr const char* kNoService = "no advertising service is installed";
}

// The service's listener on the panel's behalf: hands each callback to the main thread.
class RewardedAdLink::Forwarder : public engine::RewardedVideoListener, public std::enable_shared_from_this<Forwarder> {
public:
    // The queue is fetched here, once, so that post, which may run on the service's thread,
    // touches neither the panel nor its engine. The queue must outlive the forwarder.
    Forwarder(engine::Component& panel, RewardedAdPanel& listener)
        : panel_(panel), listener_(&listener), mainThread_(panel.engine().mainThread()) {}

    /// Runs `call` on the main thread, contained like a hook, unless the panel is gone by then.
    void post(const char* hook, std::function<void(RewardedAdPanel&)> call) {
        // Holding self keeps the forwarder alive until the task has run, even if link and service
        // have let go of it by then; this needs a forwarder owned by a shared_ptr, as forwarder()
        // makes it. hook is kept as a bare pointer, so pass a string literal.
        mainThread_.post([self = shared_from_this(), hook, call = std::move(call)] {
            engine::Component* panel = self->panel_.get();
            if (!panel) return;
            // listener_ is a bare pointer that only the panel check above protects, so the
            // listener must live at least as long as the panel.
            panel->engine().contain(*panel, hook, [&] { call(*self->listener_); });
        });
    }

    void onAdLoaded(const std::string& p) override {
        // The placement is captured by value, here and in the callbacks below, because the task
        // runs when the service's reference may no longer be valid.
        post("onAdLoaded", [p](RewardedAdPanel& l) { l.onAdLoaded(p); });
    }
    void onAdLoadFailed(const std::string& p, int code, const std::string& message) override {
        post("onAdLoadFailed", [p, code, message](RewardedAdPanel& l) { l.onAdLoadFailed(p, code, message); });
    }
    void onAdPlayStarted(const std::string& p) override {
        post("onAdPlayStarted", [p](RewardedAdPanel& l) { l.onAdPlayStarted(p); });
    }
    void onAdPlayEnded(const std::string& p) override {
        post("onAdPlayEnded", [p](RewardedAdPanel& l) { l.onAdPlayEnded(p); });
    }
    void onAdPlayFailed(const std::string& p, int code, const std::string& message) override {
        post("onAdPlayFailed", [p, code, message](RewardedAdPanel& l) { l.onAdPlayFailed(p, code, message); });
    }
    void onAdClosed(const std::string& p, bool rewarded) override {
        post("onAdClosed", [p, rewarded](RewardedAdPanel& l) { l.onAdClosed(p, rewarded); });
    }
    void onAdClicked(const std::string& p) override {
        post("onAdClicked", [p](RewardedAdPanel& l) { l.onAdClicked(p); });
    }
    void onReward(const std::string& p) override {
        post("onReward", [p](RewardedAdPanel& l) { l.onReward(p); });
    }

private:
    engine::Ref<engine::Component> panel_;
    RewardedAdPanel* listener_;
    engine::MainThreadQueue& mainThread_;
};

RewardedAdLink::RewardedAdLink(engine::Component& panel, RewardedAdPanel& listener, std::string placement)
    : panel_(panel), listener_(&listener), placement_(std::move(placement)) {}

// Dereferences panel_, so the caller must have checked that the panel still exists, as show does.
// One forwarder then serves every show of this link.
std::shared_ptr<RewardedAdLink::Forwarder> RewardedAdLink::forwarder() {
    // Made on first use: the panel may not have had an engine when the link was made.
    if (!forwarder_) forwarder_ = std::make_shared<Forwarder>(*panel_, *listener_);
    return forwarder_;
}

void RewardedAdLink::warnNoService() {
    // Logs once for each link, since a panel may ask again and again to load or show.
    if (warned_) return;
    warned_ = true;
    panel_->engine().log().write("Rewarded ad (" + placement_ + "): " + kNoService);
}

void RewardedAdLink::load() {
    if (!panel_) return;
    if (engine::RewardedVideo* service = panel_->engine().rewardedVideo())
        service->load(placement_);
    else
        warnNoService();
}

bool RewardedAdLink::isReady() const {
    if (!panel_) return false;
    const engine::RewardedVideo* service = panel_->engine().rewardedVideo();
    // False without a service too. A panel that calls show all the same gets the reason through
    // onAdPlayFailed.
    return service && service->isReady(placement_);
}

void RewardedAdLink::show() {
    if (!panel_) return;
    engine::RewardedVideo* service = panel_->engine().rewardedVideo();
    if (!service) {
        warnNoService();
        // Handed to the forwarder and not straight to the panel, so it is posted, contained and
        // dropped for a vanished panel like a callback from the service.
        forwarder()->onAdPlayFailed(placement_, kNoServiceCode, kNoService);
        return;
    }
    // Set before each show, so the service has this panel's forwarder by the time the first event
    // of the showing can come.
    service->setListener(forwarder());
    service->show(placement_);
}

void startRewardedVideo(engine::Component& owner, std::function<void(bool, const std::string&)> onStarted) {
    engine::Engine& engine = owner.engine();
    engine::RewardedVideo* service = engine.rewardedVideo();
    engine::RewardedVideo::StartListener heard;
    // Without a callback heard stays empty. Wrapping an empty function would make heard look
    // usable and then throw std::bad_function_call when the outcome arrives.
    if (onStarted) {
        // The outcome may come on the service's thread; it is heard on the main thread.
        heard = [&queue = engine.mainThread(), who = engine::Ref<engine::Component>(owner),
                 onStarted = std::move(onStarted)](bool succeeded, const std::string& message) {
            queue.post([who, onStarted, succeeded, message] {
                // Resolved only now, on the main thread: an owner destroyed in the meantime is not
                // told the outcome.
                if (engine::Component* o = who.get())
                    o->engine().contain(*o, "onStarted", [&] { onStarted(succeeded, message); });
            });
        };
    }
    if (!service) {
        engine.log().write(std::string("Rewarded video not started: ") + kNoService);
        // Uses the same wrapper as a real outcome, so onStarted is posted here as well and the
        // caller has one order of events to handle.
        if (heard) heard(false, kNoService);
        return;
    }
    service->start(adAppId(engine.settings()), adAppKey(engine.settings()), std::move(heard));
}

}  // namespace ladderfall
