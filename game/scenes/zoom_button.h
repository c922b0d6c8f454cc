#pragma once
// The zoom switch in the run's top bar: each press toggles the camera between its resting
// view and the wider one (Camera_Ctrl.dang).

namespace engine {
class Button;
class Engine;
class SceneObject;
}  // namespace engine

namespace ladderfall {

class Camera_Ctrl;

/// Placed in `group`, the corner group the other top-bar switches are shown and hidden with.
engine::Button& buildZoomButton(engine::Engine& engine, engine::SceneObject& group, Camera_Ctrl& camera);

}  // namespace ladderfall
