/*
 * Connects a component to the platform SDK: starts it with the configured parameters, brings its
 * status reports to the main thread, and turns their codes into toasts or an exit. The SDK pointer
 * is fetched in onStart; while it is null, the other methods leave the SDK alone.
 */
#include "game/services/main.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/services/debug_log.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/platform_sdk.h"
#include "game/services/platform_settings.h"

namespace ladderfall {

void Main::onStart() {
    sdk = engine().platformSdk();
    if (!sdk) return;
    const auto parameters = platformStartParameters(engine().settings());
    engine::MainThreadQueue* mainThread = &engine().mainThread();
    // The callback holds a Ref because a report can come after the component is gone. The Ref is
    // resolved inside the posted task, and msg is copied there, since the reference need not
    // outlast the callback.
    sdk->start(parameters, [mainThread, self = engine::Ref<Main>(this)](int code, const std::string& msg) {
        mainThread->post([self, code, msg] {
            if (Main* main = self.get()) main->OnStatus(code, msg);
        });
    });
    sdk->setDebugMode(true);
}

void Main::OnStatus(int code, const std::string& msg) {
    engine().log().write("code = " + std::to_string(code) + ",msg = " + msg);
    if (!sdk) return;
    switch (code) {
        case 100:
            if (const auto user = sdk->currentUser()) sdk->showToast(*user);
            break;
        case 1001:
            sdk->showToast("青少年模式已关闭");
            break;
        case 1002:
            sdk->showToast("青少年模式已开启");
            break;
        case 1003:
            sdk->showToast("游戏未设置找回密码联系方式");
            break;
        // Here the application exits only when closeLaunchActivity returns true; Quit exits
        // whatever it returns.
        case 2005:
            sdk->finishActivity();
            if (sdk->closeLaunchActivity()) {
                engine().log().write("launchobject 不为空");
                sdk->exitApplication();
            } else {
                engine().log().write("launchobject 为空");
            }
            break;
        default:
            break;
    }
}

void Main::update() {
    if (engine().input().keyPressed(engine::Key::Escape)) Quit();
}

void Main::Quit() {
    if (!sdk) return;
    sdk->finishActivity();
    sdk->closeLaunchActivity();
    sdk->exitApplication();
}

void Main::onDestroy() {
    if (sdk) sdk->release();
    engine().log().write("destroy : 游戏对象被销毁了");
}

}  // namespace ladderfall
