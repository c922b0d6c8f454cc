#pragma once
// The time trial's start panel in the hub, opened at the secret entrance once its key is owned.

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace ladderfall {

/// Builds the panel (named "Model_Panel", hidden) under the hub's canvas.
engine::SceneObject& buildTimeTrialPanel(engine::Engine& engine, engine::SceneObject& canvas);

}  // namespace ladderfall
