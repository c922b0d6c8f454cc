#pragma once
// What a projectile is, which decides how it reacts to what it hits.

namespace ladderfall {

enum class Bullet_Type : int {
    Bow = 0,      // an arrow: sticks in walls
    FaZhang = 1,  // a staff bolt: bursts on walls
};

}  // namespace ladderfall
