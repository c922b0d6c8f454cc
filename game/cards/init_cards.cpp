/*
 * Runs the start-cards panel: shows the three saved choices, counts their qualities and stores a
 * new choice. A slot button goes through choose(), which notes the slot in the static
 * Init_Card_Type and opens the collection in mode 1. Set_Card then puts a card into a slot, the
 * save and the cross-scene record. The static counts are rebuilt by LoadData alone here, so after
 * Set_Card they keep their old values until the next load.
 */
#include "game/cards/init_cards.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/art_set.h"
#include "engine/services/debug_log.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "game/cards/card_catalogue.h"
#include "game/cards/card_sset.h"
#include "game/cards/paizu_ctrl.h"
#include "game/hub/ctrl_view_show.h"
#include "game/hub/view_manger.h"
#include "game/persistence/save.h"
#include "game/run/scane_mess.h"

namespace ladderfall {

void Init_Cards::onCreate() { init_Cards = this; }

void Init_Cards::onDestroy() {
    // The pointer is cleared only while it still names this panel, so a newer one that took it
    // over in onCreate stays registered.
    if (init_Cards == this) init_Cards = nullptr;
}

void Init_Cards::onStart() {
    // The listeners are added once, even if onStart runs again; the loading below is repeated each
    // time.
    if (!bound_) {
        bound_ = true;
        if (add_button) add_button->onClick.addListener([this] { choose(1); });
        if (AddBUtton2) AddBUtton2->onClick.addListener([this] { choose(2); });
        if (AddButton3) AddButton3->onClick.addListener([this] { choose(3); });
        if (close) {
            close->onClick.addListener([this] { Close(); });
            engine::addKeyShortcut(*close, {engine::Key::Backspace});
        }
    }
    LoadData();
    // The second read, one second later, picks up a Save that was not there yet at the first.
    start(loadLater());
}

engine::Sequence Init_Cards::loadLater() {
    co_await engine::wait(1);
    LoadData();
}

void Init_Cards::choose(int index) {
    Init_Card_Type = index;
    if (paizu_Ctrl) paizu_Ctrl->Open(1);
    // This must follow Paizu_Ctrl::Open, which sets the view type to Card_mess; the other way
    // round, Init_set would be overwritten.
    if (Ctrl_View_Show::Instate) Ctrl_View_Show::Instate->Set_Type(View_Type::Init_set);
}

void Init_Cards::Open() {
    object().setActive(true);
    LoadData();
    // A shrink from a Close less than 0.3 s ago may still be running and would work against the
    // growth.
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), {kOpenScale, kOpenScale, 1}, 0.3f);
}

void Init_Cards::Close() {
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), 0, 0.3f);
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(true);
}

void Init_Cards::LoadData() {
    // The counts are static and LoadData runs many times, so each run starts from zero. Saved
    // cards of normal, epic and no kind give PutongCardNum 1, XiyouCardNum 0 and ShishiCardNum 1.
    // Without a Save the default Init_Card_Save is shown.
    ShishiCardNum = XiyouCardNum = PutongCardNum = 0;
    Init_Card_Save saved;
    if (Save* save = Save::Instance) saved = save->load_Data_init();
    const auto images = Card_Catalogue::defaultImages(engine::ArtSet::shared());
    const std::array<Card_Ctrl, 3> kinds{saved.card1, saved.card2, saved.card3};
    const std::array<Card_SSet*, 3> slots{card1.get(), card2.get(), card3.get()};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const auto mess = Card_Catalogue::Get_Card_enum(kinds[i], images);
        // An empty slot shows nothing and adds nothing to the run.
        if (!mess) {
            if (slots[i]) slots[i]->object().setActive(false);
            continue;
        }
        if (slots[i]) {
            slots[i]->Set_Card_mess(mess->image, mess->Tile);
            slots[i]->showKind(kinds[i]);
        }
        switch (Card_Catalogue::Get_Card_Quality(kinds[i])) {
            case Card_Catalogue::kNormal:
                ++PutongCardNum;
                break;
            case Card_Catalogue::kRare:
                ++XiyouCardNum;
                break;
            case Card_Catalogue::kEpic:
                ++ShishiCardNum;
                break;
            default:
                break;
        }
    }
    engine().log().write("最后读取的卡牌品质  普通卡：" + std::to_string(PutongCardNum) + "稀有卡：" +
                         std::to_string(XiyouCardNum) + " 史诗卡： " + std::to_string(ShishiCardNum));
}

void Init_Cards::Set_Card(engine::SpriteRef sprite, const std::string& text, int index, Card_Ctrl kind) {
    const std::array<Card_SSet*, 3> slots{card1.get(), card2.get(), card3.get()};
    // Slots are numbered from 1 and the array from 0, so index 3 reaches slots[2]. A slot missing
    // from the template is not drawn, but its choice is still saved below.
    if (index >= 1 && index <= 3 && slots[static_cast<std::size_t>(index - 1)]) {
        Card_SSet& slot = *slots[static_cast<std::size_t>(index - 1)];
        slot.Set_Card_mess(std::move(sprite), text);
        slot.showKind(kind);
    }
    Scane_Mess* record = Scane_Mess::Instate;
    Init_Card_Save& saved = record ? record->init_cards_save : fallback_;
    // The whole record is written back, so it is refreshed from the save first: choosing slot 2
    // changes card2 and leaves card1 and card3 as they were saved.
    if (Save* save = Save::Instance) saved = save->load_Data_init();
    switch (index) {
        case 1:
            saved.card1 = kind;
            break;
        case 2:
            saved.card2 = kind;
            break;
        case 3:
            saved.card3 = kind;
            break;
        default:
            // An index outside 1–3 leaves before anything is written.
            return;
    }
    // Written at once: a process killed right after the choice keeps it.
    if (Save* save = Save::Instance) save->Save_Data_Init_card(saved);
    if (record) record->Set_Card_Type(index, kind);
}

}  // namespace ladderfall
