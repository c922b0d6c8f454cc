/*
 * Plays the reveal of a drawn card as a chain of timed steps. Start_Buying stores the draw and
 * launches Wait_Show, while update turns the faces for as long as stop is false. Wait_Show ends
 * the spin and leads to turnOver, which fills in the card, and then to afterShine, which branches
 * on Is_Re. The refund amount is read from its field rather than passed to Start_Buying, so it
 * must be set before afterShine runs. Close_Pressed puts back the look that the next reveal starts
 * from.
 */
#include "game/meta/buying.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/card_catalogue.h"
#include "game/meta/buy_card.h"

namespace ladderfall {

namespace {

void show(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o) o->setActive(shown);
}

engine::Vec3 withY(engine::Vec3 euler, float y) {
    euler.y = y;
    return euler;
}

}  // namespace

void Buying::onStart() {
    // A second pass would add another close listener, and one press would then run Close_Pressed
    // twice.
    if (bound_) return;
    bound_ = true;
    // A record is at hand before the first pack.
    if (!Card_mess) Card_mess = Card_Catalogue::Get_Card_enum(Card_Ctrl::Att_Card, {});
    // Taken before any reveal has moved the label, since afterShine leaves it 10 units higher.
    if (Re_Add_Gold) reAddGoldRest_ = Re_Add_Gold->transform().localPosition();
    if (Close_Button) Close_Button->onClick.addListener([this] { Close_Pressed(); });
}

void Buying::Start_Buying(const Card_Mess& card_Mess, bool isRe, int Quilly) {
    Quaily = Quilly;
    Is_Re = isRe;
    Card_mess = card_Mess;
    stop = false;
    if (Quality_Text) Quality_Text->text = Quilly == 2 ? "史诗" : Quilly == 1 ? "稀有" : "普通";
    // A Wait_Show still pending from an earlier draw would otherwise end this spin too early.
    stopAllSequences();
    start(Wait_Show());
}

void Buying::update() {
    if (stop) return;
    // Scaling by the frame time keeps the speed the same at any frame rate: at 60 frames a second
    // each frame adds 10 degrees, and the four seconds make 2400 degrees.
    const float turn = kSpinDegreesPerSecond * engine().time().deltaTime;
    for (const auto* face : {&Card1, &Card2}) {
        if (!*face) continue;
        engine::Transform& t = (*face)->transform();
        t.setLocalEulerAngles(withY(t.localEulerAngles(), t.localEulerAngles().y + turn));
    }
    // The front face flickers through its mirror image as it spins.
    if (Card1) {
        Card1->transform().setLocalScale({-kCardScale.x, kCardScale.y, kCardScale.z});
        Card1->transform().setLocalScale(kCardScale);
    }
}

engine::Sequence Buying::Wait_Show() {
    co_await engine::wait(kSpinSeconds);
    // Set before the rotation tweens start, or update would go on adding degrees to the angles
    // they are easing to zero.
    stop = true;
    for (const auto* face : {&Card1, &Card2})
        if (*face) engine::tweenRotate(**face, {0, 0, 0}, 0.3f);
    // This wait matches the 0.3 s tweens above, so both faces lie flat before the turn begins.
    co_await engine::wait(0.3f);
    // The back face stops edge-on at 90 degrees in 0.3 s while the front goes on to 180 in 0.6 s,
    // both averaging 300 degrees a second.
    if (Card2) engine::tweenRotate(*Card2, {0, 90, 0}, 0.3f);
    if (Card1) {
        const engine::Ref<Buying> self(this);
        engine::tweenRotate(*Card1, {0, 180, 0}, 0.6f).onComplete([self] {
            if (self) self->turnOver();
        });
    } else {
        // With no front face there is no tween whose end could carry the reveal on, so the next
        // step runs directly.
        turnOver();
    }
}

// Gives an empty reference when Card1 or its Image is missing, so callers test the result before
// using it.
engine::MaterialRef Buying::cardMaterial() {
    engine::Image* image = Card1 ? Card1->get<engine::Image>() : nullptr;
    return image ? image->ownMaterial() : engine::MaterialRef{};
}

