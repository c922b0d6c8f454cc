/*
 * Drives an on-screen stick with simulated fingers and checks the direction it reports, where its
 * knob goes and when it lets go. FixedStick builds the usual ring and knob on top of UiScene; the
 * floating test builds its own area, base and knob. Pointer calls only feed the input, so a test
 * steps a frame before it reads the stick. Directions are offsets from the centre divided by the
 * ring's radius of 100 pixels.
 */
#include "engine/ui/joystick.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui_test_support.h"

namespace engine::test {
namespace {

// A fixed stick: a 200 × 200 ring centred at screen (360, 240), the knob inside it.
struct FixedStick : UiScene {
    // Canvas (-600, -300) plus half the screen, (960, 540), gives the screen centre kCentre;
    // change one and the other must follow.
    SceneObject& ring = widget("Joystick", {-600, -300}, {200, 200});
    SceneObject& knob = widget("Handle", {0, 0}, {80, 80}, &ring);
    Joystick& stick = ring.add<Joystick>();
    FixedStick() {
        stick.handle = RectTransform::of(knob);
        frame();
    }
    static constexpr Vec2 kCentre{360, 240};
};

TEST(Joystick, AFixedStickReadsTheOffsetFromItsCentre) {
    const float d = std::sqrt(0.5f);
    struct Case {
        const char* name;
        Vec2 offset;
        float deadZone;
        Joystick::Axis axis;
        Vec2 expected;
    };
    // The far diagonal is about 212 pixels long, so it is cut to length 1 and keeps its angle:
    // (0.707, 0.707). With a dead zone of 0.2, (10, 10) has length 0.14 and reads zero, while 30
    // pixels read 0.3: the value is not rescaled to start from the zone's edge.
    const Case cases[] = {
        {"half way right", {50, 0}, 0, Joystick::Axis::Both, {0.5f, 0}},
        {"full down", {0, -100}, 0, Joystick::Axis::Both, {0, -1}},
        {"past the ring is clamped", {300, 0}, 0, Joystick::Axis::Both, {1, 0}},
        {"a far diagonal keeps its direction", {150, 150}, 0, Joystick::Axis::Both, {d, d}},
        {"inside the dead zone", {10, 10}, 0.2f, Joystick::Axis::Both, {0, 0}},
        {"just out of the dead zone", {30, 0}, 0.2f, Joystick::Axis::Both, {0.3f, 0}},
        {"horizontal only", {50, 50}, 0, Joystick::Axis::Horizontal, {0.5f, 0}},
        {"vertical only", {50, -50}, 0, Joystick::Axis::Vertical, {0, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedStick s;
        s.stick.deadZone = c.deadZone;
        s.stick.axis = c.axis;
        // The press lands 5 pixels off the centre on purpose: a stick measuring from the touch
        // point would read 0.45 for the first row instead of 0.5.
        s.down(FixedStick::kCentre + Vec2{5, 0});
        s.frame();
        s.moveTo(FixedStick::kCentre + c.offset);  // the stick may be dragged out of its ring
        s.frame();
        EXPECT_NEAR(s.stick.horizontal(), c.expected.x, 1e-5f);
        EXPECT_NEAR(s.stick.vertical(), c.expected.y, 1e-5f);
    }
}

TEST(Joystick, TheKnobFollowsFromTheFirstPixelAndReturnsOnTheLift) {
    FixedStick s;
    s.stick.handleRange = 0.5f;
    s.down(FixedStick::kCentre + Vec2{40, 0});
    s.frame();
    EXPECT_NEAR(s.stick.horizontal(), 0.4f, 1e-5f);
    s.moveTo(FixedStick::kCentre + Vec2{43, 0});  // under the drag threshold
    s.frame();
    // A stick that waited for the drag to begin would still read 0.4 here.
    EXPECT_NEAR(s.stick.horizontal(), 0.43f, 1e-5f);
    // The pull of 200 pixels is clamped to 1 before the knob is placed, so the knob stops at 50
    // and not at 100.
    s.moveTo(FixedStick::kCentre + Vec2{0, 200});
    s.frame();
    EXPECT_NEAR(s.knob.transform().localPosition().y, 50, 1e-4f);  // radius 100 × range 0.5
    EXPECT_TRUE(s.stick.held());

    s.up(FixedStick::kCentre + Vec2{0, 200});
    s.frame();
    EXPECT_EQ(s.stick.direction(), Vec2(0, 0));
    EXPECT_EQ(s.knob.transform().localPosition(), Vec3(0, 0, 0));
    EXPECT_FALSE(s.stick.held());
}

TEST(Joystick, OneFingerHoldsTheStickWhileOthersAreIgnored) {
    FixedStick s;
    s.down(FixedStick::kCentre + Vec2{50, 0}, 0);
    s.frame();
    s.down(FixedStick::kCentre + Vec2{-50, 0}, 1);
    // If the second finger were followed, the stick would read -0.9.
    s.moveTo(FixedStick::kCentre + Vec2{-90, 0}, 1);
    s.frame();
    EXPECT_NEAR(s.stick.horizontal(), 0.5f, 1e-5f);
    // Lifting a finger that does not own the stick must not release it.
    s.up(FixedStick::kCentre, 1);
    s.frame();
    EXPECT_TRUE(s.stick.held());
    s.up(FixedStick::kCentre + Vec2{50, 0}, 0);
    s.frame();
    EXPECT_EQ(s.stick.direction(), Vec2(0, 0));
}

TEST(Joystick, HidingAHeldStickReleasesIt) {
    FixedStick s;
    s.down(FixedStick::kCentre + Vec2{50, 0});
    s.frame();
    // No frame runs between hiding and the checks, so the release has to happen during setActive
    // itself.
    s.ring.setActive(false);
    EXPECT_EQ(s.stick.direction(), Vec2(0, 0));
    EXPECT_FALSE(s.stick.held());
}

TEST(Joystick, AFloatingStickShowsItsBaseWhereTheFingerLands) {
    UiScene s;
    SceneObject& area = s.widget("Area", {-500, -200}, {800, 600});  // screen x 60..860, y 40..640
    SceneObject& base = s.widget("Base", {0, 0}, {200, 200}, &area);
    SceneObject& knob = s.widget("Handle", {0, 0}, {80, 80}, &base);
    auto& stick = area.add<Joystick>();
    stick.mode = Joystick::Mode::Floating;
    stick.base = RectTransform::of(base);
    stick.handle = RectTransform::of(knob);
    s.frame();
    EXPECT_FALSE(base.activeSelf());

    s.down({400, 300}, 0);
    s.frame();
    EXPECT_TRUE(base.activeSelf());
    // Screen (400, 300) minus (960, 540) is canvas (-560, -240). The base is now centred on the
    // finger, which is why the direction starts at zero.
    EXPECT_EQ(RectTransform::of(base).canvasPosition(), Vec2(-560, -240));
    EXPECT_EQ(stick.direction(), Vec2(0, 0));
    s.moveTo({450, 300}, 0);
    s.frame();
    EXPECT_NEAR(stick.horizontal(), 0.5f, 1e-5f);
    EXPECT_NEAR(stick.vertical(), 0, 1e-5f);

    s.up({450, 300}, 0);
    s.frame();
    EXPECT_FALSE(base.activeSelf());
    EXPECT_EQ(stick.direction(), Vec2(0, 0));

    // The next press puts the base under the new finger.
    s.down({700, 500}, 3);
    s.frame();
    // The press at (700, 500) came from finger 3, not finger 0, so the earlier lift must have
    // freed the stick for another pointer.
    EXPECT_EQ(RectTransform::of(base).canvasPosition(), Vec2(-260, -40));
}

}  // namespace
}  // namespace engine::test
