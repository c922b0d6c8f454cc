#include "game/hub/hub_bounds.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace ladderfall {

void Hub_Bounds::lateUpdate() {
    const engine::Vec3 p = transform().position();
    const engine::Vec3 held{std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y), p.z};
    if (held.x != p.x || held.y != p.y) transform().setPosition(held);
}

}  // namespace ladderfall
