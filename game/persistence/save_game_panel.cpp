/*
 * Builds the record of the current run from the live hero, game, totals and card singletons, and
 * acts on the two buttons. The yes path takes the record first, then hides the panel, stores the
 * record, ends the time stop and loads the hub. The no path only ends the time stop and hides the
 * panel.
 */
#include "game/persistence/save_game_panel.h"

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/persistence/save.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/run/time_manger.h"
#include "game/run/total.h"
#include "game/scenes/scene_indices.h"

namespace ladderfall {

void Save_Game_Panel::onStart() {
    if (yes) yes->onClick.addListener([this] { Yes(); });
    if (no) no->onClick.addListener([this] { No(); });
}

Save_Game Save_Game_Panel::currentRun() {
    Save_Game run;
    // Each source is optional: an absent singleton leaves its members at the record's default of
    // 0.
    if (Player::Instace) run.Heath = Player::Instace->Heath;
    if (Game_Manger::game_Manger) run.Level = Game_Manger::game_Manger->Now_Level;
    if (Total::total) {
        run.Emeny_num = Total::total->Emeny_num;
        run.Card_num = Total::total->Card_num;
        run.Weapon_type = Total::total->Weapon_type;
    }
    // Hand order and duplicates are kept; an empty reference or an object without a Card adds
    // nothing, so the list can be shorter than Cards.
    if (Card_Manger::Instance)
        for (const auto& card : Card_Manger::Instance->Cards)
            if (card)
                if (const Card* face = card->get<Card>()) run.allCard.push_back(face->card_Catrl);
    return run;
}

void Save_Game_Panel::Yes() {
    const Save_Game run = currentRun();
    object().setActive(false);
    if (Save::Instance) {
        Save::Instance->Save_Now_Level(run);
        engine().log().write(toJson(run));
    }
    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_End(false, false);
    engine().loadScene(kHubScene);
}

void Save_Game_Panel::No() {
    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_End(false, true);
    object().setActive(false);
}

}  // namespace ladderfall
