// Cost of the breakfast bar's play scene: loading it and running a busy level with its customers.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "core/Bootstrap.h"
#include "menus/level.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Time.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"
#include "support/BreakfastPurchases.h"

namespace {

constexpr int kBusyLevel = 20;  // 25 customers, up to three items each, every station in use
constexpr int kStepsPerMinute = int(fc::Time::kStepsPerSecond) * 60;

// A fresh game as it stands before the play scene loads: start values of the statics, an in-memory store,
// the persistent "Engine" object and the busy level chosen.
std::unique_ptr<fc::Engine> freshGame() {
    fc::Log::clear();
    fc::StaticRegistry::resetAll();
    fc::EngineOptions o;
    o.assetsDir = FC_ASSETS_DIR;
    o.prefs = std::make_shared<fc::MemoryPrefStore>();
    auto engine = std::make_unique<fc::Engine>(std::move(o));
    engine->setTraceSink([](const std::string&) {});
    bootstrapPersistentObjects();
    buyEverythingInBreakfastBar();
    level::selected_level = kBusyLevel;
    return engine;
}

// Argument 0: the process's first load of the scene (its file and templates read, parsed and checked);
// 1: a later load, built from what the first one kept.
void BM_LoadPlayScene(benchmark::State& state) {
    const bool first = state.range(0) == 0;
    std::unique_ptr<fc::Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.reset();
        engine = freshGame();
        if (first) fc::SceneLoader::clearCache();
        state.ResumeTiming();
        engine->loadSceneNow("mode1_new");
    }
    state.counters["objects"] = double(engine->objectCount());
}
BENCHMARK(BM_LoadPlayScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first minute of the level with nobody serving: customers arrive, order, wait and leave.
void BM_BusyLevelMinute(benchmark::State& state) {
    std::unique_ptr<fc::Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.reset();
        engine = freshGame();
        engine->loadSceneNow("mode1_new");
        state.ResumeTiming();
        for (int i = 0; i < kStepsPerMinute; ++i) engine->step();
    }
    state.counters["customers"] = double(fc::GameObject::findAllWithTag("customer").size());
    state.counters["objects"] = double(engine->objectCount());
    // Time per step: the minute's time over its steps.
    state.counters["per_step"] = benchmark::Counter(
        double(kStepsPerMinute), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BusyLevelMinute)->Unit(benchmark::kMillisecond);

// One step while customers wait at the counter: only the steps from the level's 20th second to its 60th
// are timed; the level is started afresh (untimed) for each such stretch.
void BM_BusyLevelStep(benchmark::State& state) {
    constexpr int kWarmUp = int(fc::Time::kStepsPerSecond) * 20;
    constexpr int kBusySteps = kStepsPerMinute - kWarmUp;
    std::unique_ptr<fc::Engine> engine;
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            engine.reset();
            engine = freshGame();
            engine->loadSceneNow("mode1_new");
            for (int i = 0; i < kWarmUp; ++i) engine->step();
            left = kBusySteps;
            state.ResumeTiming();
        }
        engine->step();
        --left;
    }
    state.counters["objects"] = double(engine->objectCount());
}
BENCHMARK(BM_BusyLevelStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
