/*
 * Runs the two game clocks, the world's and the hero's, through sequences of stop, slow, freeze
 * and resume calls and checks the scales left at the end. Each step is a small function on the
 * clock manager, so a table row reads as a list of events. The rows show how the hourglass, the
 * freeze and the rest speed combine, since the outcome depends on the order of the calls.
 */
#include "game/run/time_manger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/headless/harness.h"

namespace ladderfall {
namespace {

struct Clocks {
    engine::Harness h;
    Time_manger& time = h.engine().create("Time_manger").add<Time_manger>();
    float world() const { return time.worldScale(); }
    float hero() const { return time.heroScale(); }
};

using Step = std::function<void(Time_manger&)>;
const Step stop = [](Time_manger& t) { t.Time_End(true, false); };
const Step resumeFull = [](Time_manger& t) { t.Time_End(false, true); };
const Step resume = [](Time_manger& t) { t.Time_End(false, false); };
const Step handOut = [](Time_manger& t) { t.Time_Low(false); };
const Step handIn = [](Time_manger& t) { t.Time_Normal(); };
const Step hourglass = [](Time_manger& t) { t.Time_Low(true); };
const Step hourglassEnds = [](Time_manger& t) {  // what the hero's slow-time countdown does at its end
    // The flag is cleared first: with it still set, Time_Normal would leave the world at 0.5
    // instead of 1.
    t.ShaLou = false;
    t.Time_Normal();
    t.Nor_mal_time = 1;
};
const Step freeze = [](Time_manger& t) { t.Time_Cold(true); };
const Step thaw = [](Time_manger& t) { t.Time_Cold(false); };
const Step revive = [](Time_manger& t) { t.TimeCtrl(1, 1); };

TEST(Time_manger, TheClockTable) {
    struct Case {
        const char* label;
        std::vector<Step> steps;
        // The world comes first here, but TimeCtrl takes the hero's scale first: TimeCtrl(0.25,
        // 0.75) leaves the world at 0.75 and the hero at 0.25.
        float world, hero;
        bool shaLou, cold;
        // Expected Nor_mal_time, the world speed that Time_End(false, false) goes back to in these
        // rows: 0.5 after the hourglass, 0 in a freeze. It can differ from the current scale:
        // after hourglass, freeze and thaw the world runs at 0.5 while this is 1.
        float rest;
    };
    const Case cases[] = {
        {"stop", {stop}, 0, 0, false, false, 1},
        {"resume at full speed", {stop, resumeFull}, 1, 1, false, false, 1},
        {"resume to rest", {stop, resume}, 1, 1, false, false, 1},
        {"direct scales", {[](Time_manger& t) { t.TimeCtrl(0.25f, 0.75f); }}, 0.75f, 0.25f, false, false, 1},
        {"the hand rolled out", {handOut}, 0.035f, 0.035f, false, false, 1},
        {"and rolled back in", {handOut, handIn}, 1, 1, false, false, 1},
        {"the hourglass alone changes no clock", {hourglass}, 1, 1, true, false, 0.5f},
        {"the hourglass takes hold when the hand rolls in", {handOut, hourglass, handIn}, 0.5f, 1, true, false, 0.5f},
        {"the hourglass ends", {handOut, hourglass, handIn, hourglassEnds}, 1, 1, false, false, 1},
        {"freeze: the hero moves on", {freeze}, 0, 1, false, true, 0},
        {"freeze ends", {freeze, thaw}, 1, 1, false, false, 1},
        {"hourglass, freeze, thaw: half speed stays", {hourglass, freeze, thaw}, 0.5f, 1, true, false, 1},
        {"hand out in a freeze slows the hero too", {freeze, handOut}, 0.035f, 0.035f, false, true, 0},
        {"hand back in keeps the freeze", {freeze, handOut, handIn}, 0, 1, false, true, 0},
        {"hand back in keeps the freeze during the hourglass", {hourglass, freeze, handOut, handIn}, 0, 1, true, true, 0},
        {"pause in slow time resumes at full speed by the buttons", {hourglass, handIn, stop, resumeFull}, 1, 1, true, false, 0.5f},
        {"and at half speed by the key panel", {hourglass, handIn, stop, resume}, 0.5f, 1, true, false, 0.5f},
        {"a freeze survives a pause and resume", {freeze, stop, resume}, 0, 1, false, true, 0},
        {"the revive", {stop, revive}, 1, 1, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // New clocks for each row, since flags left set by one row would alter the next.
        Clocks clocks;
        for (const Step& step : c.steps) step(clocks.time);
        EXPECT_FLOAT_EQ(clocks.world(), c.world);
        EXPECT_FLOAT_EQ(clocks.hero(), c.hero);
        EXPECT_EQ(clocks.time.ShaLou, c.shaLou);
        EXPECT_EQ(clocks.time.coldtime, c.cold);
        EXPECT_FLOAT_EQ(clocks.time.Nor_mal_time, c.rest);
    }
}

TEST(Time_manger, TheFreezeAndTheHourglassSayWhenTheyAct) {
    Clocks clocks;
    clocks.time.Time_Cold(true);
    EXPECT_TRUE(clocks.h.logged("寒冷之风"));
    // The freeze is lifted first, because during one Time_Normal keeps the world at 0 even with
    // the hourglass running.
    clocks.time.Time_Cold(false);
    clocks.time.Time_Low(true);
    clocks.time.Time_Normal();
    EXPECT_TRUE(clocks.h.logged("沙漏使用了0.5"));
}

TEST(Time_manger, PublishesItselfWhileItLives) {
    Clocks clocks;
    EXPECT_EQ(Time_manger::time_Manger, &clocks.time);
    // Once the destruction has gone through, the reference held in Clocks dangles, so only the
    // static pointer is read after it.
    clocks.h.engine().destroy(clocks.time.object());
    clocks.h.frames(1);
    EXPECT_EQ(Time_manger::time_Manger, nullptr);
}

}  // namespace
}  // namespace ladderfall
