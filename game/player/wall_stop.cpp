#include "game/player/wall_stop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace ladderfall {

namespace {
// About half the hero's body (0.6 by 0.9) and of the enemies': the moved body's middle
// stays this far from the wall's face.
constexpr float kHalfBody = 0.5f;
}  // namespace

engine::Vec3 stopShortOfWalls(const engine::SceneObject& target, engine::Vec3 to) {
    const engine::Vec3 from = target.transform().position();
    const engine::Vec2 way = to.xy() - from.xy();
    const float length = way.length();
    if (length <= 0) return to;
    const engine::Vec2 direction = way * (1 / length);
    std::vector<engine::RaycastHit> hits;
    target.engine().physics().raycastAll(from.xy(), direction, length + 2 * kHalfBody, engine::kAllLayers, hits);
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider || !hit.collider->object().compareTag("Wall")) continue;
        // Half a body back from the face, measured across the face, whatever the slant.
        const float across = std::abs(direction.x * hit.normal.x + direction.y * hit.normal.y);
        const float reach = across > 0 ? std::clamp(hit.distance - kHalfBody / across, 0.0f, length) : length;
        const engine::Vec2 end = from.xy() + direction * reach;
        return {end.x, end.y, to.z};
    }
    return to;
}

}  // namespace ladderfall
