/*
 * On creation, binds the clip's "Set_False" event to a method that deactivates the object.
 */
#include "game/run/set_anim_false.h"

#include "engine/core/scene_object.h"

namespace ladderfall {

void Set_Anim_False::onCreate() { onAnimationEvent("Set_False", [this] { Set_False(); }); }

void Set_Anim_False::Set_False() { object().setActive(false); }

}  // namespace ladderfall
