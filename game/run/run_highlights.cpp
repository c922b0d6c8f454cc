/*
 * Keeps one instance per engine: onCreate claims the static pointer or destroys a duplicate, and
 * ensure() makes one when the pointer is empty or belongs to another engine.
 */
#include "game/run/run_highlights.h"

#include "engine/core/engine.h"

namespace ladderfall {

void Run_Highlights::onCreate() {
    if (Instance && Instance != this && &Instance->engine() == &engine()) {
        engine().destroy(object());
        return;
    }
    Instance = this;
}

void Run_Highlights::onDestroy() {
    // A duplicate's destruction must leave the survivor's pointer alone.
    if (Instance == this) Instance = nullptr;
}

Run_Highlights& Run_Highlights::ensure(engine::Engine& engine) {
    if (Instance && &Instance->engine() == &engine) return *Instance;
    engine::SceneObject& o = engine.create("Run_Highlights");
    engine.keepAcrossLoads(o);
    return o.add<Run_Highlights>();
}

}  // namespace ladderfall
