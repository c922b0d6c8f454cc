#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

float outBounce(float t) {
    // Three arcs of shrinking height meeting the ground at t = 1/2.75, 2/2.75, 2.5/2.75 and 1.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float applyEase(Ease ease, float t) {
    // The ends are exact for every curve, so a finished tween never lands a rounding off its goal.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return 0.5f * (1 - std::cos(t * std::numbers::pi_v<float>));
        case Ease::OutBack: {
            // The usual overshoot constant: about 10 % past the goal at its peak.
            constexpr float s = 1.70158f;
            const float u = t - 1;
            return 1 + u * u * ((s + 1) * u + s);
        }
        case Ease::OutBounce: return outBounce(t);
    }
    return t;
}

}  // namespace engine
