#pragma once
// The main run (scene 1): one castle room that every floor shares, its walls, enemy
// slots, ladder places, backdrops and traps, the hero with his weapons, the run's
// managers and its interface.

#include "game/scenes/enemy_templates.h"

namespace engine {
class Engine;
}

namespace ladderfall {

/// Registers the templates the run takes from its pools (enemies, arrows, bolts, the decoy, effects).
void registerMainRunTemplates(engine::Engine& engine);
/// Fills a freshly loaded scene with the main run.
void buildMainRunScene(engine::Engine& engine);

/// Template names the scene uses.
inline constexpr const char* kArrowTemplate = "Arrow";
inline constexpr const char* kStaffBoltTemplate = "Staff_Bolt";
inline constexpr const char* kDecoyTemplate = "HuanYing";

}  // namespace ladderfall
