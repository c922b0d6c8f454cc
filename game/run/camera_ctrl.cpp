#include "game/run/camera_ctrl.h"

#include "engine/core/engine.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "game/persistence/save.h"

namespace ladderfall {

namespace {
constexpr float kZoomedOut = 8;
constexpr float kAtRest = 6;
}  // namespace

void Camera_Ctrl::onStart() {
    instance = this;
    // Every walking scene starts zoomed in, whatever the last scene left stored.
    if (Save* save = Save::Instance) {
        save->save_Suofang(0);
        a = save->load_Suofang() != "0";
    } else {
        a = false;
    }
    dang();
    camera = object().get<engine::Camera>();
    camPOS = transform().localPosition();
}

void Camera_Ctrl::onDestroy() {
    if (instance != this) return;
    instance = nullptr;
    // A shake whose end was scheduled here would otherwise never end in the next scene.
    startShake = false;
    started = false;
}

void Camera_Ctrl::ShakeFor(float a, float b) {
    seconds = a;
    started = true;
    startShake = true;
    quake = b;
}

void Camera_Ctrl::UpdatecamPos() { camPOS = transform().localPosition(); }

void Camera_Ctrl::lateUpdate() {
    if (!startShake) return;
    // Each frame is an offset from the rest position, so a shake never drifts.
    transform().setLocalPosition(camPOS + engine().random().insideUnitSphere() * quake);
    if (started) {
        started = false;
        start(endShake(seconds));
    }
}

engine::Sequence Camera_Ctrl::endShake(float after) {
    co_await engine::wait(after);
    startShake = false;
    transform().setLocalPosition(camPOS);
}

void Camera_Ctrl::dang() {
    Save* save = Save::Instance;
    engine::Camera* cam = camera ? camera.get() : object().get<engine::Camera>();
    if (a) {
        if (cam) engine::tweenOrthoSize(*cam, kZoomedOut, 0.2f);
        if (tiaoyueAndfangun) engine::tweenLocalMoveX(*tiaoyueAndfangun, 521, 0.3f);
        a = false;
        if (save) save->save_Suofang(1);
    } else {
        a = true;
        if (cam) engine::tweenOrthoSize(*cam, kAtRest, 0.2f);
        if (tiaoyueAndfangun) engine::tweenLocalMoveX(*tiaoyueAndfangun, 829, 0.3f);
        if (save) save->save_Suofang(0);
    }
}

}  // namespace ladderfall
