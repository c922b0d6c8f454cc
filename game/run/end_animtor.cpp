/*
 * Ties the clip event named Set_false to a handler that deactivates the owning object.
 */
#include "game/run/end_animtor.h"

#include "engine/core/scene_object.h"

namespace ladderfall {

void end_animtor::onCreate() { onAnimationEvent("Set_false", [this] { Set_false(); }); }

void end_animtor::Set_false() { object().setActive(false); }

}  // namespace ladderfall
