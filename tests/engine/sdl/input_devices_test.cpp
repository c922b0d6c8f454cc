// SDL's events as the engine's input: keys, the mouse, fingers, a gamepad and typed text.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/sdl/input_devices.h"
#include "engine/sdl/key_map.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "offscreen.h"

namespace {
using namespace engine;
using engine::sdl::InputDevices;
using engine::sdl::KeyMap;

// Feeds SDL events to InputDevices and reads the result from the engine's Input. The key, mouse
// and finger helpers hand one made-up event straight to handle(), past SDL's queue, while drain()
// empties the real queue and then calls update(), as the gamepad test needs. The window is
// declared before the devices because they are built from its handles, and so it also outlives
// them. Frames end only when a test calls endFrame() or steps the engine.
struct Devices : ::testing::Test {
    std::unique_ptr<sdl::Window> window = test_support::offscreenWindow(640, 360);
    Engine engine;
    InputDevices devices{window->sdlWindow(), window->sdlRenderer()};
    Input& input() { return engine.input(); }
    void key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        devices.handle(e, engine);
    }
    // Serves presses and releases alike, both with the left button. The default which of 0 stands
    // for an ordinary mouse, as opposed to SDL_TOUCH_MOUSEID.
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        devices.handle(e, engine);
    }
    // SDL gives a finger's place as fractions of the window, 0 to 1 from the top left, not as
    // pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        devices.handle(e, engine);
    }
    // Events first, then one update: devices that come or go are announced through the queue.
    void drain() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) devices.handle(e, engine);
        devices.update(engine);
    }
};

TEST(KeyMap, TheGameKeysAndTheGamepadsButtons) {
    EXPECT_EQ(KeyMap::fromKeycode(SDLK_w), Key::W);
    EXPECT_EQ(KeyMap::fromKeycode(SDLK_7), Key::Num7);
    EXPECT_EQ(KeyMap::fromKeycode(SDLK_KP_ENTER), Key::Enter);
    EXPECT_EQ(KeyMap::fromKeycode(SDLK_F11), Key::F11);
    EXPECT_EQ(KeyMap::fromKeycode(SDLK_PAUSE), Key::Pause);
    EXPECT_FALSE(KeyMap::fromKeycode(SDLK_F5));
    EXPECT_EQ(KeyMap::fromGamepadButton(SDL_CONTROLLER_BUTTON_A), Key::J);
    EXPECT_EQ(KeyMap::fromGamepadButton(SDL_CONTROLLER_BUTTON_B), Key::K);
    EXPECT_EQ(KeyMap::fromGamepadButton(SDL_CONTROLLER_BUTTON_Y), Key::Space);
    EXPECT_EQ(KeyMap::fromGamepadButton(SDL_CONTROLLER_BUTTON_START), Key::P);
    EXPECT_FALSE(KeyMap::fromGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_UP));  // the d-pad moves instead
}

TEST(KeyMap, TheStickHasARoundDeadZoneAndPointsUpWhenPushedUp) {
    // Each axis is at 3000, so the push is about 4243 long, some 0.13 of the range. The zone is
    // measured on that length, and both axes come out as zero.
    EXPECT_EQ(KeyMap::stick(3000, -3000), Vec2{});
    // SDL's axis grows downwards, so full up is negative. That side reaches one step further than
    // 32767, yet the result must still be 1.
    const Vec2 up = KeyMap::stick(0, -32768);
    EXPECT_FLOAT_EQ(up.x, 0);
    EXPECT_FLOAT_EQ(up.y, 1);
    // Travel is rescaled to start from 0 at the zone's edge. With a zone of 0.22, (0.61 - 0.22) /
    // (1 - 0.22) = 0.5.
    const Vec2 half = KeyMap::stick(static_cast<int>(32767 * 0.61f), 0);  // halfway between the dead zone and the rim
    EXPECT_NEAR(half.x, 0.5f, 0.01f);
}

TEST_F(Devices, KeysPressAndReleaseAndRepeatsAreNoNewPress) {
    key(SDL_KEYDOWN, SDLK_j);
    EXPECT_TRUE(input().key(Key::J));
    EXPECT_TRUE(input().keyPressed(Key::J));
    // Ends the frame of the first press; otherwise keyPressed would still be true from it and the
    // repeat would prove nothing.
    input().endFrame();
    key(SDL_KEYDOWN, SDLK_j, 1);
    EXPECT_FALSE(input().keyPressed(Key::J));
    key(SDL_KEYUP, SDLK_j);
    EXPECT_FALSE(input().key(Key::J));
    EXPECT_TRUE(input().keyReleased(Key::J));
}

