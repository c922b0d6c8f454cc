/*
 * Eases the object towards its target inside a box, starting right on it; wanted() supplies the
 * clamped goal and z is never changed.
 */
#include "game/hub/camera_follow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace ladderfall {

engine::Vec2 Camera_Follow::wanted() const {
    // With no target it aims at its own position, so only the limits can move it.
    const engine::Vec3 at = target ? target->transform().position() : transform().position();
    return {std::clamp(at.x, min.x, max.x), std::clamp(at.y, min.y, max.y)};
}

void Camera_Follow::onStart() {
    // The first frame already looks at the hero.
    const engine::Vec2 w = wanted();
    const engine::Vec3 p = transform().position();
    transform().setPosition({w.x, w.y, p.z});
}

void Camera_Follow::lateUpdate() {
    const engine::Vec2 w = wanted();
    const engine::Vec3 p = transform().position();
    // Exponential easing makes the pace independent of frame rate: at sharpness 6, a 1/60 s frame
    // covers about 10% of the gap and a 0.5 s one about 95%, without overshoot.
    const float k = 1 - std::exp(-sharpness * engine().time().deltaTime);
    transform().setPosition({p.x + (w.x - p.x) * k, p.y + (w.y - p.y) * k, p.z});
}

}  // namespace ladderfall
