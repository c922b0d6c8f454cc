/*
 * Feeds a ButtonExtension raw pointer events on a headless harness and checks how it sorts them
 * into single clicks, double clicks and long presses. Presses counts the callbacks; a test sends
 * down, up, click or exit by hand, lets simulated time pass and compares the counters. Time
 * decides as much as the events do, because clicks are reported only after an interval and a press
 * only after a hold.
 */
#include "game/cards/button_extension.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/headless/harness.h"

namespace ladderfall {
namespace {

// The handlers are called as the event system would; frames pass between them.
struct Presses {
    // Must stay above button, whose initialiser already needs the engine.
    engine::Harness h;
    ButtonExtension& button = h.engine().create("Button").add<ButtonExtension>();
    int clicks = 0, doubles = 0, presses = 0;
    Presses() {
        button.onClick.addListener([this] { ++clicks; });
        button.onDoubleClick.addListener([this] { ++doubles; });
        button.onPress.addListener([this] { ++presses; });
        h.frames(1);
    }
    void down() { button.onPointerDown({}); }
    void up() { button.onPointerUp({}); }
    void tap() {
        down();
        h.frames(1);
        up();
        button.onPointerClick({});
    }
};

TEST(ButtonExtension, LongPress) {
    for (bool once : {false, true}) {
        SCOPED_TRACE(once ? "once" : "every frame");
        Presses p;
        p.button.responseOnceByPress = once;
        p.down();
        // The hold has to count as long between 0.9 s and 0.9 + 0.5 = 1.4 s.
        p.h.seconds(0.9);
        EXPECT_EQ(p.presses, 0);
        p.h.seconds(0.5);
        if (once)
            EXPECT_EQ(p.presses, 1);
        else
            EXPECT_GT(p.presses, 10);
        const int before = p.presses;
        p.up();
        p.button.onPointerClick({});
        p.h.seconds(1);
        EXPECT_EQ(p.presses, before) << "the lift stops the timer";
        EXPECT_EQ(p.clicks, 0) << "the click that ends a long press is swallowed";
    }
}

TEST(ButtonExtension, LeavingTheButtonEndsThePress) {
    Presses p;
    p.down();
    p.h.seconds(0.5);
    p.button.onPointerExit({});
    p.h.seconds(1);
    EXPECT_EQ(p.presses, 0);
    EXPECT_FALSE(p.button.pressed());
}

TEST(ButtonExtension, ClicksAreToldApartAfterTheInterval) {
    // A third tap inside the interval adds nothing: three taps still give one double click and no
    // single one.
    const struct {
        int taps;
        int clicks, doubles;
    } cases[] = {{1, 1, 0}, {2, 0, 1}, {3, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps);
        Presses p;
        for (int i = 0; i < c.taps; ++i) p.tap();
        EXPECT_EQ(p.clicks + p.doubles, 0) << "nothing until the interval has passed";
        p.h.seconds(0.5);
        EXPECT_EQ(p.clicks, c.clicks);
        EXPECT_EQ(p.doubles, c.doubles);
        EXPECT_EQ(p.button.clickCount(), 0);
    }
    // Two taps further apart than the interval are two single clicks.
    Presses p;
    p.tap();
    p.h.seconds(0.6);
    p.tap();
    p.h.seconds(0.6);
    EXPECT_EQ(p.clicks, 2);
    EXPECT_EQ(p.doubles, 0);
}

}  // namespace
}  // namespace ladderfall
