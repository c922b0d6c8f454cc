// The save store against the disk alone. Writing the default card list (JSON, encrypt,
// wrap, atomic replace) should cost little more than writing the same bytes with the same
// atomic replace (target: within 1.5x), and reading it little more than reading the bytes
// (target: within 2x). The codec-only cases show where the rest of the time goes.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/services/atomic_file.h"
#include "game/persistence/save.h"
#include "game/persistence/save_codec.h"
#include "game/persistence/save_settings.h"

namespace {

using namespace ladderfall;

const std::vector<Cards_Type> kDefaultCards{{Card_Ctrl::Att_Card, false}};

struct Store {
    engine::Harness harness;
    Save& save = harness.engine().create("Save").add<Save>();
    std::string file = harness.dataDirectory().string() + "/SaveData.dat";
    std::string bytes = encodeSaveFile(toJson(kDefaultCards), kDefaultSaveKey);
};

void SaveDefaultCardList(benchmark::State& state) {
    Store store;
    for (auto _ : state) store.save.Save_Data(kDefaultCards);
}
BENCHMARK(SaveDefaultCardList);

void WriteSameBytesAtomically(benchmark::State& state) {
    Store store;
    for (auto _ : state) engine::writeFileAtomically(store.file, store.bytes);
}
BENCHMARK(WriteSameBytesAtomically);

void LoadDefaultCardList(benchmark::State& state) {
    Store store;
    store.save.Save_Data(kDefaultCards);
    for (auto _ : state) benchmark::DoNotOptimize(store.save.load());
}
BENCHMARK(LoadDefaultCardList);

void ReadSameBytes(benchmark::State& state) {
    Store store;
    store.save.Save_Data(kDefaultCards);
    for (auto _ : state) benchmark::DoNotOptimize(engine::readWholeFile(store.file));
}
BENCHMARK(ReadSameBytes);

void EncodeDefaultCardList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(encodeSaveFile(toJson(kDefaultCards), kDefaultSaveKey));
}
BENCHMARK(EncodeDefaultCardList);

void DecodeDefaultCardList(benchmark::State& state) {
    const std::string bytes = encodeSaveFile(toJson(kDefaultCards), kDefaultSaveKey);
    for (auto _ : state) benchmark::DoNotOptimize(cardListFromJson(decodeSaveFile(bytes, kDefaultSaveKey)));
}
BENCHMARK(DecodeDefaultCardList);

}  // namespace

BENCHMARK_MAIN();