TEST_F(Devices, TheMouseIsPointerMinusOneCountedFromTheBottom) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    const Pointer* p = input().pointer(kMousePointer);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->down);
    // SDL counts rows from the top, so 50 becomes 360 - 50 = 310.
    EXPECT_EQ(p->position, (Vec2{100, 310}));
    // What SDL makes up from a finger is not the mouse.
    mouse(SDL_MOUSEBUTTONUP, 10, 10, SDL_TOUCH_MOUSEID);
    EXPECT_TRUE(input().pointer(kMousePointer)->down);
    mouse(SDL_MOUSEBUTTONUP, 100, 50);
    EXPECT_FALSE(input().pointer(kMousePointer)->down);
}

TEST_F(Devices, FingersTakeTheLowestFreeNumber) {
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 88, 0.25f, 0.0f);
    ASSERT_NE(input().pointer(0), nullptr);
    EXPECT_EQ(input().pointer(0)->position, (Vec2{320, 180}));
    // A quarter of 640 is 160, and a finger at the very top lands on the full height, 360.
    EXPECT_EQ(input().pointer(1)->position, (Vec2{160, 360}));
    EXPECT_EQ(input().touchCount(), 2);
    finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    input().endFrame();
    finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f);
    EXPECT_TRUE(input().pointer(0)->down);  // the lifted finger's number is free again
    EXPECT_TRUE(input().pointer(1)->down);
}

TEST_F(Devices, AGamepadsStickMovesAndItsButtonsPressTheGameKeys) {
    // The offscreen window never has the focus, and SDL keeps gamepads quiet without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // A pad that exists only inside SDL. It has the full count of controller axes and buttons, so
    // the SDL_CONTROLLER constants can serve as its indices below.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The test's own handle, needed to set the pad's axes and buttons; it is closed again before
    // the pad is detached.
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    drain();
    ASSERT_EQ(devices.gamepads(), 1);

    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    // Values set on a virtual pad become events only when SDL updates its joysticks, so this goes
    // before each drain.
    SDL_JoystickUpdate();
    drain();
    EXPECT_NEAR(input().stick().x, 1, 1e-3);
    EXPECT_NEAR(input().stick().y, 0, 1e-3);
    EXPECT_TRUE(input().key(Key::J));

    // The stick goes back to rest first, so the upward push can only come from the d-pad.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    SDL_JoystickUpdate();
    drain();
    EXPECT_NEAR(input().stick().y, 1, 1e-3);  // the d-pad moves while the stick rests

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    // The d-pad was never let go, so the zero stick below shows that a pad which leaves takes its
    // held direction with it.
    drain();
    EXPECT_EQ(devices.gamepads(), 0);
    EXPECT_EQ(input().stick(), Vec2{});
}

TEST_F(Devices, TypedTextReachesTheEngineAndEntryFollowsTheFocusedField) {
    SceneObject& canvas = engine.create("Canvas");
    canvas.add<Canvas>();
    SceneObject& field = engine.create("Name", &canvas);
    RectTransform::of(field).size = {400, 80};
    auto& shown = field.add<Text>();
    auto& entry = field.add<TextField>();
    entry.textComponent = &shown;
    engine.step(1.0f / 60);
    devices.update(engine);
    EXPECT_FALSE(devices.textEntryOn());
    entry.activate();
    // Entry is matched to the focused field in update(), so each change of the field is followed
    // by one before the check.
    devices.update(engine);
    EXPECT_TRUE(devices.textEntryOn());

    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a fixed array; the copy is cut to its size and always ends with a zero byte.
    SDL_strlcpy(e.text.text, "勇士", sizeof e.text.text);
    devices.handle(e, engine);
    EXPECT_EQ(input().typedText(), "勇士");
    // Typed text waits in Input until a step lets the active field take it.
    engine.step(1.0f / 60);
    EXPECT_EQ(entry.text(), "勇士");

    entry.deactivate();
    devices.update(engine);
    EXPECT_FALSE(devices.textEntryOn());
}

}  // namespace
