// The hub's card packs: the frame a pack is bought in (the draw, the card joining the
// collection or its gold paid back, both written to their files, and the reveal set
// going), and a frame of the reveal as it spins and turns the card over.
// Target: each within one 60 Hz frame of CPU (16 ms).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/bench_support.h"
#include "engine/core/engine.h"
#include "engine/headless/temporary_directory.h"
#include "engine/render/art_set.h"
#include "game/hub/ctrl_view_show.h"
#include "game/meta/buy_card.h"
#include "game/meta/buying.h"
#include "game/persistence/save.h"
#include "game/run/game_manger.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

namespace {
using namespace ladderfall;

using bench_support::kFrame;
using bench_support::publishArt;
// From the purchase to the reveal's close button: 4 s of spin, the turn and the shine.
constexpr int kRevealFrames = 8 * 60;

struct Shop {
    engine::TemporaryDirectory data;
    std::unique_ptr<engine::Engine> e;
    Buy_Card* shop = nullptr;

    Shop() {
        publishArt();
        Game_Manger::First_do = false;  // the opening logo is past
        engine::EngineConfig config;
        config.seed = 7;
        config.dataDirectory = data.path();
        e = std::make_unique<engine::Engine>(config);
        registerScenes(*e);
        e->loadSceneNow(kHubScene);
        e->step(kFrame);
        Game_Manger::game_Manger->Set_Gold(100000000);
        // The shop as the knight's dialogue opens it.
        Ctrl_View_Show::Instate->Set_Type(View_Type::Buy_Card);
        shop = Buy_Card::Instance;
        shop->transform().setLocalScale({1.2125f, 1, 1});
        for (int i = 0; i < 30; ++i) e->step(kFrame);
    }
    void takeCard() {
        if (Buying* reveal = shop->buying.get(); reveal && reveal->Close_Button) reveal->Close_Button->press();
        for (int i = 0; i < 40; ++i) e->step(kFrame);
    }
};

void BM_CardPackBought(benchmark::State& state) {
    Shop s;
    for (auto _ : state) {
        s.shop->Buy->press();
        s.e->step(kFrame);
        state.PauseTiming();
        for (int i = 0; i < kRevealFrames; ++i) s.e->step(kFrame);
        s.takeCard();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CardPackBought)->Unit(benchmark::kMicrosecond)->Iterations(60);

void BM_CardPackRevealFrame(benchmark::State& state) {
    Shop s;
    long frame = 0;
    for (auto _ : state) {
        if (frame % kRevealFrames == 0) {
            state.PauseTiming();
            s.takeCard();
            s.shop->Buy->press();
            state.ResumeTiming();
        }
        s.e->step(kFrame);
        ++frame;
    }
}
BENCHMARK(BM_CardPackRevealFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
