/*
 * Deactivates its object when the "End_false" animation event fires, through a handler registered
 * at creation.
 */
#include "game/run/amend_false.h"

#include "engine/core/scene_object.h"

namespace ladderfall {

void Amend_false::onCreate() { onAnimationEvent("End_false", [this] { End_false(); }); }

void Amend_false::End_false() { object().setActive(false); }

}  // namespace ladderfall
