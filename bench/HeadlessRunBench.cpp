// A headless run of a fixed number of frames (tallowin --headless --frames
// 2000), in process: its wall time against its own CPU time. A run that
// waits only while a worker has a job pending spends about as long as it
// computes; one that waited in every frame took several times as long.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/App.h"
#include "engine/platform/LogSink.h"

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_HeadlessRun(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tallowin_bench_headless_run";
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        const auto start = std::chrono::steady_clock::now();
        const double cpu_start = ProcessCpuSeconds();
        std::ostringstream out, err;
        const int code =
            Tallowin::App::run_app({"--headless", "--frames", std::to_string(state.range(0)), "--fixed-clock",
                                    "--assets", TALLOWIN_ASSETS_DIR, "--data-dir", data.string()},
                                   out, err);
        cpu = ProcessCpuSeconds() - cpu_start;
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (code != 0) {
            state.SkipWithError(("tallowin ended with " + std::to_string(code) + ": " + err.str()).c_str());
            break;
        }
    }
    state.counters["wall_s"] = wall;
    state.counters["cpu_s"] = cpu;
    state.counters["wall_per_cpu"] = cpu > 0 ? wall / cpu : 0;
    std::filesystem::remove_all(data);
}
// One run per repetition: each run composes the game anew, as a new process would.
BENCHMARK(BM_HeadlessRun)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
