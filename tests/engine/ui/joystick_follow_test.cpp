// A stick that follows the input's stick: a gamepad or the bot steers through the widget.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

TEST(JoystickFollow, MirrorsTheInputStickUntilAFingerTakesIt) {
    Engine e;
    SceneObject& canvas = e.create("Canvas");
    canvas.add<Canvas>();
    SceneObject& stickObject = e.create("Stick", &canvas);
    stickObject.add<Image>();
    RectTransform::of(stickObject).size = {200, 200};
    auto& stick = stickObject.add<Joystick>();
    stick.followsInputStick = true;
    e.step(1.0f / 60);
    e.input().setStick({0.5f, -1});
    e.step(1.0f / 60);
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f / Vec2(0.5f, -1).length());
    EXPECT_LT(stick.vertical(), 0);
    // A finger at the right edge wins over the pad while it holds the stick.
    e.input().pointerDown(kMousePointer, {960 + 100, 540});
    e.step(1.0f / 60);
    EXPECT_NEAR(stick.horizontal(), 1, 1e-4);
    EXPECT_NEAR(stick.vertical(), 0, 1e-4);
    e.input().pointerUp(kMousePointer, {960 + 100, 540});
    e.input().setStick({});
    e.step(1.0f / 60);
    e.step(1.0f / 60);
    EXPECT_FLOAT_EQ(stick.horizontal(), 0);
}
