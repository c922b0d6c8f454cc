#pragma once
// The hub's boss collection: the catalogue panel "BossTujian" and the statues beside the
// trophy cabinet.

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace ladderfall {

/// The catalogue, hidden until the cabinet's zone opens it.
engine::SceneObject& buildBossTujian(engine::Engine& e, engine::SceneObject& canvas);
/// The two statues flanking the cabinet whose foot is at (x, y), each shown once its boss has fallen.
void buildTrophyStatues(engine::Engine& e, float x, float y);

}  // namespace ladderfall
