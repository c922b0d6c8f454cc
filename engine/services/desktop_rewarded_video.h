#pragma once
// The desktop's rewarded-video service: a stand-in for a phone's advertising SDK that
// behaves as one does, so that every advert path of a game can be played and tested
// without a network.
//
// Start-up checks the form of the application id (a lowercase letter and 13 hexadecimal
// digits) and key (32 hexadecimal digits). A load makes an advert ready after a delay of
// real time. Showing covers the screen with an advert of a few seconds drawn with the
// interface widgets, on a canvas above every other one:
//
//   "RewardedVideoAdvert"     the advert's root (a Canvas), present while an advert is on screen
//   "RewardedVideoSkip"       a Button, usable at once: closes the advert without the reward
//   "RewardedVideoClose"      a Button, active once the advert has been watched: closes it with the reward
//   "RewardedVideoLearnMore"  a Button: reports a click on the advert
//   "RewardedVideoCountdown"  a Text: the seconds left before the reward
//
// The words on it come from the config's texts (Chinese unless the game passes others).
//
// A bot finds the buttons by name (Engine::find) and presses them (Button::press), or taps
// them. A watched advert reports play started, play ended, reward and closed (rewarded);
// a skipped one play started and closed (not rewarded).
//
// Time is the engine's unscaled frame time, so adverts run while the game's clocks are
// stopped, and on simulated time headless. The service ticks through a component on an
// object of its own ("DesktopRewardedVideo"), kept across scene loads.
//
// Threads: the listener is called on a worker thread, as a real SDK may call it. Each
// frame's callbacks are delivered in one batch at the service's late update while the main
// thread waits for the batch to finish, so whatever a listener posts to the main-thread
// queue runs at the start of the next frame, the same in every run. The operations may be
// called from any thread, from inside a callback too; callbacks they cause come in a later
// frame's batch.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/rewarded_video.h"

namespace engine {

class Engine;

class DesktopRewardedVideo final : public RewardedVideo {
public:
    /// What a load or a show does, to try every path of a game.
    enum class Behaviour {
        Fill,         ///< loads succeed after the delay; adverts play
        NoFill,       ///< loads fail after the delay: no advert to fill the request
        LoadFailure,  ///< loads fail at once
        PlayFailure,  ///< loads succeed; showing fails
    };

    /// The words the advert shows. A game passes its own in its players' language; the
    /// defaults are Chinese.
    struct Texts {
        std::string title = "广告";
        std::string countdown = "{} 秒后获得奖励";  ///< "{}" becomes the whole seconds left
        std::string rewardEarned = "已获得奖励";
        std::string skip = "跳过";
        std::string learnMore = "了解更多";
        std::string close = "关闭";
    };

    struct Config {
        Behaviour behaviour = Behaviour::Fill;
        double loadDelaySeconds = 1.5;  ///< real seconds from a load to its outcome (fill and no fill)
        double advertSeconds = 5;       ///< real seconds an advert plays before the reward is earned
        Texts texts = {};
    };

    // The codes the callbacks carry with their message.
    static constexpr int kNotStarted = 1001;        ///< a load or show before a successful start
    static constexpr int kUnknownPlacement = 1002;  ///< a placement id not of the right form
    static constexpr int kNoFill = 2001;
    static constexpr int kLoadFailure = 2002;
    static constexpr int kNotReady = 3001;        ///< show without a ready advert for the placement
    static constexpr int kAlreadyShowing = 3002;  ///< show while another advert is on screen
    static constexpr int kPlayFailure = 3003;

    static constexpr const char* kServiceObject = "DesktopRewardedVideo";
    static constexpr const char* kAdvertObject = "RewardedVideoAdvert";
    static constexpr const char* kSkipButton = "RewardedVideoSkip";
    static constexpr const char* kCloseButton = "RewardedVideoClose";
    static constexpr const char* kClickButton = "RewardedVideoLearnMore";
    static constexpr const char* kCountdownText = "RewardedVideoCountdown";
    /// Above every canvas a game makes.
    static constexpr int kSortingOrder = 30000;

    /// "fill", "no_fill", "load_failure", "play_failure".
    static std::vector<std::string> behaviourNames();
    static std::optional<Behaviour> behaviourFromName(std::string_view name);
    static std::string behaviourName(Behaviour behaviour);

    /// A lowercase letter and 13 hexadecimal digits (application and placement ids).
    static bool isIdForm(std::string_view text);
    /// 32 hexadecimal digits.
    static bool isKeyForm(std::string_view text);

    /// Makes the service's object in the engine. The engine must outlive the service's use,
    /// as it does when the engine owns the service (Engine::setRewardedVideo).
    DesktopRewardedVideo(Engine& engine, Config config);
    explicit DesktopRewardedVideo(Engine& engine);
    ~DesktopRewardedVideo() override;
    DesktopRewardedVideo(const DesktopRewardedVideo&) = delete;
    DesktopRewardedVideo& operator=(const DesktopRewardedVideo&) = delete;

    /// Reports success, or failure naming the part not of the right form (never the key
    /// itself), to the start listener in the next batch. A repeated start reports again.
    void start(const std::string& appId, const std::string& appKey, StartListener listener = {}) override;
    /// An advert already ready reports loaded again; a load already under way is not doubled.
    void load(const std::string& placement, const Extras& extras = {}) override;
    bool isReady(const std::string& placement) const override;
    void setListener(std::shared_ptr<RewardedVideoListener> listener) override;
    /// Uses up the ready advert of the placement; fails (play failed) without one.
    void show(const std::string& placement) override;

    /// Takes effect for the operations that follow (a load under way ends by the new behaviour).
    void setConfig(const Config& config);
    Config config() const;
    bool started() const;
    /// From a successful show until the advert is closed.
    bool showing() const;

private:
    struct Core;
    class Driver;
    std::shared_ptr<Core> core_;
};

}  // namespace engine
