/*
 * Switches the devil indicator on and writes the run's Deving_num into its first child's text, or
 * 0 when there is no run manager.
 */
#include "game/cards/buff_ui_ctrl.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/run/game_manger.h"

namespace ladderfall {

void Buff_UI_Ctrl::onCreate() { Instace = this; }

void Buff_UI_Ctrl::onDestroy() {
    if (Instace == this) Instace = nullptr;
}

void Buff_UI_Ctrl::Open_Devil() {
    if (!Deviling) return;
    Deviling->setActive(true);
    const int count = Game_Manger::game_Manger ? Game_Manger::game_Manger->Deving_num : 0;
    // Without that child or its text the indicator still shows, its wording unchanged.
    if (engine::SceneObject* first = Deviling->child(0))
        if (auto* text = first->get<engine::Text>()) text->text = "Devil - " + std::to_string(count);
}

}  // namespace ladderfall
