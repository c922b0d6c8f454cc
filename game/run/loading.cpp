/*
 * On start, hooks the close button to a handler that deactivates the object through a checked Ref.
 */
#include "game/run/loading.h"

#include "engine/core/scene_object.h"

namespace ladderfall {

void loading::onStart() {
    if (!close) return;
    engine::Ref<engine::SceneObject> self = &object();
    close->onClick.addListener([self] {
        if (self) self->setActive(false);
    });
}

}  // namespace ladderfall
