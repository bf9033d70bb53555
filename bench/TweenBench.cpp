// The cost per frame of running tweens: moves and scales looping for ever,
// and a sequence per object, advanced by the tween manager once a frame.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/anim/TweenShortcuts.h"
#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace {

struct Scene {
    Scene() {
        engine::LogSink::set_echo(false);
        engine::RuntimeOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        runtime = std::make_unique<engine::Runtime>(std::move(options));
    }
    std::unique_ptr<engine::Runtime> runtime;
};

// One frame of the tween manager with N tweens, half moves and half scales.
void BM_TweenFrame(benchmark::State& state) {
    Scene scene;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::GameObject::create("Coin");
        auto tween = i % 2 == 0 ? engine::TweenPtr(engine::tween::move_local(go->transform(), {100, 200, 0}, 1.5f))
                                : engine::TweenPtr(engine::tween::scale(go->transform(), 1.2f, 0.8f));
        tween->set_ease(engine::Ease::OutElastic).set_loops(-1, engine::LoopType::Yoyo);
    }
    engine::TweenManager& tweens = scene.runtime->service<engine::TweenManager>();
    for (auto _ : state) tweens.update(1.0f / 60, 1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);  // tween steps per second
    state.counters["playing"] = tweens.playing_count();
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same count as sequences of a pop-in and a pop-out, looping.
void BM_SequenceFrame(benchmark::State& state) {
    Scene scene;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::GameObject::create("Badge");
        auto s = engine::tween::sequence();
        s->append(engine::tween::scale(go->transform(), 1.2f, 0.4f)->set_ease(engine::Ease::InSine).shared_from_this());
        s->append(
            engine::tween::scale(go->transform(), 1.0f, 0.4f)->set_ease(engine::Ease::OutSine).shared_from_this());
        s->set_loops(-1);
    }
    engine::TweenManager& tweens = scene.runtime->service<engine::TweenManager>();
    for (auto _ : state) tweens.update(1.0f / 60, 1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SequenceFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
