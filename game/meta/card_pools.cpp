/*
 * Supplies the card lists that draws pick from, and turns a won kind into either a new collection
 * entry or a refund. Both depend on Game_Manger where there is one; without it the lists come from
 * the catalogue and no kind counts as owned.
 */
#include "game/meta/card_pools.h"

#include "game/cards/card_catalogue.h"
#include "game/cards/cards_main_manger.h"
#include "game/persistence/save.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"

namespace ladderfall {

CardPools cardPools() {
    CardPools p;
    // Only the normal list is tested: if it is empty, all five lists come from the catalogue, even
    // if the run has filled others.
    if (const Game_Manger* run = Game_Manger::game_Manger; run && !run->Nor_card_list.empty()) {
        p.normal = run->Nor_card_list;
        p.rare = run->RareList;
        p.epic = run->Epic_list;
        p.luck = run->Luck_list;
        p.devil = run->Devil_list;
        return p;
    }
    const auto& names = Card_Catalogue::cardTypeNames();
    Card_Catalogue::fillQualityLists(names, Card_Catalogue::makeCardAllIndex(), names, p.normal, p.rare, p.epic, p.luck,
                                     p.devil);
    return p;
}

bool ownsCardKind(Card_Ctrl kind) { return Game_Manger::game_Manger && Game_Manger::game_Manger->Cheak_ISre(kind); }

bool grantCardKind(Card_Ctrl kind, int refund) {
    if (ownsCardKind(kind)) {
        if (Game_Manger::game_Manger) Game_Manger::game_Manger->Add_Gold(refund);
        return true;
    }
    Scane_Mess* mess = Scane_Mess::Instate;
    if (!mess) return false;
    // The stored collection is loaded before the new kind is added, since the whole list is handed
    // to Save_Data below.
    if (!mess->card_type_list)
        mess->card_type_list = Save::Instance ? Save::Instance->load() : std::vector<Cards_Type>{};
    mess->card_type_list->push_back(Cards_Type{kind, false});
    mess->Set_Can_List();
    if (Save::Instance) Save::Instance->Save_Data(*mess->card_type_list);
    // The collection's grid shows the new kind the next time it opens, in this visit too.
    if (Cards_Main_manger::Instance) Cards_Main_manger::Instance->Updata_This();
    return false;
}

}  // namespace ladderfall
