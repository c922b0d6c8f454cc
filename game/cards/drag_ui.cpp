#include "game/cards/drag_ui.h"

#include <algorithm>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/card.h"
#include "game/cards/card_effects.h"
#include "game/cards/card_manger.h"
#include "game/cards/card_mess_panel.h"
#include "game/enemies/enemy.h"
#include "game/hub/game_view_type.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/player/icon_find.h"
#include "game/player/player.h"
#include "game/player/wall_stop.h"
#include "game/run/find_scance.h"

namespace ladderfall {
namespace {

constexpr engine::Vec3 kRestScale{2.73f, 3.66f, 1};
constexpr engine::Vec3 kDragScale{3, 4, 1};

// The super attack's text promises three damage: the release strikes once and its marker
// strikes twice more while it stays on the enemy.
constexpr int kSuperExtraHits = 2;
constexpr float kSuperHitInterval = 0.25f;
// A marker that struck stays on its enemy for its animation, then goes.
constexpr float kMarkerLinger = 1.0f;

void setView(Game_View_Type type) {
    if (UI_View_Cotrl::Instace) UI_View_Cotrl::Instace->Set_Type(type);
}

Card_Manger* hand() { return Card_Manger::Instance; }

/// A fade that replaces any fade already running on the widget, so that fades started on
/// every pointer move do not pile up.
void refade(engine::Graphic& graphic, float alpha, float seconds) {
    engine::killTweens(graphic.object(), engine::TweenKind::Fade);
    engine::tweenFade(graphic, alpha, seconds);
}

engine::SpriteRenderer* markerChild(engine::SceneObject& marker) {
    engine::SceneObject* child = marker.child(0);
    return child ? child->get<engine::SpriteRenderer>() : nullptr;
}

void hideMarkerChild(engine::SceneObject& marker) {
    if (engine::SpriteRenderer* look = markerChild(marker)) {
        engine::killTweens(look->object(), engine::TweenKind::Fade);
        look->color.a = 0;
    }
}

void showMarkerChild(engine::SceneObject& marker) {
    if (engine::SpriteRenderer* look = markerChild(marker)) {
        engine::killTweens(look->object(), engine::TweenKind::Fade);
        engine::tweenFade(*look, 0.8f, 0.3f);
    }
}

/// The super attack's further strikes, run on its marker: only while the marker still sits
/// on a live enemy.
engine::Sequence furtherStrikes(engine::Ref<Icon_Find> marker, engine::Ref<engine::SceneObject> enemy) {
    for (int i = 0; i < kSuperExtraHits; ++i) {
        co_await engine::wait(kSuperHitInterval);
        // A slain enemy goes back to its pool: it must not be struck again there.
        if (!marker || !enemy || !enemy->activeInHierarchy()) co_return;
        if (Enemy* target = enemy->getInParent<Enemy>()) target->Injurd(1, true);
    }
}

}  // namespace

// ---------------------------------------------------------------- areas

bool DragUI::inBin(engine::Vec2 reference) { return reference.x < 300 && reference.y < 600; }

bool DragUI::inTeleportWindow(engine::Vec3 world) {
    return world.x >= -6.2f && world.x <= 4.3f && world.y >= -2.5f && world.y <= 1.8f;
}

bool DragUI::atCancelLine() const {
    const Card* c = card();
    return c && transform().localPosition().y <= c->Limit_Pos;
}

engine::Vec2 DragUI::screenPosition() const {
    return rt ? rt->referencePosition() : engine::Vec2{};
}

engine::Vec3 DragUI::worldPoint() const {
    engine::Vec3 world = engine::Canvas::canvasToWorld(engine(), engine::Canvas::referenceToCanvas(screenPosition()));
    world.z = 0;
    return world;
}

engine::Vec3 DragUI::pointedAt(const engine::PointerEventData& event) {
    engine::Vec3 world = engine::Canvas::canvasToWorld(engine(), event.canvasPoint);
    world.z = 0;
    return world;
}

// ---------------------------------------------------------------- hooks

Card* DragUI::card() const { return object().get<Card>(); }

void DragUI::onCreate() {
    rt = &engine::RectTransform::of(object());
    pos = transform().localPosition();
}

void DragUI::onStart() {
    if (!Player_this) Player_this = Player::Instace;
}

void DragUI::update() {
    if (dragging_ && !Dont_move) DragRangeLimit();
}

void DragUI::DragRangeLimit() {
    if (!rt) return;
    // Half the card's turned and scaled rectangle from each edge.
    const auto corners = rt->canvasCorners();
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const engine::Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    const engine::Vec2 centre = rt->referencePosition();
    const float halfWidth = std::min((right - left) / 2, engine::Canvas::kReferenceWidth / 2);
    const float halfHeight = std::min((top - bottom) / 2, engine::Canvas::kReferenceHeight / 2);
    minWidth = halfWidth;
    maxWidth = engine::Canvas::kReferenceWidth - halfWidth;
    minHeight = halfHeight;
    maxHeight = engine::Canvas::kReferenceHeight - halfHeight;
    rangeX = std::clamp(centre.x, minWidth, maxWidth);
    rangeY = std::clamp(centre.y, minHeight, maxHeight);
    if (rangeX != centre.x || rangeY != centre.y)
        rt->setCanvasPosition(engine::Canvas::referenceToCanvas({rangeX, rangeY}));
}

void DragUI::SetDraggedPosition(const engine::PointerEventData& event) {
    if (rt) rt->setCanvasPosition(event.canvasPoint + offset);
}

void DragUI::SetWorldPos(engine::Vec2 reference) {
    if (!Icon) return;
    engine::Vec3 world = engine::Canvas::canvasToWorld(engine(), engine::Canvas::referenceToCanvas(reference));
    world.z = 0;
    Icon->transform().setPosition(world);
}

// ---------------------------------------------------------------- card looks

namespace {

/// Over its target the whole card goes, frame and name too, so that the marker on the enemy
/// is what the player sees: a frame left on its own shows its picture window empty and dark.
void cardHidden(Card& c) {
    if (c.Card_Image) refade(*c.Card_Image, 0, 0.3f);
    if (auto* frame = c.object().get<engine::Image>()) refade(*frame, 0, 0.3f);
    if (c.Tile_text) refade(*c.Tile_text, 0, 0.5f);
    if (c.Tile_text2) refade(*c.Tile_text2, 0, 0.5f);
    if (c.Name_text) refade(*c.Name_text, 0, 0.5f);
}

void cardHalf(Card& c) {
    if (c.Card_Image) refade(*c.Card_Image, 0.7f, 0.3f);
    if (auto* frame = c.object().get<engine::Image>()) refade(*frame, 1, 0.2f);
    if (c.Tile_text) refade(*c.Tile_text, 1, 0.2f);
    if (c.Tile_text2) refade(*c.Tile_text2, 1, 0.2f);
    if (c.Name_text) refade(*c.Name_text, 1, 0.2f);
}

/// The card's own material, copied once so its fades touch no other card.
engine::MaterialRef& ownMaterial(Card& c, bool& owned) {
    if (!owned) {
        c.material = std::make_shared<engine::Material>(c.material ? *c.material : engine::Material{});
        owned = true;
        // The picture draws with it, so its dissolve is seen.
        if (c.Card_Image) c.Card_Image->setSharedMaterial(c.material);
    }
    return c.material;
}

}  // namespace

// ---------------------------------------------------------------- the drag

void DragUI::onBeginDrag(const engine::PointerEventData& event) {
    if (NoDrag || Dont_move || spent_) return;
    dragging_ = true;
    // From where the press began: the move that started the drag must carry the card too.
    if (rt) offset = rt->canvasPosition() - engine::Canvas::screenToCanvas(engine(), event.pressPosition);
    setView(Game_View_Type::LaJi);
}

void DragUI::onDrag(const engine::PointerEventData& event) {
    if (!dragging_ || Dont_move) return;
    Card* c = card();
    Card_Manger* m = hand();

    // The screen clamp comes in the frame's update: a card pulled down past the screen's
    // edge must still reach its cancel line here.
    SetDraggedPosition(event);
    // The marker sits where the player points, wherever on the card he took hold of it.
    SetWorldPos(event.referencePosition());
    // The marker comes out with the first move, so that it can find what lies under it.
    if (Icon && !Icon->activeSelf()) Icon->setActive(true);
    if (Icon_Find* finder = Icon ? Icon->get<Icon_Find>() : nullptr) finder->Find_Under();

    if (m && m->Beyond) {
        // Whichever card is let go makes room for the new one: it starts to dissolve.
        if (c) {
            engine::MaterialRef& material = ownMaterial(*c, ownMaterial_);
            if (!fadingForRoom_) {
                fadingForRoom_ = true;
                engine::tweenMaterialFloat(object(), material, engine::material_param::kFadeAmount, 0.5f, 3);
            }
        }
    } else {
        setView(Game_View_Type::LaJi);
        if (m) {
            only_one = true;
            m->Show_Delet_Obj(true, inBin(screenPosition()));
        }
        if (Icon && c) {
            if (Icon->get<Find_Scance>()) {
                if (Find_Scance::insideRoom(Icon->transform().position())) cardHidden(*c);
                else cardHalf(*c);
            } else if (Icon_Find* finder = Icon->get<Icon_Find>(); finder && finder->Find_emeny) {
                if (!markerShown_) showMarkerChild(*Icon);
                markerShown_ = true;
                cardHidden(*c);
            } else {
                hideMarkerChild(*Icon);
                markerShown_ = false;
                cardHalf(*c);
            }
        } else if (c && c->card_Catrl == Card_Ctrl::ChuanSong) {
            Can_chuansong = inTeleportWindow(pointedAt(event));
        }
    }

    if (!Is_TuoZhuai) {
        Is_TuoZhuai = true;
        if (c && c->Card_Image) engine::tweenFade(*c->Card_Image, 0.7f, 0.3f);
        engine::tweenScale(object(), kDragScale, 0.5f);
        engine::tweenRotate(object(), {0, 0, 0}, 0.6f);
        if (c && c->card_Mess) c->card_Mess->Card_Root();
    }

    if (atCancelLine()) cancel();
}

void DragUI::cancel() {
    Card* c = card();
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), kRestScale, 0.5f);
    if (c) c->back_cards();
    if (Card_Manger* m = hand()) m->Show_Delet_Obj(false, false);
    only_one = false;
    Dont_move = true;
    Dont_Die = true;
    if (Icon && c && Icon->get<Icon_Find>()) {
        if (Icon->get<Icon_Find>()->Find_emeny) {
            showMarkerChild(*Icon);
            cardHidden(*c);
        } else {
            hideMarkerChild(*Icon);
            cardHalf(*c);
        }
    }
}

