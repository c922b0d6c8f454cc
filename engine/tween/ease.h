#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to the share of the way
// covered. Every curve gives exactly 0 at t = 0 and exactly 1 at t = 1; out-back
// overshoots in between.

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,  ///< the default: quick start, soft landing
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,    ///< passes the goal by about 10 % and settles back
    OutBounce,  ///< lands with three shrinking bounces
};

/// The eased share of the way at linear progress t; t outside [0, 1] is clamped.
float applyEase(Ease ease, float t);

}  // namespace engine
