#pragma once
// The panels around a parked run and the player's name: the park panel the run's pause
// panel opens, the resume prompt at the hub's start point, and the naming panel of a fresh
// installation (hidden until whatever asks for the name shows it).

#include <string>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace ladderfall {

class View_manger;

/// The park button on the pause panel and the park panel over the run ("Save_Panel"),
/// both handed to the run's View_manger.
void buildParkPanel(engine::Engine& e, engine::SceneObject& pausePanel, engine::SceneObject& panels, View_manger& view);
/// The hub's resume prompt, "Load_Save", hidden.
engine::SceneObject& buildResumePanel(engine::Engine& e, engine::SceneObject& canvas);
/// The naming panel, "New_Save", hidden: showing it asks for the name.
engine::SceneObject& buildNamingPanel(engine::Engine& e, engine::SceneObject& canvas);

inline constexpr const char* kNamingPanel = "New_Save";

}  // namespace ladderfall
