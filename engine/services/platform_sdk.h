#pragma once
// The game platform's SDK, as a phone's store offers it: its anti-addiction (youth
// protection) module is started with the game's id, a default password, a contact address
// for password recovery and the screen orientation, and reports its state through one
// listener, possibly on a thread of its own. It can show a short toast, finish the current
// activity, close its launch activity and end the application.

#include <functional>
#include <optional>
#include <string>

namespace engine {

class PlatformSdk {
public:
    struct StartParameters {
        std::string gameId;
        std::string defaultPassword;
        std::string contact;
        int orientation = 1;
    };
    /// A status report: a code and a message. May arrive on any thread.
    using StatusListener = std::function<void(int code, const std::string& message)>;

    virtual ~PlatformSdk() = default;
    /// Starts the anti-addiction module; its reports go to the listener from then on.
    virtual void start(const StartParameters& parameters, StatusListener listener) = 0;
    virtual void setDebugMode(bool on) = 0;
    /// The signed-in user's text form, or none.
    virtual std::optional<std::string> currentUser() const = 0;
    /// A short message on screen (any thread).
    virtual void showToast(const std::string& text) = 0;
    virtual void finishActivity() = 0;
    /// Closes the module's launch activity; returns whether there was one to close.
    virtual bool closeLaunchActivity() = 0;
    /// Ends the application: the presentation stops at the end of the frame.
    virtual void exitApplication() = 0;
    virtual bool exitRequested() const = 0;
    /// Asks the app's current activity to run one of its own methods (no arguments).
    virtual void callActivityMethod(const std::string& name) = 0;
    /// Stops the module: no report arrives after this.
    virtual void release() = 0;
};

}  // namespace engine
