/*
 * Finds the other side's object through its collider, which must not be null.
 */
#include "engine/physics/collision.h"

#include "engine/physics/collider.h"

namespace engine {

SceneObject& Collision::object() const { return collider->object(); }

}  // namespace engine
