/*
 * Bobs a pickup around the spot where it was created and, on the hero's first touch, pays one food
 * into the store, updates the run's own count and the display, then removes itself.
 */
#include "game/meta/maoliang.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/services/debug_log.h"
#include "game/hub/view_manger.h"
#include "game/meta/xiaomiaomiao_panel.h"
#include "game/run/game_manger.h"

namespace ladderfall {

void Maoliang::onCreate() { trans1 = transform().position(); }

void Maoliang::update() {
    const float t = static_cast<float>(engine().time().time);
    // The offset is added to the starting point, not the last position, so the bob never drifts.
    // With HZ 1 and height 10 it is +10 at 0.5 s and -10 at 1.5 s.
    trans2 = {trans1.x, trans1.y + zhenFu * std::sin(t * std::numbers::pi_v<float> * HZ), 0};
    transform().setPosition(trans2);
}

void Maoliang::onTriggerEnter(engine::Collider& other) {
    // The object lives 0.1 seconds after the touch; suo keeps a second touch in that time from
    // paying again.
    if (suo || other.object().name().find("Player") == std::string::npos) return;
    suo = true;
    XiaomiaomiaoPanel::AddMaoliang(1);
    View_manger* view = View_manger::Instace;
    if (view) view->showMiaoliangShow();
    if (Game_Manger* run = Game_Manger::game_Manger) {
        const int before = run->Now_maoliang++;
        engine().log().write("当前的猫粮：" + std::to_string(before) +
                             ",增加之后:" + std::to_string(run->Now_maoliang));
        if (view) view->SetMiaoliangShowNum(run->Now_maoliang);
    }
    start(vanish());
}

engine::Sequence Maoliang::vanish() {
    co_await engine::wait(0.1f);
    engine().destroy(object());
}

}  // namespace ladderfall
