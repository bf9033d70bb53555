// The cost of one headless frame with a scene of updating components.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 90.0f * engine::Runtime::get().clock().delta_time(); }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    engine::LogSink::set_echo(false);
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    engine::Runtime runtime(std::move(options));
    const int count = static_cast<int>(state.range(0));
    engine::GameObject* root = engine::GameObject::create("Root");
    for (int i = 0; i < count; ++i) engine::GameObject::create("Plot", root)->add_component<Spinner>();
    runtime.step_frame();  // starts everything
    for (auto _ : state) runtime.step_frame();
    state.SetItemsProcessed(state.iterations() * count);  // component updates per second
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
