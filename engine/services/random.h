#pragma once
// Seeded random draws. An integer in [a, b) excludes b; a float in [a, b] includes b.
// Tests queue exact draws, which come out in order before any random one.

#include <cstdint>
#include <deque>
#include <random>

#include "engine/core/math_types.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : rng_(seed) {}
    void seed(std::uint64_t s) { rng_.seed(s); }

    /// An integer in [min, max); returns min when max <= min.
    int range(int min, int max);
    /// A float in [min, max].
    float range(float min, float max);
    /// A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }
    /// A point inside the unit sphere.
    Vec3 insideUnitSphere();
    Vec2 insideUnitCircle();

    /// The next integer draw returns this value (as is, without range checks).
    void queueInt(int value) { ints_.push_back(value); }
    void queueFloat(float value) { floats_.push_back(value); }
    std::size_t queuedInts() const { return ints_.size(); }
    std::size_t queuedFloats() const { return floats_.size(); }

private:
    double unit();  // uniform in [0, 1)
    std::mt19937_64 rng_;
    std::deque<int> ints_;
    std::deque<float> floats_;
};

}  // namespace engine
