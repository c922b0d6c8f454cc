// The hub castle: one 60 Hz frame with every place, the characters and the hero walking
// its length; and the two loads a player waits for, the hub to the main run from the start
// panel and the run's end back to the hub, each with the new scene's first frame.
// Targets: a hub frame within 10 µs; each load within 20 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/bench_support.h"
#include "engine/core/engine.h"
#include "engine/headless/temporary_directory.h"
#include "engine/input/input.h"
#include "engine/render/art_set.h"
#include "game/run/game_manger.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

namespace {
using namespace ladderfall;

using bench_support::kFrame;
using bench_support::publishArt;

struct Game {
    engine::TemporaryDirectory data;
    std::unique_ptr<engine::Engine> e;
    explicit Game(int scene) {
        publishArt();
        Game_Manger::First_do = false;  // the opening logo is past
        engine::EngineConfig config;
        config.seed = 7;
        config.dataDirectory = data.path();
        e = std::make_unique<engine::Engine>(config);
        registerScenes(*e);
        e->loadSceneNow(scene);
        for (int i = 0; i < 30; ++i) e->step(kFrame);
    }
};

/// The hero walks east and west along the hall, through the places' zones, two seconds each way.
void BM_HubFrame(benchmark::State& state) {
    Game game(kHubScene);
    engine::Input& input = game.e->input();
    long frame = 0;
    for (auto _ : state) {
        if (frame % 240 == 0) {
            input.keyUp(engine::Key::A);
            input.keyDown(engine::Key::D);
        } else if (frame % 240 == 120) {
            input.keyUp(engine::Key::D);
            input.keyDown(engine::Key::A);
        }
        ++frame;
        game.e->step(kFrame);
    }
    state.counters["objects"] = static_cast<double>(game.e->objectCount());
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

/// A load between two scenes: the frame that loads at its end and the new scene's first frame.
void switchScene(benchmark::State& state, int from, int to) {
    Game game(from);
    for (auto _ : state) {
        game.e->loadScene(to);
        game.e->step(kFrame);
        game.e->step(kFrame);
        state.PauseTiming();
        game.e->loadScene(from);
        game.e->step(kFrame);
        game.e->step(kFrame);
        state.ResumeTiming();
    }
}

void BM_HubToRun(benchmark::State& state) { switchScene(state, kHubScene, kMainRunScene); }
BENCHMARK(BM_HubToRun)->Unit(benchmark::kMillisecond);

void BM_RunToHub(benchmark::State& state) { switchScene(state, kMainRunScene, kHubScene); }
BENCHMARK(BM_RunToHub)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
