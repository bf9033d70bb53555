#pragma once
// Shared by the benchmark programs: a heap-allocation counter and a main()
// that prints, after the usual table, the ratio of each benchmark "X" to its
// plain baseline "X_Baseline".
//
// Include this header from exactly one source file of a program: it replaces
// the global operator new.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

namespace bench_support {
inline std::atomic<long long> g_allocations{0};
inline long long allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace bench_support

// Not inlined, so the compiler never pairs a visible malloc() or free() with new or delete.
__attribute__((noinline)) void* operator new(std::size_t size) {
    bench_support::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench_support {

// Reports allocations per iteration made between the two calls.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : m_state(state), m_start(allocations()) {}
    ~AllocationCounter() {
        m_state.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(allocations() - m_start), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& m_state;
    long long m_start;
};

// With --benchmark_repetitions, each figure is the median of the repetitions
// (--benchmark_enable_random_interleaving=true interleaves them with their
// baseline's, so both see the same load).
// Instruction counts, steadier than times on a busy machine: run the program
// under valgrind --tool=callgrind --instr-atstart=no with a filter naming one
// benchmark, and only what runs while a CountedLoop lives is counted. Each
// prints the iterations counted so far, so the count per iteration is the
// program's total over the last figure. Outside callgrind it does nothing.
class CountedLoop {
public:
    explicit CountedLoop(benchmark::State& state) : m_state(state) {
#ifdef CALLGRIND_START_INSTRUMENTATION
        CALLGRIND_START_INSTRUMENTATION;
#endif
    }
    ~CountedLoop() {
#ifdef CALLGRIND_STOP_INSTRUMENTATION
        CALLGRIND_STOP_INSTRUMENTATION;
        if (RUNNING_ON_VALGRIND) {
            static long long counted = 0;
            counted += static_cast<long long>(m_state.iterations());
            std::fprintf(stderr, "counted: %lld iterations\n", counted);
        }
#endif
    }
    CountedLoop(const CountedLoop&) = delete;
    CountedLoop& operator=(const CountedLoop&) = delete;

private:
    benchmark::State& m_state;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                std::vector<double>& samples = m_samples[Key(run)];
                // In nanoseconds whatever the benchmark's unit; a manual time
                // (a child's CPU, say) stands in for this process's CPU.
                const double time =
                    run.run_name.time_type == "manual_time" ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
                samples.push_back(time * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit));
                std::vector<double> sorted = samples;
                std::sort(sorted.begin(), sorted.end());
                const std::size_t n = sorted.size();
                m_times[Key(run)] = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios(double goal) const {
        for (const auto& [name, time] : m_times) {
            auto baseline = m_times.find(BaselineOf(name));
            if (baseline == m_times.end() || baseline->second <= 0) continue;
            double ratio = time / baseline->second;
            std::printf("ratio %-28s %6.2f x baseline (goal <= %.1f, medians of %zu and %zu)%s\n", name.c_str(), ratio,
                        goal, m_samples.at(name).size(), m_samples.at(baseline->first).size(),
                        ratio <= goal ? "" : "  OVER GOAL");
        }
    }

    // Goals in milliseconds per iteration, by benchmark name; the ratio to
    // the baseline is printed beside each, for comparing machines.
    void PrintTimes(const std::map<std::string, double>& goals_ms) const {
        for (const auto& [name, time] : m_times) {
            auto goal = goals_ms.find(name);
            if (goal == goals_ms.end()) continue;
            const double ms = time * 1e-6;
            auto baseline = m_times.find(BaselineOf(name));
            char ratio[48] = "";
            if (baseline != m_times.end() && baseline->second > 0)
                std::snprintf(ratio, sizeof ratio, "%8.2f x baseline", time / baseline->second);
            std::printf("time  %-34s %9.4f ms%s (goal < %g ms)%s\n", name.c_str(), ms, ratio, goal->second,
                        ms < goal->second ? "" : "  OVER GOAL");
        }
    }

private:
    // "Name/arg" for a benchmark with arguments, so each size has its own baseline.
    static std::string Key(const Run& run) {
        return run.run_name.args.empty() ? run.run_name.function_name
                                         : run.run_name.function_name + "/" + run.run_name.args;
    }
    static std::string BaselineOf(const std::string& name) {
        const std::size_t slash = name.find('/');
        if (slash == std::string::npos) return name + "_Baseline";
        return name.substr(0, slash) + "_Baseline" + name.substr(slash);
    }

    std::map<std::string, std::vector<double>> m_samples;
    std::map<std::string, double> m_times;  // the median of each one's samples
};

// Runs the benchmarks, then prints what print takes from the reporter.
template <typename Print>
int RunAndPrint(int argc, char** argv, Print&& print) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    print(reporter);
    benchmark::Shutdown();
    return 0;
}

inline int RunWithRatios(int argc, char** argv, double goal = 3.0) {
    return RunAndPrint(argc, argv, [goal](const RatioReporter& r) { r.PrintRatios(goal); });
}

// Like RunWithRatios, with goals in milliseconds instead of ratios.
inline int RunWithTimeGoals(int argc, char** argv, const std::map<std::string, double>& goals_ms) {
    return RunAndPrint(argc, argv, [&goals_ms](const RatioReporter& r) { r.PrintTimes(goals_ms); });
}

}  // namespace bench_support
