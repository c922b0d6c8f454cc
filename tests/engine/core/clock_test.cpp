// Clock groups: the world and hero clocks scale their objects' frame times apart.
#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {
// Its x adds up the seconds its object's clock lets through, so 60 steps of 1/60 at scale 1 move
// it by 1.
struct Walker : Component {
    void update() override {
        const float dt = Clock::deltaTimeOf(object());
        transform().setLocalPosition(transform().localPosition() + Vec3{dt, 0, 0});
    }
};
}  // namespace

TEST(Clocks, AWorldScaleOfZeroFreezesWorldObjectsWhileHeroObjectsMove) {
    Engine e;
    SceneObject& enemy = e.create("enemy");
    enemy.add<Clock>(ClockGroupId::World);
    enemy.add<Walker>();
    SceneObject& hero = e.create("hero");
    hero.add<Clock>(ClockGroupId::Hero);
    hero.add<Walker>();
    // Has no Clock of its own, so its frame time has to come from the hero above it.
    SceneObject& child = e.create("weapon", &hero);  // a child follows its parent's clock
    child.add<Walker>();
    e.worldClock().timeScale = 0;
    for (int i = 0; i < 60; ++i) e.step(1.0f / 60);
    EXPECT_FLOAT_EQ(enemy.transform().localPosition().x, 0);
    EXPECT_NEAR(hero.transform().localPosition().x, 1, 1e-4);
    EXPECT_NEAR(child.transform().localPosition().x, 1, 1e-4);
    e.worldClock().timeScale = 0.5f;
    // The hero keeps the 1 from the first second and adds 0.035, giving 1.035; the enemy starts
    // from 0 and adds 0.5.
    e.heroClock().timeScale = 0.035f;
    for (int i = 0; i < 60; ++i) e.step(1.0f / 60);
    EXPECT_NEAR(enemy.transform().localPosition().x, 0.5, 1e-4);
    EXPECT_NEAR(hero.transform().localPosition().x, 1.035, 1e-4);
}

TEST(Clocks, FixedUpdatesRunAtFiftyHertzOnGameTime) {
    struct Fixed : Component {
        int steps = 0;
        float seen = 0;
        void fixedUpdate() override {
            ++steps;
            // During a fixed update deltaTime reads the fixed step, 1/50 = 0.02, not the frame's
            // 1/60.
            seen = engine().time().deltaTime;
        }
    };
    Engine e;
    auto& f = e.create("f").add<Fixed>();
    for (int i = 0; i < 60; ++i) e.step(1.0f / 60);
    // One second of game time holds 50 steps of 0.02, so some of the 60 frames run no fixed
    // update.
    EXPECT_EQ(f.steps, 50);
    EXPECT_FLOAT_EQ(f.seen, 0.02f);
    e.setTimeScale(0);
    for (int i = 0; i < 60; ++i) e.step(1.0f / 60);
    EXPECT_EQ(f.steps, 50);
}
