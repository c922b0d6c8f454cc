/*
 * Sets up a card from the record of its kind, then answers taps, long presses and calls that
 * change its pose or counters. onStart fills the face, prepares the devil counters, makes the
 * world marker and only then hooks up the buttons, which lead to tapped and longPressed. The fan's
 * rest pose in Pos and Angle is the shared reference: taps lift from it and back_cards returns to
 * it, so both need it up to date.
 */
#include "game/cards/card.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/button_extension.h"
#include "game/cards/card_catalogue.h"
#include "game/cards/card_manger.h"
#include "game/cards/card_mess_panel.h"
#include "game/cards/drag_ui.h"
#include "game/hub/teaching_take.h"
#include "game/hub/ui_view_cotrl.h"

namespace ladderfall {

namespace {

// Without a manager the catalogue is asked with no pictures, so the record has its texts but an
// unset image.
std::optional<Card_Mess> recordOf(Card_Ctrl kind) {
    if (Card_Manger::Instance) return Card_Manger::Instance->Get_Card_enum(kind);
    return Card_Catalogue::Get_Card_enum(kind, {});
}

// The slot indexes Card_icons, so the order here must match that array's; -1 means the kind has no
// marker.
int markerSlot(Card_Ctrl kind) {
    switch (kind) {
        case Card_Ctrl::Att_Card: return 0;
        case Card_Ctrl::Att_Super: return 1;
        case Card_Ctrl::Flame: return 2;
        case Card_Ctrl::Devil_Att: return 3;
        default: return -1;
    }
}

}  // namespace

void Card::onStart() {
    if (!dragUI) dragUI = get<DragUI>();
    if (!Card_Button) Card_Button = get<engine::Button>();
    if (!Card_button) Card_button = get<ButtonExtension>();
    card_Mess = engine().findObjectOfType<Card_Mess_Panel>(true);

    std::optional<Card_Mess> record = recordOf(card_Catrl);
    if (record) {
        if (Tile_text) Tile_text->text = record->Tile;
        if (Tile_text2) Tile_text2->text = record->Tile;
        if (Name_text) Name_text->text = record->Cards_Name;
        const int quality = Card_Catalogue::Get_Card_Quality(card_Catrl);
        // The upper bound guards the frame array, and an unset frame leaves the image as placed.
        if (quality >= 0 && quality < static_cast<int>(Frames.size()) && Frames[static_cast<std::size_t>(quality)])
            if (auto* face = object().get<engine::Image>()) face->sprite = Frames[static_cast<std::size_t>(quality)];
    }

    if (card_Catrl == Card_Ctrl::devil) {
        engine().log().write("恶魔卡");
        // The count restarts at 5 here, whatever the template had set.
        devil_num = 5;
        if (Devil) Devil->setActive(true);
        if (Devil_text) Devil_text->text = "剩余:" + std::to_string(devil_num);
    } else if (card_Catrl == Card_Ctrl::Devil_Diyu) {
        devil_buff = 1;
        if (Devil_buff) {
            Devil_buff->object().setActive(true);
            Devil_buff->text = std::to_string(devil_buff);
        }
    }

    // The targeted cards bring their world marker; it waits hidden until the card is dragged.
    const int slot = markerSlot(card_Catrl);
    // An empty or unknown template name makes no marker; the card then works with whatever icon
    // its record brings.
    if (slot >= 0) {
        const std::string& name = Card_icons[static_cast<std::size_t>(slot)];
        if (!name.empty() && engine().hasTemplate(name)) {
            engine::SceneObject& marker = engine().instantiate(name);
            marker.setActive(false);
            Game_Icon = &marker;
            if (record) record->Game_Icon = &marker;
        }
    }

    if (record && Card_Image) Card_Image->sprite = record->image;
    // This comes after the marker is made, because the drag handler should get the new marker
    // rather than the one the record came with. The record is a local copy, so the marker written
    // into it reaches no other card.
    if (record && record->Game_Icon && dragUI) dragUI->Icon = record->Game_Icon;

    engine::Ref<Card> self = this;
    if (Card_Button)
        Card_Button->onClick.addListener([self] {
            if (self) self->tapped();
        });
    if (Card_button)
        Card_button->onPress.addListener([self] {
            if (self) self->longPressed();
        });
}

void Card::tapped() {
    // The tutorial is told before the hand is checked, so the tap counts there even while the hand
    // is tucked in.
    if (isTeaking && Teaching_Take::Instace) Teaching_Take::Instace->DoTake4();
    // A tucked-in hand shows nothing: the panel belongs to the fan.
    const Card_Manger* hand = Card_Manger::Instance;
    if (hand && !hand->Now_Roll_Out) return;
    engine::SceneObject& me = object();
    // Lift from and drop to the rest height, so quick taps never walk the card off its place.
    engine::killTweens(me, engine::TweenKind::LocalMoveY);
    // The present height decides between lifting and lowering, which works while Pos.y lies above
    // -400 and no higher than -300. Resting at -350, a card lifts to -250, which is above -300, so
    // the next tap lowers it again.
    if (me.transform().localPosition().y <= kRestHeight) {
        engine::tweenLocalMoveY(me, Pos.y + kTapLift, 0.3f);
        if (UI_View_Cotrl::Instace) UI_View_Cotrl::Instace->Set_Type(Game_View_Type::Card_Mess);
        if (card_Mess) {
            const std::optional<Card_Mess> record = recordOf(card_Catrl);
            if (record) card_Mess->Cards_Set(record->image, record->Cards_Name, record->Card_mess, record->Card_Boom);
        }
    } else {
        engine::tweenLocalMoveY(me, Pos.y, 0.3f);
        if (card_Mess) card_Mess->Card_Root();
    }
}

// Acts just on a handler that is switched off; a card that can already be dragged is left as it
// is.
void Card::longPressed() {
    engine().log().write("执行长按了");
    if (dragUI && !dragUI->enabled()) dragUI->setEnabled(true);
}

void Card::back_cards() {
    engine::SceneObject& me = object();
    if (Card_Image) engine::tweenFade(*Card_Image, 1, 0.4f);
    // The frame too: a card let go over a target it could not use had faded out whole.
    if (auto* frame = me.get<engine::Image>()) engine::tweenFade(*frame, 1, 0.4f);
    // A tap's lift runs as a LocalMoveY tween, separate from LocalMove, so both kinds must go or
    // the old one would fight the return over the height.
    engine::killTweens(me, engine::TweenKind::Rotate);
    engine::killTweens(me, engine::TweenKind::LocalMove);
    engine::killTweens(me, engine::TweenKind::LocalMoveY);
    engine::tweenRotate(me, {0, 0, Angle}, 0.4f);
    engine::tweenLocalMove(me, Pos, 0.4f);
}

void Card::Des() {
    if (Tile_text) engine::tweenFade(*Tile_text, 0, 0.5f);
    if (Tile_text2) engine::tweenFade(*Tile_text2, 0, 0.5f);
}

// Earlier fades are killed first, so a hand rolled out and in again quickly ends in the state
// asked for last.
void Card::showWords(bool shown, float seconds) {
    for (const engine::Ref<engine::Text>& word : {Tile_text, Tile_text2, Name_text}) {
        if (!word) continue;
        engine::killTweens(word->object(), engine::TweenKind::Fade);
        engine::tweenFade(*word, shown ? 1.0f : 0.0f, seconds);
    }
}

// Starting from 5, the fifth hit brings the count to 0, hides the counter and clears Devil_FS,
// which unlocks the curse.
void Card::Devil_Reduce() {
    --devil_num;
    if (Devil_text) Devil_text->text = "剩余:" + std::to_string(devil_num);
    if (devil_num <= 0) {
        if (Devil) Devil->setActive(false);
        Devil_FS = false;
    }
}

void Card::Devil_Add_buff(int num) {
    devil_buff += num;
    if (Devil_buff) Devil_buff->text = std::to_string(devil_buff);
}

}  // namespace ladderfall
