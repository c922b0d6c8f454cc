// The hub's collection: opening the grid with every card kind owned, each slot made and
// filled and the view's first frame stepped, as the knight's "查看卡组" opens it.
// Target: within one 60 Hz frame of CPU (16 ms).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/bench_support.h"
#include "engine/core/engine.h"
#include "engine/headless/temporary_directory.h"
#include "engine/render/art_set.h"
#include "game/cards/card_mess_ctrl.h"
#include "game/cards/cards_main_manger.h"
#include "game/cards/paizu_ctrl.h"
#include "game/persistence/save.h"
#include "game/run/game_manger.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

namespace {
using namespace ladderfall;

using bench_support::kFrame;
using bench_support::publishArt;

void BM_OpenCollectionWithEveryKind(benchmark::State& state) {
    publishArt();
    Game_Manger::First_do = false;  // the opening logo is past
    engine::TemporaryDirectory data;
    engine::EngineConfig config;
    config.seed = 7;
    config.dataDirectory = data.path();
    engine::Engine e(config);
    registerScenes(e);
    e.loadSceneNow(kHubScene);
    e.step(kFrame);
    std::vector<Cards_Type> every;
    for (int k = 1; k <= 26; ++k) every.push_back({static_cast<Card_Ctrl>(k), false});
    Save::Instance->Save_Data(every);
    std::size_t slots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.loadScene(kHubScene);  // a fresh hub: no slot made yet
        for (int i = 0; i < 3; ++i) e.step(kFrame);
        Paizu_Ctrl* view = Card_Mess_Ctrl::Instance->paizu_Ctrl.get();
        state.ResumeTiming();
        view->Open(0);
        Cards_Main_manger::Instance->Updata_This();
        e.step(kFrame);
        slots = Cards_Main_manger::Instance->Cards_Panel.size();
    }
    state.counters["slots"] = static_cast<double>(slots);
}
BENCHMARK(BM_OpenCollectionWithEveryKind)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
