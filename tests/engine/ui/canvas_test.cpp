/*
 * Checks the conversions between screen pixels, canvas points and world units, and the drawing and
 * hit order of canvases. Canvas points count from the centre of a 1920x1080 reference area, which
 * is scaled to fit the screen and centred, leaving bars where the shapes differ. The main camera's
 * view is laid over that same area, so a world position passes through canvas points on its way to
 * pixels. The conversions take the engine because the screen size and the camera both come from
 * it.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "ui_test_support.h"

namespace engine::test {
namespace {

// Compares each axis on its own; the tolerance absorbs float rounding from scales such as 1000 /
// 1920.
void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(Canvas, ScreenPixelsMapOntoTheLetterboxedReferenceArea) {
    struct Case {
        const char* name;
        int width, height;
        Vec2 screen;
        Vec2 canvas;
    };
    // The scale is the smaller of width / 1920 and height / 1080. For 1000x1000 it is 0.5208, so
    // the area is 562.5 pixels high and each bar takes (1000 - 562.5) / 2 = 218.75. For 2560x1080
    // it is 1, so each side bar takes (2560 - 1920) / 2 = 320.
    const Case cases[] = {
        {"reference size, bottom-left", 1920, 1080, {0, 0}, {-960, -540}},
        {"reference size, centre", 1920, 1080, {960, 540}, {0, 0}},
        {"double size, top-right", 3840, 2160, {3840, 2160}, {960, 540}},
        {"square: bars above and below", 1000, 1000, {500, 500}, {0, 0}},
        {"square: bottom edge of the area", 1000, 1000, {0, 218.75f}, {-960, -540}},
        {"square: top edge of the area", 1000, 1000, {1000, 781.25f}, {960, 540}},
        {"wide: bars left and right", 2560, 1080, {320, 0}, {-960, -540}},
        {"wide: centre", 2560, 1080, {1280, 540}, {0, 0}},
        {"phone portrait", 1080, 2400, {540, 1200}, {0, 0}},
    };
    for (const Case& c : cases) {
        // A failure is reported at a line inside expectNear, so the trace is what tells the cases
        // apart.
        SCOPED_TRACE(c.name);
        Engine engine;
        engine.setScreenSize(c.width, c.height);
        expectNear(Canvas::screenToCanvas(engine, c.screen), c.canvas);
        expectNear(Canvas::canvasToScreen(engine, c.canvas), c.screen);
        // Reference positions are canvas points counted from the area's bottom-left corner, so
        // (-960, -540) becomes (0, 0).
        expectNear(Canvas::screenToReference(engine, c.screen), c.canvas + Vec2{960, 540});
    }
}

TEST(Canvas, TheLetterboxIsCentredAndScaledByTheShorterFit) {
    Engine engine;
    engine.setScreenSize(1000, 1000);
    EXPECT_NEAR(Canvas::scaleFactor(engine), 1000.0f / 1920, 1e-6f);
    const Rect v = Canvas::viewport(engine);
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_NEAR(v.y, 218.75f, 1e-3f);
    EXPECT_NEAR(v.width, 1000, 1e-3f);
    EXPECT_NEAR(v.height, 562.5f, 1e-3f);
}

TEST(Canvas, CanvasPointsMapOntoTheMainCamerasView) {
    Engine engine;
    engine.setScreenSize(1000, 1000);
    // Without a camera the resting view: 12 units high at the origin.
    expectNear(Canvas::canvasToWorld(engine, {960, 540}).xy(), {6 * 16.0f / 9, 6});

    SceneObject& cameraObject = engine.create("Main Camera");
    auto& camera = cameraObject.add<Camera>();
    cameraObject.transform().setPosition({2, 1, -10});
    camera.orthographicSize = 7.5f;
    // orthographicSize is half the view's height. With 7.5 the view reaches 7.5 units up and down
    // and 7.5 * 16 / 9 = 13.33 sideways from the camera at (2, 1), which puts the bottom-right
    // canvas corner at (15.33, -6.5).
    expectNear(Canvas::canvasToWorld(engine, {0, 0}).xy(), {2, 1});
    expectNear(Canvas::canvasToWorld(engine, {960, -540}).xy(), {2 + 7.5f * 16 / 9, 1 - 7.5f});
    // The result lies on the plane z = 0, not at the camera's depth of -10.
    EXPECT_EQ(Canvas::canvasToWorld(engine, {100, 100}).z, 0);
    expectNear(Canvas::worldToCanvas(engine, {2 + 7.5f * 16 / 9, 1 - 7.5f, 0}), {960, -540});
    // Through the letterbox: the bottom edge of the square screen's 16:9 area.
    expectNear(Canvas::screenToWorld(engine, {500, 218.75f}).xy(), {2, -6.5f});
    expectNear(Canvas::worldToScreen(engine, {2, -6.5f, 0}), {500, 218.75f});
}

TEST(Canvas, AWorldSpaceCanvasFollowsItsObjectAndTheCamera) {
    Engine engine;
    SceneObject& cameraObject = engine.create("Main Camera");
    cameraObject.add<Camera>();  // 12 units high: 90 canvas points a unit
    // A bar hung over an enemy at (2, 1), its canvas a hundredth of a unit per point.
    SceneObject& enemy = engine.create("Enemy");
    enemy.transform().setPosition({2, 1, 0});
    SceneObject& world = engine.create("Bars", &enemy);
    world.add<Canvas>().worldSpace = true;
    world.transform().setLocalScale({0.01f, 0.01f, 1});
    SceneObject& bar = engine.create("Bar", &world);
    bar.transform().setLocalPosition({0, 50, 0});
    auto& rect = RectTransform::of(bar);
    rect.size = {80, 10};
    // The enemy lies at (2 * 90, 1 * 90) = (180, 90). The bar's offset of 50 shrinks to 0.5 units,
    // which is 45 points on the screen. Its size of 80 x 10 becomes 72 x 9 in the same way, so the
    // bottom-left corner is 36 left of the centre and 4.5 below it.
    expectNear(rect.canvasPosition(), {180, 90 + 45});
    expectNear(rect.canvasCorners()[0], {180 - 36, 135 - 4.5f});
    enemy.transform().setPosition({-1, 0, 0});
    cameraObject.transform().setPosition({-1, 0, -10});
    // No frame runs after the moves, so the position must come from the current transforms. Enemy
    // and camera share x and y, which leaves just the bar's offset of 45.
    expectNear(rect.canvasPosition(), {0, 45});
}

TEST(Canvas, EveryWorldSpaceCanvasDrawsUnderEveryScreenCanvas) {
    // A name over a figure must stay under an open panel whatever order either canvas asks for.
    struct Case {
        const char* name;
        int worldOrder, screenOrder;
    };
    // The first case would pass on sorting order alone. In the other two the world canvas has the
    // higher order and must still come first in the list, that is, underneath.
    const Case cases[] = {
        {"world below by order", -10, 0},
        {"world above by order", 6, 0},
        {"screen canvas with a negative order", -10, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        SceneObject& panels = engine.create("Panels");
        panels.add<Canvas>().sortingOrder = c.screenOrder;
        Image& panel = engine.create("Panel", &panels).add<Image>();
        SceneObject& labels = engine.create("Labels");
        auto& world = labels.add<Canvas>();
        world.worldSpace = true;
        world.sortingOrder = c.worldOrder;
        Image& label = engine.create("Label", &labels).add<Image>();
        const std::vector<Graphic*> order = Canvas::graphicsInDrawOrder(engine);
        // Ends the test here on a wrong size, before the indexing below could run past the end.
        ASSERT_EQ(order.size(), 2u);
        EXPECT_EQ(order[0], &label);
        EXPECT_EQ(order[1], &panel);
    }
}

TEST(Canvas, WorldSpaceCanvasesKeepTheirOrderAmongThemselves) {
    Engine engine;
    SceneObject& bubbles = engine.create("Bubbles");
    // Created first but expected last, so creation order cannot produce the right answer.
    auto& upper = bubbles.add<Canvas>();
    upper.worldSpace = true;
    upper.sortingOrder = 6;
    SceneObject& names = engine.create("Names");
    auto& lower = names.add<Canvas>();
    lower.worldSpace = true;
    lower.sortingOrder = 5;
    const std::vector<Canvas*> order = Canvas::sorted(engine);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], &lower);
    EXPECT_EQ(order[1], &upper);
}

TEST(Canvas, APressInTheBarsHitsNothing) {
    UiScene s;
    s.engine.setScreenSize(1000, 1000);
    // Reaches far beyond the reference area, as a full-screen backdrop might.
    s.widget("Backdrop", {0, 0}, {4000, 4000});
    EXPECT_NE(s.engine.events().raycast({500, 500}), nullptr);
    // The area's bottom edge is at 218.75, so 220 is just inside and 100 is in the bar. The
    // backdrop is 4000 * 0.5208 = 2083 pixels high and covers both points, so its rectangle alone
    // would not reject the second.
    EXPECT_NE(s.engine.events().raycast({500, 220}), nullptr);
    EXPECT_EQ(s.engine.events().raycast({500, 100}), nullptr);
}

TEST(Canvas, AWidgetAtACanvasPointIsHitAtThatScreenPointOnAnyScreen) {
    // The first element names std::pair so that the type of the list can be deduced; the bare
    // braces then convert to it.
    for (const auto& [w, h] : {std::pair{1920, 1080}, {1000, 1000}, {2560, 1080}, {1280, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        UiScene s;
        s.engine.setScreenSize(w, h);
        SceneObject& bin = s.widget("Bin", {-810, -390}, {40, 40});
        // The bin spans x -830 to -790 and y -410 to -370, so (-800, -380) is inside and (-780,
        // -380) is 10 points past its right edge.
        EXPECT_EQ(&s.engine.events().raycast(Canvas::canvasToScreen(s.engine, {-800, -380}))->object(), &bin);
        EXPECT_EQ(s.engine.events().raycast(Canvas::canvasToScreen(s.engine, {-780, -380})), nullptr);
    }
}

}  // namespace
}  // namespace engine::test
