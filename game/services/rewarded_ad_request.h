#pragma once
// One rewarded advert shown for one button: the button is disabled while the advert
// loads and plays, and the reward runs once, on the main thread, only when it was earned.
//
// The request is the advertising service's listener while it runs. The service may call
// it on a thread of its own, so every callback is posted to the main-thread queue taken
// at Show, and the request's flags are only read and written there.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/services/rewarded_video.h"

namespace engine {
class Button;
class Component;
class MainThreadQueue;
}  // namespace engine

namespace ladderfall {

class RewardedAdRequest : public engine::RewardedVideoListener, public std::enable_shared_from_this<RewardedAdRequest> {
public:
    /// How long an advert may take to load, in real seconds, before the request gives up.
    static constexpr double kLoadTimeoutSeconds = 15;

    /// The only way in. A second call while a request's owner is still active is ignored.
    static void Show(engine::Component& owner, engine::Button& button, std::function<void()> onRewardGranted);

    /// The request in progress, or none. A request whose owner was destroyed stays here
    /// until a later Show replaces it.
    static std::shared_ptr<RewardedAdRequest> active;

    /// The main placement, read from the settings when the request is made.
    const std::string Placement;

    bool isFinished() const { return finished; }
    bool isShowing() const { return showing; }

    // The service's callbacks (any thread).
    void onAdLoaded(const std::string& placement) override;
    void onAdLoadFailed(const std::string& placement, int code, const std::string& message) override;
    void onAdPlayStarted(const std::string& placement) override;
    void onAdPlayEnded(const std::string& placement) override;
    void onAdPlayFailed(const std::string& placement, int code, const std::string& message) override;
    void onAdClosed(const std::string& placement, bool rewardFlag) override;
    void onAdClicked(const std::string& placement) override;
    void onReward(const std::string& placement) override;

private:
    RewardedAdRequest(engine::Component& owner, engine::Button& button, std::function<void()> onRewardGranted,
                      engine::MainThreadQueue& mainThread, std::string placement);
    void Finish(bool grant);
    void Fail(const std::string& reason);
    /// Runs `action` on the main thread, unless the callback is for another placement or the
    /// request is finished, or its owner or button is gone by then.
    void Dispatch(const std::string& id, std::function<void()> action);
    engine::Sequence LoadAndShow();

    engine::Ref<engine::Component> owner;
    engine::Ref<engine::Button> button;
    std::function<void()> onRewardGranted;
    engine::MainThreadQueue& mainThread;
    bool finished = false;
    bool showing = false;
    bool rewarded = false;
};

}  // namespace ladderfall
