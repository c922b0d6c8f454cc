/*
 * Applies a played card by switching on its kind and calling the hero, the view, the run or the
 * floor. Small helpers look up the scene's shared instances at the moment of use and test them, so
 * one case can apply the parts of its effect that have a target and pass over the rest. Weapon
 * cards are the widest: they combine a type number in Total, a weapon slot on the hero, an attack
 * value and, for some, the durability display. The type numbers and slots must agree with
 * Card_Manger::restoreWeapon, which rebuilds the same state for a resumed run.
 */
#include "game/cards/card_effects.h"

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/core/scene_object.h"
#include "game/cards/buff_ui_ctrl.h"
#include "game/cards/card_manger.h"
#include "game/hub/view_manger.h"
#include "game/player/bow.h"
#include "game/player/player.h"
#include "game/player/weapon_nai_jiu_manger.h"
#include "game/player/weaspon_far_type.h"
#include "game/run/ctrl_creat.h"
#include "game/run/game_manger.h"
#include "game/run/model_craet_map.h"
#include "game/run/go_next.h"
#include "game/run/time_manger.h"
#include "game/run/total.h"

namespace ladderfall {
namespace {

Game_Manger* run() { return Game_Manger::game_Manger; }
Player* hero() { return Player::Instace; }
View_manger* view() { return View_manger::Instace; }

// Type 5, the bow, has no case in Card_Manger::restoreWeapon; types 1 to 4 do, so renumbering one
// of those here means renumbering it there.
void setWeaponType(int type) {
    if (Total::total) Total::total->Weapon_type = type;
}

void setAtt(int att) {
    if (run()) run()->Att = att;
}

void resetDurability() {
    if (WeaponNaiJiuManger::instante) WeaponNaiJiuManger::instante->ReSetNaiJiu();
}

void showDurability() {
    if (view()) view()->ShowWeaponNaijiuPanel();
}

void setRanged(bool on, Weaspon_Far_Type type) {
    if (view()) view()->Set_Bow(on, type);
}

/// The hero's bow, even one that has never been shown (and so never published itself).
Bow* heroBow() {
    // The published instance wins; the search below the hero is the fallback. With no hero either,
    // the result is null and the caller drops the buff.
    if (Bow::Instance) return Bow::Instance;
    return hero() ? hero()->object().getInChildren<Bow>(true) : nullptr;
}

bool timeTrial() { return run() && run()->Is_Model1; }

}  // namespace

// The values are assigned, not added, so a second speed card leaves the same four numbers and does
// not stack.
void Card_Effect_Speed() {
    Game_Manger* m = run();
    if (!m) return;
    m->Speed = 5.5f;
    m->Add_Speed = 7;
    m->NormSpeed = 4.3f;
    m->Nor_Add_Speed = 6;
}

void Card_Effect(engine::Engine& engine, Card_Ctrl kind, const CardEffectContext& context) {
    switch (kind) {
        case Card_Ctrl::Add_Heath_Card:
            if (view()) view()->Add_Heath(1);
            break;
        case Card_Ctrl::Add_Heath_Super:
            if (view()) view()->Add_Heath(3);
            break;
        case Card_Ctrl::Gold_Sword:
            showDurability();
            // The type number and the hero's weapon slot are different scales: the gold sword is
            // type 1 in slot 0, the axe type 2 in slot 1.
            setWeaponType(1);
            if (hero()) hero()->Set_Weapon(0);
            resetDurability();
            setAtt(2);
            break;
        case Card_Ctrl::Iron_Axe:
            showDurability();
            setWeaponType(2);
            if (hero()) hero()->Set_Weapon(1);
            setAtt(3);
            resetDurability();
            break;
        case Card_Ctrl::Protect:
            setWeaponType(3);
            if (hero()) hero()->Set_D(true);
            setRanged(false, Weaspon_Far_Type::Gong);
            // Sets the count to ten whatever was left, so a second shield refills it and does not
            // make twenty. Attack and durability are untouched.
            if (hero()) hero()->Dont_Injure_num = 10;
            break;
        case Card_Ctrl::Speedup:
            Card_Effect_Speed();
            break;
        case Card_Ctrl::TimeLow:
            if (hero()) hero()->doTime_Low(true);
            break;
        case Card_Ctrl::Giant_tanks:
            if (hero()) {
                hero()->Is_Tank = true;
                hero()->doTank(true);
            }
            break;
        case Card_Ctrl::Supplement:
            if (Card_Manger::Instance) Card_Manger::Instance->Supple_Cards();
            break;
        case Card_Ctrl::Nojurct:
            engine.log().write("使用药物了");
            if (hero()) hero()->doNoJury_Time_Low(true);
            break;
        case Card_Ctrl::Die_all:
            // The else belongs to the time-trial test, not to the inner null check: a time trial
            // without its Model_Craet_Map does nothing and does not fall back to Ctrl_Creat.
            if (timeTrial()) {
                if (Model_Craet_Map::ctrl) Model_Craet_Map::ctrl->Clear_ALL_Emeny();
            } else if (Ctrl_Creat::ctrl) {
                Ctrl_Creat::ctrl->Clear_ALL_Emeny();
            }
            break;
        case Card_Ctrl::Go_next:
            // The ladder itself refuses on floors that forbid it; the card is spent either way.
            if (GO_Next::Go_next) GO_Next::Go_next->DoTizi();
            break;
        case Card_Ctrl::cold:
            if (timeTrial()) {
                if (Model_Craet_Map::ctrl) Model_Craet_Map::ctrl->Cload();
            } else if (Time_manger::time_Manger) {
                Time_manger::time_Manger->Time_Cold(true);
            }
            break;
        case Card_Ctrl::Bow:
            // Unlike the staff below, the bow neither shows nor resets durability.
            setWeaponType(5);
            setRanged(true, Weaspon_Far_Type::Gong);
            break;
        case Card_Ctrl::FaZhang:
            showDurability();
            setWeaponType(4);
            setRanged(true, Weaspon_Far_Type::Fazhang);
            resetDurability();
            break;
        case Card_Ctrl::Luck_sanye:
            if (run()) run()->Luck_Sanyecao = true;
            if (view()) view()->Set_Luck(true);
            break;
        case Card_Ctrl::devil:
            if (run()) run()->Deviing = true;
            // The indicator shows the count before this curse.
            if (Buff_UI_Ctrl::Instace) Buff_UI_Ctrl::Instace->Open_Devil();
            if (run()) run()->Deving_num += 1;
            // Acts on the Devil_Diyu cards in the hand: two curses played while one is held call
            // Devil_Add_buff(1) on it twice.
            if (Card_Manger::Instance) Card_Manger::Instance->Cards_Devile_Add_bnuff();
            break;
        case Card_Ctrl::Devil_Diyu:
            // The damage comes in through the context because the played card has already left the
            // hand and can't be looked up there.
            if (Ctrl_Creat::ctrl) Ctrl_Creat::ctrl->Reduce_ALL_Emeny_Blood(context.devil_buff);
            break;
        case Card_Ctrl::Bow_Lianshe:
            if (Bow* bow = heroBow()) bow->Bow_Buff = true;
            break;
        case Card_Ctrl::Bow_CLSS:
            if (hero()) hero()->Bow_Move_Buff = true;
            break;
        case Card_Ctrl::BuWen_Shiji:
            if (view()) view()->Card_Do_Yaoji();
            break;
        // These kinds are listed by name and there is no default, so a compiler that checks enum
        // switches can point out a newly added kind.
        case Card_Ctrl::Noon:
        case Card_Ctrl::Att_Card:
        case Card_Ctrl::Att_Super:
        case Card_Ctrl::Flame:
        case Card_Ctrl::ChuanSong:
        case Card_Ctrl::Devil_Att:
            break;  // their work is done on release
    }
}

}  // namespace ladderfall
