#pragma once
// The physics layers of the game's scenes. Projectiles stop at walls (8) and strike
// enemies (9); the hero's wall probes look at the wall layer only. Enemy hazards (12: blades,
// fireballs, notes, gas clouds) hurt the hero alone, so they never meet enemies or each other.

#include <cstdint>

#include "engine/physics/physics_world.h"

namespace ladderfall::layers {

inline constexpr int kDefault = 0;
inline constexpr int kWall = 8;
inline constexpr int kEmeny = 9;
inline constexpr int kPlayer = 10;
inline constexpr int kPlayerWeapon = 11;
inline constexpr int kEnemyWeapon = 12;
inline constexpr int kPickup = 13;

inline constexpr std::uint32_t bit(int layer) { return 1u << static_cast<unsigned>(layer); }

/// Which layers meet: everything does but enemy hazards with enemies and with each other. A
/// crowd piled on the hero would otherwise pair every cloud and blade with every enemy.
inline void applyRules(engine::PhysicsWorld& physics) {
    physics.setLayerCollision(kEnemyWeapon, kEmeny, false);
    physics.setLayerCollision(kEnemyWeapon, kEnemyWeapon, false);
}

}  // namespace ladderfall::layers
