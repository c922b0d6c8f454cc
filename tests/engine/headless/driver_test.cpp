/*
 * Drives a headless engine through scripted key presses and checks the frame in which each
 * arrives. Inputs wait in the driver until seconds() steps the engine to their time, and
 * KeyWatcher notes the frame count of each press. Other tests cover durations that are refused or
 * step nothing, and the separate data directories.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/headless/harness.h"
#include "engine/input/input.h"
#include "engine/services/prefs.h"

using namespace engine;

namespace {
struct KeyWatcher : Component {
    std::vector<std::int64_t> jFrames;
    void update() override {
        if (engine().input().keyPressed(Key::J)) jFrames.push_back(engine().time().frameCount);
    }
};
}  // namespace

TEST(HeadlessDriver, ScriptedInputArrivesInTheFrameItIsDueAndTimeIsSixtyHertz) {
    Harness h;
    auto& w = h.engine().create("w").add<KeyWatcher>();
    h.driver().schedule(ScriptedInput::keyDown(1.0, Key::J));  // queued out of order on purpose
    h.driver().schedule(ScriptedInput::keyDown(0.5, Key::J));
    // Without this release the key would still be down at 1.0 s, and the second keyDown would be
    // no new press.
    h.driver().schedule(ScriptedInput::keyUp(0.52, Key::J));
    h.seconds(2);
    EXPECT_EQ(h.driver().frames(), 120);
    EXPECT_NEAR(h.engine().time().time, 2.0, 1e-4);
    // 0.5 s is 30 whole frames, so the press shows in frame 31; likewise 1.0 s gives 61.
    EXPECT_EQ(w.jFrames, (std::vector<std::int64_t>{31, 61}));
    EXPECT_EQ(h.driver().pendingInputs(), 0u);
}

TEST(HeadlessDriver, TimesItCannotCountInFramesAreRefusedAndNoneStepsNothing) {
    Harness h;
    for (double seconds : {1e300, 1e10, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_THROW(h.seconds(seconds), std::invalid_argument) << seconds;
    h.seconds(-3);
    h.seconds(0);
    EXPECT_EQ(h.driver().frames(), 0);
    h.seconds(0.5);
    EXPECT_EQ(h.driver().frames(), 30);
}

TEST(Harness, EachHarnessHasItsOwnDataDirectory) {
    Harness a, b;
    EXPECT_NE(a.dataDirectory(), b.dataDirectory());
    EXPECT_TRUE(std::filesystem::is_directory(a.dataDirectory()));
    a.engine().prefs().setInt("k", 1);
    EXPECT_TRUE(std::filesystem::exists(a.dataDirectory() / "prefs.json"));
}
