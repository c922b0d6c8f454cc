#pragma once
// A panel that shows adverts itself (the daily advert gold, the cat food, the run summary's
// doubled gold) talks to the advertising service through a link: it requests loads of its
// placement and, on its advert button, sets itself as the service's one listener and shows.
//
// The service may call back on a thread of its own. The link posts every callback to the
// main-thread queue and drops it once the panel is gone, so a panel's callbacks run on the
// main thread, between the game's own steps.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace engine {
class Component;
}

namespace ladderfall {

/// What a panel hears through its link, on the main thread; each does nothing unless overridden.
class RewardedAdPanel {
public:
    virtual ~RewardedAdPanel() = default;
    virtual void onAdLoaded(const std::string& /*placement*/) {}
    virtual void onAdLoadFailed(const std::string& /*placement*/, int /*code*/, const std::string& /*message*/) {}
    virtual void onAdPlayStarted(const std::string& /*placement*/) {}
    virtual void onAdPlayEnded(const std::string& /*placement*/) {}
    virtual void onAdPlayFailed(const std::string& /*placement*/, int /*code*/, const std::string& /*message*/) {}
    virtual void onAdClosed(const std::string& /*placement*/, bool /*rewarded*/) {}
    virtual void onAdClicked(const std::string& /*placement*/) {}
    virtual void onReward(const std::string& /*placement*/) {}
};

class RewardedAdLink {
public:
    /// The code a play failure carries when no advertising service is installed.
    static constexpr int kNoServiceCode = -1;

    /// `panel` is the component the link belongs to; `listener` hears its callbacks (mostly
    /// the same object). The link may be made before the panel joins a scene object.
    RewardedAdLink(engine::Component& panel, RewardedAdPanel& listener, std::string placement);

    const std::string& placement() const { return placement_; }
    /// Requests a load of the placement (with no extra settings). Without a service this
    /// only warns, once.
    void load();
    bool isReady() const;
    /// Sets the panel as the service's listener, then shows the placement. Without a service
    /// the panel hears a play failure.
    void show();

private:
    class Forwarder;
    std::shared_ptr<Forwarder> forwarder();
    void warnNoService();

    engine::Ref<engine::Component> panel_;
    RewardedAdPanel* listener_;  // the panel itself or a part of it: used only while panel_ lives
    std::string placement_;
    std::shared_ptr<Forwarder> forwarder_;
    bool warned_ = false;
};

/// Starts the advertising service with the application's id and key from the settings.
/// `onStarted`, when given, hears the outcome on the main thread while `owner` exists.
void startRewardedVideo(engine::Component& owner,
                        std::function<void(bool succeeded, const std::string& message)> onStarted = {});

}  // namespace ladderfall
