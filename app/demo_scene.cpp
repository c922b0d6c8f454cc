#include "app/demo_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"

namespace app {

namespace {
using namespace engine;

// Room bounds where floors are fought.
constexpr float kLeft = -5.2f, kRight = 5.2f, kBottom = -2.8f, kTop = 2.1f;

/// Walks in a straight line on its clock and turns back at the walls.
class Walker : public Component {
public:
    Vec2 velocity;
    void update() override {
        const float dt = Clock::deltaTimeOf(object());
        Vec3 p = transform().position() + Vec3(velocity * dt);
        if (p.x < kLeft || p.x > kRight) velocity.x = -velocity.x;
        if (p.y < kBottom || p.y > kTop) velocity.y = -velocity.y;
        p.x = std::clamp(p.x, kLeft, kRight);
        p.y = std::clamp(p.y, kBottom, kTop);
        transform().setPosition(p);
        if (auto* sprite = get<SpriteRenderer>()) sprite->flipX = velocity.x < 0;
    }
};

/// Freezes the world clock for one second in every four, as the freezing card does.
class FreezeCycle : public Component {
public:
    void onStart() override { start(cycle()); }

private:
    Sequence cycle() {
        for (;;) {
            co_await wait(3);
            engine().worldClock().timeScale = 0;
            engine().log().write("寒冷之风");
            co_await wait(1);
            engine().worldClock().timeScale = 1;
        }
    }
};

void build(Engine& e) {
    SceneObject& camera = e.create("Main Camera");
    camera.add<Camera>().orthographicSize = 6;

    SceneObject& director = e.create("Director");
    director.add<FreezeCycle>();

    SceneObject& hero = e.create("Player");
    hero.setTag("Player");
    hero.add<Clock>(ClockGroupId::Hero);
    hero.add<SpriteRenderer>().sprite = makeSprite("knight/idle/0");
    hero.add<Walker>().velocity = {1.5f, 0.7f};

    Random& random = e.random();
    for (int i = 0; i < 8; ++i) {
        SceneObject& enemy = e.create("Normal_Enemy");
        enemy.setTag("Emeny");
        enemy.transform().setPosition({random.range(kLeft, kRight), random.range(kBottom, kTop), 0});
        enemy.add<Clock>(ClockGroupId::World);
        enemy.add<SpriteRenderer>().sprite = makeSprite("enemy/walk/0");
        enemy.add<Walker>().velocity = {random.range(-2.0f, 2.0f), random.range(-1.0f, 1.0f)};
    }
}
}  // namespace

void registerDemoScene(Engine& engine) { engine.registerScene(kDemoSceneIndex, "Demo", build); }

}  // namespace app
