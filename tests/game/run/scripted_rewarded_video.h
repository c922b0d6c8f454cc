#pragma once
// An advertising service the test drives by hand: it records what the game asks of it and
// calls the listener only when the test says so, on the test's own thread.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/services/rewarded_video.h"

namespace ladderfall::ad_test {

class ScriptedRewardedVideo : public engine::RewardedVideo {
public:
    struct StartCall {
        std::string appId, appKey;
        StartListener listener;
    };
    std::vector<StartCall> starts;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
    std::set<std::string> ready;  ///< placements with an advert ready to show
    std::shared_ptr<engine::RewardedVideoListener> listener;

    void start(const std::string& appId, const std::string& appKey, StartListener l = {}) override {
        starts.push_back({appId, appKey, std::move(l)});
    }
    void load(const std::string& placement, const Extras& /*extras*/ = {}) override { loads.push_back(placement); }
    bool isReady(const std::string& placement) const override { return ready.count(placement) != 0; }
    void setListener(std::shared_ptr<engine::RewardedVideoListener> l) override { listener = std::move(l); }
    void show(const std::string& placement) override {
        shows.push_back(placement);
        ready.erase(placement);
    }

    /// Start-up answers every start made so far.
    void answerStart(bool succeeded) {
        for (const StartCall& s : starts)
            if (s.listener) s.listener(succeeded, succeeded ? "" : "start failed");
    }
    /// The advert on screen is watched to its end: started, ended, reward, closed with reward.
    void watch(const std::string& placement) {
        listener->onAdPlayStarted(placement);
        listener->onAdPlayEnded(placement);
        listener->onReward(placement);
        listener->onAdClosed(placement, true);
    }
    /// The advert on screen is closed early: no reward.
    void skip(const std::string& placement) {
        listener->onAdPlayStarted(placement);
        listener->onAdClosed(placement, false);
    }
};

}  // namespace ladderfall::ad_test
