/*
 * Dresses the health bar for one of two bosses; a missing image or a list too short for the boss
 * skips just its own half.
 */
#include "game/bosses/set_boss_bood.h"

#include "engine/core/scene_object.h"

namespace ladderfall {

void Set_Boss_Bood::onCreate() { Instate = this; }

void Set_Boss_Bood::onDestroy() {
    // A newer bar may already hold the pointer, and that one must stay.
    if (Instate == this) Instate = nullptr;
}

void Set_Boss_Bood::Defet() {
    if (XueTiao) XueTiao->object().transform().setLocalScale(kBarScale);
}

void Set_Boss_Bood::Set_Image4(Boos_Type type) {
    const int i = static_cast<int>(type);
    if (i != static_cast<int>(Boos_Type::DLQS) && i != static_cast<int>(Boos_Type::TYXC)) return;
    const auto at = static_cast<std::size_t>(i);
    if (imageeee && at < TX_sprites.size()) imageeee->sprite = TX_sprites[at];
    if (XueTiao && at < color.size()) XueTiao->color = color[at];
}

}  // namespace ladderfall
