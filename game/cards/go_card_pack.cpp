/*
 * Carries a new card's popup from its drop to its end. Go_Cards fills in the picture and texts and
 * starts the rise and growth; once the growth ends, the hand's card count decides between a flight
 * that finishes in landed() and a wait in the overflow choice. Throw_Away is the way out of that
 * wait and fades the popup. Both ways end in DoDes. The button and tween callbacks hold a Ref to
 * the popup and test it first, since they can run after it is gone.
 */
#include "game/cards/go_card_pack.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/card_catalogue.h"
#include "game/cards/card_manger.h"

namespace ladderfall {

void Go_CardPack::Go_Cards(engine::Vec2 screenPosition, Card_Ctrl ctrl_Type) {
    card_Ctrl = ctrl_Type;
    engine::SceneObject& me = object();
    engine::RectTransform::of(me).setCanvasPosition(engine::Canvas::referenceToCanvas(screenPosition));

    // Without a hand in the scene the catalogue is asked directly, with an empty image set. A kind
    // that has no record leaves the template's picture and texts as they are.
    const std::optional<Card_Mess> record = Card_Manger::Instance ? Card_Manger::Instance->Get_Card_enum(ctrl_Type)
                                                                  : Card_Catalogue::Get_Card_enum(ctrl_Type, {});
    if (record) {
        if (Card_Image) Card_Image->sprite = record->image;
        if (Tile_text) Tile_text->text = record->Tile;
        if (Tile_text2) Tile_text2->text = record->Tile;
        if (Name_text) Name_text->text = record->Cards_Name;
        if (Mess_text) Mess_text->text = record->Card_mess;
    }
    engine::Ref<Go_CardPack> self = this;
    if (Delet_Button) {
        // Cleared first, so that a second Go_Cards on the same popup does not stack a second
        // listener.
        Delet_Button->onClick.removeAllListeners();
        Delet_Button->onClick.addListener([self] {
            if (self) self->Throw_Away();
        });
    }

    // The target height is taken from the position set above, so the popup has to be placed before
    // this.
    engine::tweenLocalMoveY(me, me.transform().localPosition().y + kRise, 0.5f);
    if (Card_Image) {
        Card_Image->color.a = 0;
        engine::tweenFade(*Card_Image, 1, 0.5f);
    }
    engine::tweenScale(me, {1, 1.3f, 1}, 0.5f).onComplete([self] {
        if (!self) return;
        Card_Manger* hand = Card_Manger::Instance;
        engine::SceneObject& popup = self->object();
        // The count is read when the growth ends, not when the card drops, so cards gained or
        // spent during that half second are included.
        if (hand && hand->cardCount() >= Card_Manger::kMaxCards) {
            hand->Beyond_Cards(popup);
            return;
        }
        // The rise also lasts 0.5 s and may not have ended yet; left running, it would pull y
        // against the flight.
        engine::killTweens(popup, engine::TweenKind::LocalMoveY);
        engine::tweenLocalMove(popup, kHandPoint, 0.5f);
        engine::tweenScale(popup, kHandScale, 0.5f);
        engine::tweenRotate(popup, {0, 0, kHandAngle}, 0.5f).onComplete([self] {
            if (self) self->landed();
        });
    });
}

// The card joins the hand and the popup leaves New_Cardslist before DoDes, so the list keeps no
// entry for a destroyed popup. Without a hand the popup is just destroyed.
void Go_CardPack::landed() {
    Card_Manger* hand = Card_Manger::Instance;
    if (hand) {
        hand->Add_Card(card_Ctrl, true);
        engine::SceneObject* me = &object();
        std::erase_if(hand->New_Cardslist, [me](const engine::Ref<engine::SceneObject>& p) { return p.get() == me; });
    }
    DoDes();
    if (hand && hand->Card_rool_out) hand->Card_rool_out->object().setActive(true);
}

void Go_CardPack::Show_Mess() {
    if (Mess_Panel) engine::tweenScaleX(*Mess_Panel, 1, 0.3f);
}

void Go_CardPack::End_Mess() {
    if (Mess_Panel) engine::tweenScaleX(*Mess_Panel, 0, 1);
}

void Go_CardPack::DoDes() { engine().destroy(object()); }

void Go_CardPack::Throw_Away() {
    Card_Manger* hand = Card_Manger::Instance;
    // Only the popup waiting in the overflow choice can be thrown away.
    if (!hand || hand->Bey_Card.get() != &object()) return;
    thrown = true;
    hand->Beyond = false;
    // Letting go of the popup here also makes a second press stop at the test above.
    hand->Bey_Card.reset();
    if (hand->Beython_Game) hand->Beython_Game->setActive(false);
    if (Delet_Button) Delet_Button->setInteractable(false);

    // The hand brings its view and toggle back once the back has faded: the popup is gone by then.
    if (Back_Image) engine::tweenFade(*Back_Image, 0, 1);
    hand->Bey_Card_Thrown();
    // DoDes hangs on the end of this tween, so a template without a material gets a new one and
    // the popup still goes away.
    engine::MaterialRef fade = material ? material : std::make_shared<engine::Material>();
    engine::Ref<Go_CardPack> self = this;
    engine::tweenMaterialFloat(object(), fade, engine::material_param::kFadeAmount, 1, 1).onComplete([self] {
        if (self) self->DoDes();
    });
}

}  // namespace ladderfall
