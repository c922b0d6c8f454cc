#pragma once
// A rectangle centred on the collider's offset.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 boxSize) : size(boxSize) {}

    /// Full width and height in the object's local space.
    Vec2 size{1, 1};

protected:
    ShapeDesc shapeDesc() const override;
};

}  // namespace engine
