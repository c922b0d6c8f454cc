/*
 * Sells the character that the character switch shows. Update_Text sets the price and has to run
 * before Buy, because Need_Gold starts at 0. Buy compares that price with the gold held, stores
 * the ownership, closes the panel, takes the gold and changes the hero.
 */
#include "game/meta/buy_player.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "game/hub/start_panel.h"
#include "game/hub/view_manger.h"
#include "game/meta/change_player_ui.h"
#include "game/meta/kami.h"
#include "game/persistence/save.h"
#include "game/run/game_manger.h"

namespace ladderfall {

namespace {
constexpr int kArcherPrice = 600;
constexpr int kArcher = 1;

// Without a character switch this gives the normal player, for whom Update_Text sets no price and
// Buy unlocks nothing.
Player_Type shown() {
    return Change_Player_UI::Instance ? Change_Player_UI::Instance->type : Player_Type::NorMal_Player;
}
}  // namespace

void Buy_Player::onStart() {
    if (Buy_Btn) {
        Buy_Btn->onClick.addListener([this] { Buy(); });
        engine::addKeyShortcut(*Buy_Btn, {engine::Key::Enter});
    }
    if (Close_Btn) {
        Close_Btn->onClick.addListener([this] { Close(); });
        engine::addKeyShortcut(*Close_Btn, {engine::Key::Backspace});
    }
}

void Buy_Player::Update_Text() {
    if (shown() != Player_Type::Bow_Player) return;
    if (Buy_Text) Buy_Text->text = "需要花费600金币";
    Need_Gold = kArcherPrice;
}

void Buy_Player::Buy() {
    Game_Manger* run = Game_Manger::game_Manger;
    if (!run) return;
    // Holding exactly the price is enough: at a price of 600, 600 gold passes and 599 is refused.
    if (run->Get_Gold_Num() < Need_Gold) {
        if (error) error->setActive(true);
        Kami::ShowInsufficientGold();
        return;
    }
    const Player_Type type = shown();
    // The ownership test keeps the archer from entering the list twice.
    if (type == Player_Type::Bow_Player && !run->Get_Player_Type(kArcher)) {
        run->unlock_Player.push_back(kArcher);
        if (Save::Instance) Save::Instance->Save_Player_List(run->unlock_Player);
    }
    Close();
    run->Remove_Gold(Need_Gold);
    run->Change_Player(type);  // stores the character in use too
    if (View_manger::Instace && View_manger::Instace->Start_Panel)
        if (auto* start = View_manger::Instace->Start_Panel->get<Start_Panel>()) start->Update_PLayer_Image();
}

void Buy_Player::Close() {
    engine::killTweens(object(), engine::TweenKind::Scale);
    // Copied for the callback, which runs after Close has returned; each reference is tested
    // before use.
    const engine::Ref<engine::SceneObject> panel = &object();
    const engine::Ref<engine::SceneObject> mark = error;
    engine::tweenScale(object(), 0, 0.3f).onComplete([panel, mark] {
        if (panel) panel->setActive(false);
        if (mark) mark->setActive(false);
    });
}

}  // namespace ladderfall
