// tallowin_tour: plays a new player's first day headless and writes a picture
// of every panel it passes into --out. Exit code 0: every step finished, no
// panel drew blank, no unexpected error was logged and the cash shown is what
// the credit server paid; 1: a check failed; 2: a bad command line.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/tour/FirstDay.h"
#include "tools/tour/Tour.h"

namespace {

constexpr const char* kUsage =
    "usage: tallowin_tour --out DIR [--assets DIR] [--settings FILE]\n"
    "  --out DIR        the folder for the pictures and tour.log (made when missing)\n"
    "  --assets DIR     the game's assets (default: found as tallowin finds them)\n"
    "  --settings FILE  settings file, as tallowin's (credit_base_url and credit_sign_key\n"
    "                   play the day against that credit server)\n";

}  // namespace

int main(int argc, char** argv) {
    Tallowin::Tour::TourOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if ((arg == "--out" || arg == "--assets" || arg == "--settings") && i + 1 < argc) {
            (arg == "--out" ? options.out : arg == "--assets" ? options.assets_dir : options.settings) = argv[++i];
            continue;
        }
        std::cerr << "tallowin_tour: unknown or incomplete option '" << arg << "'\n" << kUsage;
        return 2;
    }
    if (options.out.empty()) {
        std::cerr << "tallowin_tour: --out is needed\n" << kUsage;
        return 2;
    }
    options.known_errors = Tallowin::Tour::FirstDayKnownErrors();
    options.draw_nothing = Tallowin::Tour::FirstDayDrawNothing();
    Tallowin::Tour::Tour tour(std::move(options));
    if (tour.Start()) (void)tour.Play(Tallowin::Tour::FirstDaySteps());
    return tour.Finish(std::cout);
}
