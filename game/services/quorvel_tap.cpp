/*
 * Starts the store's login SDK and fetches an account name, both as tasks that sequences complete
 * over several frames. Login waits for the shared start task, asks for the current account and,
 * when that has no usable name, for a sign-in. The SDK's callbacks only post their answers to the
 * main thread, where the waiting sequences look for them each frame. Settings, start task and
 * runner are static and stay until Reset.
 */
#include "game/services/quorvel_tap.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/services/debug_log.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/text_resources.h"
#include "game/services/service_errors.h"

namespace ladderfall {

namespace {

// Adds no behaviour: a sequence needs a component to run on, and this is it.
class QuorvelTapRunner final : public engine::Component {};

bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::optional<std::string> member(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    // A member of another type, such as a number or null, counts as missing; get would throw for
    // it.
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

engine::Sequence startSteps(engine::Engine& engine, engine::StoreLogin* sdk,
                            std::shared_ptr<QuorvelTap::InitResult> init, Task<Done> attempt) {
    // Lives in the sequence's frame, so the callback is unregistered after success, failure or
    // time-out, and also when the sequence is torn down while it waits.
    struct Unregister {
        engine::StoreLogin* sdk;
        std::shared_ptr<QuorvelTap::InitResult> callback;
        ~Unregister() { sdk->unregisterCallback(callback); }
    } const unregister{sdk, init};
    // The limit is fixed once, at the first step: a start begun at 40 s is given up at 55 s.
    const double limit = engine.time().realtimeSinceStartup + QuorvelTap::kStartLimitSeconds;
    while (!init->Ready.isDone() && engine.time().realtimeSinceStartup < limit) co_await engine::nextFrame();
    // Tests the answer and not the clock, so one that arrives in the very frame in which the limit
    // passes still counts.
    if (!init->Ready.isDone()) {
        attempt.fail(TimeoutError("Store login SDK start timed out after 15 s"));
    } else if (init->Ready.failed()) {
        attempt.fail(init->Ready.error());
    } else {
        attempt.succeed(Done{});
    }
}

/// Asks the SDK for an account and waits, a frame at a time, for the answer to be posted.
struct AccountAnswer {
    // Kept apart from account because an answer without an account must end the wait too.
    bool arrived = false;
    std::optional<engine::StoreLogin::Account> account;
};

// The callback shares ownership of the answer, so one that comes after the sequence has ended
// still writes to a living object. The queue is held by reference and must outlive the callback.
// Both fields are set in one main-thread task, so the waiting sequence sees them together.
engine::StoreLogin::AccountResult postTo(engine::MainThreadQueue& mainThread, std::shared_ptr<AccountAnswer> answer) {
    return [&mainThread, answer](std::optional<engine::StoreLogin::Account> account) {
        mainThread.post([answer, account] {
            answer->account = account;
            answer->arrived = true;
        });
    };
}

// An empty or all-space name counts as no account, which sends loginSteps on to the sign-in or,
// after it, to the failure.
bool hasName(const std::optional<engine::StoreLogin::Account>& account) { return account && !blank(account->name); }

engine::Sequence loginSteps(engine::Engine& engine, Task<Done> ready, Task<std::string> result) {
    while (!ready.isDone()) co_await engine::nextFrame();
    if (ready.failed()) {
        result.fail(ready.error());
        co_return;
    }
    engine::StoreLogin* sdk = engine.storeLogin();
    auto answer = std::make_shared<AccountAnswer>();
    sdk->currentAccount(postTo(engine.mainThread(), answer));
    while (!answer->arrived) co_await engine::nextFrame();
    if (!hasName(answer->account)) {
        // A fresh object is needed: the first has arrived set already, and the wait below would
        // end at once with the old account.
        answer = std::make_shared<AccountAnswer>();
        sdk->login({QuorvelTap::kScope}, postTo(engine.mainThread(), answer));
        while (!answer->arrived) co_await engine::nextFrame();
    }
    if (!hasName(answer->account)) {
        result.fail(InvalidOperationError(QuorvelTap::kNotCompleted));
        co_return;
    }
    result.succeed(answer->account->name);
}

}  // namespace

// The posted task captures a copy of Ready and not this object, which may be unregistered and
// destroyed before the queue runs. Copies of a Task share one outcome, so startSteps sees the
// result through its own InitResult.
void QuorvelTap::InitResult::onInitSuccess() {
    // Whoever awaits the start resumes on the main thread, not inside the SDK's callback.
    mainThread.post([ready = Ready]() mutable { ready.succeed(Done{}); });
}

void QuorvelTap::InitResult::onInitFailure(int code, const std::string& message) {
    mainThread.post([ready = Ready, code, message]() mutable {
        ready.fail(InvalidOperationError("Store login SDK start failed (" + message + "): " + std::to_string(code)));
    });
}

const QuorvelTap::Config& QuorvelTap::Settings(engine::Engine& engine) {
    if (!config) {
        // Filled before anything is read, so a missing or unreadable resource is remembered as an
        // empty Config. Later calls do not load it again, and starts fail as not configured until
        // Reset.
        config.emplace();
        if (const auto text = engine.text().load(kResourceName)) {
            try {
                const auto json = nlohmann::json::parse(*text);
                if (json.is_object()) {
                    config->clientId = member(json, "clientId");
                    config->clientToken = member(json, "clientToken");
                }
            } catch (const std::exception& e) {
                engine.log().write(std::string("Store login settings unreadable: ") + e.what());
            }
        }
    }
    return *config;
}

void QuorvelTap::WarmUp(engine::Engine& engine) {
    Task<Done> start = EnsureInitialized(engine);
    start.then([&engine, start] {
        if (start.failed()) engine.log().write("Store login not ready: " + start.errorMessage());
    });
}

Task<Done> QuorvelTap::EnsureInitialized(engine::Engine& engine) {
    // A start still running has not failed, so callers that come meanwhile join it instead of
    // starting the SDK twice.
    if (initialization && !initialization->failed()) return *initialization;
    initialization = InitializeAsync(engine);
    return *initialization;
}

Task<Done> QuorvelTap::InitializeAsync(engine::Engine& engine) {
    Task<Done> attempt;
    const Config& settings = Settings(engine);
    if (!settings.clientToken || settings.clientToken->empty()) {
        attempt.fail(InvalidOperationError(kNotConfigured));
        return attempt;
    }
    engine::StoreLogin* sdk = engine.storeLogin();
    if (!sdk) {
        attempt.fail(InvalidOperationError("Store login SDK is not available"));
        return attempt;
    }
    auto init = std::make_shared<InitResult>(engine.mainThread());
    // Registered before start, so that an answer given during that call is not missed. From here
    // on startSteps sees to the unregistering.
    sdk->registerCallback(init);
    // Only the token is required; a missing id is passed as empty text.
    sdk->start(settings.clientId.value_or(""), *settings.clientToken);
    Runner(engine).start(startSteps(engine, sdk, init, attempt));
    return attempt;
}

Task<std::string> QuorvelTap::Login(engine::Engine& engine) {
    Task<std::string> result;
    Runner(engine).start(loginSteps(engine, EnsureInitialized(engine), result));
    return result;
}

void QuorvelTap::Reset() {
    config.reset();
    initialization.reset();
    runner = {};
}

engine::Component& QuorvelTap::Runner(engine::Engine& engine) {
    // The Ref gives null once its component is destroyed, and then a new runner is made. It is
    // kept across loads so that a scene change does not cut off a running start or login.
    if (engine::Component* r = runner.get()) return *r;
    engine::SceneObject& o = engine.create("QuorvelTap");
    engine.keepAcrossLoads(o);
    engine::Component& r = o.add<QuorvelTapRunner>();
    runner = engine::Ref<engine::Component>(&r);
    return r;
}

}  // namespace ladderfall
