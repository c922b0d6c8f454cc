/*
 * On start, tweens the sprite's alpha to 1, if there is a SpriteRenderer.
 */
#include "game/run/slm_z.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_kinds.h"

namespace ladderfall {

void SLM_Z::onStart() {
    if (auto* sprite = object().get<engine::SpriteRenderer>()) engine::tweenFade(*sprite, 1, 1);
}

}  // namespace ladderfall
