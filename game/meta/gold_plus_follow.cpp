/*
 * Measures the gold text in the late update, after the frame's ordinary updates could change it.
 */
#include "game/meta/gold_plus_follow.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "game/meta/kami.h"

namespace ladderfall {

void GoldPlusFollow::onStart() { place(); }

void GoldPlusFollow::lateUpdate() {
    if (!panel || !gold) return;
    place();
}

void GoldPlusFollow::place() {
    if (!gold) return;
    const float x = Kami::plusX(*gold);
    // Skips moves too small to see; lastX_ starts far away, so the first placement passes.
    if (std::abs(x - lastX_) < 1e-4f) return;
    lastX_ = x;
    transform().setLocalPosition({x, 0, transform().localPosition().z});
}

}  // namespace ladderfall
