#pragma once
// The soak: the composed game played headless for hours of game time on the
// manual clock, as the tour drives it (no pictures), with adverts that fill
// at a rate from a fixed seed. After the new player's tutorial the player
// farms what the orders ask, claims their red packets, taps the video
// buttons of the farm, the tips and the cash hub on a schedule, and collects
// the floating rewards, the hub's coins and the online red packets. Every
// ten minutes of game time a line: the videos asked, shown and paid, the
// balance shown and the server's, the process's memory, the log's size, the
// open panels, the timers and the bus listeners.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace Tallowin::Soak {

struct SoakOptions {
    std::filesystem::path out;         // soak.log and soak.txt (the table); made when missing
    std::filesystem::path assets_dir;  // empty: found as the game finds them
    int minutes = 120;                 // game time, from the start
    std::uint32_t seed = 63;           // of the fill's draws
    std::string fill = "0.5";          // as the setting ads_fill, after the tutorial
    // Whether a balance shown that is not the server's fails the run (false: the table still shows both).
    bool checkBalance = true;
};

// Plays the soak, printing each line as it comes, then the table and the
// verdict; the exit code (0: every check held).
int RunSoak(const SoakOptions& options, std::ostream& out);

}  // namespace Tallowin::Soak
