// The time trial at its busiest: one 60 Hz frame of the arena after 600 s held out, with
// every enemy the spawner has sent by then still on its feet against an unbreakable hero
// standing in the middle. Target: a frame in at most 10 µs.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/bench_support.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/art_set.h"
#include "game/enemies/enemy_life.h"
#include "game/player/player.h"
#include "game/run/model_craet_map.h"
#include "game/run/timer.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

namespace {
using namespace ladderfall;

using bench_support::kFrame;
using bench_support::publishArt;
constexpr int kEndless = 1 << 30;

int standing(const Model_Craet_Map& spawner) {
    int n = 0;
    for (const auto& enemy : spawner.game_list) n += enemy && enemy->activeInHierarchy() ? 1 : 0;
    return n;
}

/// The arena played out to 600 s by a hero nothing can fell; then the spawner rests so
/// every measured frame carries the same crowd.
std::unique_ptr<engine::Engine> crowdAt600() {
    publishArt();
    Timer::timeSpend = 0;
    engine::EngineConfig config;
    config.seed = 600;
    auto e = std::make_unique<engine::Engine>(config);
    registerScenes(*e);
    e->loadSceneNow(kTimeTrialScene);
    e->step(kFrame);
    // Every kind of enemy keeps its health in an EnemyLife. New arrivals are held up the frame
    // they come; a sweep of the whole scene twice a second tops everyone up again, far sooner
    // than any crowd could wear down a billion points.
    std::vector<EnemyLife*> lives;
    std::size_t seen = 0;
    for (int frame = 0; Timer::timeSpend < 600; ++frame) {
        if (Player::Instace) Player::Instace->Heath = kEndless;
        static const std::vector<engine::Ref<engine::SceneObject>> none;
        const auto& spawned = Model_Craet_Map::ctrl ? Model_Craet_Map::ctrl->game_list : none;
        if (spawned.size() < seen) seen = 0;
        for (; seen < spawned.size(); ++seen) {
            if (!spawned[seen]) continue;
            lives.clear();
            spawned[seen]->getAllInChildren<EnemyLife>(lives);
            for (auto* life : lives) life->Heath = kEndless;
        }
        if (frame % 30 == 0)
            for (auto* life : e->findObjectsOfType<EnemyLife>()) life->Heath = kEndless;
        e->step(kFrame);
    }
    Model_Craet_Map::ctrl->Can_time = false;
    return e;
}

void BM_TimeTrialFrameAt600s(benchmark::State& state) {
    auto e = crowdAt600();
    for (auto _ : state) e->step(kFrame);
    state.counters["enemies"] = standing(*Model_Craet_Map::ctrl);
    state.counters["spawned"] = static_cast<double>(Model_Craet_Map::ctrl->game_list.size());
    state.counters["trigger_pairs"] = static_cast<double>(e->physics().triggerPairCount());
    state.counters["colliders"] = static_cast<double>(e->physics().colliderCount());
}
BENCHMARK(BM_TimeTrialFrameAt600s)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
