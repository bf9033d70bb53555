// tallowin_soak: plays the game headless for hours of game time (two by
// default) with adverts that fill half their loads from a fixed seed, and
// prints a line every ten minutes of game time. Exit code 0: every video
// asked while its unit was ready was shown, no advert unit stayed not ready
// longer than the ad handlers' back-off after its last refused load, the
// balance shown was the server's at every line, memory, timers and bus
// listeners stayed flat after the first ten minutes, and the tour's own
// checks held; 1: a check failed; 2: a bad command line.
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/soak/Soak.h"

namespace {

constexpr const char* kUsage =
    "usage: tallowin_soak --out DIR [--minutes N] [--seed N] [--fill RATE] [--balance check|report] [--assets DIR]\n"
    "  --out DIR         the folder for soak.log and soak.txt (the table), made when missing\n"
    "  --minutes N       game minutes played, a multiple of 10 (default 120)\n"
    "  --seed N          the seed of the adverts' fill (default 63)\n"
    "  --fill RATE       the setting ads_fill after the tutorial (default 0.5)\n"
    "  --balance report  print the balances without failing on them (default: check)\n"
    "  --assets DIR      the game's assets (default: found as tallowin finds them)\n";

}  // namespace

int main(int argc, char** argv) {
    Tallowin::Soak::SoakOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            options.assets_dir = argv[++i];
        } else if (arg == "--fill" && hasValue) {
            options.fill = argv[++i];
        } else if (arg == "--minutes" && hasValue) {
            options.minutes = std::atoi(argv[++i]);
            if (options.minutes < 10 || options.minutes % 10 != 0) {
                std::cerr << "tallowin_soak: --minutes takes a multiple of 10\n" << kUsage;
                return 2;
            }
        } else if (arg == "--seed" && hasValue) {
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--balance" && hasValue &&
                   (std::string_view(argv[i + 1]) == "check" || std::string_view(argv[i + 1]) == "report")) {
            options.checkBalance = std::string_view(argv[++i]) == "check";
        } else {
            std::cerr << "tallowin_soak: unknown or incomplete option '" << arg << "'\n" << kUsage;
            return 2;
        }
    }
    if (options.out.empty()) {
        std::cerr << "tallowin_soak: --out is needed\n" << kUsage;
        return 2;
    }
    // As a player's run with the setting ads_fill.
    setenv("TALLOWIN_ADS_FILL", options.fill.c_str(), 1);
    return Tallowin::Soak::RunSoak(options, std::cout);
}
