/*
 * Offers the choice between resuming, keeping and deleting a parked run. Showing the panel hides
 * the hub's controls, and close brings them back for the two choices that stay in the hub, while
 * Resume leaves for the run scene.
 */
#include "game/persistence/load_game_panel.h"

#include "engine/core/engine.h"
#include "engine/ui/key_shortcut.h"
#include "game/hub/view_manger.h"
#include "game/persistence/save.h"
#include "game/run/scane_mess.h"
#include "game/scenes/scene_indices.h"

namespace ladderfall {

void Load_Game_Panel::onStart() {
    if (Yes) {
        Yes->onClick.addListener([this] { Resume(); });
        engine::addKeyShortcut(*Yes, {engine::Key::Enter});
    }
    if (No) {
        No->onClick.addListener([this] { Keep(); });
        engine::addKeyShortcut(*No, {engine::Key::Backspace});
    }
    // Has no key shortcut, unlike the other two buttons.
    if (Delet) Delet->onClick.addListener([this] { Delete(); });
}

void Load_Game_Panel::onEnable() {
    // The argument tells whether the controls are visible, so false hides them.
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(false);
}

void Load_Game_Panel::Resume() {
    // Set before the scene is loaded, so that the run scene can find it.
    if (Scane_Mess::Instate) Scane_Mess::Instate->isLoad = true;
    engine().loadScene(kMainRunScene);
}

void Load_Game_Panel::Keep() { close(); }

void Load_Game_Panel::Delete() {
    if (Save::Instance) Save::Instance->Delet_Now_Level();
    close();
}

void Load_Game_Panel::close() {
    object().setActive(false);
    // The start point's prompt took the controls away; walking on gives them back.
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(true);
}

}  // namespace ladderfall
