/*
 * Describes a circle by its unscaled radius alone; the size is unused.
 */
#include "engine/physics/circle_collider.h"

namespace engine {

Collider::ShapeDesc CircleCollider::shapeDesc() const { return {true, {}, radius}; }

}  // namespace engine
