// Cost of the preference store the game writes through on every coin and unlock.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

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

// The floor under the durable set: the same upsert on a bare SQLite connection with the store's settings (WAL,
// synchronous FULL), one committed statement each, none of the store's own work around it.
void BM_RawSqliteCommit(benchmark::State& state) {
    fc::TempDir dir;
    std::string file = dir.path() + "/raw.db";
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open a database");
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA journal_size_limit=1048576;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, type, value) VALUES('Total_Cash', 0, ?1) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    int cash = 0;
    for (auto _ : state) {
        sqlite3_bind_int(upsert, 1, ++cash);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawSqliteCommit)->UseRealTime();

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
