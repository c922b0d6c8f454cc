/*
 * Fades the hint's picture and words in when the hero enters the trigger and out, more quickly,
 * when he leaves; other colliders are ignored, and either part may be unset.
 */
#include "game/hub/mushi_npc.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"

namespace ladderfall {

void mushiNPC::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag() != "Player") return;
    if (hint) engine::tweenFade(*hint, 0.8f, 1);
    if (hintText) engine::tweenFade(*hintText, 0.8f, 0.6f);
}

void mushiNPC::onTriggerExit(engine::Collider& other) {
    if (other.object().tag() != "Player") return;
    if (hint) engine::tweenFade(*hint, 0, 0.2f);
    if (hintText) engine::tweenFade(*hintText, 0, 0.2f);
}

}  // namespace ladderfall
