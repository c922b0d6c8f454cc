#pragma once
// The game's sound effects by number, as assets/sounds/effects.sound makes them, and the
// music loops by name. The sound player's clips 0, 1 and 2 are the first three.

namespace ladderfall::sfx {

inline constexpr int kBlocked = 0;  ///< a hit the shield took
inline constexpr int kAttack = 1;   ///< the hero's swing
inline constexpr int kDash = 2;     ///< a sprint
inline constexpr int kHurt = 3;     ///< the hero is hurt
inline constexpr int kEnemyHit = 4;
inline constexpr int kEnemyDeath = 5;
inline constexpr int kCards = 6;   ///< the hand rolls out or in
inline constexpr int kPickup = 7;  ///< a coin, a card or food picked up
inline constexpr int kLadder = 8;  ///< the exit ladder rises
inline constexpr int kClick = 9;   ///< a button press
inline constexpr int kCardPlayed = 10;
inline constexpr int kBow = 11;
inline constexpr int kStaff = 12;
inline constexpr int kExplosion = 13;
inline constexpr int kHeal = 14;
inline constexpr int kFreeze = 15;
inline constexpr int kTrap = 16;  ///< a trap fires
inline constexpr int kCardBinned = 17;
inline constexpr int kRewardDraw = 18;  ///< the end panel draws its reward

inline constexpr const char* kHubMusic = "hub";
inline constexpr const char* kRunMusic = "castle";

}  // namespace ladderfall::sfx
