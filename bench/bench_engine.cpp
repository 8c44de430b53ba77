// Frame cost and finds of the engine layer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/Contacts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Time.h"

using namespace fc;

namespace {

class Worker : public Component {
    FC_COMPONENT(Worker)
public:
    float acc = 0;
    void update() override {
        Vec3 p = gameObject()->localPosition();
        p.x += Time::deltaTime() * 0.01f;
        acc += p.x;
        gameObject()->setLocalPosition(p);
    }
};

// The routine never finishes, so all 200 stay alive throughout the measured loop.
class Waiter : public Component {
    FC_COMPONENT(Waiter)
public:
    int ticks = 0;
    void awake() override {
        // startRoutine("tick") asks for the coroutine by this name, so the two strings must match.
        registerRoutine("tick", [this] { return tick(); });
    }
    Routine tick() {
        for (;;) {
            co_await Wait::seconds(0.1);
            ++ticks;
        }
    }
};

// GameObject's static calls take no engine, so each benchmark makes one first and holds it until
// its loop ends.
std::unique_ptr<Engine> makeEngine() {
    EngineOptions o;
    return std::make_unique<Engine>(o);
}

void BM_Step500Objects200Routines(benchmark::State& state) {
    auto e = makeEngine();
    for (int i = 0; i < 500; ++i) GameObject::create("w" + std::to_string(i))->addComponent<Worker>();
    for (int i = 0; i < 200; ++i)
        GameObject::create("r" + std::to_string(i))->addComponent<Waiter>()->startRoutine("tick");
    // One step outside the timed loop keeps first-step work out of the result.
    e->step();
    for (auto _ : state) e->step();
}
BENCHMARK(BM_Step500Objects200Routines);

void BM_FindByNameIn10000(benchmark::State& state) {
    auto e = makeEngine();
    for (int i = 0; i < 10000; ++i) GameObject::create("obj" + std::to_string(i));
    int i = 0;
    for (auto _ : state) {
        // Alternates obj9999, the last one created, with obj5000 from the middle; both exist, so a
        // failed search is not measured.
        benchmark::DoNotOptimize(GameObject::find(i % 2 ? "obj5000" : "obj9999"));
        ++i;
    }
}
BENCHMARK(BM_FindByNameIn10000);

void BM_FindPathIn10000(benchmark::State& state) {
    auto e = makeEngine();
    // The inner create makes the parent, giving 10000 objects in all. The children share one name,
    // so only the parent part of the path tells them apart.
    for (int i = 0; i < 5000; ++i) GameObject::create("child", GameObject::create("p" + std::to_string(i)));
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::find("p4321/child"));
}
BENCHMARK(BM_FindPathIn10000);

void BM_FindWithTagIn10000(benchmark::State& state) {
    auto e = makeEngine();
    // 100 tags with 100 objects each: t42 is on obj42, obj142 and so on up to obj9942.
    for (int i = 0; i < 10000; ++i)
        GameObject::create("obj" + std::to_string(i))->setTag("t" + std::to_string(i % 100));
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::findWithTag("t42"));
}
BENCHMARK(BM_FindWithTagIn10000);

// One step with n box colliders on objects with nothing to update: apart (a grid, nothing touching) or
// overlapping (ten heaps of boxes, every box touching the rest of its heap).
void BM_StepWithColliders(benchmark::State& state) {
    auto e = makeEngine();
    const int n = static_cast<int>(state.range(0));
    const bool overlapping = state.range(1) != 0;
    // Overlapping, i = 23 goes to heap 3 at (15.2, 0.2); apart, i = 85 goes to column 5, row 2 at
    // (15, 6). The heaps stay at ten, so 50 colliders give 10 pairs per heap and 1000 give 4950.
    for (int i = 0; i < n; ++i) {
        auto* o = GameObject::create("c" + std::to_string(i));
        o->addComponent<BoxCollider2D>();
        if (overlapping)
            o->setPosition({float(i % 10) * 5 + float(i % 7) * 0.1f, float(i % 3) * 0.1f});
        else
            o->setPosition({float(i % 40) * 3, float(i / 40) * 3});
    }
    e->step();
    for (auto _ : state) e->step();
    // Read after the loop, so this is the count the last step left.
    state.counters["contacts"] = double(e->contacts().contactCount());
}
BENCHMARK(BM_StepWithColliders)
    ->ArgsProduct({{50, 200, 1000}, {0, 1}})
    ->ArgNames({"colliders", "overlapping"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
