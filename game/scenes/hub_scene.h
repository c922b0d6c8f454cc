#pragma once
// Scene 0, the hub castle: its rooms and props, the hero, the characters and their
// dialogue, every place the hero can use, the start panel and the panels other systems
// will bring.

namespace engine {
class Engine;
}

namespace ladderfall {

void buildHubScene(engine::Engine& e);

}  // namespace ladderfall
