// A frame of each boss fight at its busiest, headless: the Fallen Knight swinging at the
// hero with all five shadow riders of a charge in the room, and the Violin Clown walking
// at him with a full ring and volley of seven notes circling it.
// Target: either frame in at most 10 µs on one core.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/bench_support.h"
#include "engine/core/engine.h"
#include "engine/render/art_set.h"
#include "game/bosses/bass_boss.h"
#include "game/bosses/fall_manger.h"
#include "game/bosses/fall_move_goone.h"
#include "game/bosses/fallknight.h"
#include "game/bosses/move_yinfu.h"
#include "game/player/player.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"
#include "game/scenes/set_floors.h"

namespace {
using namespace ladderfall;

using bench_support::kFrame;
using bench_support::publishArt;
constexpr int kEndless = 1 << 30;

std::unique_ptr<engine::Engine> bossFloor(int floor) {
    publishArt();
    requestDirectRunStart({floor, std::nullopt});
    engine::EngineConfig config;
    config.seed = 5;
    auto e = std::make_unique<engine::Engine>(config);
    registerScenes(*e);
    e->loadSceneNow(kMainRunScene);
    return e;
}

void steps(engine::Engine& e, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) e.step(kFrame);
}

void BM_KnightWithEveryRider(benchmark::State& state) {
    auto e = bossFloor(30);
    steps(*e, 6);  // past the title card: the knight fights
    Player::Instace->Heath = kEndless;
    Player::Instace->object().transform().setPosition({-1.5f, -0.4f, 0});
    Fall_manger::Instance->DuoluoBenshen->get<Fallknight>()->Heath = kEndless;
    // Five riders in their lanes across the room, held there so they stay on screen.
    const float at[] = {-3.5f, -1.5f, 0.5f, 2.5f, 4.5f};
    for (float x : at) {
        engine::SceneObject& rider = e->instantiate(kRiderTemplate);
        e->step(kFrame);
        rider.transform().setPosition({x, rider.transform().position().y, 0});
        rider.get<Fall_Move_Goone>()->speed = 0;
    }
    Fall_manger::Instance->time = -1e9f;  // no charge of its own meanwhile
    steps(*e, 1);
    for (auto _ : state) e->step(kFrame);
    state.counters["riders"] = static_cast<double>(e->findObjectsOfType<Fall_Move_Goone>().size());
}
BENCHMARK(BM_KnightWithEveryRider)->Unit(benchmark::kMicrosecond);

void BM_ClownWithEveryNote(benchmark::State& state) {
    auto e = bossFloor(40);
    steps(*e, 23);  // past the arrival speech
    Player::Instace->Heath = kEndless;
    Player::Instace->object().setTag("Untagged");  // the notes keep circling through him
    auto* clown = e->findObjectOfType<Bass_Boss>();
    clown->Heath = kEndless;
    clown->Timee = -1e9f;  // the seven notes below are all it plays
    clown->Att_Two(1);
    clown->Att_Two(1);
    steps(*e, 0.1);
    int kept = 0;
    for (Move_Yinfu* note : e->findObjectsOfType<Move_Yinfu>()) {
        if (++kept > 7) {
            e->destroy(note->object());
            continue;
        }
        note->time = -1e9f;  // circling for good: a ring never sent out
    }
    steps(*e, 1);
    for (auto _ : state) e->step(kFrame);
    state.counters["notes"] = static_cast<double>(e->findObjectsOfType<Move_Yinfu>().size());
}
BENCHMARK(BM_ClownWithEveryNote)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
