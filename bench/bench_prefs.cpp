// Cost of the preference store the game writes through on every coin and unlock.
#include <benchmark/benchmark.h>

#include "platform/headless/TempDir.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"

namespace {

// Each set is a committed, synced transaction; the value changes so that no write is skipped.
void BM_SqliteSetIntDurable(benchmark::State& state) {
    fc::TempDir dir;
    auto store = fc::SqlitePrefStore::open(dir.path());
    int cash = 0;
    for (auto _ : state) store->set("Total_Cash", fc::PrefValue{++cash});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetIntDurable)->UseRealTime();  // the sync is waiting, not CPU time

// Writing the value a key already holds, as per-frame writers do, touches no disk.
void BM_SqliteSetIntUnchanged(benchmark::State& state) {
    fc::TempDir dir;
    auto store = fc::SqlitePrefStore::open(dir.path());
    store->set("Total_Cash", fc::PrefValue{999});
    for (auto _ : state) store->set("Total_Cash", fc::PrefValue{999});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetIntUnchanged);

void BM_SqliteGetInt(benchmark::State& state) {
    fc::TempDir dir;
    auto store = fc::SqlitePrefStore::open(dir.path());
    for (int i = 0; i < 200; ++i) store->set("key_" + std::to_string(i), fc::PrefValue{i});
    fc::Prefs::use(store);
    for (auto _ : state) benchmark::DoNotOptimize(fc::Prefs::getInt("key_150", -1));
    fc::Prefs::use(nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetInt);

// Opening the store at start-up: integrity check, schema check and loading every row.
void BM_SqliteOpen(benchmark::State& state) {
    fc::TempDir dir;
    {
        auto store = fc::SqlitePrefStore::open(dir.path());
        for (int i = 0; i < 200; ++i) store->set("key_" + std::to_string(i), fc::PrefValue{i});
    }
    for (auto _ : state) benchmark::DoNotOptimize(fc::SqlitePrefStore::open(dir.path()));
}
BENCHMARK(BM_SqliteOpen)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
