/*
 * Each frame, shows the ghost exactly when the stick's ring is hidden or missing, switching it
 * only on a change.
 */
#include "game/hub/joy_rest.h"

#include "engine/ui/rect_transform.h"

namespace ladderfall {

void Joy_Rest::lateUpdate() {
    if (!ghost) return;
    const bool ringShown = stick && stick->base && stick->base->object().activeSelf();
    if (ghost->activeSelf() == ringShown) ghost->setActive(!ringShown);
}

}  // namespace ladderfall