void DragUI::clearDrag() {
    Dont_Die = false;
    Is_TuoZhuai = false;
    Dont_move = false;
    only_one = false;
    dragging_ = false;
    fadingForRoom_ = false;
    markerShown_ = false;
}

void DragUI::backToPlace(bool notice) {
    Card* c = card();
    if (notice)
        if (Card_Manger* m = hand()) m->Dont_Find();
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), kRestScale, 0.5f);
    if (c) c->back_cards();
    clearDrag();
    if (Icon) {
        hideMarkerChild(*Icon);
        Icon->setActive(false);  // back in the hand, the marker waits hidden again
    }
    if (c) {
        // back_cards brings the picture all the way back after these.
        if (c->Card_Image) engine::tweenFade(*c->Card_Image, 0.7f, 0.3f);
        if (auto* frame = c->object().get<engine::Image>()) engine::tweenFade(*frame, 1, 0.2f);
        if (c->Tile_text) engine::tweenFade(*c->Tile_text, 1, 0.2f);
        if (c->Tile_text2) engine::tweenFade(*c->Tile_text2, 1, 0.2f);
        if (c->Name_text) engine::tweenFade(*c->Name_text, 1, 0.2f);
    }
}

void DragUI::Find_TarGet() { backToPlace(true); }

void DragUI::dropBack() {
    if (!dragging_) return;
    backToPlace(false);
    if (Card_Manger* m = hand()) m->Show_Delet_Obj(false, false);
}

