#pragma once
// The cellar (scene 4): the arena under the basement door, with the hero's three start cards,
// the devil progress bar that every kill fills, and the end panel that pays for it.

namespace engine {
class Engine;
}

namespace ladderfall {

/// Fills a freshly loaded scene with the cellar.
void buildCellarScene(engine::Engine& engine);

}  // namespace ladderfall
