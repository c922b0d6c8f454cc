#pragma once
// Sorting orders of the run's sprites, back to front.

namespace ladderfall::draw_order {

inline constexpr int kBackdrop = -100;
inline constexpr int kGround = -90;
inline constexpr int kTrap = -20;
inline constexpr int kLadder = -10;
inline constexpr int kActor = 0;
inline constexpr int kWeapon = 5;
inline constexpr int kEffect = 8;

}  // namespace ladderfall::draw_order
