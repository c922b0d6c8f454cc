#pragma once
// The login SDK of the store that distributes the game: started once with the store's
// client id and token, it reports the start through registered callbacks, and yields the
// signed-in account or signs one in for the permission scopes asked. Every answer comes
// on the SDK's own thread, some time later.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class StoreLogin {
public:
    struct Account {
        std::string name;
    };
    class InitCallback {
    public:
        virtual ~InitCallback() = default;
        virtual void onInitSuccess() = 0;
        virtual void onInitFailure(int code, const std::string& message) = 0;
    };
    /// An account, or none (no one signed in, or the player gave up).
    using AccountResult = std::function<void(std::optional<Account>)>;

    virtual ~StoreLogin() = default;
    virtual void registerCallback(std::shared_ptr<InitCallback> callback) = 0;
    virtual void unregisterCallback(const std::shared_ptr<InitCallback>& callback) = 0;
    /// Every registered callback hears the outcome.
    virtual void start(const std::string& clientId, const std::string& clientToken) = 0;
    virtual void currentAccount(AccountResult result) = 0;
    virtual void login(const std::vector<std::string>& scopes, AccountResult result) = 0;
};

}  // namespace engine
