#pragma once
// Every scene of the game, registered by build index and name.

namespace engine {
class Engine;
}

namespace ladderfall {

void registerScenes(engine::Engine& engine);

}  // namespace ladderfall