void DragUI::removeFromHand(bool re) {
    Card* c = card();
    Card_Manger* m = hand();
    spent_ = true;
    if (!m || !c) return;
    const engine::Vec3 where = worldPoint();
    m->Card_Des(ownMaterial(*c, ownMaterial_), c->Card_index, object(), re);
    if (!re) m->Cards_Set(where);
}

void DragUI::onEndDrag(const engine::PointerEventData& event) {
    if (!dragging_) return;  // this press never started a drag here
    if (!Dont_move && Icon) {
        // What lies under the point of release decides, even when the physics has not stepped since.
        SetWorldPos(event.referencePosition());
        if (Icon_Find* finder = Icon->get<Icon_Find>()) finder->Find_Under();
    }
    Card* c = card();
    Card_Manger* m = hand();
    const Card_Ctrl kind = c ? c->card_Catrl : Card_Ctrl::Noon;
    setView(Game_View_Type::Show_Card_UI);

    // The tutorial lets only the attack card be played.
    if (Card::isTeaking && kind != Card_Ctrl::Att_Card) {
        if (m) m->Show_Delet_Obj(false, false);
        backToPlace(false);
        return;
    }

    if (Dont_Die) {
        const bool roomChoice = m && m->Beyond;
        clearDrag();
        if (roomChoice && c) {
            engine::tweenMaterialFloat(object(), ownMaterial(*c, ownMaterial_), engine::material_param::kFadeAmount, 0, 1);
            setView(Game_View_Type::Show_Card_UI);
        }
        return;
    }

    if (m && m->Beyond) {
        // This card makes room for the card waiting in the overflow choice.
        dragging_ = false;
        spent_ = true;
        if (m->Beython_Game) m->Beython_Game->setActive(false);
        if (m->Dont_Move_cards) m->Dont_Move_cards->setActive(true);
        if (c) m->Card_Des(ownMaterial(*c, ownMaterial_), c->Card_index, object(), true);
        m->Add_Card_Re(m->beyond_card, 0);
        m->Bey_Card_Do();
        return;
    }

    if (m) m->Show_Delet_Obj(false, false);
    only_one = false;

    if (inBin(screenPosition())) {
        if (m) m->Show_Delet_Obj(true, true);
        dragging_ = false;
        Music_Ctrl::Play(sfx::kCardBinned);
        removeFromHand(false);
        setView(Game_View_Type::Show_Card_UI);
        return;
    }

    if (!Icon) {
        if (kind == Card_Ctrl::devil && c && (c->Devil_FS || c->devil_num > 0)) {
            // The curse has not ripened yet.
            backToPlace(false);
            return;
        }
        if (kind == Card_Ctrl::ChuanSong) {
            // Like a marker, the scroll sends the hero where the player points. The window
            // reaches past the left wall's face; a point there lands him by the wall, in the room,
            // never in it, where his wall probes would hold him on both sides.
            Can_chuansong = inTeleportWindow(pointedAt(event));
            if (!Can_chuansong) {
                backToPlace(false);
                return;
            }
            if (Player_this)
                Player_this->transform().setPosition(stopShortOfWalls(Player_this->object(), pointedAt(event)));
        }
        dragging_ = false;
        spent_ = true;  // no second drag during the growth
        if (c) ownMaterial(*c, ownMaterial_);
        const engine::Vec3 grown = transform().localScale() + engine::Vec3{1, 1, 0};
        engine::killTweens(object(), engine::TweenKind::Scale);
        engine::tweenRotate(object(), {0, 0, 0}, 0.25f);
        const engine::Ref<DragUI> self(this);
        engine::tweenScale(object(), grown, 0.25f).onComplete([self] {
            if (self) self->applyEffect();
        });
        return;
    }

    if (Icon->get<Find_Scance>()) {
        Find_Scance& flame = *Icon->get<Find_Scance>();
        if (!Find_Scance::insideRoom(Icon->transform().position())) {
            Find_TarGet();
            return;
        }
        dragging_ = false;
        // The marker stays for its explosion and goes a second later by itself.
        Icon = nullptr;
        removeFromHand(false);
        Music_Ctrl::Play(sfx::kCardPlayed);
        flame.Boom_Do_This();
        setView(Game_View_Type::Show_Card_UI);
        return;
    }

    Icon_Find* finder = Icon->get<Icon_Find>();
    if (finder && finder->Find_emeny && finder->target) {
        if (kind == Card_Ctrl::Devil_Att && m) m->Cards_Devile_Add_bnuff();
        dragging_ = false;
        engine::SceneObject& marker = *Icon;
        const engine::Ref<engine::SceneObject> enemy = finder->target;
        // The marker outlives the card: it plays its strike on the enemy and then goes.
        Icon = nullptr;
        removeFromHand(false);
        Music_Ctrl::Play(sfx::kCardPlayed);
        if (auto* animator = marker.get<engine::Animator>()) animator->setTrigger("Att");
        marker.setParent(enemy.get());
        finder->Injuer_This(1);
        if (kind == Card_Ctrl::Att_Super) finder->start(furtherStrikes(finder, enemy));
        showMarkerChild(marker);
        engine().destroy(marker, kMarkerLinger);
        if (c) cardHidden(*c);
    } else {
        Find_TarGet();
    }
    setView(Game_View_Type::Show_Card_UI);
}

void DragUI::applyEffect() {
    Card* c = card();
    const Card_Ctrl kind = c ? c->card_Catrl : Card_Ctrl::Noon;
    const CardEffectContext context{c ? c->devil_buff : 1};
    removeFromHand(false);
    Music_Ctrl::Play(sfx::kCardPlayed);
    setView(Game_View_Type::Show_Card_UI);
    // The card has left the hand by now, so the supply card does not count itself.
    Card_Effect(engine(), kind, context);
}

}  // namespace ladderfall
