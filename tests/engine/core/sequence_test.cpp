// Timed sequences: waits on game and real time, next frame, conditions, nesting, stops.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/sequence_scheduler.h"
#include "engine/services/debug_log.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;

struct Steps : Component {
    std::vector<std::string> log;
    bool flag = false;
    // Each entry marks the end of one wait, so the size of the log tells which wait the sequence
    // is in.
    Sequence timed() {
        log.push_back("begin");
        co_await wait(0.1f);
        log.push_back("after 0.1");
        co_await waitRealtime(0.05f);
        log.push_back("after real 0.05");
        co_await waitUntil([this] { return flag; });
        log.push_back("flag");
    }
    Sequence inner() {
        log.push_back("inner");
        co_await nextFrame();
        log.push_back("inner done");
    }
    Sequence outer() {
        log.push_back("outer");
        co_await inner();
        log.push_back("outer done");
    }
    Sequence throwing() {
        co_await nextFrame();
        throw std::runtime_error("bad step");
    }
    // Counts before each wait, so the value is one for the start plus one per resume. The counter
    // belongs to the caller and must outlive the sequence.
    Sequence forever(int* n) {
        for (;;) {
            ++*n;
            co_await nextFrame();
        }
    }
};

// Returns how many frames it stepped until the condition held, or -1 when the limit is reached.
// The condition is first checked after a step, so the least result is 1.
int framesUntil(Engine& e, const std::function<bool()>& done, int limit = 1000) {
    for (int i = 1; i <= limit; ++i) {
        e.step(kFrame);
        if (done()) return i;
    }
    return -1;
}
}  // namespace

TEST(Sequences, WaitsCountFromTheNextFrameAndResumeWhenTheirTimeIsUp) {
    Engine e;
    auto& s = e.create("o").add<Steps>();
    s.start(s.timed());
    EXPECT_EQ(s.log, (std::vector<std::string>{"begin"}));
    // 0.1 s at 60 Hz is six frames.
    EXPECT_EQ(framesUntil(e, [&] { return s.log.size() == 2; }), 6);
    // 0.05 s of real time is three frames, counted from the frame in which the first wait ended.
    EXPECT_EQ(framesUntil(e, [&] { return s.log.size() == 3; }), 3);
    for (int i = 0; i < 10; ++i) e.step(kFrame);
    // The flag is still false after ten more frames, so the sequence has stayed in its third wait.
    EXPECT_EQ(s.log.size(), 3u);
    s.flag = true;
    e.step(kFrame);
    EXPECT_EQ(s.log.back(), "flag");
    // A sequence that has run to its end leaves the scheduler by itself.
    EXPECT_EQ(e.sequences().count(), 0u);
}

TEST(Sequences, GameTimeWaitsStopWithTheTimeScaleButRealTimeWaitsDoNot) {
    Engine e;
    auto& s = e.create("o").add<Steps>();
    struct Two : Component {
        bool game = false, real = false;
        Sequence g() {
            co_await wait(0.5f);
            game = true;
        }
        Sequence r() {
            co_await waitRealtime(0.5f);
            real = true;
        }
    };
    auto& two = s.object().add<Two>();
    two.start(two.g());
    two.start(two.r());
    // Both waits have begun by now. The 60 frames that follow are one second of real time but no
    // game time, so only the real wait can end.
    e.setTimeScale(0);
    for (int i = 0; i < 60; ++i) e.step(kFrame);
    EXPECT_FALSE(two.game);
    EXPECT_TRUE(two.real);
    e.setTimeScale(1);
    // 0.5 s is 30 frames; the extra one leaves room for rounding in the summed frame times.
    for (int i = 0; i < 31; ++i) e.step(kFrame);
    EXPECT_TRUE(two.game);
}

TEST(Sequences, ANestedSequenceRunsInsideItsOuterOne) {
    Engine e;
    auto& s = e.create("o").add<Steps>();
    s.start(s.outer());
    // Starting the outer one runs straight on into the inner one, up to its first wait, before any
    // frame.
    EXPECT_EQ(s.log, (std::vector<std::string>{"outer", "inner"}));
    e.step(kFrame);
    // The outer sequence goes on in the very frame the inner one ends, with no frame lost between
    // them.
    EXPECT_EQ(s.log, (std::vector<std::string>{"outer", "inner", "inner done", "outer done"}));
}

TEST(Sequences, StopOneStopAllAndAThrowingStep) {
    Engine e;
    auto& s = e.create("Thing").add<Steps>();
    int a = 0, b = 0;
    const SequenceHandle ha = s.start(s.forever(&a));
    s.start(s.forever(&b));
    e.step(kFrame);
    s.stop(ha);
    e.step(kFrame);
    // Both counters are 1 at the start and 2 after one step; the stop then holds a at 2 while b
    // goes on to 3.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    EXPECT_FALSE(e.sequences().running(ha));
    s.stopAllSequences();
    e.step(kFrame);
    EXPECT_EQ(b, 3);

    s.start(s.throwing());
    e.step(kFrame);
    EXPECT_TRUE(e.log().contains("Exception in a sequence of Thing/Steps: bad step"));
    // A sequence that throws is dropped after its error is logged, and the exception does not
    // leave step().
    EXPECT_EQ(e.sequences().count(), 0u);
}

TEST(Sequences, ASequenceMayStopItselfOrDeactivateItsObject) {
    struct SelfStop : Component {
        int after = 0;
        Sequence run() {
            co_await nextFrame();
            object().setActive(false);  // ends this very sequence once it suspends
            co_await nextFrame();
            ++after;
        }
    };
    Engine e;
    auto& s = e.create("o").add<SelfStop>();
    s.start(s.run());
    for (int i = 0; i < 5; ++i) e.step(kFrame);
    // The code after the second wait is never reached, and the sequence does not linger in the
    // scheduler either.
    EXPECT_EQ(s.after, 0);
    EXPECT_EQ(e.sequences().count(), 0u);
}

TEST(Sequences, AnInactiveObjectCannotStartOne) {
    Engine e;
    SceneObject& o = e.create("Sleeper");
    auto& s = o.add<Steps>();
    o.setActive(false);
    // The returned handle tests false when a start is refused, so a caller can tell without
    // reading the log.
    EXPECT_FALSE(s.start(s.timed()));
    EXPECT_TRUE(e.log().contains("Sequence not started: Sleeper/Steps is inactive"));
}
