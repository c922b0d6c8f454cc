#pragma once
// The tutorial (scene 2): the main run's room, hero, hand and interface, without its floors;
// in their place the teacher, his speech panel, the two goblins, the pointers and the
// blocker the script drives.

namespace engine {
class Engine;
}

namespace ladderfall {

/// Fills a freshly loaded scene with the tutorial.
void buildTutorialScene(engine::Engine& engine);

/// Where the two goblins come out.
inline constexpr float kFirstGoblinX = 2.6f, kFirstGoblinY = -0.8f;
inline constexpr float kSecondGoblinX = 2.2f, kSecondGoblinY = 0.6f;

}  // namespace ladderfall
