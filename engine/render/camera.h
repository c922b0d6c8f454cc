#pragma once
// An orthographic camera: its object's position is the view's centre; orthographicSize
// is half the view's height in world units (6 at rest). The view is 16:9.

#include "engine/core/component.h"
#include "engine/core/math_types.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 6;
    Color background = Color::black();
    static constexpr float kAspect = 16.0f / 9.0f;

    /// The first active camera of the engine that is marked main, else the first active one.
    static Camera* main(const Engine& engine);
    bool isMain = true;

    float viewHeight() const { return orthographicSize * 2; }
    float viewWidth() const { return viewHeight() * kAspect; }
    /// A point of the view in [0, 1]² (from the bottom-left) to the world, at z = 0.
    Vec3 viewportToWorld(Vec2 viewport) const;
    /// A world point to the view's [0, 1]² (from the bottom-left).
    Vec2 worldToViewport(Vec3 world) const;
};

}  // namespace engine
