/*
 * Checks the geometry of interface rectangles: hit tests, corners and conversions between canvas,
 * reference and local coordinates. The hit-test table changes a bar or its parent through a small
 * function, then asks about a point inside and one outside. The other tests turn, scale and nest
 * rectangles and compare the results with positions worked out by hand. Canvas coordinates start
 * at the middle of the screen with y upwards, and angles turn counter-clockwise.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "ui_test_support.h"

namespace engine::test {
namespace {

// Rotations go through floating-point trigonometry, so exact comparison would fail on rounding.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(RectTransform, HitTestsFollowPivotRotationAndScale) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& parent, SceneObject& bar)> setup;
        // Empty when no point can be inside, as for a bar scaled to nothing.
        std::optional<Vec2> inside;
        Vec2 outside;
    };
    // A 200 × 50 bar whose pivot sits at canvas (100, 0).
    const Case cases[] = {
        {"plain", [](SceneObject&, SceneObject&) {}, Vec2{195, 20}, {100, 30}},
        {"turned a quarter",
         [](SceneObject&, SceneObject& b) {
             // The long side now runs vertically: x from 75 to 125 and y from -100 to 100.
             b.transform().setLocalEulerAngles({0, 0, 90});
         },
         Vec2{100, 95},
         {195, 0}},
        {"stretched twice as wide",
         [](SceneObject&, SceneObject& b) {
             b.transform().setLocalScale({2, 1, 1});
         },
         Vec2{295, 0},
         {100, 30}},
        {"under a half-scale parent",
         [](SceneObject& p, SceneObject&) {
             // The parent's scale also moves the bar: its pivot comes to x = 50 and its width to
             // 100, so it covers x from 0 to 100.
             p.transform().setLocalScale({0.5f, 0.5f, 1});
         },
         Vec2{95, 0},
         {110, 0}},
        {"under a turned parent",
         [](SceneObject& p, SceneObject&) {
             // Half a turn about the parent's origin carries the pivot to x = -100, so the bar
             // covers x from -200 to 0.
             p.transform().setLocalEulerAngles({0, 0, 180});
         },
         Vec2{-195, 0},
         {195, 0}},
        {"pivot at the bottom-left",
         [](SceneObject&, SceneObject& b) {
             // The pivot stays at (100, 0) and the bar now grows right and up from it, to (300,
             // 50).
             RectTransform::of(b).pivot = {0, 0};
         },
         Vec2{295, 45},
         {95, 10}},
        {"scaled to nothing",
         [](SceneObject&, SceneObject& b) {
             // With no width left, even the pivot point itself must miss.
             b.transform().setLocalScale({0, 1, 1});
         },
         std::nullopt,
         {100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene s;
        SceneObject& parent = s.engine.create("Parent", &s.canvasObject);
        SceneObject& bar = s.widget("Bar", {100, 0}, {200, 50}, &parent);
        c.setup(parent, bar);
        const auto& rect = *bar.get<RectTransform>();
        if (c.inside) {
            EXPECT_TRUE(rect.contains(*c.inside));
        }
        EXPECT_FALSE(rect.contains(c.outside));
    }
}

TEST(RectTransform, CornersTurnWithTheRectangle) {
    UiScene s;
    SceneObject& bar = s.widget("Bar", {100, 0}, {200, 50});
    bar.transform().setLocalEulerAngles({0, 0, 90});
    // The order is bottom-left, top-left, top-right, bottom-right of the unturned rectangle. The
    // first lies at (-100, -25) from the pivot, a quarter turn makes that (25, -100), and adding
    // (100, 0) gives (125, -100).
    const auto corners = bar.get<RectTransform>()->canvasCorners();
    expectNear(corners[0], {125, -100});  // the bottom-left corner, turned
    expectNear(corners[1], {75, -100});
    expectNear(corners[2], {75, 100});
    expectNear(corners[3], {125, 100});
}

TEST(RectTransform, CanvasPositionsIgnoreTheCanvasObjectAndHonourParents) {
    UiScene s;
    s.canvasObject.transform().setLocalPosition({500, 500, 0});  // the canvas always fills the screen
    SceneObject& parent = s.widget("Panel", {-200, 100}, {400, 400});
    parent.transform().setLocalEulerAngles({0, 0, 30});
    parent.transform().setLocalScale({2, 2, 1});
    SceneObject& card = s.widget("Card", {10, 10}, {50, 80}, &parent);
    auto& rect = *card.get<RectTransform>();

    // The setter has to undo the parent's shift, turn and scale to find the local position that
    // lands here.
    rect.setCanvasPosition({-700, -300});
    expectNear(rect.canvasPosition(), {-700, -300});
    // Reference coordinates add (960, 540) to canvas ones.
    expectNear(rect.referencePosition(), {260, 240});
    expectNear(rect.canvasToLocal({-700, -300}), {0, 0});
    EXPECT_TRUE(rect.contains({-700, -300}));
}

}  // namespace
}  // namespace engine::test
