#pragma once
// The time trial (scene 3, "Model_Type1"): the arena under the castle where enemies keep
// coming, the clock and its card bar, the hero with the climb's weapons and hand, and the
// summary that pays for the time held out.

#include <array>

#include "game/scenes/enemy_templates.h"

namespace engine {
class Engine;
}

namespace ladderfall {

/// Fills a freshly loaded scene with the arena.
void buildTimeTrialScene(engine::Engine& engine);

/// The kinds that come into the arena, all as likely: the climb's fighters less the sleeper
/// (it waits to be woken, and the arena never stops to let it) and the gear and the elite
/// (the last floors' surprises: the arena grows hard enough by numbers alone).
inline constexpr std::array<const char*, 8> kTimeTrialKinds{
    kNormalEnemyTemplate, kSmallEnemyTemplate, kShieldEnemyTemplate, kSpearmanTemplate,
    kGhostTemplate,       kMageTemplate,       kSpitterTemplate,     kBullTemplate};

}  // namespace ladderfall
