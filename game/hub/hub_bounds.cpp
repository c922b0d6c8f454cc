/*
 * Pushes the hero out of overlapping blockers, then holds him within the limits. Blockers are
 * taken in order, each tested against the position the earlier ones left.
 */
#include "game/hub/hub_bounds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"

namespace ladderfall {

namespace {
// Zero counts as positive, so exactly matching centres still get a direction.
float awayFrom(float d) { return d < 0 ? -1.0f : 1.0f; }
}  // namespace

void Hub_Bounds::lateUpdate() {
    const engine::Vec3 p = transform().position();
    engine::Vec3 held = p;
    for (const Blocker& b : blockers) {
        if (!b.who || !b.who->activeInHierarchy() || (b.blocks && !b.blocks())) continue;
        const engine::Vec3 at = b.who->transform().position();
        const float dx = held.x + heroOffset.x - (at.x + b.offset.x);
        const float dy = held.y + heroOffset.y - (at.y + b.offset.y);
        const float overX = b.half.x + heroHalf.x - std::abs(dx);
        const float overY = b.half.y + heroHalf.y - std::abs(dy);
        if (overX <= 0 || overY <= 0) continue;
        // Out the short way, and on round him by as much.
        if (overX < overY) {
            // With overlaps of 0.2 across and 0.7 up, he moves 0.2 on both axes: the first clears
            // the blocker, the second slides him past.
            held.x += awayFrom(dx) * overX;
            held.y += awayFrom(dy) * std::min(overX, overY);
        } else {
            held.y += awayFrom(dy) * overY;
            held.x += awayFrom(dx) * std::min(overX, overY);
        }
    }
    // Clamped last, so the limits win over any push.
    held.x = std::clamp(held.x, min.x, max.x);
    held.y = std::clamp(held.y, min.y, max.y);
    if (held.x != p.x || held.y != p.y) transform().setPosition(held);
}

}  // namespace ladderfall
