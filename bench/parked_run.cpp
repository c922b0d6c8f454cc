// Parking a run and taking it back: the park (the record built from the live run and its
// file written) and the resume (the run scene loaded from the parked record and its first
// frame, where the hand manager restores it), next to the same load of a fresh run.
// Targets: parking and resuming each within 5 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/bench_support.h"
#include "engine/headless/harness.h"
#include "game/cards/card_manger.h"
#include "game/persistence/save.h"
#include "game/persistence/save_game_panel.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

namespace {
using namespace ladderfall;

using bench_support::publishArt;

// Floor 17 with a full hand: the longest record a run parks.
const std::vector<Card_Ctrl> kFullHand{Card_Ctrl::Speedup, Card_Ctrl::Protect, Card_Ctrl::Att_Card,
                                       Card_Ctrl::ChuanSong};
const Save_Game kParked{5, 17, 23, 9, 2, kFullHand};

/// The hub first, as a player comes: it makes the record kept across scenes.
std::unique_ptr<engine::Harness> fromTheHub() {
    publishArt();
    auto h = std::make_unique<engine::Harness>();
    registerScenes(h->engine());
    h->load(kHubScene);
    h->frames(2);
    return h;
}

void BM_ParkRun(benchmark::State& state) {
    auto h = fromTheHub();
    Save::Instance->Save_Now_Level(kParked);
    Scane_Mess::Instate->isLoad = true;
    h->load(kMainRunScene);
    h->frames(2);
    for (auto _ : state) {
        const Save_Game run = Save_Game_Panel::currentRun();
        Save::Instance->Save_Now_Level(run);
        benchmark::DoNotOptimize(run.allCard.data());
    }
    state.counters["cards"] = static_cast<double>(Card_Manger::Instance ? Card_Manger::Instance->cardCount() : 0);
}
BENCHMARK(BM_ParkRun)->Unit(benchmark::kMicrosecond);

void runLoads(benchmark::State& state, bool resume) {
    auto h = fromTheHub();
    for (auto _ : state) {
        state.PauseTiming();
        if (resume) Save::Instance->Save_Now_Level(kParked);
        Scane_Mess::Instate->isLoad = resume;
        state.ResumeTiming();
        h->load(kMainRunScene);
        h->frames(1);
    }
    state.counters["floor"] = Game_Manger::game_Manger ? Game_Manger::game_Manger->Now_Level : 0;
}

void BM_ResumeRun(benchmark::State& state) { runLoads(state, true); }
BENCHMARK(BM_ResumeRun)->Unit(benchmark::kMicrosecond);

void BM_FreshRunLoad(benchmark::State& state) { runLoads(state, false); }
BENCHMARK(BM_FreshRunLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
