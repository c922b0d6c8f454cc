/*
 * Schedules the object's own removal as soon as the component starts.
 */
#include "game/enemies/boomprefab.h"

#include "engine/core/engine.h"

namespace ladderfall {

void Boomprefab::onStart() { engine().destroy(object(), kLife); }

}  // namespace ladderfall
