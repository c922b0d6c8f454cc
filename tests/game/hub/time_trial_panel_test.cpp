// The time trial's start panel behind the secret entrance: the best time, the way in and
// the way back to the hub.

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/hub/special_start_panel.h"
#include "game/run/timer.h"
#include "game/scenes/scene_indices.h"
#include "tests/game/hub/hub_scene.h"

namespace ladderfall {
namespace {

using hub_test::Hub;

/// The hub with the floor-20 key taken and a best time stored, the hero at the secret entrance.
struct AtTheEntrance {
    Hub hub;
    explicit AtTheEntrance(float best)
        : hub([best](Save& save) {
              save.save_Key(1);
              if (best > 0) save.Save_Model_time(best);
          }) {
        hub.walkTo("地窖");
        hub.interact();
    }
    SpecialStartPanel& panel() { return *hub.object("Model_Panel").get<SpecialStartPanel>(); }
};

TEST(SpecialStartPanel, ShowsTheBestTimeInHoursMinutesAndSeconds) {
    struct Case {
        float best;
        const char* shown;
    };
    for (const Case c : {Case{3725.4f, "01:02:05"}, Case{0, "00:00:00"}, Case{59.9f, "00:00:59"}}) {
        SCOPED_TRACE(c.shown);
        AtTheEntrance at(c.best);
        ASSERT_TRUE(at.hub.shown("Model_Panel"));
        EXPECT_FALSE(at.hub.shown("Att"));  // the hub's controls make way
        at.hub.h.seconds(0.35);             // the fade, then the time is read
        EXPECT_EQ(at.panel().Max_time->text, c.shown);
        EXPECT_FLOAT_EQ(at.panel().Max_time->color.a, 1);
    }
}

TEST(SpecialStartPanel, BackspaceClosesItBackToTheHub) {
    AtTheEntrance at(0);
    at.hub.h.seconds(0.4);
    at.hub.h.press(engine::Key::Backspace);
    at.hub.h.seconds(0.1);
    EXPECT_TRUE(at.hub.shown("Model_Panel"));  // still fading
    at.hub.h.seconds(0.15);
    EXPECT_FALSE(at.hub.shown("Model_Panel"));
    EXPECT_TRUE(at.hub.shown("Att"));
}

TEST(SpecialStartPanel, EnterStartsTheArenaWithTheClockAtNothing) {
    AtTheEntrance at(0);
    Timer::timeSpend = 12;  // left over from an arena left some other way
    at.hub.h.seconds(0.4);
    at.hub.h.press(engine::Key::Enter);
    at.hub.h.frames(2);
    EXPECT_EQ(at.hub.e.sceneIndex(), kTimeTrialScene);
    EXPECT_EQ(at.hub.e.sceneName(), "Model_Type1");
    EXPECT_LT(Timer::timeSpend, 0.1f);
    Timer::timeSpend = 0;
}

}  // namespace
}  // namespace ladderfall
