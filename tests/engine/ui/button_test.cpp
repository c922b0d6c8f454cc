/*
 * Drives a button through a simulated pointer and checks its clicks, state and tint. Input given
 * with down, moveTo and up takes effect in the next frame(), while tap() needs no frame after it.
 * Changes made on the button or its object, such as setInteractable and setActive, show in the
 * state at once.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace engine::test {
namespace {

// Members initialise in declaration order: button needs object, and the listener needs both button
// and clicks. The listener holds this, so a copied scene would still count into the first one.
struct ButtonScene : UiScene {
    SceneObject& object = widget("Button", {0, 0}, {200, 100});  // screen (860..1060, 490..590)
    Button& button = object.add<Button>();
    int clicks = 0;
    ButtonScene() {
        button.onClick.addListener([this] { ++clicks; });
    }
};

TEST(Button, AClickRunsTheListenersOnlyWhileInteractable) {
    ButtonScene s;
    s.tap({960, 540});
    EXPECT_EQ(s.clicks, 1);

    s.button.setInteractable(false);
    s.tap({960, 540});
    EXPECT_EQ(s.clicks, 1);

    // Made non-interactable between the press and the lift.
    s.button.setInteractable(true);
    s.down({960, 540});
    s.frame();
    // The press itself was accepted, so only a check made at the lift can hold the count at 1.
    s.button.setInteractable(false);
    s.up({960, 540});
    s.frame();
    EXPECT_EQ(s.clicks, 1);
}

TEST(Button, ATapOnItsLabelClicksIt) {
    ButtonScene s;
    s.widget("Label", {0, 0}, {150, 60}, &s.object);
    s.tap({960, 540});
    EXPECT_EQ(s.clicks, 1);
}

TEST(Button, TheStateFollowsThePointer) {
    ButtonScene s;
    // The label spans x 970 to 1050, so 900 is on the bare button and 1010 on the label.
    s.widget("Label", {50, 0}, {80, 60}, &s.object);  // over the right part of the button
    using State = Button::State;
    EXPECT_EQ(s.button.state(), State::Normal);
    s.moveTo({900, 540});
    s.frame();
    EXPECT_EQ(s.button.state(), State::Highlighted);
    s.moveTo({1010, 540});  // onto the label: still over the button
    s.frame();
    EXPECT_EQ(s.button.state(), State::Highlighted);
    s.down({1010, 540});
    s.frame();
    EXPECT_EQ(s.button.state(), State::Pressed);
    EXPECT_EQ(s.button.tint(), s.button.colors.pressed);
    s.moveTo({1500, 540});  // slid off while held: the lift will not click
    s.frame();
    EXPECT_EQ(s.button.state(), State::Normal);
    s.moveTo({960, 540});
    s.frame();
    EXPECT_EQ(s.button.state(), State::Pressed);
    s.up({960, 540});
    s.frame();
    EXPECT_EQ(s.button.state(), State::Highlighted);
    s.button.setInteractable(false);
    EXPECT_EQ(s.button.state(), State::Disabled);
    EXPECT_EQ(s.button.tint(), s.button.colors.disabled);
}

TEST(Button, AHiddenButtonComesBackInItsNormalState) {
    ButtonScene s;
    s.down({960, 540});
    s.frame();
    s.object.setActive(false);
    s.up({960, 540});
    s.frame();
    s.object.setActive(true);
    // Read before another frame could highlight the button under the resting pointer.
    EXPECT_EQ(s.button.state(), Button::State::Normal);
    EXPECT_EQ(s.clicks, 0);
}

}  // namespace
}  // namespace engine::test