void Buying::turnOver() {
    if (Card1) {
        engine::tweenScale(*Card1, kShownScale, 0.3f);
        // The range test comes before the index into the three frames; a quality outside 0 to 2
        // keeps the current frame.
        if (auto* frame = Card1->get<engine::Image>();
            frame && Quaily >= 0 && Quaily < 3 && Frames[static_cast<std::size_t>(Quaily)])
            frame->sprite = Frames[static_cast<std::size_t>(Quaily)];
    }
    if (Panel_Image) {
        const engine::Ref<engine::Image> back = Panel_Image;
        const engine::Color to = Quaily == 2 ? zi : Quaily == 1 ? Bule : bai;
        engine::tweenColor(
            *Panel_Image, [back] { return back ? back->color : engine::Color::white(); },
            [back](engine::Color c) {
                if (back) back->color = c;
            },
            to, 1);
    }
    show(Quality_Image, true);
    if (Card_mess) {
        if (ZZ_Card_Image) ZZ_Card_Image->sprite = Card_mess->image;
        if (texe1) texe1->text = Card_mess->Tile;
        if (text2) text2->text = Card_mess->Tile;
        if (Card_Plate_Name) Card_Plate_Name->text = Card_mess->Cards_Name;
        if (Card_Mess_Text_Name) Card_Mess_Text_Name->text = Card_mess->Cards_Name;
        if (Card_Mess_Cointain) Card_Mess_Cointain->text = Card_mess->Card_mess;
    }
    const engine::MaterialRef material = cardMaterial();
    // The end of the shine tween is what calls afterShine. When that tween cannot run, the call is
    // made here, or the close button would not appear.
    if (!Card1 || !material) {
        afterShine();
        return;
    }
    engine::tweenMaterialFloat(*Card1, material, engine::material_param::kOutlineAlpha, 1, 1);
    const engine::Ref<Buying> self(this);
    // The shine lasts 1.5 s against the outline's 1 s, so the longer of the two decides when the
    // next step starts.
    engine::tweenMaterialFloat(*Card1, material, engine::material_param::kShineLocation, 1, 1.5f).onComplete([self] {
        if (self) self->afterShine();
    });
}

void Buying::afterShine() {
    if (Is_Re) {
        if (const engine::MaterialRef material = cardMaterial(); Card1 && material)
            engine::tweenMaterialFloat(*Card1, material, engine::material_param::kGlitchAmount, 6, 1);
        if (Re_Image) {
            if (engine::SceneObject* notice = Re_Image->object().parent()) notice->setActive(true);
            // Cleared first so that the fade starts from transparent and not from the alpha an
            // earlier duplicate left.
            Re_Image->color.a = 0;
            engine::tweenFade(*Re_Image, 1, 0.8f);
        }
        if (Re_Text) {
            Re_Text->text.clear();
            engine::tweenText(*Re_Text, "卡牌 重复", 0.7f);
        }
        if (Re_Add_Text) Re_Add_Text->text = "+" + std::to_string(refund);
        if (Re_Add_Gold) {
            // Starting from the recorded rest position keeps the rise at 10 units; without it each
            // duplicate would lift the label further.
            Re_Add_Gold->transform().setLocalPosition(reAddGoldRest_);
            engine::tweenLocalMove(*Re_Add_Gold, reAddGoldRest_ + engine::Vec3{0, 10, 0}, 0.8f);
            engine::tweenScale(*Re_Add_Gold, 1, 0.5f);
        }
        if (Close_Button) Close_Button->object().setActive(true);
        return;
    }
    if (messss) {
        // The close button waits for the banner to finish opening, so a press cannot reset its
        // width while the tween is still growing it.
        const engine::Ref<engine::Button> close = Close_Button;
        engine::tweenScaleX(*messss, 1, 0.5f).onComplete([close] {
            if (close) close->object().setActive(true);
        });
    } else if (Close_Button) {
        Close_Button->object().setActive(true);
    }
}

void Buying::Close_Pressed() {
    const engine::Ref<engine::SceneObject> self = &object();
    // A scale tween still running on the panel would compete with the shrink below.
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), 0, 0.5f).onComplete([self] {
        if (self) self->setActive(false);
    });
    if (shop) shop->Reveal_Closed();
    for (const auto* face : {&Card1, &Card2})
        if (*face) (*face)->transform().setLocalEulerAngles({0, 0, 0});
    if (Re_Image)
        if (engine::SceneObject* notice = Re_Image->object().parent()) notice->setActive(false);
    if (Re_Text) Re_Text->text.clear();
    if (const engine::MaterialRef material = cardMaterial(); Card1 && material)
        engine::tweenMaterialFloat(*Card1, material, engine::material_param::kGlitchAmount, 0, 1);
    if (const engine::MaterialRef material = cardMaterial()) {
        material->set(engine::material_param::kOutlineAlpha, 0);
        material->set(engine::material_param::kShineLocation, 0);
    }
    show(Quality_Image, false);
    if (Panel_Image) Panel_Image->color = Nor_Colord;
    if (messss) {
        // Only the width is cleared, because afterShine opens the banner with an x-only tween and
        // relies on y and z being intact.
        engine::Vec3 s = messss->transform().localScale();
        s.x = 0;
        messss->transform().setLocalScale(s);
    }
    if (Re_Add_Gold) Re_Add_Gold->transform().setLocalScale({0, 0, 1});
    if (Card1) {
        Card1->transform().setLocalScale(kCardScale);
        // Back to the normal frame, so the next spin does not carry the last card's quality.
        if (auto* frame = Card1->get<engine::Image>(); frame && Frames[0]) frame->sprite = Frames[0];
    }
    if (Close_Button) Close_Button->object().setActive(false);
}

}  // namespace ladderfall
