#pragma once
// Signs the player in with the account of the store that distributes the game, through the
// store's login SDK. The SDK is started once, with the client settings of the text resource
// "QuorvelTap.local", as soon as the application loads, so that a later login need not wait
// for it; a start that failed is tried again by the next caller. Login yields the account's
// name. Everything here runs on the main thread; the SDK's answers are posted to it.

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/services/store_login.h"
#include "game/services/service_task.h"

namespace engine {
class Component;
class Engine;
class MainThreadQueue;
}  // namespace engine

namespace ladderfall {

class QuorvelTap {
public:
    struct Config {
        std::optional<std::string> clientId;
        std::optional<std::string> clientToken;
    };

    /// The SDK's start-up callback: completes Ready on the main thread, once.
    class InitResult final : public engine::StoreLogin::InitCallback {
    public:
        explicit InitResult(engine::MainThreadQueue& queue) : mainThread(queue) {}
        void onInitSuccess() override;
        void onInitFailure(int code, const std::string& message) override;
        Task<Done> Ready;

    private:
        engine::MainThreadQueue& mainThread;
    };

    static constexpr const char* kResourceName = "QuorvelTap.local";
    static constexpr double kStartLimitSeconds = 15;
    static constexpr const char* kScope = "public_profile";
    static constexpr const char* kNotConfigured = "登录配置尚未就绪";
    static constexpr const char* kNotCompleted = "登录未完成";

    /// Read at the first call and kept; a missing resource gives neither value.
    static const Config& Settings(engine::Engine& engine);
    /// The load-time step: starts the SDK and logs why, should the start fail.
    static void WarmUp(engine::Engine& engine);
    /// The running or succeeded start; a failed one is replaced by a new attempt.
    static Task<Done> EnsureInitialized(engine::Engine& engine);
    /// One start attempt, limited to 15 s of real time.
    static Task<Done> InitializeAsync(engine::Engine& engine);
    /// The signed-in account's name, signing in with "public_profile" when no one is.
    static Task<std::string> Login(engine::Engine& engine);

    /// Forgets the settings and the start (a new engine, tests).
    static void Reset();

private:
    /// The component the start and logins run their steps on, kept across scene loads.
    static engine::Component& Runner(engine::Engine& engine);

    static inline std::optional<Config> config;
    static inline std::optional<Task<Done>> initialization;
    static inline engine::Ref<engine::Component> runner;
};

}  // namespace ladderfall
