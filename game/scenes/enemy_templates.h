#pragma once
// The castle's enemies as templates: every kind with its body, clips, weapon and death
// effect, the projectiles they throw, and the point groups the mage and the spitter
// move between. The floor generator takes them from the pools by these names.

#include <array>
#include <string>

namespace engine {
class Engine;
}

namespace ladderfall {

inline constexpr const char* kNormalEnemyTemplate = "Normal_Enemy";
inline constexpr const char* kSleeperTemplate = "Emeny_Ctrl";
inline constexpr const char* kSmallEnemyTemplate = "Small_Emeny";
inline constexpr const char* kShieldEnemyTemplate = "Dun_Enemy";
inline constexpr const char* kEliteTemplate = "NormalEmenyJingying";
inline constexpr const char* kSpearmanTemplate = "LongGunEnemy";
inline constexpr const char* kGearTemplate = "ChilunEnemy";
inline constexpr const char* kBullTemplate = "Cow";
inline constexpr const char* kGhostTemplate = "Emeny_Ghost";
inline constexpr const char* kMageTemplate = "mage_Enemy";
inline constexpr const char* kSpitterTemplate = "venom";
/// The tutorial's goblin: the plain imp's fight in a goblin's art.
inline constexpr const char* kGoblinTemplate = "Gebulin";

inline constexpr const char* kMageFireTemplate = "Fire";
inline constexpr const char* kPoisonGlobTemplate = "毒素";
inline constexpr const char* kGasCloudTemplate = "毒气伤害";
inline constexpr const char* kSawSparkTemplate = "Saw_Spark";
inline constexpr const char* kDamageNumberTemplate = "Damage_Number";
/// The world-space canvas the damage numbers rise on.
inline constexpr const char* kDamageCanvasName = "数字伤害Cavn";

/// The floor generator's enemy types 0–11. Types 1, 2, 3, 4, 5, 7 and 9 are fixed by the
/// resets the generator runs (ghost, mage, sleeper, small imp, spitter, shield, elite). The
/// others carry the kinds without a reset, chosen by where each type is drawn:
///   0  the plain imp: floor 1's lone enemy and the common foe of floors 2–10;
///   6  the spearman: drawn only on floors 4–5 (later 6 becomes the elite), its reach is the
///      first new threat after the imps;
///   8  the gear and 10 the bull: drawn only from floor 21 on, so the deep floors hold every
///      kind there is;
///   11 the spearman again: floors 23–45 draw only ghosts and type 11, and a sturdy melee
///      fighter with reach is what punishes a hero slowed by the ghosts' pulses.
extern const std::array<const char*, 12> kEnemyTypes;

/// Each kind's pooled death effect.
std::string deathEffectOf(const std::string& kindTemplate);

/// Registers every enemy, projectile and effect template above.
void registerEnemyTemplates(engine::Engine& engine);
/// The canvas damage numbers rise on, over the room.
void buildDamageCanvas(engine::Engine& engine);
/// The mage's and the spitter's point groups ("法师移动位置", "毒液移动点选择") in the room.
void buildEnemyPointGroups(engine::Engine& engine);

}  // namespace ladderfall
