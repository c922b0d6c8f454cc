/*
 * Animates the in-run panel by scale alone: Cards_Set grows it, sweeps the shine and types the
 * texts, and Card_Root shrinks it and then switches the hub view. Both act on the same scale, so
 * each first kills the other's tween.
 */
#include "game/cards/card_mess_panel.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/hub/ui_view_cotrl.h"

namespace ladderfall {

void Card_Mess_Panel::Cards_Set(engine::SpriteRef image, const std::string& name, const std::string& mess,
                                const std::string& boom) {
    if (Cards_Image) Cards_Image->sprite = std::move(image);
    engine::SceneObject& panel = object();
    engine::killTweens(panel, engine::TweenKind::Scale);
    // The callbacks run later, so they hold a reference that can be tested in case the panel has
    // gone by then.
    engine::Ref<Card_Mess_Panel> self = this;
    engine::tweenScale(panel, {kOpenScale, kOpenScale, 1}, 0.5f).onComplete([self] {
        if (!self || !self->Shine) return;
        // One sweep of the shine across the picture, then it rests off the card.
        engine::MaterialRef shine = self->Shine;
        shine->set(engine::material_param::kShineLocation, 0);
        // Captures only the material, so the reset to 0 does not depend on the panel.
        engine::tweenMaterialFloat(self->object(), shine, engine::material_param::kShineLocation, 1, 1)
            .onComplete([shine] { shine->set(engine::material_param::kShineLocation, 0); });
    });
    // Each opening types its own card from empty, so no letters of the last one linger.
    const auto type = [](const engine::Ref<engine::Text>& text, const std::string& to, float seconds) {
        if (!text) return;
        engine::killTweens(text->object(), engine::TweenKind::Typewriter);
        text->text.clear();
        engine::tweenText(*text, to, seconds);
    };
    type(Card_Name, name, 0.5f);
    type(Card_mess, mess, 0.5f);
    type(Bootm, boom, 0.3f);
}

void Card_Mess_Panel::Card_Root() {
    engine::SceneObject& panel = object();
    engine::killTweens(panel, engine::TweenKind::Scale);
    engine::tweenScale(panel, 0, 0.5f).onComplete([] {
        if (UI_View_Cotrl::Instace) {
            // Runs only after the shrink has finished, passing through Normal before Show_Card_UI;
            // without a view controller the panel just closes.
            UI_View_Cotrl::Instace->Set_Type(Game_View_Type::Normal);
            UI_View_Cotrl::Instace->Set_Type(Game_View_Type::Show_Card_UI);
        }
    });
}

}  // namespace ladderfall
