#include "game/run/time_des.h"

#include "engine/core/scene_object.h"

namespace ladderfall {

// Each showing hides a second later: pooled effects are shown again and again.
void Time_Des::onEnable() { start(hideLater()); }

engine::Sequence Time_Des::hideLater() {
    co_await engine::wait(1);
    object().setActive(false);
}

}  // namespace ladderfall
