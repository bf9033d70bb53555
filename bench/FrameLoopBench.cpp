// The cost of one headless frame with a scene of updating components, at
// 1,000, 10,000 and 100,000 objects, against a plain loop over as many heap
// objects with a virtual update each (what any update loop pays at least).
// per_object_ns is the frame's cost over the objects.
#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 90.0f * engine::Runtime::get().clock().delta_time(); }
};

void FrameWithUpdatingObjects(benchmark::State& state) {
    engine::LogSink::set_echo(false);
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    engine::Runtime runtime(std::move(options));
    const int count = static_cast<int>(state.range(0));
    engine::GameObject* root = engine::GameObject::create("Root");
    for (int i = 0; i < count; ++i) engine::GameObject::create("Plot", root)->add_component<Spinner>();
    runtime.step_frame();  // starts everything
    {
        bench_support::CountedLoop counted(state);
        for (auto _ : state) runtime.step_frame();
    }
    state.SetItemsProcessed(state.iterations() * count);  // component updates per second
    state.counters["per_object_ns"] = benchmark::Counter(static_cast<double>(state.iterations()) * count * 1e-9,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWithUpdatingObjects)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

struct Plain {
    virtual ~Plain() = default;
    virtual void Update(float delta) = 0;
};
struct PlainSpinner : Plain {
    float angle = 0;
    void Update(float delta) override { angle += 90.0f * delta; }
};

void FrameWithUpdatingObjects_Baseline(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> objects;
    for (int i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<PlainSpinner>());
    {
        bench_support::CountedLoop counted(state);
        for (auto _ : state) {
            for (auto& o : objects) o->Update(1.0f / 60);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["per_object_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWithUpdatingObjects_Baseline)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunWithRatios(argc, argv, 3.0); }
