#pragma once
// Where a throw or a jump across the room ends: short of the first wall on its way. A mine's
// or a mushroom's blast throws what stands near it, the teleport scroll sends the hero to a
// point; neither may take anything into or through the room's walls.

#include "engine/core/math_types.h"

namespace engine {
class SceneObject;
}

namespace ladderfall {

/// The end of a move of `target` straight towards `to`: `to` itself, or, with a wall (an
/// object tagged "Wall") on the way, the point half a body short of that wall's face.
engine::Vec3 stopShortOfWalls(const engine::SceneObject& target, engine::Vec3 to);

}  // namespace ladderfall
