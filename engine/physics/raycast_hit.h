#pragma once
// One hit of a ray cast.

#include "engine/core/math_types.h"

namespace engine {

class Collider;

struct RaycastHit {
    /// The collider hit. Good until it leaves the world; never keep it across frames.
    Collider* collider = nullptr;
    Vec2 point{};
    /// The surface normal at the hit; a ray that starts inside a collider gets the reverse of its direction.
    Vec2 normal{};
    /// From the ray's origin to the hit, in world units.
    float distance = 0;
    /// distance as a share of the ray's length, in [0, 1].
    float fraction = 0;
};

}  // namespace engine
