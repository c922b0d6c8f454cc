/*
 * Converts the stick to degrees and snaps steep aims to their own side: (1, 2) is about 63 and
 * becomes 51.
 */
#include "game/player/aim_angle.h"

#include <cmath>

namespace ladderfall {

float aimAngle(float h, float v) {
    if (h == 0 && v == 0) return 0;
    const float a = std::atan2(v, h) * 180.0f / 3.14159265358979323846f;
    if (a > 51 && a < 90) return 51;
    if (a >= 90 && a < 131) return 131;
    if (a > -90 && a < -51) return -51;
    if (a > -131 && a <= -90) return -131;
    return a;
}

}  // namespace ladderfall
