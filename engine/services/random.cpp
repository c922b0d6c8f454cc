#include "engine/services/random.h"

#include <cmath>

namespace engine {

// Mapping is done by hand, not with <random>'s distributions, so that a seed gives the
// same draws with every standard library.
double Random::unit() { return static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740992.0); }

int Random::range(int min, int max) {
    if (!ints_.empty()) {
        const int v = ints_.front();
        ints_.pop_front();
        return v;
    }
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(rng_() % span));
}

float Random::range(float min, float max) {
    if (!floats_.empty()) {
        const float v = floats_.front();
        floats_.pop_front();
        return v;
    }
    // 2^24 + 1 evenly spaced values from min to max, both ends included.
    const double t = static_cast<double>(rng_() % 16777217ULL) / 16777216.0;
    return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        const Vec3 p{static_cast<float>(unit() * 2 - 1), static_cast<float>(unit() * 2 - 1),
                     static_cast<float>(unit() * 2 - 1)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        const Vec2 p{static_cast<float>(unit() * 2 - 1), static_cast<float>(unit() * 2 - 1)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace engine
