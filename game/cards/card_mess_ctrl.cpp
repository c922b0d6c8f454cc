/*
 * Drives the detail panel from opening to close. Cards_Set fills the widgets, stores the kind,
 * category word, slot and seal state, and shows the button that fits Paizu_Ctrl::Type: 1 for
 * joining, 2 for sealing. joinPressed and lockPressed work only from that stored state and check
 * the mode again, so they do nothing before a first Cards_Set. After acting, each shrinks the
 * panel through Card_Root and then tells the grid controller to close or refresh.
 */
#include "game/cards/card_mess_ctrl.h"

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/card_catalogue.h"
#include "game/cards/cards_static.h"
#include "game/cards/init_cards.h"
#include "game/cards/paizu_ctrl.h"
#include "game/run/scane_mess.h"

namespace ladderfall {

void Card_Mess_Ctrl::onCreate() {
    Instance = this;
    if (cardXianzhiTip) cardXianzhiTip->text = " ";
}

void Card_Mess_Ctrl::onDestroy() {
    // Cleared only while it still points here, so a panel that registered later keeps its place.
    if (Instance == this) Instance = nullptr;
}

void Card_Mess_Ctrl::onStart() {
    // Guards against a second start: with two listeners on the seal button, one press could seal
    // the kind and at once unseal it.
    if (bound_) return;
    bound_ = true;
    if (colse) {
        colse->onClick.addListener([this] { Card_Root(); });
        engine::addKeyShortcut(*colse, {engine::Key::Backspace});
    }
    if (Join) {
        Join->onClick.addListener([this] { joinPressed(); });
        engine::addKeyShortcut(*Join, {engine::Key::Enter});
    }
    if (Lock_This_Card_Btn) {
        Lock_This_Card_Btn->onClick.addListener([this] { lockPressed(); });
        // Join uses Enter too; Cards_Set shows at most one of the two, since they need modes 1 and
        // 2.
        engine::addKeyShortcut(*Lock_This_Card_Btn, {engine::Key::Enter});
    }
}

void Card_Mess_Ctrl::type(const engine::Ref<engine::Text>& text, const std::string& to, float seconds) {
    if (!text) return;
    // A typewriter still running would go on writing the previous text into the cleared field.
    engine::killTweens(text->object(), engine::TweenKind::Typewriter);
    text->text.clear();
    engine::tweenText(*text, to, seconds);
}

void Card_Mess_Ctrl::Cards_Set(engine::SpriteRef picture, const std::string& name, const std::string& mess,
                               const std::string& boom, const std::string& tile, Card_Ctrl kind,
                               engine::SceneObject* slot, bool sealed) {
    object().setActive(true);
    if (Cards_Image) Cards_Image->sprite = std::move(picture);
    tilee = tile;
    const int quality = Card_Catalogue::Get_Card_Quality(kind);
    // A quality outside Frames leaves the frame as it was; with three frames, quality 3 changes
    // nothing.
    if (Face && quality >= 0 && quality < static_cast<int>(Frames.size()))
        Face->sprite = Frames[static_cast<std::size_t>(quality)];
    if (Face_Name) Face_Name->text = name;
    card_ = kind;
    Now_Card_Obj = slot;
    sealed_ = sealed;
    const int mode = Paizu_Ctrl::Type;
    if (Join) Join->object().setActive(mode == 1);
    // Only the sealing grid offers the seal; looking and choosing leave seals alone.
    if (Lock_This_Card_Btn) Lock_This_Card_Btn->object().setActive(mode == 2);
    if (Lock_This_Text) Lock_This_Text->text = sealed ? "解锁卡片" : "封锁卡片";

    // Stops a closing shrink still under way, which would otherwise pull against the growth.
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::Ref<Card_Mess_Ctrl> self = this;
    engine::tweenScale(object(), {kOpenScale, kOpenScale, 1}, 0.5f).onComplete([self] {
        if (!self) return;
        // A limit message left from an earlier refusal goes once the panel is fully open.
        if (self->cardXianzhiTip) self->cardXianzhiTip->text.clear();
        if (!self->Shine) return;
        // The shine sweeps across the picture and back.
        engine::MaterialRef shine = self->Shine;
        shine->set(engine::material_param::kShineLocation, 0);
        engine::tweenMaterialFloat(self->object(), shine, engine::material_param::kShineLocation, 1, 1)
            .onComplete([self, shine] {
                if (self)
                    engine::tweenMaterialFloat(self->object(), shine, engine::material_param::kShineLocation, 0, 1);
            });
    });
    type(Card_Name, name, 0.5f);
    type(Card_mess, mess, 0.5f);
    type(Bootm, boom, 0.3f);
}

void Card_Mess_Ctrl::Card_Root() {
    // Only the scale is animated: the object stays active and the stored card is kept, so
    // Cards_Set can grow it again from any size.
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), 0, 0.5f);
}

void Card_Mess_Ctrl::joinPressed() {
    if (Paizu_Ctrl::Type != 1 || card_ == Card_Ctrl::Noon) return;
    Init_Cards* slots = initCards ? initCards.get() : Init_Cards::init_Cards;
    // Loaded before ShishiCardNum is read, so the limit check uses the count as it stands after
    // the load.
    if (slots) slots->LoadData();
    // The slot being replaced still counts: two epic start cards already leave no room.
    const int quality = Card_Catalogue::Get_Card_Quality(card_);
    // With a count of 2 an epic is refused and the panel stays open, while a card of any other
    // quality still passes.
    if (quality == Card_Catalogue::kEpic && Init_Cards::ShishiCardNum >= 2) {
        engine().log().write(kTwoEpicAtMost);
        if (cardXianzhiTip) type(cardXianzhiTip, kTwoEpicAtMost, 0.3f);
        return;
    }
    engine::SpriteRef picture = Cards_Image ? Cards_Image->sprite : engine::SpriteRef{};
    if (slots) slots->Set_Card(picture, tilee, Init_Cards::Init_Card_Type, card_);
    engine().log().write("获取卡牌的品质为：" + std::to_string(quality));
    Card_Root();
    if (paizu_Ctrl) paizu_Ctrl->Close();
}

void Card_Mess_Ctrl::lockPressed() {
    if (Paizu_Ctrl::Type != 2 || card_ == Card_Ctrl::Noon) return;
    Scane_Mess* record = Scane_Mess::Instate;
    if (record) {
        // Unsealing is tested first and needs no spare seal: with none left over, a sealed kind
        // can still be released.
        if (sealed_) {
            record->Card_List_Set_Lock(card_, false);
            sealed_ = false;
        } else if (record->Get_Leftover_Fs() > 0) {
            record->Card_List_Set_Lock(card_, true);
            sealed_ = true;
        }
        // With no seal left the panel only closes.
    }
    if (Now_Card_Obj)
        if (auto* slot = Now_Card_Obj->get<Cards_Static>()) slot->Set_FS(sealed_);
    Card_Root();
    if (paizu_Ctrl) paizu_Ctrl->Update_FS_Text();
}

}  // namespace ladderfall
