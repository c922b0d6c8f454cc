/*
 * Counts down the uses of a wearing weapon and restores the starting weapon when they run out.
 * ReSetNaiJiu refills the count and ReduceNaiJiu spends one use per call, while UpdateShow
 * animates the bar to match. The count stays at zero after a break, so ReSetNaiJiu must run before
 * another wearing weapon is used.
 */
#include "game/player/weapon_nai_jiu_manger.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/image.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/run/total.h"

namespace ladderfall {
namespace {

constexpr float kBarSeconds = 0.3f;
constexpr int kPlainSwordKind = 0;
constexpr int kBowKind = 5;
constexpr int kPlainSwordSprite = 2;

void showBar(bool shown) {
    if (View_manger* view = View_manger::Instace) {
        if (shown)
            view->ShowWeaponNaijiuPanel();
        else
            view->HideWeaponNaijiuPanel();
    }
}

}  // namespace

void WeaponNaiJiuManger::onStart() { instante = this; }

void WeaponNaiJiuManger::onDestroy() {
    // A newer manager may already have taken the pointer, and must keep it.
    if (instante == this) instante = nullptr;
}

void WeaponNaiJiuManger::ReSetNaiJiu() {
    showBar(true);
    UpdateShow(kFullNaiJiu);
    NaijiuDu = kFullNaiJiu;
}

void WeaponNaiJiuManger::UpdateShow(int njd) {
    if (!NaiJiuShow) return;
    engine::SceneObject& bar = NaiJiuShow->object();
    // A tween still running would compete with the new one for the same scale. Full durability
    // gives 60 * 0.0167 = 1.002.
    engine::killTweens(bar, engine::TweenKind::ScaleX);
    engine::tweenScaleX(bar, static_cast<float>(njd) * kBarScalePerUse, kBarSeconds);
}

void WeaponNaiJiuManger::ReduceNaiJiu() {
    showBar(true);
    if (NaijiuDu > 0) {
        --NaijiuDu;
        UpdateShow(NaijiuDu);
        return;
    }

    // Worn out: back to the character's own weapon.
    Player* hero = Player::Instace;
    if (hero && hero->player_Type == Player_Type::Bow_Player) {
        if (Total::total) Total::total->Weapon_type = kBowKind;
        if (View_manger::Instace) View_manger::Instace->Set_Bow(true, Weaspon_Far_Type::Gong);
    } else {
        // A missing hero also lands here, hence the separate pointer checks.
        if (Total::total) Total::total->Weapon_type = kPlainSwordKind;
        if (hero) hero->Set_Weapon(kPlainSwordSprite);
        if (Game_Manger::game_Manger) Game_Manger::game_Manger->Att = 1;
    }
    showBar(false);
}

}  // namespace ladderfall
