// Engine core hot paths: a frame of many updating components, a frame of many waiting routines,
// and raising an event with many subscribers. "per_item" is the cost of one component, routine or
// subscriber.
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kCount = 10'000;

benchmark::Counter PerItem(int items) {
    return benchmark::Counter(items,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

struct Idle : engine::Component {
    void Update() override {}
};

struct Waiter : engine::Component {
    engine::Routine Loop() {
        while (true)
            co_await engine::NextFrame();
    }
};

void FrameOfUpdatingComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Player player;
    // Ten components per object, spread over objects.
    for (int o = 0; o < count / 10; ++o) {
        auto* go = engine::GameObject::Create("Cell");
        for (int c = 0; c < 10; ++c)
            go->AddComponent<Idle>();
    }
    player.Step(1.0 / 60); // starts
    for (auto _ : state)
        player.Step(1.0 / 60);
    state.counters["per_item"] = PerItem(count);
}
BENCHMARK(FrameOfUpdatingComponents)->Arg(kCount)->Arg(100'000);

void FrameOfWaitingRoutines(benchmark::State& state) {
    engine::Player player;
    for (int o = 0; o < kCount / 100; ++o) {
        auto* w = engine::GameObject::Create("Host")->AddComponent<Waiter>();
        for (int r = 0; r < 100; ++r)
            w->StartCoroutine(w->Loop());
    }
    player.Step(1.0 / 60);
    for (auto _ : state)
        player.Step(1.0 / 60);
    state.counters["per_item"] = PerItem(kCount);
}
BENCHMARK(FrameOfWaitingRoutines);

void RaiseWithSubscribers(benchmark::State& state) {
    engine::Event<int> event;
    long sum = 0;
    for (int i = 0; i < 100; ++i)
        event.Subscribe([&sum](int v) { sum += v; });
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per_item"] = PerItem(100);
}
BENCHMARK(RaiseWithSubscribers);

} // namespace
