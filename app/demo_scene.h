#pragma once
// The castle room shown until the game's own scenes exist: the knight walks with the keys,
// the on-screen joystick (the mouse drives it as a finger would) or a gamepad; J or the
// sword button swings, K or the boot button sprints, Space rolls the hand of cards out and
// in; grunts wander, flash when struck and crumble away; the ladder leads to the next
// floor and its backdrop. Headless runs play it too, on the same seed the same way.

#include <functional>

namespace engine {
class Engine;
}

namespace app {

inline constexpr int kDemoSceneIndex = 0;

/// What the room asks of the presentation, when there is one.
struct DemoHooks {
    std::function<void(int sound)> playSound;
};

void registerDemoScene(engine::Engine& engine, DemoHooks hooks = {});

}  // namespace app
