/*
 * Plays the part of a phone's platform SDK on the desktop: it checks the start parameters, reports
 * a configured status after a delay and records other requests as flags and names. start stores
 * one pending report, and a component on an object kept across scene loads delivers it from
 * lateUpdate once its time has come. The service and that component share a core guarded by a
 * mutex, so the listener may call the service from its own thread, and the core lasts until both
 * are gone.
 */
#include "engine/services/desktop_platform_sdk.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/services/debug_log.h"
#include "engine/services/main_thread_queue.h"
#include "engine/ui/toasts.h"

namespace engine {

namespace {

bool digits(std::string_view text, std::size_t count) {
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string messageFor(int code) {
    switch (code) {
        case 100:
            return "用户已登录";
        case 1001:
            return "青少年模式关闭";
        case 1002:
            return "青少年模式开启";
        case 1003:
            return "未设置找回密码联系方式";
        case 2005:
            return "切换账号";
        default:
            return "桌面状态";
    }
}

}  // namespace

struct DesktopPlatformSdk::Core {
    mutable std::mutex mutex;
    Engine* engine;  // cleared when the service goes
    std::thread::id mainThread = std::this_thread::get_id();
    Config config;
    StatusListener listener;
    // Empty means that nothing is pending. There is one slot, so a second start before delivery
    // replaces the first report.
    std::optional<double> reportDue;  // real time of the pending report
    int reportCode = 0;
    std::string reportMessage;
    bool debug = false;
    bool finished = false;
    bool launchActivityOpen = true;
    bool exiting = false;
    bool released = false;
    std::vector<std::string> activityCalls;
};

class DesktopPlatformSdk::Driver final : public Component {
public:
    explicit Driver(std::shared_ptr<Core> core) : core_(std::move(core)) {}

