/*
 * Checks the bounds, the repeatability under a seed and the queue of prepared draws of the random
 * source.
 */
#include "engine/services/random.h"

#include <gtest/gtest.h>

using engine::Random;

TEST(Random, IntegersExcludeTheUpperBoundAndFloatsIncludeIt) {
    Random r(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        const int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawHigh |= v == 2;
        const float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range gives its lower bound.
    EXPECT_EQ(r.range(5, 5), 5);
    Random ends(1);
    // [a, a] has only one value.
    EXPECT_FLOAT_EQ(ends.range(2.0f, 2.0f), 2.0f);
}

TEST(Random, QueuedDrawsComeOutInOrderBeforeRandomOnes) {
    Random r(7);
    r.queueInt(9);
    // Queued values are returned as they are: -3 comes out of a draw from 0 to 10. Integers and
    // floats wait in separate queues, so the float drawn in between does not disturb the order.
    r.queueInt(-3);
    r.queueFloat(0.25f);
    EXPECT_EQ(r.range(0, 10), 9);
    EXPECT_FLOAT_EQ(r.range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(r.range(0, 10), -3);
    EXPECT_EQ(r.queuedInts(), 0u);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random a(99), b(99);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
        ASSERT_EQ(a.range(0.0f, 1.0f), b.range(0.0f, 1.0f));
    }
    const engine::Vec3 p = a.insideUnitSphere();
    EXPECT_LE(p.length(), 1.0f);
}
