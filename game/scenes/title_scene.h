#pragma once
// Scene 0 until the hub castle is built: the game's name over the castle hall and a
// button that starts a run. The run's end panel leads back here.

namespace engine {
class Engine;
}

namespace ladderfall {

void buildTitleScene(engine::Engine& engine);

}  // namespace ladderfall
