#include "game/run/time_des.h"

#include "engine/core/scene_object.h"

namespace ladderfall {

void Time_Des::onStart() { start(hideLater()); }

engine::Sequence Time_Des::hideLater() {
    co_await engine::wait(1);
    object().setActive(false);
}

}  // namespace ladderfall
