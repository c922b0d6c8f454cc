/*
 * Runs a rise and a fade side by side and ties the object's removal to the end of the fade.
 */
#include "game/run/move_ip_text.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace ladderfall {

void Move_Ip_Text::onStart() {
    // The target is relative to the starting height: from a local y of 10 it rises to 60.
    engine::tweenLocalMoveY(object(), transform().localPosition().y + 50, 1);
    engine::Text* text = object().get<engine::Text>();
    if (!text) return;
    engine::Ref<engine::SceneObject> self = &object();
    engine::tweenFade(*text, 0, 1).onComplete([self] {
        if (self) self->engine().destroy(*self);
    });
}

}  // namespace ladderfall
