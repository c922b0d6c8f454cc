/*
 * Checks that work posted to an engine's main thread queue waits for the next step, runs there in
 * posting order, and that an exception in one piece is logged without stopping the rest.
 */
#include "engine/services/main_thread_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"

TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsOnTheNextFrameInOrder) {
    engine::Engine e;
    std::vector<int> ran;
    const auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            e.mainThread().post([&, i] {
                ran.push_back(i);
                onMain = onMain && std::this_thread::get_id() == mainThread;
            });
    });
    // Joining first makes the count of three pending pieces exact and proves that posting alone
    // runs nothing.
    worker.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(e.mainThread().pending(), 3u);
    e.step(1.0f / 60);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(onMain);
}

TEST(MainThreadQueue, WorkThatThrowsIsLoggedAndTheRestStillRuns) {
    engine::Engine e;
    int ran = 0;
    e.mainThread().post([] { throw std::runtime_error("reward went wrong"); });
    e.mainThread().post([&] { ++ran; });
    e.step(1.0f / 60);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(e.log().contains("reward went wrong"));
}
