// The main run at full tilt: one 60 Hz frame of a late floor with eight enemies of the deep
// floors' kinds and two traps fighting the hero, next to one physics step of the same
// bodies alone; and how many times faster
// than real time the autoplay bot climbs headless.
// Targets: a frame in at most 8 µs, within about twice the physics step; autoplay at
// 2000 times real time or more.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "bench/bench_support.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/art_set.h"
#include "game/enemies/dun_enemy.h"
#include "game/enemies/emeny_ctrl.h"
#include "game/enemies/enemy_life.h"
#include "game/enemies/normal_enemy.h"
#include "game/enemies/pingzi.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"
#include "game/run/autoplay_bot.h"
#include "game/run/ctrl_creat.h"
#include "game/run/game_manger.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/main_run_scene.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

namespace {
using namespace ladderfall;

using bench_support::kFrame;
using bench_support::publishArt;

/// A main run, loaded and driven by the bot.
std::unique_ptr<engine::Engine> botRun(std::uint64_t seed, std::optional<int> floor = std::nullopt, bool bot = true) {
    publishArt();
    requestDirectRunStart({floor, std::nullopt});
    engine::EngineConfig config;
    config.seed = seed;
    auto e = std::make_unique<engine::Engine>(config);
    registerScenes(*e);
    e->loadSceneNow(kMainRunScene);
    if (bot) e->create("Autoplay").add<AutoplayBot>();
    return e;
}

/// The floor's fighters: what carries the enemy tag, less the room's jars.
int fighters(const engine::Engine& e) {
    int n = 0;
    for (engine::SceneObject* o : e.findAllWithTag("Emeny")) n += o->get<Pingzi>() ? 0 : 1;
    return n;
}

/// Nothing on the floor can fall: the frame is measured with the fight going on.
void makeUnbreakable(engine::Engine& e) {
    constexpr int kEndless = 1 << 30;
    for (auto* enemy : e.findObjectsOfType<Normal_Enemy>()) enemy->Heath = kEndless;
    for (auto* enemy : e.findObjectsOfType<EnemyLife>()) enemy->Heath = kEndless;
    for (auto* enemy : e.findObjectsOfType<Emeny_Ctrl>()) enemy->Heath = kEndless;
    for (auto* enemy : e.findObjectsOfType<Dun_Enemy>()) enemy->Heath = kEndless;
    if (Player::Instace) Player::Instace->Heath = kEndless;
}

/// A run on floor 47 (the first ordinary floor of the last band: 46 is a shop) topped up
/// to eight enemies of the deep floors' roster (every kind but the small imp, which bursts
/// and is gone), with a spike field and a flame launcher on, fighting an unbreakable hero
/// standing still (the game's own frame) or driven by the bot (its decisions included).
std::unique_ptr<engine::Engine> lateFloorFight(bool bot) {
    auto e = botRun(7, 47, bot);
    for (int i = 0; i < 120; ++i) e->step(kFrame);  // placement happens 1.5 s in
    Ctrl_Creat* floors = Ctrl_Creat::ctrl;
    int enemies = fighters(*e);
    const int roster[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
    for (std::size_t slot = 0; enemies < 8 && floors && slot < floors->Pos.size(); ++slot, ++enemies)
        PoolManger::Release(kEnemyTypes[static_cast<std::size_t>(roster[slot % std::size(roster)])],
                            floors->Pos[slot]->transform().position(), {});
    if (floors && floors->Device.size() > 5) {
        floors->Device[0]->setActive(true);
        floors->Device[5]->setActive(true);
    }
    for (int i = 0; i < 60; ++i) e->step(kFrame);  // the newcomers rise and join in
    makeUnbreakable(*e);
    return e;
}

void BM_LateFloorFrame(benchmark::State& state) {
    auto e = lateFloorFight(false);
    for (auto _ : state) e->step(kFrame);
    state.counters["enemies"] = fighters(*e);
}
BENCHMARK(BM_LateFloorFrame)->Unit(benchmark::kMicrosecond);

void BM_LateFloorFrameWithBot(benchmark::State& state) {
    auto e = lateFloorFight(true);
    for (auto _ : state) e->step(kFrame);
    state.counters["enemies"] = fighters(*e);
}
BENCHMARK(BM_LateFloorFrameWithBot)->Unit(benchmark::kMicrosecond);

void BM_LateFloorPhysicsStepAlone(benchmark::State& state) {
    auto e = lateFloorFight(false);
    for (auto _ : state) e->physics().step(e->time().fixedDeltaTime);
}
BENCHMARK(BM_LateFloorPhysicsStepAlone)->Unit(benchmark::kMicrosecond);

/// One second of a bot-driven climb from floor 1 per iteration; the counter is the real-time factor.
void BM_AutoplaySecond(benchmark::State& state) {
    auto e = botRun(11);
    for (auto _ : state)
        for (int i = 0; i < 60; ++i) e->step(kFrame);
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplaySecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
