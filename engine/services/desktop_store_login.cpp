/*
 * Plays out a store's login by turning calls into delayed answers on a shared core. Each asking
 * call locks the core's mutex and hands a closure to later(); natively one worker thread runs the
 * closures in due order, while in a browser the page's timer runs them. Account and login answers
 * look at the start's outcome only when they run, so a successful start must have answered before
 * any account is given.
 */
#include "engine/services/desktop_store_login.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;
}

struct DesktopStoreLogin::Core {
    std::mutex mutex;
    std::condition_variable wake;
    Config config;
    std::vector<std::shared_ptr<InitCallback>> callbacks;
    std::multimap<Clock::time_point, std::function<void()>> due;  // answers in the order they fall due
    // Set by the answer to a successful start and never cleared, so a later start that fails does
    // not undo it.
    bool started = false;
    bool signedIn = false;
    int starts = 0;
    int logins = 0;
    bool quit = false;
    std::thread worker;

#ifdef __EMSCRIPTEN__
    std::weak_ptr<Core> self;

    /// Under the mutex. A page has one thread: the browser's timer runs the answer on it after
    /// the same delay; an answer whose stand-in has gone is dropped.
    void later(std::function<void()> answer) {
        struct Pending {
            std::weak_ptr<Core> core;
            std::function<void()> answer;
        };
        auto* pending = new Pending{self, std::move(answer)};
        emscripten_async_call(
            [](void* arg) {
                // Taking ownership first frees the argument on both paths. The locked pointer then
                // keeps the core alive while the answer uses its raw pointer to it.
                const std::unique_ptr<Pending> p(static_cast<Pending*>(arg));
                if (const auto core = p->core.lock()) p->answer();
            },
            pending, static_cast<int>(config.delaySeconds * 1000.0));
    }
#else
    /// Under the mutex.
    void later(std::function<void()> answer) {
        const auto at = Clock::now() +
                        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(config.delaySeconds));
        // An equal time goes in after those already there, so answers due together run in the
        // order they were asked for.
        due.emplace(at, std::move(answer));
        wake.notify_all();
    }
#endif

    // Goes back to the queue after every wait, because a wake may be spurious, a quit, or news of
    // another answer.
    void run() {
        std::unique_lock lock(mutex);
        while (!quit) {
            if (due.empty()) {
                wake.wait(lock);
                continue;
            }
            const auto first = due.begin()->first;
            if (Clock::now() < first) {
                wake.wait_until(lock, first);
                continue;
            }
            auto answer = std::move(due.begin()->second);
            due.erase(due.begin());
            // Answers lock this mutex themselves and their callbacks may call start() or login(),
            // so holding it here would deadlock.
            lock.unlock();
            answer();
            // Destroys what the answer captured while the mutex is still free, since a captured
            // object's destructor may call back in.
            answer = {};
            lock.lock();
        }
    }

    // Needs the mutex held. An empty account name yields no account even when signed in.
    std::optional<Account> account() const {
        if (!signedIn || config.accountName.empty()) return std::nullopt;
        return Account{config.accountName};
    }
};

std::vector<std::string> DesktopStoreLogin::behaviourNames() {
    return {"success", "failure", "no_answer", "no_account"};
}

std::optional<DesktopStoreLogin::Behaviour> DesktopStoreLogin::behaviourFromName(std::string_view name) {
    const auto names = behaviourNames();
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    // The index becomes the enum value, so both lists must keep the same order: "no_answer" is at
    // 2, which is NoAnswer.
    return static_cast<Behaviour>(it - names.begin());
}

std::string DesktopStoreLogin::behaviourName(Behaviour behaviour) {
    return behaviourNames()[static_cast<std::size_t>(behaviour)];
}

DesktopStoreLogin::DesktopStoreLogin(Config config) : core_(std::make_shared<Core>()) {
    core_->config = std::move(config);
    core_->signedIn = core_->config.signedIn;
#ifdef __EMSCRIPTEN__
    core_->self = core_;
#else
    // Started once the config is in place. The raw pointer stays valid because the destructor
    // joins the worker before the core is released.
    core_->worker = std::thread([core = core_.get()] { core->run(); });
#endif
}

DesktopStoreLogin::DesktopStoreLogin() : DesktopStoreLogin(Config{}) {}

DesktopStoreLogin::~DesktopStoreLogin() {
    {
        const std::lock_guard lock(core_->mutex);
        // Changed under the mutex so the worker cannot test the flag, miss the notice and then
        // sleep for good.
        core_->quit = true;
        core_->wake.notify_all();
    }
    if (core_->worker.joinable()) core_->worker.join();
}

void DesktopStoreLogin::registerCallback(std::shared_ptr<InitCallback> callback) {
    const std::lock_guard lock(core_->mutex);
    core_->callbacks.push_back(std::move(callback));
}

void DesktopStoreLogin::unregisterCallback(const std::shared_ptr<InitCallback>& callback) {
    const std::lock_guard lock(core_->mutex);
    std::erase(core_->callbacks, callback);
}

void DesktopStoreLogin::start(const std::string& clientId, const std::string& clientToken) {
    const std::lock_guard lock(core_->mutex);
    ++core_->starts;
    const Behaviour behaviour = core_->config.behaviour;
    if (behaviour == Behaviour::NoAnswer) return;
    const bool fails = behaviour == Behaviour::Failure || clientId.empty() || clientToken.empty();
    Core* core = core_.get();
    core_->later([core, fails] {
        std::vector<std::shared_ptr<InitCallback>> callbacks;
        {
            const std::lock_guard inner(core->mutex);
            if (!fails) core->started = true;
            // Copied when the answer runs, so callbacks registered during the delay are told too,
            // and one may unregister itself without disturbing the loop.
            callbacks = core->callbacks;
        }
        for (const auto& c : callbacks) {
            if (fails)
                c->onInitFailure(kStartFailure, "the desktop store refused the start");
            else
                c->onInitSuccess();
        }
    });
}

void DesktopStoreLogin::currentAccount(AccountResult result) {
    const std::lock_guard lock(core_->mutex);
    Core* core = core_.get();
    core_->later([core, result = std::move(result)] {
        std::optional<Account> account;
        {
            const std::lock_guard inner(core->mutex);
            if (core->started) account = core->account();
        }
        result(account);
    });
}

void DesktopStoreLogin::login(const std::vector<std::string>& scopes, AccountResult result) {
    const std::lock_guard lock(core_->mutex);
    ++core_->logins;
    const bool profile = std::find(scopes.begin(), scopes.end(), "public_profile") != scopes.end();
    Core* core = core_.get();
    core_->later([core, profile, result = std::move(result)] {
        std::optional<Account> account;
        {
            const std::lock_guard inner(core->mutex);
            // With a delay of 0.5 s, a start at 0 answers at 0.5 and a login at 0.1 answers at
            // 0.6, so that login already finds the start done.
            if (core->started && profile && core->config.behaviour != Behaviour::NoAccount) {
                core->signedIn = true;
                account = core->account();
            }
        }
        result(account);
    });
}

int DesktopStoreLogin::startsSeen() const {
    const std::lock_guard lock(core_->mutex);
    return core_->starts;
}

int DesktopStoreLogin::loginsShown() const {
    const std::lock_guard lock(core_->mutex);
    return core_->logins;
}

}  // namespace engine
