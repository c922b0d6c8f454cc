/*
 * Keeps three lists that share one index: the saved entries, their catalogue records and the
 * grid's slots. loadCollection rebuilds the first two together, ensureSlots then grows the third
 * to match, and fill joins one index of all three. Starting up only loads. Slots appear when
 * Load_View fills them one at a time, or when Updata_This reloads and fills them in one go.
 */
#include "game/cards/cards_main_manger.h"

#include "engine/core/engine.h"
#include "engine/render/art_set.h"
#include "engine/services/debug_log.h"
#include "game/cards/card_catalogue.h"
#include "game/cards/cards_static.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/run/scane_mess.h"

namespace ladderfall {

namespace {
// The grid's spacing on the view, in reference pixels, from the top-left slot's centre.
constexpr float kColumnStep = 170, kRowStep = 230;
// Eight columns run from -595 to -595 + 7 * 170 = 595 and three rows from 230 down to -230, so a
// page of 24 is centred on the origin.
constexpr engine::Vec2 kFirstSlot{-595, 230};
}  // namespace

void Cards_Main_manger::onCreate() { Instance = this; }

void Cards_Main_manger::onDestroy() {
    // Clears the pointer only if it is still this one, so a manager that has registered since
    // stays reachable.
    if (Instance == this) Instance = nullptr;
}

void Cards_Main_manger::onStart() {
    // Must come before loadCollection, which builds the records from these pictures.
    if (Images.empty()) Images = Card_Catalogue::defaultImages(engine::ArtSet::shared());
    Save* save = Save::Instance;
    Scane_Mess* record = Scane_Mess::Instate;
    loadCollection();
    if (save) {
        std::optional<std::string> name = save->load_Data_Name();
        if (name) {
            if (record) record->Name = *name;
        } else if (Creat_Name && !Name_Asked) {
            // Asked once a session: a player who chose to walk on is not nagged on every return.
            Name_Asked = true;
            Creat_Name->setActive(true);
        }
    }
    engine().log().write("读取总共的卡牌是" + std::to_string(Cards_list.size()));
    if (save && record) {
        record->Gold = parseIntegerText(save->load_Data_Gold());
        record->MaxScore = parseIntegerText(save->load_Data_Max());
    }
}

void Cards_Main_manger::loadCollection() {
    Save* save = Save::Instance;
    Scane_Mess* record = Scane_Mess::Instate;
    if (save) {
        // The save wins and refreshes the run's record. Without a save the record's own list is
        // used, and with neither the present list stays.
        Cards_list = save->load();
        if (record) record->card_type_list = Cards_list;
    } else if (record && record->card_type_list) {
        Cards_list = *record->card_type_list;
    }
    Card_All_Mess.clear();
    Card_All_Mess.reserve(Cards_list.size());
    // A kind without a catalogue record still gets its empty entry, or every later record would
    // slip out of step with its card.
    for (const Cards_Type& card : Cards_list)
        Card_All_Mess.push_back(Card_Catalogue::Get_Card_enum(card.card_type, Images));
}

void Cards_Main_manger::ensureSlots() {
    if (Slot_Template.empty() || !grid) return;
    while (Cards_Panel.size() < Cards_list.size()) {
        const int i = static_cast<int>(Cards_Panel.size());
        engine::SceneObject& slot = engine().instantiate(Slot_Template, grid.get());
        // Card 35 is place 11 of its page: column 3, row 1, so x = -595 + 3 * 170 = -85 and y = 0.
        const int onPage = i % kPerPage;
        slot.transform().setLocalPosition({kFirstSlot.x + kColumnStep * static_cast<float>(onPage % kPerRow),
                                           kFirstSlot.y - kRowStep * static_cast<float>(onPage / kPerRow), 0});
        // Later pages reuse the same positions, so only the first 24 slots start visible.
        slot.setActive(i < kPerPage);
        Cards_Panel.emplace_back(slot.get<Cards_Static>());
    }
}

void Cards_Main_manger::fill(std::size_t i) {
    if (i >= Cards_Panel.size() || i >= Card_All_Mess.size()) return;
    Cards_Static* slot = Cards_Panel[i].get();
    // Skipping open slots lets both fill paths run repeatedly, or overlap, without redoing a
    // filled slot.
    if (!slot || slot->Open || !Card_All_Mess[i]) return;
    slot->Set_Card(*Card_All_Mess[i], Cards_list[i]);
}

void Cards_Main_manger::Load_View() {
    ensureSlots();
    start(fillSlots());
}

engine::Sequence Cards_Main_manger::fillSlots() {
    for (std::size_t i = 0; i < Cards_list.size(); ++i) {
        fill(i);
        co_await engine::wait(0.05f);
    }
}

void Cards_Main_manger::Updata_This() {
    loadCollection();
    for (const Cards_Type& card : Cards_list) engine().log().write(Card_Catalogue::memberName(card.card_type));
    ensureSlots();
    for (std::size_t i = 0; i < Cards_list.size(); ++i) fill(i);
}

}  // namespace ladderfall
