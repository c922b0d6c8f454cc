/*
 * Shows short messages and checks their order, their lifetime and that they stay out of the way of
 * the game. What is on screen is read from the overlay's scene objects by shownOnScreen, and a
 * step must run after show before the tests look. The toasts belong to the engine and not to a
 * scene, so they outlast a scene change.
 */
#include "engine/ui/toasts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "ui_test_support.h"

namespace engine::test {
namespace {

// The words the overlay shows, lowest (newest) first, read from its objects as a player sees them.
std::vector<std::string> shownOnScreen(Engine& e) {
    std::vector<std::string> out;
    SceneObject* root = e.find("Toasts");
    // No overlay object counts as no messages.
    if (!root) return out;
    for (SceneObject* slot : root->children())
        if (slot->activeInHierarchy()) out.push_back(slot->children().front()->get<Text>()->text);
    return out;
}

TEST(Toasts, MessagesStackNewestLowestAndTheOldestGivesWayToAFourth) {
    Engine e;
    e.toasts().show("一");
    e.toasts().show("二");
    e.toasts().show("三");
    e.step(kFrame);
    EXPECT_EQ(shownOnScreen(e), (std::vector<std::string>{"三", "二", "一"}));
    e.toasts().show("四");
    e.step(kFrame);
    EXPECT_EQ(shownOnScreen(e), (std::vector<std::string>{"四", "三", "二"}));
    // The log keeps the message that was pushed off the screen, so it has four entries where the
    // screen has three.
    EXPECT_EQ(e.toasts().shown(), (std::vector<std::string>{"一", "二", "三", "四"}));
}

TEST(Toasts, AMessageLeavesOnRealTimeEvenWhileTheGameIsStopped) {
    Engine e;
    // Both the engine's time scale and the world clock are stopped, so a countdown on either would
    // never end.
    e.setTimeScale(0);
    e.worldClock().timeScale = 0;
    e.toasts().show("存档失败", 1.0f);
    for (int i = 0; i < 54; ++i) e.step(kFrame);  // 0.9 s
    EXPECT_EQ(shownOnScreen(e), (std::vector<std::string>{"存档失败"}));
    for (int i = 0; i < 12; ++i) e.step(kFrame);  // 1.1 s
    EXPECT_TRUE(shownOnScreen(e).empty());
    EXPECT_TRUE(e.toasts().visible().empty());
}

TEST(Toasts, TheOverlaySurvivesASceneLoadAndNeverTakesAPointer) {
    UiScene s;
    s.engine.registerScene(0, "Next", [](Engine&) {});
    SceneObject& under = s.widget("Under", {0, -330}, {1200, 200});
    auto& recorder = under.add<Recorder>();
    // Five seconds outlast the few frames of this test, so a missing message at the end could not
    // be blamed on expiry.
    s.engine.toasts().show("你好", 5);
    s.engine.step(kFrame);
    s.tap({960, 540 - 330});
    EXPECT_EQ(recorder.count("click"), 1);  // the message lies over the widget, yet the tap reaches it

    s.engine.loadSceneNow(0);
    s.engine.step(kFrame);
    EXPECT_EQ(shownOnScreen(s.engine), (std::vector<std::string>{"你好"}));
}

}  // namespace
}  // namespace engine::test
