// One engine frame of a busy scene: 1000 active objects, 200 colliders (half of them
// triggers on moving kinematic bodies), 200 running tweens and 200 running sequences.
// Target: at most 0.5 ms a frame on one core.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"

namespace {
using namespace engine;

/// Walks on its clock inside the room and turns at the walls, as enemies do.
class Walker : public Component {
public:
    Vec2 velocity;
    void update() override {
        const float dt = Clock::deltaTimeOf(object());
        Vec3 p = transform().localPosition() + Vec3(velocity * dt);
        if (p.x < -5.2f || p.x > 5.2f) velocity.x = -velocity.x;
        if (p.y < -2.8f || p.y > 2.1f) velocity.y = -velocity.y;
        transform().setLocalPosition(p);
    }
};

/// A hit flash on a loop: two waits a cycle, like the enemies' flash sequences.
class Flasher : public Component {
public:
    int flashes = 0;
    void onStart() override { start(loop()); }

private:
    Sequence loop() {
        for (;;) {
            co_await wait(0.08f);
            ++flashes;
            co_await wait(0.01f);
        }
    }
};

/// Counts trigger entries, so the callbacks do a little work.
class TriggerCounter : public Component {
public:
    int enters = 0, exits = 0;
    void onTriggerEnter(Collider&) override { ++enters; }
    void onTriggerExit(Collider&) override { ++exits; }
};

void buildScene(Engine& e) {
    Random& random = e.random();
    for (int i = 0; i < 1000; ++i) {
        SceneObject& o = e.create("object");
        o.transform().setLocalPosition({random.range(-5.0f, 5.0f), random.range(-2.6f, 2.0f), 0});
        o.add<Clock>(i % 10 == 0 ? ClockGroupId::Hero : ClockGroupId::World);
        o.add<SpriteRenderer>();
        o.add<Walker>().velocity = {random.range(-2.0f, 2.0f), random.range(-1.0f, 1.0f)};
        if (i < 100) {  // triggers on moving kinematic bodies
            o.add<Rigidbody>().setBodyType(BodyType::Kinematic);
            auto& c = o.add<BoxCollider>();
            c.size = {0.6f, 0.6f};
            c.isTrigger = true;
            o.add<TriggerCounter>();
        } else if (i < 200) {  // solid colliders standing still
            o.get<Walker>()->velocity = {};
            o.add<CircleCollider>().radius = 0.3f;
        }
        if (i >= 200 && i < 400) tweenLocalMoveY(o, o.transform().localPosition().y + 1, 1.5f).setLoops(-1, true);
        if (i >= 400 && i < 600) o.add<Flasher>();
    }
}

void BM_EngineFrame(benchmark::State& state) {
    EngineConfig config;
    config.seed = 1;
    Engine e(config);
    e.build([&] { buildScene(e); });
    for (int i = 0; i < 120; ++i) e.step(1.0f / 60);  // settle: starts, first contacts
    for (auto _ : state) e.step(1.0f / 60);
    state.counters["objects"] = static_cast<double>(e.objectCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
