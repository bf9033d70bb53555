// Event send to 10 listeners, against 10 direct std::function calls.
#include <functional>
#include <vector>

#include "bench/BenchSupport.h"
#include "framework/core/events/EventSystem.h"

namespace {

struct Listener {
    long long sum = 0;
    void Handle(int key, const Morvik::EventParams& param) { sum += key + static_cast<long long>(param.size()); }
};

void EventSend(benchmark::State& state) {
    Morvik::EventSystem bus;
    std::vector<Listener> listeners(10);
    for (Listener& l : listeners) bus.Register(42, Morvik::OnEvent(&l, &Listener::Handle));
    Morvik::EventParams param{1};
    bus.Send(42, param);
    {
        bench_support::AllocationCounter count(state);
        for (auto _ : state) {
            bus.Send(42, param);
            benchmark::ClobberMemory();
        }
    }
    benchmark::DoNotOptimize(listeners[0].sum);
}
BENCHMARK(EventSend);

void EventSend_Baseline(benchmark::State& state) {
    std::vector<Listener> listeners(10);
    std::vector<std::function<void(int, const Morvik::EventParams&)>> calls;
    for (Listener& l : listeners) calls.push_back([&l](int key, const Morvik::EventParams& p) { l.Handle(key, p); });
    Morvik::EventParams param{1};
    {
        bench_support::AllocationCounter count(state);
        for (auto _ : state) {
            for (auto& call : calls) call(42, param);
            benchmark::ClobberMemory();
        }
    }
    benchmark::DoNotOptimize(listeners[0].sum);
}
BENCHMARK(EventSend_Baseline);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunWithRatios(argc, argv); }
