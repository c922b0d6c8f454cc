/*
 * Gives the base class a box's full, unscaled size; radius is unused.
 */
#include "engine/physics/box_collider.h"

namespace engine {

Collider::ShapeDesc BoxCollider::shapeDesc() const { return {false, size, 0}; }

}  // namespace engine
