#pragma once
// The rewarded-video advertising service, as a phone's advertising SDK offers it: start
// up once with the application's id and key, load an advert for a placement, ask whether
// one is ready, show it, and hear what happened through one listener. A real SDK may call
// the listener on a thread of its own, so a listener must not touch game state directly.
// The operations may be called from any thread, from inside a callback too (a listener
// that asks for the next advert when one closes).

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// Every callback names the placement it is about.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    virtual void onAdLoaded(const std::string& placement) = 0;
    virtual void onAdLoadFailed(const std::string& placement, int code, const std::string& message) = 0;
    virtual void onAdPlayStarted(const std::string& placement) = 0;
    virtual void onAdPlayEnded(const std::string& placement) = 0;
    virtual void onAdPlayFailed(const std::string& placement, int code, const std::string& message) = 0;
    /// The advert went away; `rewarded` says whether it was watched to the end.
    virtual void onAdClosed(const std::string& placement, bool rewarded) = 0;
    virtual void onAdClicked(const std::string& placement) = 0;
    virtual void onReward(const std::string& placement) = 0;
};

class RewardedVideo {
public:
    /// Start-up's outcome: success, or failure with a message.
    using StartListener = std::function<void(bool succeeded, const std::string& message)>;
    using Extras = std::map<std::string, std::string>;

    virtual ~RewardedVideo() = default;
    virtual void start(const std::string& appId, const std::string& appKey, StartListener listener = {}) = 0;
    virtual void load(const std::string& placement, const Extras& extras = {}) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    /// The one listener; setting another replaces it. The service keeps it alive while set.
    virtual void setListener(std::shared_ptr<RewardedVideoListener> listener) = 0;
    virtual void show(const std::string& placement) = 0;
};

}  // namespace engine
