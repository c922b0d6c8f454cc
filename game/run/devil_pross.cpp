/*
 * Keeps a running total that Add_Devil_Pro raises and shows as the bar's width: 30 points stretch
 * it to x scale 2.
 */
#include "game/run/devil_pross.h"

#include "engine/tween/tween_kinds.h"

namespace ladderfall {

void Devil_Pross::onCreate() { Instate = this; }

void Devil_Pross::onDestroy() {
    if (Instate == this) Instate = nullptr;
}

void Devil_Pross::Add_Devil_Pro(int num) {
    Devil_Pro += static_cast<float>(num);
    if (pross) engine::tweenScaleX(*pross, Devil_Pro / kPointsPerScale, 0.3f);
}

}  // namespace ladderfall
