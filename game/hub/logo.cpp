/*
 * Plays the opening as one timed sequence while First_do is set, or else goes straight to finish,
 * which hides this object and shows the hub's controls. The sequence reaches finish after 1 + 1 +
 * 0.5 + 0.8 = 3.3 s.
 */
#include "game/hub/logo.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/hub/view_manger.h"
#include "game/run/game_manger.h"

namespace ladderfall {

void Logo::onStart() {
    if (Game_Manger::First_do)
        start(play());
    else
        finish();
}

engine::Sequence Logo::play() {
    engine::MaterialRef material = logo ? logo->ownMaterial() : nullptr;
    if (material) material->set(engine::material_param::kTextureOffsetY, 0);
    co_await engine::wait(1);
    if (material) engine::tweenMaterialFloat(object(), material, engine::material_param::kTextureOffsetY, 1, 1);
    co_await engine::wait(1);
    if (material) {
        // The first sweep left the offset at 1, so the second, twice as fast, needs it back at 0.
        material->set(engine::material_param::kTextureOffsetY, 0);
        engine::tweenMaterialFloat(object(), material, engine::material_param::kTextureOffsetY, 1, 0.5f);
    }
    co_await engine::wait(0.5f);
    for (const auto& t : notices)
        if (t) engine::tweenFade(*t, 0, 0.8f);
    for (const auto& t : studio)
        if (t) engine::tweenFade(*t, 0, 0.8f);
    if (logo) engine::tweenFade(*logo, 0, 0.8f);
    if (background) engine::tweenFade(*background, 0, 0.7f);
    co_await engine::wait(0.8f);
    finish();
    // Cleared only at the very end, so an opening cut short leaves the flag set.
    Game_Manger::First_do = false;
}

void Logo::finish() {
    object().setActive(false);
    if (View_manger::Instace) View_manger::Instace->Set_View_True();
}

}  // namespace ladderfall
