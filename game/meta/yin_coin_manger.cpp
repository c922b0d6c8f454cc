#include "game/meta/yin_coin_manger.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/services/debug_log.h"
#include "engine/services/prefs.h"
#include "engine/ui/text.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"
#include "game/hub/view_manger.h"

namespace ladderfall {

void YinCoinManger::onStart() { instance = this; }

void YinCoinManger::onDestroy() {
    if (instance == this) instance = nullptr;
}

int YinCoinManger::GetYinCoin() { return engine().prefs().getInt(kYinCoinKey, 0); }

void YinCoinManger::SetYinCoin(int num) {
    engine().prefs().setInt(kYinCoinKey, num);
    // The hub has no coin display; the count is only zeroed there for the next run.
    if (!(View_manger::Instace && View_manger::Instace->isMainCtiy)) UpdateShow();
}

void YinCoinManger::AddYinCoin(int num) {
    if (num > 0) Music_Ctrl::Play(sfx::kPickup);
    engine().prefs().setInt(kYinCoinKey, GetYinCoin() + num);
    UpdateShow();
}

void YinCoinManger::ReduceYinCoin(int num) {
    engine().prefs().setInt(kYinCoinKey, GetYinCoin() - num);
    UpdateShow();
}

void YinCoinManger::UpdateShow() {
    const int coins = GetYinCoin();
    engine().log().write("读取的数据为" + std::to_string(coins));
    engine::SceneObject* first = object().child(0);
    if (!first) return;
    if (auto* text = first->get<engine::Text>()) text->text = std::to_string(coins);
}

}  // namespace ladderfall
