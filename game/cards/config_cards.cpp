/*
 * Reads the card counts from the run's record and writes them into the panel's texts, once at the
 * start and then on each frame while the panel has any width. Both buttons shrink the panel away,
 * and Set_Btn first opens the sealing grid and switches the view.
 */
#include "game/cards/config_cards.h"

#include <string>

#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "game/cards/paizu_ctrl.h"
#include "game/hub/ctrl_view_show.h"
#include "game/run/scane_mess.h"

namespace ladderfall {

void Config_Cards::onStart() {
    refresh();
    // The figures are refreshed before this guard, so a repeated start updates them without
    // binding the buttons twice.
    if (bound_) return;
    bound_ = true;
    if (Set_Btn) {
        Set_Btn->onClick.addListener([this] {
            if (paizuctrl) paizuctrl->Open(2);
            if (Ctrl_View_Show::Instate) Ctrl_View_Show::Instate->Set_Type(View_Type::Init_set);
            engine::killTweens(object(), engine::TweenKind::Scale);
            engine::tweenScale(object(), 0, 0.3f);
        });
        engine::addKeyShortcut(*Set_Btn, {engine::Key::Enter});
    }
    if (Close_Btn) {
        Close_Btn->onClick.addListener([this] {
            engine::killTweens(object(), engine::TweenKind::Scale);
            engine::tweenScale(object(), 0, 0.3f);
        });
        engine::addKeyShortcut(*Close_Btn, {engine::Key::Backspace});
    }
}

void Config_Cards::update() {
    // Closing scales the panel to 0 and leaves it active, so its scale tells whether it is up.
    if (transform().localScale().x > 0) refresh();
}

void Config_Cards::refresh() {
    if (const Scane_Mess* record = Scane_Mess::Instate) {
        const int all = record->Get_ALL_Num();
        const int sealed = record->Get_Lock_num();
        Set_Text(all, sealed, record->FS_NUm());
    }
}

// With 30 cards, 4 sealed and 6 seals allowed, the texts read "/30", "26", "4 / 6" and "30".
void Config_Cards::Set_Text(int All_Num, int Locking, int canlock) {
    if (Zong_Su) Zong_Su->text = "/" + std::to_string(All_Num);
    if (UnLocking) UnLocking->text = std::to_string(All_Num - Locking);
    if (CanLoking) CanLoking->text = std::to_string(Locking) + " / " + std::to_string(canlock);
    if (zongshu) zongshu->text = std::to_string(All_Num);
}

}  // namespace ladderfall
