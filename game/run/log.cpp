/*
 * Starts one fade per direct child that carries a Text, and lets the end of each fade activate
 * `Game`.
 */
#include "game/run/log.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace ladderfall {

void log::DoThis() {
    if (!game) return;
    for (engine::SceneObject* child : game->children()) {
        auto* text = child->get<engine::Text>();
        if (!text) continue;
        // The callback holds its own Ref, so it need not reach back into this component.
        engine::Ref<engine::SceneObject> shown = Game;
        engine::tweenFade(*text, 0, 1).onComplete([shown] {
            if (shown) shown->setActive(true);
        });
    }
}

}  // namespace ladderfall
