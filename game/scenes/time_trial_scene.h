#pragma once
// The time trial (scene 3, "Model_Type1"): the arena under the castle where enemies keep
// coming, the clock and its card bar, the hero with the climb's weapons and hand, and the
// summary that pays for the time held out.

#include <array>
#include <functional>

#include "game/scenes/enemy_templates.h"

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace ladderfall {

class Game_Manger;

/// Fills a freshly loaded scene with the arena.
void buildTimeTrialScene(engine::Engine& engine);

/// What the arenas under the castle share: the pit on `backdrop` with its slots, the hero,
/// the interface with the clock, the spawner and the run's manager (returned, the mode's
/// flags still to set). `endPanel` builds the mode's end over the interface, given the clock.
Game_Manger& buildArenaScene(engine::Engine& engine, const char* backdrop,
                             const std::function<void(engine::Engine&, engine::Text&)>& endPanel);

/// The kinds that come into the arena, all as likely: the climb's fighters less the sleeper
/// (it waits to be woken, and the arena never stops to let it) and the gear and the elite
/// (the last floors' surprises: the arena grows hard enough by numbers alone).
inline constexpr std::array<const char*, 8> kTimeTrialKinds{
    kNormalEnemyTemplate, kSmallEnemyTemplate, kShieldEnemyTemplate, kSpearmanTemplate,
    kGhostTemplate,       kMageTemplate,       kSpitterTemplate,     kBullTemplate};

}  // namespace ladderfall
