/*
 * Runs one rewarded advert for a button, from the press to the reward. Show disables the button,
 * puts the request in the shared active slot and starts LoadAndShow, which makes the request the
 * service's listener, polls until the placement is ready and shows it. The service's callbacks
 * come in through Dispatch, which moves them to the main thread and drops late or foreign ones.
 * Success and failure both end in Finish, which gives the button back and frees the slot.
 */
#include "game/services/rewarded_ad_request.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/services/main_thread_queue.h"
#include "engine/ui/button.h"
#include "game/services/ad_settings.h"

namespace ladderfall {

std::shared_ptr<RewardedAdRequest> RewardedAdRequest::active;

RewardedAdRequest::RewardedAdRequest(engine::Component& owner_, engine::Button& button_,
                                     std::function<void()> onRewardGranted_, engine::MainThreadQueue& mainThread_,
                                     std::string placement)
    : Placement(std::move(placement)),
      owner(owner_),
      button(button_),
      onRewardGranted(std::move(onRewardGranted_)),
      mainThread(mainThread_) {}

void RewardedAdRequest::Show(engine::Component& owner, engine::Button& button, std::function<void()> onRewardGranted) {
    if (!button.interactable()) return;
    if (active) {
        // One request at a time, unless the one in progress has lost its owner.
        if (const engine::Component* current = active->owner.get(); current && current->object().activeInHierarchy())
            return;
        // Marks the older request finished, so callbacks of its own still in the queue do nothing
        // when they run.
        const std::shared_ptr<RewardedAdRequest> older = active;
        older->Finish(false);
    }
    button.setInteractable(false);
    engine::Engine& engine = owner.engine();
    // The constructor is private, out of make_shared's reach. A shared_ptr must hold the request
    // before LoadAndShow calls shared_from_this.
    const std::shared_ptr<RewardedAdRequest> request(new RewardedAdRequest(
        owner, button, std::move(onRewardGranted), engine.mainThread(), mainPlacementId(engine.settings())));
    // Set before the sequence starts: should that fail at once, Finish must find the request here
    // to clear it, or a finished request would fill the slot.
    active = request;
    owner.start(request->LoadAndShow());
}

engine::Sequence RewardedAdRequest::LoadAndShow() {
    const std::shared_ptr<RewardedAdRequest> self = shared_from_this();  // the sequence keeps its request
    engine::RewardedVideo* service = owner->engine().rewardedVideo();
    if (!service) {
        Fail("no advertising service is installed");
        co_return;
    }
    // Listening begins before the load is requested, so an early load failure is heard.
    service->setListener(self);
    if (service->isReady(Placement)) {
        if (!finished) {
            showing = true;
            service->show(Placement);
        }
        co_return;
    }
    service->load(Placement);
    // Measured in real time: a load begun at 100.0 is given up in the first frame at or after
    // 115.0.
    const double deadline = owner->engine().time().realtimeSinceStartup + kLoadTimeoutSeconds;
    while (true) {
        // The service is asked afresh each frame: it is never kept across frames.
        service = owner->engine().rewardedVideo();
        if (!service) {
            if (!finished) Fail("no advertising service is installed");
            co_return;
        }
        // Tested before the deadline, so an advert that becomes ready in the last frame is still
        // shown. A load failure handled between frames ends the loop through `finished`.
        if (finished || service->isReady(Placement)) {
            if (!finished) {
                // From here load failures are ignored and play failures count; no timeout applies
                // while the advert plays.
                showing = true;
                service->show(Placement);
            }
            co_return;
        }
        if (owner->engine().time().realtimeSinceStartup >= deadline) {
            Fail("load timed out");
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void RewardedAdRequest::Finish(bool grant) {
    finished = true;
    const std::shared_ptr<RewardedAdRequest> self = shared_from_this();  // clearing `active` may drop the last hold
    // A request that no longer holds the slot must not clear its successor's.
    if (active == self) active.reset();
    if (engine::Button* b = button.get()) b->setInteractable(true);
    if (!grant || !onRewardGranted) return;
    if (engine::Component* o = owner.get())
        o->engine().contain(*o, "onRewardGranted", onRewardGranted);
    else
        onRewardGranted();
}

void RewardedAdRequest::Fail(const std::string& reason) {
    if (engine::Component* o = owner.get()) o->engine().log().write("Rewarded ad (" + Placement + "): " + reason);
    Finish(false);
}

// The placement is const, so it can be compared on the calling thread; the other checks wait for
// the main thread. The captured `self` keeps the `this` inside `action` valid until then.
void RewardedAdRequest::Dispatch(const std::string& id, std::function<void()> action) {
    if (id != Placement) return;
    mainThread.post([self = shared_from_this(), action = std::move(action)] {
        if (self->finished || !self->owner || !self->button) return;
        action();
    });
}

void RewardedAdRequest::onAdLoadFailed(const std::string& placement, int code, const std::string& message) {
    Dispatch(placement, [this, reason = std::to_string(code) + " " + message] {
        if (!showing) Fail(reason);
    });
}

void RewardedAdRequest::onAdPlayFailed(const std::string& placement, int code, const std::string& message) {
    Dispatch(placement, [this, reason = std::to_string(code) + " " + message] {
        if (showing) Fail(reason);
    });
}

// Only remembers the reward; it is granted when the advert closes.
void RewardedAdRequest::onReward(const std::string& placement) {
    Dispatch(placement, [this] {
        if (showing) rewarded = true;
    });
}

// Either sign is enough: an earlier onReward or the flag given with the close. With neither, the
// button comes back without a reward.
void RewardedAdRequest::onAdClosed(const std::string& placement, bool rewardFlag) {
    Dispatch(placement, [this, rewardFlag] {
        if (showing) Finish(rewarded || rewardFlag);
    });
}

// These change nothing for the request.
void RewardedAdRequest::onAdLoaded(const std::string& /*placement*/) {}
void RewardedAdRequest::onAdPlayStarted(const std::string& /*placement*/) {}
void RewardedAdRequest::onAdPlayEnded(const std::string& /*placement*/) {}
void RewardedAdRequest::onAdClicked(const std::string& /*placement*/) {}

}  // namespace ladderfall