    void lateUpdate() override {
        StatusListener listener;
        int code = 0;
        std::string message;
        {
            const std::lock_guard lock(core_->mutex);
            if (!core_->engine) return;
            // The report goes out in the first late update at or after its time: started at 12.0 s
            // with a delay of 0.5 s, it waits for a frame at 12.5 s or later.
            if (!core_->reportDue || engine().time().realtimeSinceStartup < *core_->reportDue) return;
            // Cleared before the listener runs, so the report comes once and a start made from
            // inside the listener can arm another.
            core_->reportDue.reset();
            // Copied out because the listener runs without the lock. It may call back into the
            // service, and with a mutex that isn't recursive and a frame that waits in join,
            // holding the lock would deadlock.
            listener = core_->listener;
            code = core_->reportCode;
            message = core_->reportMessage;
        }
        if (!listener) return;
#ifdef __EMSCRIPTEN__
        // A page has one thread: the report comes through the main thread's queue, at the
        // start of the next frame, where what a thread's listener posts would run.
        engine().mainThread().post([listener, code, message] { listener(code, message); });
#else
        // A phone's SDK reports on a thread of its own; the frame waits for the report so
        // that what the listener posts runs at the start of the next frame, every run alike.
        std::thread([&] { listener(code, message); }).join();
#endif
    }

private:
    std::shared_ptr<Core> core_;
};

bool DesktopPlatformSdk::isGameIdForm(std::string_view text) { return digits(text, 5); }

bool DesktopPlatformSdk::isPasswordForm(std::string_view text) { return digits(text, 4); }

bool DesktopPlatformSdk::isContactForm(std::string_view text) {
    const auto at = text.find('@');
    if (at == std::string_view::npos || at == 0 || text.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view domain = text.substr(at + 1);
    const auto dot = domain.find('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size() &&
           std::none_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Gives the first problem found; an empty string means that the parameters pass, which start
// relies on.
std::string DesktopPlatformSdk::checkParameters(const StartParameters& p) {
    if (!isGameIdForm(p.gameId)) return "the game id must be 5 decimal digits";
    if (!isPasswordForm(p.defaultPassword)) return "the default password must be 4 decimal digits";
    if (!isContactForm(p.contact)) return "the contact must be an e-mail address";
    if (p.orientation != 1) return "the orientation code must be 1";
    return {};
}

DesktopPlatformSdk::DesktopPlatformSdk(Engine& engine, Config config) : core_(std::make_shared<Core>()) {
    core_->engine = &engine;
    core_->config = std::move(config);
    SceneObject& o = engine.create(kServiceObject);
    engine.keepAcrossLoads(o);
    o.add<Driver>(core_);
}

DesktopPlatformSdk::~DesktopPlatformSdk() {
    // The engine may be on its way out (it owns the service): only the shared part is touched.
    const std::lock_guard lock(core_->mutex);
    // The component also holds the core and may run after this, so the null pointer is its sign to
    // stop.
    core_->engine = nullptr;
    core_->listener = {};
}

void DesktopPlatformSdk::start(const StartParameters& parameters, StatusListener listener) {
    const std::lock_guard lock(core_->mutex);
    if (!core_->engine || core_->released) return;
    core_->listener = std::move(listener);
    // Bad parameters are neither thrown nor returned: the listener hears of them as
    // kBadParameters, after the same delay as a configured status.
    const std::string problem = checkParameters(parameters);
    core_->reportCode = problem.empty() ? core_->config.status : kBadParameters;
    core_->reportMessage = problem.empty() ? messageFor(core_->config.status) : "start parameters: " + problem;
    core_->reportDue = core_->engine->time().realtimeSinceStartup + core_->config.delaySeconds;
}

void DesktopPlatformSdk::setDebugMode(bool on) {
    const std::lock_guard lock(core_->mutex);
    core_->debug = on;
}

std::optional<std::string> DesktopPlatformSdk::currentUser() const {
    const std::lock_guard lock(core_->mutex);
    if (core_->config.user.empty()) return std::nullopt;
    return core_->config.user;
}

void DesktopPlatformSdk::showToast(const std::string& text) {
    const std::lock_guard lock(core_->mutex);
    Engine* engine = core_->engine;
    if (!engine) return;
    // On another thread, such as the one a listener runs on, the toast is queued for the main
    // thread instead of being shown directly.
    if (std::this_thread::get_id() == core_->mainThread) {
        engine->toasts().show(text);
    } else {
        engine->mainThread().post([engine, text] { engine->toasts().show(text); });
    }
}

void DesktopPlatformSdk::finishActivity() {
    const std::lock_guard lock(core_->mutex);
    core_->finished = true;
}

bool DesktopPlatformSdk::closeLaunchActivity() {
    const std::lock_guard lock(core_->mutex);
    return std::exchange(core_->launchActivityOpen, false);
}

void DesktopPlatformSdk::exitApplication() {
    const std::lock_guard lock(core_->mutex);
    core_->exiting = true;
}

bool DesktopPlatformSdk::exitRequested() const {
    const std::lock_guard lock(core_->mutex);
    return core_->exiting;
}

void DesktopPlatformSdk::release() {
    const std::lock_guard lock(core_->mutex);
    // This is final: later calls to start are ignored and a pending report is dropped. A listener
    // that lateUpdate has already copied out still gets its call.
    core_->released = true;
    core_->listener = {};
    core_->reportDue.reset();
}

void DesktopPlatformSdk::callActivityMethod(const std::string& name) {
    const std::lock_guard lock(core_->mutex);
    core_->activityCalls.push_back(name);
}

std::vector<std::string> DesktopPlatformSdk::activityCalls() const {
    const std::lock_guard lock(core_->mutex);
    // Returns a copy, since a reference would be read after the lock is gone.
    return core_->activityCalls;
}

bool DesktopPlatformSdk::debugMode() const {
    const std::lock_guard lock(core_->mutex);
    return core_->debug;
}

bool DesktopPlatformSdk::activityFinished() const {
    const std::lock_guard lock(core_->mutex);
    return core_->finished;
}

bool DesktopPlatformSdk::released() const {
    const std::lock_guard lock(core_->mutex);
    return core_->released;
}

}  // namespace engine
