#pragma once
// The desktop's stand-in for the store's login SDK. It answers on a thread of its own after
// a delay of real time, as the store's SDK does, and its behaviour is chosen to try every
// path of a game: a start that succeeds and an account that signs in, a start that fails
// with a code, a start that never answers, and a player who gives up the login.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/store_login.h"

namespace engine {

class DesktopStoreLogin final : public StoreLogin {
public:
    enum class Behaviour {
        Success,    ///< the start succeeds; a login signs the account in
        Failure,    ///< the start fails with kStartFailure
        NoAnswer,   ///< the start never reports
        NoAccount,  ///< the start succeeds; the player gives the login up
    };

    struct Config {
        Behaviour behaviour = Behaviour::Success;
        double delaySeconds = 0.5;  ///< real seconds before each answer
        std::string accountName = "桌面玩家";
        bool signedIn = false;  ///< an account is signed in from the start
    };

    static constexpr int kStartFailure = 500;

    /// "success", "failure", "no_answer", "no_account".
    static std::vector<std::string> behaviourNames();
    static std::optional<Behaviour> behaviourFromName(std::string_view name);
    static std::string behaviourName(Behaviour behaviour);

    explicit DesktopStoreLogin(Config config);
    DesktopStoreLogin();
    /// Answers still waiting are dropped.
    ~DesktopStoreLogin() override;
    DesktopStoreLogin(const DesktopStoreLogin&) = delete;
    DesktopStoreLogin& operator=(const DesktopStoreLogin&) = delete;

    void registerCallback(std::shared_ptr<InitCallback> callback) override;
    void unregisterCallback(const std::shared_ptr<InitCallback>& callback) override;
    /// An empty client id or token fails the start whatever the behaviour.
    void start(const std::string& clientId, const std::string& clientToken) override;
    /// None before a successful start.
    void currentAccount(AccountResult result) override;
    /// Signs in when "public_profile" is among the scopes (and the start succeeded).
    void login(const std::vector<std::string>& scopes, AccountResult result) override;

    int startsSeen() const;
    int loginsShown() const;

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

}  // namespace engine
