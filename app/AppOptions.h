#pragma once
// Command-line options of the tallowin executable, GNU style: "--name value"
// or "--name=value".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tallowin::App {

struct AppOptions {
    bool headless = false;
    std::int64_t frames = 0;  // 0: no limit
    std::filesystem::path screenshot;
    std::filesystem::path data_dir;
    float time_scale = 1;
    std::filesystem::path script;
    std::filesystem::path settings;    // replaces the data folder's settings.json
    std::filesystem::path assets_dir;  // empty: the "assets_dir" setting, else found beside the executable
    bool fixed_clock = false;          // with --headless --frames: start on 2026-01-01 00:00 UTC
    bool debug = false;                // debug mode and full logging instead of the shipped release mode
    int width = 720;
    int height = 1280;
    bool help = false;
    bool panel_demo = false;         // opens the test panel
    std::string title = "晴禾小筑";  // of the window
    // The installed package to run from; empty: the source assets folder.
    std::filesystem::path package;
    std::string ui_demo;  // "toast", "msgbox", "anim-panel", "meshfx" or "transition": shows that piece of the UI kit
    bool list_demo = false;  // opens the list widgets demo panel
    std::string policy;      // "ask", "agree", "refuse"; empty: ask in a window, agree headless
    std::string login;       // "wechat", "guest"; empty: the player chooses in a window, guest headless
    // --credit-server-only: the credit server alone instead of the game, on
    // that port (0: a free one).
    bool credit_server_only = false;
    int port = 0;
    // --new-ledger with --credit-server-only: the ledger in the data folder is
    // set aside and an empty one starts (the game's credit account with it).
    bool new_ledger = false;
    // A demo runs the framework's start-up and its panel instead of the game.
    bool demo() const { return panel_demo || list_demo || !ui_demo.empty(); }
};

struct ParsedOptions {
    std::optional<AppOptions> options;  // null on a bad command line
    std::string error;                  // one line, when options is null
};

// args excludes the program name.
ParsedOptions parse_options(const std::vector<std::string>& args);
std::string usage();
// $XDG_DATA_HOME/tallowin, else ~/.local/share/tallowin, else ./data.
std::filesystem::path default_data_dir();

}  // namespace Tallowin::App
