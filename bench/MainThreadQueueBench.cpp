// Main-thread queue: post ten actions, then one pass; against a mutex-guarded vector.
#include <functional>
#include <mutex>
#include <vector>

#include "bench/BenchSupport.h"
#include "framework/core/threads/TaskLoop.h"

namespace {

// Compares a task queue with a minimal locked one, both given the same batch size by this
// constant. Posting and running share one thread, so the figures show the queue's own overhead and
// not contention.
constexpr int kPostsPerPass = 10;

void MainThreadQueuePostAndPass(benchmark::State& state) {
    Morvik::TaskLoop loop;
    long long ran = 0;
    for (int i = 0; i < kPostsPerPass; ++i) loop.PostAction([&ran] { ++ran; });
    // This uncounted pass takes any first-use set-up out of the measured loop.
    loop.OnceLoop();
    {
        bench_support::AllocationCounter allocations(state);
        for (auto _ : state) {
            for (int i = 0; i < kPostsPerPass; ++i) loop.PostAction([&ran] { ++ran; });
            loop.OnceLoop();
        }
    }
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(MainThreadQueuePostAndPass);

void MainThreadQueuePostAndPass_Baseline(benchmark::State& state) {
    std::mutex lock;
    std::vector<std::function<void()>> posted, running;
    long long ran = 0;
    {
        bench_support::AllocationCounter allocations(state);
        for (auto _ : state) {
            for (int i = 0; i < kPostsPerPass; ++i) {
                std::lock_guard guard(lock);
                posted.push_back([&ran] { ++ran; });
            }
            {
                std::lock_guard guard(lock);
                // Swapping keeps the lock short: the actions then run without it, and one that
                // posted again would not deadlock.
                running.swap(posted);
            }
            for (auto& action : running) action();
            // Clearing keeps the capacity, so the next swap hands posted an empty buffer that
            // already has room.
            running.clear();
        }
    }
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(MainThreadQueuePostAndPass_Baseline);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunWithRatios(argc, argv); }
