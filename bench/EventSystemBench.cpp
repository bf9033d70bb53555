// Event send to 10 listeners, against 10 direct std::function calls; and
// registering then removing 10,000 listeners on one key, against a list
// with a hash index (what linear cost looks like).
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

#include "bench/BenchSupport.h"
#include "framework/core/events/EventSystem.h"

namespace {

// Times an event bus under two loads, sending to a few listeners and registering then removing
// many, each next to a hand-written counterpart with the suffix _Baseline. Both send benchmarks
// add into Listener counters through the same Handle, so the difference between them is the cost
// of dispatch. The registration pair takes its listener count from the benchmark argument and
// builds its containers anew in each iteration, so construction and destruction are part of the
// figure.
struct Listener {
    long long sum = 0;
    void Handle(int key, const Morvik::EventParams& param) { sum += key + static_cast<long long>(param.size()); }
};

void EventSend(benchmark::State& state) {
    Morvik::EventSystem bus;
    std::vector<Listener> listeners(10);
    for (Listener& l : listeners) bus.Register(42, Morvik::OnEvent(&l, &Listener::Handle));
    Morvik::EventParams param{1};
    // Sends once before counting begins, so work done only on a first send stays out of the
    // measured loop.
    bus.Send(42, param);
    {
        bench_support::AllocationCounter count(state);
        for (auto _ : state) {
            bus.Send(42, param);
            // Makes the compiler treat the sums as read here, so it cannot merge the additions of
            // several iterations.
            benchmark::ClobberMemory();
        }
    }
    benchmark::DoNotOptimize(listeners[0].sum);
}
BENCHMARK(EventSend);

void EventSend_Baseline(benchmark::State& state) {
    std::vector<Listener> listeners(10);
    std::vector<std::function<void(int, const Morvik::EventParams&)>> calls;
    // Each closure holds a reference into listeners, which stays valid because that vector gets
    // its full size up front and never grows.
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

void RegisterRemoveMany(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    bench_support::CountedLoop counted(state);
    for (auto _ : state) {
        Morvik::EventSystem bus;
        for (Listener& l : listeners) bus.Register(42, Morvik::OnEvent(&l, &Listener::Handle));
        for (Listener& l : listeners) bus.UnRegister(42, Morvik::OnEvent(&l, &Listener::Handle));
        benchmark::DoNotOptimize(bus.ListenerCount(42));
    }
}
BENCHMARK(RegisterRemoveMany)->Arg(1000)->Arg(10000)->Arg(100000);

void RegisterRemoveMany_Baseline(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    bench_support::CountedLoop counted(state);
    for (auto _ : state) {
        std::list<Listener*> order;
        // List iterators survive the erasing of other elements, so a stored one still finds its
        // own node without a search.
        std::unordered_map<const void*, std::list<Listener*>::iterator> index;
        for (Listener& l : listeners)
            if (!index.contains(&l)) index.emplace(&l, order.insert(order.end(), &l));
        for (Listener& l : listeners)
            if (auto it = index.find(&l); it != index.end()) {
                order.erase(it->second);
                index.erase(it);
            }
        benchmark::DoNotOptimize(order.size());
    }
}
BENCHMARK(RegisterRemoveMany_Baseline)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunWithRatios(argc, argv); }
