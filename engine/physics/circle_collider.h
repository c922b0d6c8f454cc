#pragma once
// A circle centred on the collider's offset. Under a non-uniform scale it takes the larger axis.

#include "engine/physics/collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    CircleCollider() = default;
    explicit CircleCollider(float circleRadius) : radius(circleRadius) {}

    float radius = 0.5f;

protected:
    ShapeDesc shapeDesc() const override;
};

}  // namespace engine
