#pragma once
// The desktop's stand-in for the game platform's SDK. Started with parameters of the right
// form (a 5-digit game id, a 4-digit password, an e-mail contact, orientation 1), it reports
// the status its configuration names after a short delay of real time, on a thread of its
// own as a phone's SDK may, so that every reaction of a game can be played on the desktop.
// Parameters of the wrong form are reported with kBadParameters, naming the part (never the
// password itself). Toasts go to the engine's toast overlay.
//
// Time is the engine's unscaled frame time (simulated headless). The service ticks through
// a component on an object of its own ("DesktopPlatformSdk"), kept across scene loads.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/platform_sdk.h"

namespace engine {

class Engine;

class DesktopPlatformSdk final : public PlatformSdk {
public:
    struct Config {
        int status = 100;               ///< the code reported once started
        double delaySeconds = 1;        ///< real seconds from the start to the report
        std::string user = "桌面玩家";  ///< the signed-in user's text form; empty: nobody
    };

    static constexpr int kBadParameters = 9001;
    static constexpr const char* kServiceObject = "DesktopPlatformSdk";

    static bool isGameIdForm(std::string_view text);    ///< 5 decimal digits
    static bool isPasswordForm(std::string_view text);  ///< 4 decimal digits
    static bool isContactForm(std::string_view text);   ///< an e-mail address
    /// Empty when the parameters are of the right form, else what is wrong.
    static std::string checkParameters(const StartParameters& parameters);

    DesktopPlatformSdk(Engine& engine, Config config);
    ~DesktopPlatformSdk() override;
    DesktopPlatformSdk(const DesktopPlatformSdk&) = delete;
    DesktopPlatformSdk& operator=(const DesktopPlatformSdk&) = delete;

    void start(const StartParameters& parameters, StatusListener listener) override;
    void setDebugMode(bool on) override;
    std::optional<std::string> currentUser() const override;
    void showToast(const std::string& text) override;
    void finishActivity() override;
    bool closeLaunchActivity() override;
    void exitApplication() override;
    bool exitRequested() const override;
    /// The desktop's activity has no methods of its own: the call is only written down.
    void callActivityMethod(const std::string& name) override;
    void release() override;

    bool debugMode() const;
    bool activityFinished() const;
    bool released() const;
    /// The activity methods asked for, oldest first.
    std::vector<std::string> activityCalls() const;

private:
    struct Core;
    class Driver;
    std::shared_ptr<Core> core_;
};

}  // namespace engine
