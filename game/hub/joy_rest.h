#pragma once
// Where the floating stick waits: the floating stick shows its ring only under a finger,
// so without this the screen would show no stick at all after the player picks the
// floating kind. A faint copy of the ring stands at the stick's resting place whenever
// the ring itself is away.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/joystick.h"

namespace ladderfall {

class Joy_Rest : public engine::Component {
public:
    engine::Ref<engine::Joystick> stick;     ///< the floating stick
    engine::Ref<engine::SceneObject> ghost;  ///< the faint ring at its resting place

    void lateUpdate() override;
};

}  // namespace ladderfall
