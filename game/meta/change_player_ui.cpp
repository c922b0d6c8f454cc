/*
 * Drives the character panel from a single piece of state, type, which the portraits set and
 * Confirm acts on. A portrait press goes through showPortrait, which resizes both portraits and
 * then has Change_Player_Type_UI fill in the details. Looking at a character does not switch to
 * it: only Confirm does that, and it opens the purchase panel when the character is not owned.
 * Each time the panel is enabled it returns to the character in use.
 */
#include "game/meta/change_player_ui.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "game/hub/start_panel.h"
#include "game/hub/view_manger.h"
#include "game/meta/buy_player.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"

namespace ladderfall {

namespace {
void show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}
// An index past the end is ignored, so a list with fewer than two entries is accepted.
void showAt(const std::vector<engine::Ref<engine::SceneObject>>& list, std::size_t i, bool on) {
    if (i < list.size()) show(list[i], on);
}
}  // namespace

void Change_Player_UI::onCreate() { Instance = this; }

void Change_Player_UI::onDestroy() {
    // Clears the pointer only if it is still this panel's, so destroying an old panel does not
    // unregister a newer one.
    if (Instance == this) Instance = nullptr;
}

void Change_Player_UI::onStart() {
    if (NorMal_Btn) NorMal_Btn->onClick.addListener([this] { showPortrait(Player_Type::NorMal_Player); });
    if (Bow_Btn) Bow_Btn->onClick.addListener([this] { showPortrait(Player_Type::Bow_Player); });
    if (Change_Btn) {
        Change_Btn->onClick.addListener([this] { Confirm(); });
        engine::addKeyShortcut(*Change_Btn, {engine::Key::Enter});
    }
    if (Close_Btn) {
        Close_Btn->onClick.addListener([this] { Close(); });
        engine::addKeyShortcut(*Close_Btn, {engine::Key::Backspace});
    }
}

void Change_Player_UI::onEnable() {
    // A purchase left open when the switch was closed is not offered again by itself.
    if (Buy_UI) {
        // Scaled to nothing as well as hidden, so that Confirm's tween grows it from zero again.
        Buy_UI->transform().setLocalScale({0, 0, 1});
        Buy_UI->setActive(false);
    }
    const Player_Type inUse = Scane_Mess::Instate ? Scane_Mess::Instate->player_Type : Player_Type::NorMal_Player;
    showPortrait(inUse);
}

void Change_Player_UI::showPortrait(Player_Type t) {
    // Any type but the archer enlarges the first portrait, in line with Get_Type_int giving 0.
    const bool knight = t != Player_Type::Bow_Player;
    engine::SceneObject* big = knight ? Player_Ico_1.get() : Player_Ico_2.get();
    engine::SceneObject* small = knight ? Player_Ico_2.get() : Player_Ico_1.get();
    if (big) engine::tweenScale(*big, {change_x, change_y, 1}, 0.2f);
    if (small) engine::tweenScale(*small, {normal_x, normal_y, 1}, 0.2f);
    Change_Player_Type_UI(t);
}

int Change_Player_UI::Get_Type_int(Player_Type t) { return t == Player_Type::Bow_Player ? 1 : 0; }

void Change_Player_UI::Change_Player_Type_UI(Player_Type player_Type) {
    // Stored before the branches, so a type with no branch returns early with the old texts and
    // pictures still showing.
    type = player_Type;
    std::size_t on = 0;
    if (player_Type == Player_Type::NorMal_Player) {
        on = 0;
        if (Player_Name) Player_Name->text = "骑士";
        if (Player_Shanghai) Player_Shanghai->text = "伤害:  1";
        if (Player_Speed) Player_Speed->text = "速度:  5";
        if (TeSe_JieShao) TeSe_JieShao->object().setActive(false);
    } else if (player_Type == Player_Type::Bow_Player) {
        on = 1;
        if (Player_Name) Player_Name->text = "弓箭手";
        if (Player_Shanghai) Player_Shanghai->text = "伤害:  1";
        if (Player_Speed) Player_Speed->text = "速度:  6";
        if (TeSe_JieShao) {
            TeSe_JieShao->object().setActive(true);
            TeSe_JieShao->text = "专属增效卡            弓箭自动瞄准";
        }
    } else {
        return;
    }
    if (Player_Weaspon && on < weaspons.size()) Player_Weaspon->sprite = weaspons[on];
    // Walks both indexes so that showing one figure and weapon also hides the other: for the
    // archer, index 0 goes off and index 1 on.
    for (std::size_t i = 0; i < 2; ++i) {
        showAt(Player_Images, i, i == on);
        showAt(Player_Weaspers, i, i == on);
    }
}

void Change_Player_UI::Confirm() {
    Game_Manger* run = Game_Manger::game_Manger;
    // Ownership is asked by index, 0 or 1. Without a Game_Manger nothing can be switched, and the
    // press falls through to the purchase panel.
    if (run && run->Get_Player_Type(Get_Type_int(type))) {
        run->Change_Player(type);
        if (View_manger::Instace && View_manger::Instace->Start_Panel)
            if (auto* start = View_manger::Instace->Start_Panel->get<Start_Panel>()) start->Update_PLayer_Image();
        Close();
        return;
    }
    if (!Buy_UI) return;
    Buy_UI->setActive(true);
    engine::tweenScale(*Buy_UI, {5.6f, 2.7f, 1}, 0.3f);
    // The purchase panel is refreshed on every opening, after type has been settled by the
    // portraits.
    if (auto* buy = Buy_UI->get<Buy_Player>()) buy->Update_Text();
}

void Change_Player_UI::Close() {
    engine::killTweens(object(), engine::TweenKind::Scale);
    const engine::Ref<engine::SceneObject> panel = &object();
    // Hidden only once the shrink ends, as an inactive panel would not show it.
    engine::tweenScale(object(), 0, 0.25f).onComplete([panel] {
        if (panel) panel->setActive(false);
    });
}

}  // namespace ladderfall
