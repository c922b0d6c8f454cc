/*
 * Picks the camera to view through and converts points between the world and the view.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"

namespace engine {

Camera* Camera::main(const Engine& engine) {
    Camera* first = nullptr;
    for (Camera* c : engine.findObjectsOfType<Camera>()) {
        if (!c->enabled()) continue;
        if (c->isMain) return c;
        // Remembered only as the fallback when no enabled camera is marked main.
        if (!first) first = c;
    }
    return first;
}

Vec3 Camera::viewportToWorld(Vec2 viewport) const {
    const Vec3 centre = transform().position();
    // At size 6 the view is 12 high, so viewport y 1 lies 6 above the centre.
    return {centre.x + (viewport.x - 0.5f) * viewWidth(), centre.y + (viewport.y - 0.5f) * viewHeight(), 0};
}

Vec2 Camera::worldToViewport(Vec3 world) const {
    const Vec3 centre = transform().position();
    return {(world.x - centre.x) / viewWidth() + 0.5f, (world.y - centre.y) / viewHeight() + 0.5f};
}

}  // namespace engine
