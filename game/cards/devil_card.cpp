/*
 * Handles an item's two buttons: one shows the card's details, the other adds the card to the
 * saved collection. A purchase checks the points, then ownership, then writes the save, updates
 * the run's record and has the grid reload.
 */
#include "game/cards/devil_card.h"

#include <algorithm>
#include <span>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "game/cards/card_catalogue.h"
#include "game/cards/card_mess_ctrl.h"
#include "game/cards/cards_main_manger.h"
#include "game/cards/paizu_ctrl.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/run/scane_mess.h"

namespace ladderfall {

namespace {
void show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void Devil_Card::onStart() {
    if (Show_mess) Show_mess->onClick.addListener([this] { showPressed(); });
    if (Buy_Card) Buy_Card->onClick.addListener([this] { buyPressed(); });
}

void Devil_Card::showPressed() {
    engine().log().write("点击了");
    Card_Mess_Ctrl* panel = Card_Mess_Ctrl::Instance;
    if (!panel) return;
    std::span<const engine::SpriteRef> pictures;
    // Without the collection manager the span stays empty and the lookup goes ahead with no
    // pictures.
    if (Cards_Main_manger::Instance) pictures = Cards_Main_manger::Instance->Images;
    const auto mess = Card_Catalogue::Get_Card_enum(type, pictures);
    if (!mess) return;
    // The shop only shows its cards: the grid's last mode would offer an unowned devil card
    // as a start card or for sealing.
    Paizu_Ctrl::Type = 0;
    panel->Cards_Set(mess->image, mess->Cards_Name, mess->Card_mess, mess->Card_Boom, mess->Tile, type, &object(),
                     false);
}

void Devil_Card::buyPressed() {
    if (type == Card_Ctrl::Devil_Att) return;  // the claw is not sold here
    Save* save = Save::Instance;
    if (!save) return;
    // Reaching the threshold is enough: with Need_De at 50, 49 points are refused and 50 pass.
    if (parseIntegerText(save->load_Data_Devil()) < Need_De) {
        show(Yijinghave, false);
        show(Buy_Success, false);
        show(Gold_No, true);
        return;
    }
    std::vector<Cards_Type> owned = save->load();
    // Only the kind is compared, so a sealed copy also counts as owned and no duplicate is added.
    if (std::any_of(owned.begin(), owned.end(), [this](const Cards_Type& c) { return c.card_type == type; })) {
        show(Yijinghave, true);
        return;
    }
    show(Yijinghave, false);
    show(Gold_No, false);
    owned.push_back({type, false});
    save->Save_Data(owned);  // at once: a killed process keeps the card
    if (Scane_Mess::Instate) Scane_Mess::Instate->card_type_list = owned;
    show(Buy_Success, true);
    // Updata_This reads the collection back from the save, so it has to come after Save_Data.
    if (Cards_Main_manger::Instance) Cards_Main_manger::Instance->Updata_This();
}

}  // namespace ladderfall
