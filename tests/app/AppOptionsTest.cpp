// The tallowin command line.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/AssetsFolder.h"
#include "tests/support/TestSupport.h"

namespace {

using Tallowin::App::parse_options;

// Checks how the command line becomes options and how the data and assets folders are found.
// parse_options takes a plain argument list and gives either options or a one-line error, so those
// tests need no set-up. The folder tests change XDG_DATA_HOME and HOME for the whole process, and
// put both back at their end.
TEST(AppOptionsTest, ReadsEveryOptionInBothForms) {
    const auto parsed =
        parse_options({"--headless", "--frames", "10", "--screenshot=shot.png", "--data-dir", "/tmp/d", "--time-scale",
                       "2.5", "--script", "s.txt", "--settings=set.json", "--size", "360x640", "--assets", "/opt/a",
                       "--fixed-clock", "--debug", "--login", "wechat"});
    // An ASSERT, because the next line dereferences the options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const auto& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.data_dir, "/tmp/d");
    EXPECT_FLOAT_EQ(o.time_scale, 2.5f);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.settings, "set.json");
    EXPECT_EQ(o.width, 360);
    EXPECT_EQ(o.height, 640);
    EXPECT_EQ(o.assets_dir, "/opt/a");
    EXPECT_TRUE(o.fixed_clock);
    EXPECT_TRUE(o.debug);
    EXPECT_EQ(o.login, "wechat");
    EXPECT_FALSE(o.help);
}

TEST(AppOptionsTest, DefaultsArePortraitPhoneWithNoFrameLimit) {
    const auto parsed = parse_options({});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->headless);
    // 0 stands for no limit. An explicit "--frames 0" is refused below, so it comes from leaving
    // the option out.
    EXPECT_EQ(parsed.options->frames, 0);
    EXPECT_EQ(parsed.options->width, 720);
    EXPECT_EQ(parsed.options->height, 1280);
    EXPECT_FLOAT_EQ(parsed.options->time_scale, 1);
    EXPECT_FALSE(parsed.options->data_dir.empty());
    // Empty means that no folder was named; the data folder, in contrast, already has its default
    // here.
    EXPECT_TRUE(parsed.options->assets_dir.empty());
    EXPECT_FALSE(parsed.options->fixed_clock);
    EXPECT_FALSE(parsed.options->debug);  // the shipped game runs in release mode
    EXPECT_TRUE(parse_options({"--help"}).options->help);
}

TEST(AppOptionsTest, RefusesBadCommandLines) {
    // Near misses matter most here: "0x10" is a width of 0 and not a hexadecimal number, "nan" is
    // something the C library's float parsers accept, and "--headless=yes" gives a value to a
    // flag. --fixed-clock is refused even with --headless, while the first test passes it together
    // with --frames.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"stray"},
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "-3"},
        {"--frames", "1e3"},
        {"--frames", "ten"},
        {"--time-scale", "-1"},
        {"--time-scale", "1,5"},
        {"--time-scale", "nan"},
        {"--size", "720"},
        {"--size", "0x10"},
        {"--size", "720x"},
        {"--size", "99999x10"},
        {"--screenshot="},
        {"--headless=yes"},
        {"--assets="},
        {"--debug=1"},
        {"--fixed-clock"},
        {"--fixed-clock", "--headless"},
        {"--login", "qq"},
        {"--login"},
    };
    for (const auto& args : cases) {
        const auto parsed = parse_options(args);
        EXPECT_FALSE(parsed.options) << args[0] << (args.size() > 1 ? " " + args[1] : "");
        EXPECT_FALSE(parsed.error.empty());
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

TEST(AppOptionsTest, DataFolderFollowsXdgThenHome) {
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    const char* old_home = std::getenv("HOME");
    // Copied at once, since setenv may invalidate what getenv returned. Later the old pointers are
    // just compared with null, which tells an unset variable from an empty one.
    const std::string saved_xdg = old_xdg ? old_xdg : "", saved_home = old_home ? old_home : "";
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Tallowin::App::default_data_dir(), "/xdg/data/tallowin");
    ::setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: ignored, as XDG says
    EXPECT_EQ(Tallowin::App::default_data_dir(), "/home/player/.local/share/tallowin");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Tallowin::App::default_data_dir(), "/home/player/.local/share/tallowin");
    // A variable that was unset is removed again, not left as an empty string. The checks above
    // are EXPECTs, so a failure still reaches this restore.
    old_xdg ? ::setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    old_home ? ::setenv("HOME", saved_home.c_str(), 1) : ::unsetenv("HOME");
}

// An install under ~/.local leaves the data folder ~/.local/share/tallowin
// to the player: the assets go elsewhere, and the executable finds them there.
TEST(AppOptionsTest, InstalledAssetsNeverShareTheDataFolder) {
    namespace fs = std::filesystem;
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    const char* old_home = std::getenv("HOME");
    const std::string saved_xdg = old_xdg ? old_xdg : "", saved_home = old_home ? old_home : "";
    // A fresh home, so that "nothing installed yet" holds below whatever the machine has
    // installed.
    testing_support::TempDir home;
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", home.path().c_str(), 1);
    const fs::path prefix = home.path() / ".local";
    const fs::path data = Tallowin::App::default_data_dir();
    EXPECT_EQ(data, prefix / "share" / "tallowin") << "the data folder stays where the saves already are";
    const fs::path installed = Tallowin::App::installed_assets_folder(prefix / "bin");
    // Compares the paths as text, without touching the disk. Seen from /h/share, /h/share/a is "a"
    // and inside, while /h/lib is "../lib" and outside. Equal paths give ".", which counts as
    // inside, so sharing one folder fails the checks too.
    auto inside = [](const fs::path& path, const fs::path& folder) {
        const fs::path rest = path.lexically_relative(folder);
        return !rest.empty() && *rest.begin() != "..";
    };
    // Checked both ways: neither folder may contain the other.
    EXPECT_FALSE(inside(installed, data)) << installed;
    EXPECT_FALSE(inside(data, installed)) << installed;
    EXPECT_TRUE(inside(installed, prefix / "share")) << installed;

    // The executable's lookup follows the install; the source tree is the fall-back.
    EXPECT_NE(Tallowin::App::find_assets_folder({}, prefix / "bin").path, installed) << "nothing installed yet";
    // The Resources folder is what makes the lookup take the install; it may be empty.
    fs::create_directories(installed / "Resources");
    const Tallowin::App::AssetsFolder found = Tallowin::App::find_assets_folder({}, prefix / "bin");
    EXPECT_TRUE(found.ok()) << found.error;
    EXPECT_EQ(found.path, installed);
    old_xdg ? ::setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    old_home ? ::setenv("HOME", saved_home.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
