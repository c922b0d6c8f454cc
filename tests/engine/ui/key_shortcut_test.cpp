/*
 * Presses keys on buttons that have shortcuts and counts the clicks that result. The cases show
 * that a shortcut obeys the same limits as a touch: the button must be visible, usable, on the
 * screen and not covered. KeyedButton holds a scene with one button on P and a counter fed by
 * onClick; tests rearrange that scene, send keys through the engine's input and step frames. When
 * several controls share a key, one press may reach just one of them.
 */
#include "engine/ui/key_shortcut.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/button.h"
#include "ui_test_support.h"

namespace engine::test {
namespace {

// The button's listener keeps a pointer to this object, so a KeyedButton must stay where it was
// built and not be copied or moved.
struct KeyedButton {
    UiScene s;
    SceneObject& pause = s.widget("Pause", {860, 480}, {90, 90});
    Button& button = pause.add<Button>();
    int presses = 0;

    KeyedButton() {
        button.onClick.addListener([this] { ++presses; });
        addKeyShortcut(button, {Key::P});
    }
    // The frame after keyUp lets the engine see the key released, so the next call counts as a new
    // press.
    void press(Key key) {
        s.engine.input().keyDown(key);
        s.frame();
        s.engine.input().keyUp(key);
        s.frame();
    }
};

TEST(KeyShortcut, AKeyPressesOnlyAControlAPlayerCouldTouch) {
    const struct {
        const char* what;
        std::function<void(KeyedButton&)> arrange;
        int presses;
    } cases[] = {
        {"shown and free", [](KeyedButton&) {}, 1},
        {"hidden", [](KeyedButton& k) { k.pause.setActive(false); }, 0},
        {"under a hidden parent",
         [](KeyedButton& k) {
             // Only the parent is switched off; the button's own active flag stays set, so the
             // shortcut has to look at the whole chain of parents.
             SceneObject& group = k.s.widget("Corner", {0, 0}, {1, 1});
             k.pause.setParent(&group);
             group.setActive(false);
         },
         0},
        {"not interactable", [](KeyedButton& k) { k.button.setInteractable(false); }, 0},
        {"switched off", [](KeyedButton& k) { k.button.setEnabled(false); }, 0},
        {"under a panel drawn over it",
         [](KeyedButton& k) {
             k.s.widget("Death", {0, 0}, {1920, 1080});
         },
         0},
        {"under a panel that lets taps through",
         [](KeyedButton& k) {
             k.s.widget("Glow", {0, 0}, {1920, 1080}).get<Image>()->raycastTarget = false;
         },
         1},
        {"beside a panel",
         [](KeyedButton& k) {
             // The panel reaches 320 units to either side of the centre, while the button starts
             // at x = 815, so nothing covers it.
             k.s.widget("Key_Show", {0, 0}, {640, 480});
         },
         1},
        {"under a higher canvas's cover",
         [](KeyedButton& k) {
             SceneObject& advert = k.s.engine.create("Advert");
             advert.add<Canvas>().sortingOrder = 100;
             k.s.widget("Cover", {0, 0}, {1920, 1080}, &advert);
         },
         0},
        {"off the screen",
         [](KeyedButton& k) {
             // The canvas ends at x = 960 and the button's left edge is now at 1155.
             k.pause.transform().setLocalPosition({1200, 480, 0});
         },
         0},
        {"scaled to nothing",
         [](KeyedButton& k) {
             k.pause.transform().setLocalScale({0, 0, 1});
         },
         0},
    };
    for (const auto& c : cases) {
        KeyedButton k;
        c.arrange(k);
        k.press(Key::P);
        EXPECT_EQ(k.presses, c.presses) << c.what;
    }
}

TEST(KeyShortcut, OnlyItsOwnKeysPressOncePerPressAndAButtonGainsKeys) {
    KeyedButton k;
    k.press(Key::Q);
    EXPECT_EQ(k.presses, 0);
    // Held down, the key presses once.
    k.s.engine.input().keyDown(Key::P);
    for (int i = 0; i < 5; ++i) k.s.frame();
    k.s.engine.input().keyUp(Key::P);
    EXPECT_EQ(k.presses, 1);
    addKeyShortcut(k.button, {Key::Enter, Key::P});
    // P was given a second time but is stored once, and Enter joins the existing component's list
    // after it.
    EXPECT_EQ(k.pause.get<KeyShortcut>()->keys, (std::vector<Key>{Key::P, Key::Enter}));
    k.press(Key::Enter);
    EXPECT_EQ(k.presses, 2);
}

// A panel opened over another, both closed by the same key: one press closes the top one
// only, and a control the press brings up in the same frame does not take it as well.
TEST(KeyShortcut, APressGoesToTheTopmostControlWithThatKeyOnly) {
    KeyedButton k;  // P on the lower panel's button
    // This panel does not overlap the Pause button, so being covered cannot explain why Pause
    // stays quiet; only the choice of the topmost control can.
    SceneObject& upper = k.s.widget("Gold", {0, 0}, {640, 480});
    Button& close = k.s.widget("close", {0, 0}, {200, 100}, &upper).add<Button>();
    int closes = 0;
    SceneObject& later = k.s.widget("Later", {-600, -300}, {200, 100});
    later.setActive(false);
    Button& laterButton = later.add<Button>();
    int laterPresses = 0;
    laterButton.onClick.addListener([&] { ++laterPresses; });
    addKeyShortcut(laterButton, {Key::P});
    // The listener changes the scene in the middle of the key's handling: the winner disappears
    // and another control with the same key appears.
    close.onClick.addListener([&] {
        ++closes;
        upper.setActive(false);
        later.setActive(true);
    });
    addKeyShortcut(close, {Key::P});
    k.press(Key::P);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(k.presses, 0);
    EXPECT_EQ(laterPresses, 0);
    k.press(Key::P);  // the next press reaches what is on top now
    EXPECT_EQ(closes, 1);
    // Either remaining button may take the press; the test only demands that exactly one does.
    EXPECT_EQ(k.presses + laterPresses, 1);
}

}  // namespace
}  // namespace engine::test
