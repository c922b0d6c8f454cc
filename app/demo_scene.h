#pragma once
// The engine demonstration shown until the game's own scenes exist: a small room of
// walkers on the world clock, a hero on his own clock, and a time freeze that comes and
// goes, all driven by sequences on game time.

namespace engine {
class Engine;
}

namespace app {

inline constexpr int kDemoSceneIndex = 0;
void registerDemoScene(engine::Engine& engine);

}  // namespace app
