// The first day's tour (tallowin_tour --days 1): a new player's first start
// played to the day's end, every panel it passes pictured. Each run is a
// child process of its own, as tallowin_tour runs each day, so nothing an
// earlier run left in this process (loaded records, singletons) reaches the
// next. The figure is the child's CPU time, against the CPU time of a
// headless run of 2,000 frames of the game (bench_HeadlessRunBench's) in a
// child as well, so the ratio holds across machines; peak_rss_MB is the
// child's high-water mark of resident memory.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "bench/BenchSupport.h"
#include "engine/platform/LogSink.h"
#include "tools/tour/FirstDay.h"
#include "tools/tour/Tour.h"
#include "tools/tour/Week.h"

namespace {

std::filesystem::path Scratch(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
}

struct ChildRun {
    std::string error;  // empty when the run passed
    double cpu_seconds = 0;
    double peak_rss_mb = 0;
};

// Runs body in a forked child; body answers why it failed, or nothing.
ChildRun RunInChild(const std::function<std::string()>& body) {
    ChildRun result;
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return {"no pipe"};
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return {"no fork"};
    if (pid == 0) {
        ::close(pipe_fds[0]);
        const std::string error = body();
        if (!error.empty()) (void)!::write(pipe_fds[1], error.data(), error.size());
        std::cout.flush();
        std::fflush(nullptr);
        ::_exit(error.empty() ? 0 : 1);
    }
    ::close(pipe_fds[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) result.error.append(buffer, n);
    ::close(pipe_fds[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return {"the child was lost"};
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && result.error.empty()))
        result.error = "the child ended with status " + std::to_string(status);
    result.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    result.peak_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return result;
}

// One run a repetition, timed as the child's CPU.
void TimeInChild(benchmark::State& state, const std::function<std::string()>& body) {
    double peak = 0;
    for (auto _ : state) {
        const ChildRun run = RunInChild(body);
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        state.SetIterationTime(run.cpu_seconds);
        peak = run.peak_rss_mb;
    }
    state.counters["peak_rss_MB"] = peak;
}

void FirstDayTour(benchmark::State& state) {
    const std::filesystem::path out = Scratch("tallowin-bench-tour");
    TimeInChild(state, [&out]() -> std::string {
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
        return tour.Finish(summary) == 0 ? std::string() : "the tour failed: " + summary.str();
    });
    std::filesystem::remove_all(out);
}
BENCHMARK(FirstDayTour)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void FirstDayTour_Baseline(benchmark::State& state) {
    const std::filesystem::path data = Scratch("tallowin-bench-tour-baseline");
    TimeInChild(state, [&data]() -> std::string {
        std::filesystem::remove_all(data);
        std::ostringstream out, err;
        const int code = Tallowin::App::run_app({"--headless", "--frames", "2000", "--fixed-clock", "--assets",
                                                 TALLOWIN_ASSETS_DIR, "--data-dir", data.string()},
                                                out, err);
        return code == 0 ? std::string() : "tallowin ended with " + std::to_string(code) + ": " + err.str();
    });
    std::filesystem::remove_all(data);
}
BENCHMARK(FirstDayTour_Baseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::LogSink::set_echo(false);
    return bench_support::RunWithTimeGoals(argc, argv, {{"FirstDayTour", 2360}});
}
