#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "game/player/player.h"
#include "game/run/key_show.h"
#include "game/run/roate.h"
#include "run_scene.h"

namespace ladderfall {
namespace {

using run_test::RunScene;

/// Floor 20 with the key pickup at (1, -1) and its panel.
struct KeyFloor : RunScene {
    ladderfall::Player* player = nullptr;
    Key_Show* panel = nullptr;
    engine::Button* yes = nullptr;
    engine::SceneObject* panelObject = nullptr;

    KeyFloor() : RunScene(20) {
        player = &hero->add<ladderfall::Player>();
        panelObject = &e.create("Key panel");
        panelObject->transform().setLocalScale({0, 0, 0});
        yes = &e.create("Yes", panelObject).add<engine::Button>();
        panel = &panelObject->add<Key_Show>();
        panel->yes = yes;
        key->transform().setPosition({1, -1, 0});
        key->add<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f}).isTrigger = true;
        key->add<Roate>().keyshow = panel;
        startRun();
        h.seconds(0.1);
    }
    void touchKey() {
        hero->transform().setPosition(key->transform().position());
        h.frames(3);
    }
};

TEST(Key_Show, TheKeySpinsUntilTheHeroTakesItThenThePanelHoldsTheRun) {
    KeyFloor k;
    ASSERT_TRUE(k.key->activeSelf());
    const float before = k.key->transform().localEulerAngles().y;
    k.h.frames(6);
    EXPECT_NEAR(k.key->transform().localEulerAngles().y - before, 230.0f * 6 / 60, 1e-3f);

    k.touchKey();
    EXPECT_EQ(k.creat->DiJiao_Key.get(), nullptr);  // the pickup is gone
    EXPECT_FLOAT_EQ(k.e.worldClock().timeScale, 0);
    EXPECT_FLOAT_EQ(k.e.heroClock().timeScale, 0);
    EXPECT_FALSE(k.player->CanInjurd);
    k.h.seconds(0.6);
    EXPECT_EQ(k.panelObject->transform().localScale(), engine::Vec3(1, 1, 1));
    EXPECT_FALSE(k.save->load_Data_Key());
}

TEST(Key_Show, ConfirmingUnlocksTheDoorForGoodAndLetsTheRunGoOn) {
    KeyFloor k;
    k.time->Time_Low(true);  // the hourglass was running: the run resumes at its half speed
    k.touchKey();
    k.h.seconds(0.6);
    k.yes->press();
    k.h.seconds(0.2);
    EXPECT_FALSE(k.save->load_Data_Key());  // only once the panel has gone
    k.h.seconds(0.2);
    EXPECT_TRUE(k.save->load_Data_Key());
    EXPECT_TRUE(k.player->CanInjurd);
    EXPECT_FLOAT_EQ(k.e.worldClock().timeScale, 0.5f);
    EXPECT_FLOAT_EQ(k.e.heroClock().timeScale, 1);
    k.h.seconds(0.6);
    EXPECT_EQ(k.panelObject->transform().localScale(), engine::Vec3(0, 0, 0));
    // This launch still offers the key on later runs: the record is read at start only.
    EXPECT_FALSE(k.mess->key);
}

}  // namespace
}  // namespace ladderfall
