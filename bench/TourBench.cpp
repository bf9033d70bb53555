// The first day's tour (tallowin_tour --days 1), in process: a new player's
// first start played to the day's end, every panel it passes pictured. The
// figure is the process's CPU time, against the CPU time of a headless run
// of 2,000 frames of the game (bench_HeadlessRunBench's) in the same
// process, so the ratio holds across machines; peak_rss_MB is the process's
// high-water mark of resident memory so far.
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "app/App.h"
#include "bench/BenchSupport.h"
#include "engine/platform/LogSink.h"
#include "tools/tour/FirstDay.h"
#include "tools/tour/Tour.h"
#include "tools/tour/Week.h"

namespace {

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::filesystem::path Scratch(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
}

void FirstDayTour(benchmark::State& state) {
    const std::filesystem::path out = Scratch("tallowin-bench-tour");
    for (auto _ : state) {
        std::filesystem::remove_all(out);
        Tallowin::Tour::WeekPlan plan;
        plan.days = 1;
        plan.balances = out / "balances.txt";
        Tallowin::Tour::TourOptions options;
        options.out = out / "day1";
        options.assets_dir = TALLOWIN_ASSETS_DIR;
        options.known_errors = Tallowin::Tour::FirstDayKnownErrors();
        for (const Tallowin::Tour::Allowance& a : Tallowin::Tour::WeekDayKnownErrors(1, plan))
            options.known_errors.push_back(a);
        options.draw_nothing = Tallowin::Tour::FirstDayDrawNothing();
        for (const Tallowin::Tour::Allowance& a : Tallowin::Tour::WeekDrawNothing()) options.draw_nothing.push_back(a);
        Tallowin::Tour::Tour tour(std::move(options));
        if (tour.Start()) (void)tour.Play(Tallowin::Tour::WeekDaySteps(1, plan));
        std::ostringstream summary;
        if (tour.Finish(summary) != 0) {
            state.SkipWithError(("the tour failed: " + summary.str()).c_str());
            break;
        }
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    std::filesystem::remove_all(out);
}
// One tour per repetition: each composes the game anew, as a new process would.
BENCHMARK(FirstDayTour)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void FirstDayTour_Baseline(benchmark::State& state) {
    const std::filesystem::path data = Scratch("tallowin-bench-tour-baseline");
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        std::ostringstream out, err;
        const int code = Tallowin::App::run_app({"--headless", "--frames", "2000", "--fixed-clock", "--assets",
                                                 TALLOWIN_ASSETS_DIR, "--data-dir", data.string()},
                                                out, err);
        if (code != 0) {
            state.SkipWithError(("tallowin ended with " + std::to_string(code) + ": " + err.str()).c_str());
            break;
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(FirstDayTour_Baseline)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::LogSink::set_echo(false);
    return bench_support::RunWithTimeGoals(argc, argv, {{"FirstDayTour", 2360}});
}
