// tallowin_tour: plays a player's week headless (or, with --days 1, the
// first day) and writes a picture of every panel it passes into --out, a
// folder a day. Each day is a start of the game of its own, on the next day
// of the manual clock, over the saves and the credit server's database of
// the day before. Exit code 0: every step of every day finished, no panel
// drew blank, no unexpected error was logged and the money invariant held at
// every day's end; 1: a check failed; 2: a bad command line. Against a
// credit server of the settings' the server's refusals are listed apart
// ("tour: refusal:") and the steps that need its day to turn are skipped.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/tour/FirstDay.h"
#include "tools/tour/Tour.h"
#include "tools/tour/Week.h"

extern char** environ;

namespace {

constexpr const char* kUsage =
    "usage: tallowin_tour --out DIR [--days N] [--assets DIR] [--settings FILE]\n"
    "  --out DIR        the folder for the pictures and tour.log (made when missing), day1 .. dayN in it\n"
    "  --days N         the days played, 1 to 8 (default 8: the week; 1: the first day alone)\n"
    "  --assets DIR     the game's assets (default: found as tallowin finds them)\n"
    "  --settings FILE  settings file, as tallowin's (credit_base_url and credit_sign_key\n"
    "                   play the days against that credit server)\n";

struct Command {
    Tallowin::Tour::TourOptions options;
    int days = 8;
    int day = 0;  // one day of the week, run by the week's own process; 0: the whole
};

double RealNow() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// One day in a process of its own, as the game quits and starts again.
int RunDay(const Command& command, int day, const std::filesystem::path& data, const std::filesystem::path& out,
           bool noAdverts) {
    std::vector<std::string> args = {
        "tallowin_tour",     "--out",      out.string(), "--days", std::to_string(command.days), "--day",
        std::to_string(day), "--data-dir", data.string()};
    if (!command.options.assets_dir.empty()) args.insert(args.end(), {"--assets", command.options.assets_dir.string()});
    if (!command.options.settings.empty()) args.insert(args.end(), {"--settings", command.options.settings.string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("TALLOWIN_ADS_FILL=")) env.emplace_back(*e);
    if (noAdverts) env.emplace_back("TALLOWIN_ADS_FILL=never");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::fflush(stdout);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0) {
        std::cerr << "tallowin_tour: cannot start day " << day << "\n";
        return 1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return 1;
    if (WIFSIGNALED(status)) {
        std::cout << "tour: FAILED: day " << day << " ended on signal " << WTERMSIG(status) << "\n";
        return 1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int RunWeek(const Command& command) {
    const std::filesystem::path out = command.options.out;
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::random_device random;
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("tallowin-week-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(data, ec);
    if (ec) {
        std::cerr << "tallowin_tour: cannot make the data folder " << data << ": " << ec.message() << "\n";
        return 1;
    }
    std::filesystem::remove(out / "balances.txt", ec);
    const Tallowin::Tour::WeekPlan plan;
    const double start = RealNow();
    int status = 0;
    int played = 0;
    for (int day = 1; day <= command.days && status == 0; ++day, ++played) {
        std::cout << "tour: == day " << day << (day == plan.noAdsDay ? " (no advert fills)" : "")
                  << (day == plan.faultsDay ? " (the credit server's faults)" : "")
                  << (day == plan.outageDay ? " (the credit server goes away twice)" : "") << "\n";
        const std::filesystem::path folder = out / ("day" + std::to_string(day));
        std::filesystem::remove_all(folder, ec);  // no picture of an earlier week left among the day's
        status = RunDay(command, day, data, folder, day == plan.noAdsDay);
    }
    std::filesystem::remove_all(data, ec);
    std::cout << "tour: the week: " << played << " of " << command.days << " days played in "
              << static_cast<int>(RealNow() - start) << " s, " << (status == 0 ? "passed" : "failed") << "\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Command command;
    Tallowin::Tour::TourOptions& options = command.options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if ((arg == "--out" || arg == "--assets" || arg == "--settings" || arg == "--data-dir") && i + 1 < argc) {
            (arg == "--out"        ? options.out
             : arg == "--assets"   ? options.assets_dir
             : arg == "--settings" ? options.settings
                                   : options.data_dir) = argv[++i];
            continue;
        }
        if ((arg == "--days" || arg == "--day") && i + 1 < argc) {
            const int n = std::atoi(argv[++i]);
            if (n >= 1 && n <= 8) {
                (arg == "--days" ? command.days : command.day) = n;
                continue;
            }
        }
        std::cerr << "tallowin_tour: unknown or incomplete option '" << arg << "'\n" << kUsage;
        return 2;
    }
    if (options.out.empty()) {
        std::cerr << "tallowin_tour: --out is needed\n" << kUsage;
        return 2;
    }
    if (command.day == 0) return RunWeek(command);

    Tallowin::Tour::WeekPlan plan;
    plan.days = command.days;
    plan.balances = options.out.parent_path() / "balances.txt";
    options.day = command.day;
    options.known_errors = Tallowin::Tour::FirstDayKnownErrors();
    for (const Tallowin::Tour::Allowance& a : Tallowin::Tour::WeekDayKnownErrors(command.day, plan))
        options.known_errors.push_back(a);
    options.other_server_errors = Tallowin::Tour::OtherServerKnownErrors();
    options.draw_nothing = Tallowin::Tour::FirstDayDrawNothing();
    for (const Tallowin::Tour::Allowance& a : Tallowin::Tour::WeekDrawNothing()) options.draw_nothing.push_back(a);
    Tallowin::Tour::Tour tour(std::move(options));
    if (tour.Start()) (void)tour.Play(Tallowin::Tour::WeekDaySteps(command.day, plan));
    return tour.Finish(std::cout);
}
