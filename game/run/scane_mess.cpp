#include "game/run/scane_mess.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/services/rewarded_video.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/services/ad_settings.h"
#include "game/services/rewarded_ad_link.h"

namespace ladderfall {

void Scane_Mess::onCreate() {
    if (Instate && Instate != this) {
        // Entering a scene that carries its own copy: the first one and its data survive.
        duplicate_ = true;
        engine().destroy(object());
        return;
    }
    Instate = this;
    // The advertising service starts here, once per launch (this record outlives every
    // scene), and asks for a first video on start-up's success and failure alike, so the
    // first advert button finds one ready.
    Ad_id = mainPlacementId(engine().settings());
    startRewardedVideo(*this, [this](bool, const std::string&) {
        if (engine::RewardedVideo* ads = engine().rewardedVideo()) ads->load(Ad_id);
    });
}

void Scane_Mess::onStart() {
    if (duplicate_) return;
    Save* save = Save::Instance;
    if (save) {
        init_cards_save = save->load_Data_init();
        key = save->load_Data_Key();
        Model_Max_Time = save->load_Model_Max_time();
    }
    engine().keepAcrossLoads(object());
    Use_Saved_Cards();
    // A damaged collection file is set aside by the store and reads as a fresh
    // installation's collection, so the run always has a drop pool.
    if (save) card_type_list = save->load();
    // The hub's collection loads these again; reading them here too means a scene entered
    // without the hub never shows, or stores back, a purse of 0 over the real one.
    if (save) {
        Gold = parseIntegerText(save->load_Data_Gold());
        MaxScore = parseIntegerText(save->load_Data_Max());
    }
}

void Scane_Mess::onDestroy() {
    if (Instate == this) Instate = nullptr;
}

void Scane_Mess::Set_Can_List() {
    Can_card_list.clear();
    if (!card_type_list) return;
    for (const Cards_Type& c : *card_type_list)
        if (!c.locking) Can_card_list.push_back(c);
}

void Scane_Mess::Use_Saved_Cards() {
    card1 = init_cards_save.card1;
    card2 = init_cards_save.card2;
    card3 = init_cards_save.card3;
}

void Scane_Mess::Set_Card_Type(int index, Card_Ctrl type) {
    switch (index) {
    case 1: card1 = type; break;
    case 2: card2 = type; break;
    case 3: card3 = type; break;
    default: break;
    }
}

void Scane_Mess::Card_List_Set_Lock(Card_Ctrl type, bool b) {
    if (!card_type_list) return;
    for (Cards_Type& c : *card_type_list)
        if (c.card_type == type) c.locking = b;
    if (Save* save = Save::Instance) save->Save_Data(*card_type_list);
}

bool Scane_Mess::Get_FS(Card_Ctrl type) const {
    if (!card_type_list) return false;
    const auto it = std::find_if(card_type_list->begin(), card_type_list->end(),
                                 [type](const Cards_Type& c) { return c.card_type == type; });
    return it != card_type_list->end() && it->locking;
}

int Scane_Mess::Get_Lock_num() const {
    if (!card_type_list) return 0;
    return static_cast<int>(std::count_if(card_type_list->begin(), card_type_list->end(),
                                          [](const Cards_Type& c) { return c.locking; }));
}

int Scane_Mess::Get_ALL_Num() const { return card_type_list ? static_cast<int>(card_type_list->size()) : 0; }

int Scane_Mess::FS_NUm() const {
    // The bigger the collection, the more cards may be kept out of the drop pool.
    const int owned = Get_ALL_Num();
    if (owned >= 20) return 6;
    if (owned >= 18) return 5;
    if (owned >= 17) return 4;
    if (owned >= 15) return 3;
    if (owned >= 12) return 2;
    if (owned >= 10) return 1;
    return 0;
}

int Scane_Mess::Get_Leftover_Fs() const { return FS_NUm() - Get_Lock_num(); }

}  // namespace ladderfall
