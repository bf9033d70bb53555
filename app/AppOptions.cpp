/*
 * Turns the command line into an AppOptions, or into a one-line error. One table maps option names
 * to readers that store and check a value, another maps the valueless ones to bools. The argument
 * loop looks up both, and rules that tie options together are tested only after it, so the order
 * of arguments does not matter to them. The options reach the result as the last step; every
 * earlier return carries an error and null options. The help text and the default data folder are
 * here too.
 */
#include "app/AppOptions.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "app/demo/UiKitDemo.h"
#include "engine/text/Numbers.h"

namespace Tallowin::App {
namespace {

// Largest width or height accepted, itself included: 8192x8192 passes, 8193x100 does not.
constexpr int kMaxScreenSide = 8192;

using engine::parse_number;

// Reads "720x1280" by splitting at the first x or X: "720" goes to width, "1280" to height. Text
// without a separator, or a side of zero or less, is refused. The range is tested after both
// numbers are written, so width and height may already be changed when this returns false.
bool parse_size(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    return parse_number(text.substr(0, x), width) && parse_number(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= kMaxScreenSide && height <= kMaxScreenSide;
}

}  // namespace

// Printed for --help, and by run_app after the error of a bad command line. The defaults, demo
// names and exit codes in the text are plain words with no link to the code, so a change in
// AppOptions, is_ui_demo or the kExit constants has to be repeated here.
std::string usage() {
    return "Usage: tallowin [OPTION]...\n"
           "Play Tallowin Farm.\n"
           "\n"
           "  --headless          run without a window (draws into memory)\n"
           "  --frames N          stop after N frames; a headless run then steps a\n"
           "                      fixed 1/60 s per frame from the real date\n"
           "  --fixed-clock       with --headless --frames: start on 2026-01-01 00:00 UTC,\n"
           "                      so runs repeat exactly\n"
           "  --screenshot FILE   write the last frame as a PNG at the end\n"
           "  --data-dir DIR      folder for saved data (default $XDG_DATA_HOME/tallowin\n"
           "                      or ~/.local/share/tallowin)\n"
           "  --time-scale X      game time runs X times as fast\n"
           "  --script FILE       input commands to play, one a line\n"
           "  --settings FILE     settings file\n"
           "  --assets DIR        the assets folder (default: the \"assets_dir\" setting,\n"
           "                      else the installed one beside the executable)\n"
           "  --debug             run in debug mode with full logging\n"
           "  --size WxH          screen size in pixels (default 720x1280)\n"
           "  --panel-demo        open the test panel\n"
           "  --package DIR       run from an installed package (build/package holds\n"
           "                      the assets packed into bundles, as shipped)\n"
           "  --ui-demo WHAT      show a framework demo (WHAT: toast, msgbox, exit,\n"
           "                      anim-panel, qr, cross-promo, meshfx, transition,\n"
           "                      redpoint, credit-login, credit-logout,\n"
           "                      credit-privacy, credit-connect, ox-dialog, ox-float,\n"
           "                      ox-dev, jackpot)\n"
           "  --list-demo         open the list widgets demo panel\n"
           "  --policy ANSWER     the privacy dialog: ask, agree or refuse (default: ask\n"
           "                      in a window, agree when headless)\n"
           "  --login CHOICE      the credit login panel: wechat or guest (default: the\n"
           "                      player chooses in a window, guest when headless)\n"
           "  --credit-server-only  run only the credit server on 127.0.0.1 (its data in\n"
           "                      the data folder) until stopped\n"
           "  --port N            the credit server's port with --credit-server-only\n"
           "                      (default: a free one, printed at start)\n"
           "  --new-ledger        with --credit-server-only: set the credit ledger of the\n"
           "                      data folder aside and start an empty one\n"
           "  --help              show this help and exit\n"
           "\n"
           "Exit status: 0 when all went well; 1 when the game could not run; 2 for a\n"
           "bad command line, script or settings file; 3 when another tallowin is\n"
           "using the data folder (nothing is touched); 4 when the run could not save\n"
           "its records (the last line says what was not saved; the saves on disk\n"
           "stay as they were).\n";
}

std::filesystem::path default_data_dir() {
    // An empty or relative XDG_DATA_HOME is passed over as if unset, and HOME is tried next. With
    // /srv/d the result is /srv/d/tallowin.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "tallowin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tallowin";
    // Relative, so this last resort depends on the directory the game is started from.
    return "data";
}

ParsedOptions parse_options(const std::vector<std::string>& args) {
    AppOptions options;
    ParsedOptions result;
    auto fail = [&](std::string error) {
        result.error = std::move(error);
        return result;
    };
    // Options that take a value, and how each reads it; false means a bad value.
    using Reader = std::function<bool(const std::string&)>;
    // The readers hold references to the local options and write before they judge, so a refused
    // value may stay in options. That does no harm, because a failed parse never hands options
    // over.
    const std::vector<std::pair<std::string_view, Reader>> valued = {
        {"--frames", [&](const std::string& v) { return parse_number(v, options.frames) && options.frames > 0; }},
        {"--screenshot",
         [&](const std::string& v) {
             options.screenshot = v;
             return !v.empty();
         }},
        {"--data-dir",
         [&](const std::string& v) {
             options.data_dir = v;
             return !v.empty();
         }},
        {"--time-scale",
         [&](const std::string& v) {
             // Zero is allowed; infinity, NaN and negative factors are not.
             return parse_number(v, options.time_scale) && std::isfinite(options.time_scale) && options.time_scale >= 0;
         }},
        {"--script",
         [&](const std::string& v) {
             options.script = v;
             return !v.empty();
         }},
        {"--settings",
         [&](const std::string& v) {
             options.settings = v;
             return !v.empty();
         }},
        {"--assets",
         [&](const std::string& v) {
             options.assets_dir = v;
             return !v.empty();
         }},
        {"--size", [&](const std::string& v) { return parse_size(v, options.width, options.height); }},
        {"--port",
         [&](const std::string& v) {
             // Zero is refused, which leaves port == 0 to mean that the option was not given; the
             // check after the loop relies on this.
             return parse_number(v, options.port) && options.port > 0 && options.port < 65536;
         }},
        {"--package",
         [&](const std::string& v) {
             options.package = v;
             return !v.empty();
         }},
        {"--policy",
         [&](const std::string& v) {
             options.policy = v;
             return v == "ask" || v == "agree" || v == "refuse";
         }},
        {"--login",
         [&](const std::string& v) {
             options.login = v;
             return v == "wechat" || v == "guest";
         }},
        {"--ui-demo",
         [&](const std::string& v) {
             options.ui_demo = v;
             return is_ui_demo(v);
         }},
    };
    // Options without a value.
    const std::pair<std::string_view, bool*> flags[] = {
        {"--headless", &options.headless},
        {"--help", &options.help},
        {"--panel-demo", &options.panel_demo},
        {"--fixed-clock", &options.fixed_clock},
        {"--debug", &options.debug},
        {"--list-demo", &options.list_demo},
        {"--credit-server-only", &options.credit_server_only},
        {"--new-ledger", &options.new_ledger},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool* flag = nullptr;
        // Compares the whole argument, so "--headless=1" does not match and falls through to the
        // lookup by name below.
        for (const auto& [option, target] : flags)
            if (arg == option) flag = target;
        if (flag) {
            *flag = true;
            continue;
        }
        // Only the first '=' splits, so "--script=a=b" gives the value "a=b". With no '=' the
        // position is npos and substr returns the whole argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const Reader* reader = nullptr;
        for (const auto& [option, read] : valued)
            if (name == option) reader = &read;
        if (!reader) {
            // Reached by a flag written with '=', which gets its own message instead of being
            // called unknown.
            for (const auto& [option, target] : flags)
                if (name == option) return fail("option '" + name + "' takes no value");
            // Anything else not starting with two dashes, such as "-h" or a bare file name, is
            // reported as an unexpected argument.
            if (arg.rfind("--", 0) == 0) return fail("unknown option '" + name + "'");
            return fail("unexpected argument '" + arg + "'");
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // Takes the next argument as it stands, even one that looks like an option: "--script
            // --debug" reads a script named "--debug". Advancing i keeps the loop from parsing the
            // value again.
            value = args[++i];
        } else {
            return fail("option '" + name + "' needs a value");
        }
        // An empty value, as in "--data-dir=", also comes here, and the path readers refuse it.
        // When an option is repeated, the last value wins.
        if (!(*reader)(value)) return fail("bad value '" + value + "' for option '" + name + "'");
    }
    // clock_for makes a manual clock only for a headless run of fixed length; elsewhere the option
    // would have no effect.
    if (options.fixed_clock && !(options.headless && options.frames > 0))
        return fail("option '--fixed-clock' needs --headless and --frames");
    if (options.port != 0 && !options.credit_server_only) return fail("option '--port' needs --credit-server-only");
    if (options.new_ledger && !options.credit_server_only)
        return fail("option '--new-ledger' needs --credit-server-only");
    // The reader refuses an empty --data-dir, so an empty path here means the option was absent.
    if (options.data_dir.empty()) options.data_dir = default_data_dir();
    result.options = std::move(options);
    return result;
}

}  // namespace Tallowin::App
