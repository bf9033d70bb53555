// Timer post and fire with 100, 1,000 and 10,000 pending items, against std::priority_queue.
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/core/time/Timer.h"

namespace {

// Exposes the per-frame pass, so the benchmark measures the timer and not a whole frame.
class BenchTimer : public Morvik::Timer {
public:
    void Pass() { Update(); }
};

// Each iteration posts one item that is due at once and runs one pass, while kPending far-off
// items stay queued. Comparing the three sizes shows how the cost grows with the queue.
void TimerPostAndFire(benchmark::State& state) {
    const int kPending = static_cast<int>(state.range(0));
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    engine::Runtime runtime(std::move(options));
    engine::ManualClock& clock = *runtime.manual_clock();
    auto* timer = engine::GameObject::create("BenchTimer")->add_component<BenchTimer>();
    timer->StartMgr();
    long long fired = 0;
    Morvik::Run<int> idle = [](int) {};
    Morvik::Run<int> count = [&fired](int tick) { fired += tick; };
    // These delays start at 1,000,000 s and the clock moves 0.001 s per iteration, so reaching the
    // first would take about a billion iterations. Whole numbers of this size are exact in a
    // float, so the delays stay distinct.
    for (int i = 0; i < kPending; ++i) timer->Post2Really(idle, 1.0e6f + static_cast<float>(i));
    // Warm the pool and the id table.
    for (int i = 0; i < 64; ++i) timer->Post2Really(count, 0.0f);
    // Time must move past the posting moment, and the new frame must begin, before the pass looks
    // for due items.
    clock.advance(0.001);
    clock.begin_frame();
    timer->Pass();
    {
        // Opened after the warm-up and closed before ResetMgr, so neither is included in the
        // allocation figures.
        bench_support::AllocationCounter allocations(state);
        for (auto _ : state) {
            timer->Post2Really(count, 0.0f);
            clock.advance(0.001);
            clock.begin_frame();
            timer->Pass();
        }
    }
    benchmark::DoNotOptimize(fired);
    timer->ResetMgr();
}
BENCHMARK(TimerPostAndFire)->Arg(100)->Arg(1000)->Arg(10000);

void TimerPostAndFire_Baseline(benchmark::State& state) {
    const int kPending = static_cast<int>(state.range(0));
    using Entry = std::pair<double, int>;
    // std::greater puts the earliest time on top; equal times are ordered by the integer.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
    for (int i = 0; i < kPending; ++i) heap.push({1.0e6 + i, i});
    std::function<void(int)> callback;
    long long fired = 0;
    callback = [&fired](int tick) { fired += tick; };
    double now = 0;
    int next = kPending;
    {
        bench_support::AllocationCounter allocations(state);
        for (auto _ : state) {
            // The entry is pushed at the current time, then now moves on by 0.001, so the strict
            // comparison pops just this one and the heap returns to kPending entries.
            heap.push({now, ++next});
            now += 0.001;
            while (!heap.empty() && heap.top().first < now) {
                heap.pop();
                callback(1);
            }
        }
    }
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(TimerPostAndFire_Baseline)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunWithRatios(argc, argv); }
