// The tallowin executable run in-process, headless.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/platform/Clock.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "tests/support/TestSupport.h"

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // Notes the present state before changing it. A null value removes the variable instead of
    // setting it.
    void set(const char* name, const char* value) {
        if (const char* old = std::getenv(name))
            m_saved.emplace_back(name, old);
        else
            m_unset.push_back(name);
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Values go back first and removals follow. A variable that was unset at the first set and
    // then set again has an entry in both lists, and so still ends unset.
    ~ScopedEnv() {
        for (const auto& [name, value] : m_saved) ::setenv(name.c_str(), value.c_str(), 1);
        for (const auto& name : m_unset) ::unsetenv(name.c_str());
    }

private:
    // Copies, because the pointer from getenv may not outlive the next setenv.
    std::vector<std::pair<std::string, std::string>> m_saved;
    std::vector<std::string> m_unset;
};

// Counts line ends, so a last line without one is not counted.
int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Calls run_app inside the test's own process, with the data folder in a temporary directory. Runs
// of one test share that folder, so a later run meets what an earlier one left there. Static state
// of the framework also lasts from run to run, and has to be reset where a real process would
// start afresh.
class AppRunTest : public ::testing::Test {
protected:
    // Returns the exit code. The two streams are emptied first, so afterwards they hold the output
    // of the last run alone.
    int run(std::vector<std::string> args) {
        args.push_back("--data-dir");
        args.push_back((m_dir.path() / "data").string());
        m_out.str("");
        m_err.str("");
        // Each run is a new process to the framework; a quit of the last run is not this one's.
        Morvik::MonoSingleton::set_isApplicationQuit(false);
        return Tallowin::App::run_app(args, m_out, m_err);
    }
    std::string path(const char* name) const { return (m_dir.path() / name).string(); }

    testing_support::TempDir m_dir;
    // Catches what goes through the engine's log; m_err holds what run_app writes to its error
    // stream. Tests check the two separately.
    testing_support::LogCapture m_log;
    std::ostringstream m_out, m_err;
};

namespace {

using Pixel = std::array<std::uint8_t, 4>;

// The screenshot as RGBA rows, or empty when it cannot be read.
struct Shot {
    explicit Shot(const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        // The surface stays null, so a test must check it before calling at or count, which
        // dereference it.
        if (!loaded) return;
        // RGBA32 means the bytes R, G, B, A in memory order on either endianness, which is what
        // at() reads.
        surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    // Frees the converted surface, which the Shot owns; the tests build each Shot in place and use
    // it by reference.
    ~Shot() {
        if (surface) SDL_FreeSurface(surface);
    }
    Pixel at(int x, int y) const {
        // Rows are stepped by the pitch, which may be larger than width times 4. The position is
        // not checked, so callers stay inside the picture.
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels of the rows [y0, y1), columns [x0, x1), whose colour passes the test.
    template <typename F>
    int count(int y0, int y1, F&& test, int x0 = 0, int x1 = -1) const {
        // A negative x1 means up to the right edge. On a picture 720 wide, rows 1100 to 1240 with
        // the default columns are 140 * 720 = 100800 pixels.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < (x1 < 0 ? surface->w : x1); ++x) n += test(at(x, y));
        return n;
    }
    SDL_Surface* surface = nullptr;
};

bool near_white(const Pixel& p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; }
// The cream of the main screen's bottom bar under the tutorial's dark mask,
// which a new player sees first.
bool dimmed_cream(const Pixel& p) {
    // The ranges alone would let greys and other tints through, so the order red over green over
    // blue is asked for too: (97, 88, 70) passes, while (90, 90, 75) lies in the ranges and fails.
    return p[0] > 85 && p[0] < 110 && p[1] > 75 && p[1] < 100 && p[2] > 60 && p[2] < 80 && p[0] > p[1] && p[1] > p[2];
}

}  // namespace

TEST_F(AppRunTest, HeadlessRunShowsTheLogoThenTheMainScreen) {
    ASSERT_EQ(run({"--headless", "--frames", "10", "--screenshot", path("logo.png")}), 0) << m_err.str();
    Shot logo(path("logo.png"));
    ASSERT_NE(logo.surface, nullptr) << IMG_GetError();
    EXPECT_EQ(logo.surface->w, 720);
    EXPECT_EQ(logo.surface->h, 1280);
    // The white title runs across the middle of the logo.
    EXPECT_GT(logo.count(590, 670, near_white, 160, 560), 3000);
    // Nothing in the test makes this folder; the run does.
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.path() / "data"));

    // Past the logo, the start nodes, the privacy gate (agreed: headless) and the login.
    ASSERT_EQ(run({"--headless", "--frames", "400", "--screenshot", path("main.png")}), 0) << m_err.str();
    Shot main_screen(path("main.png"));
    ASSERT_NE(main_screen.surface, nullptr);
    EXPECT_GT(main_screen.count(1100, 1240, dimmed_cream), 20000) << "the main panel's bottom bar, under the mask";
    // The same box as the title's, 80 rows by 400 columns or 32000 pixels. More than 3000 were
    // white during the logo, so fewer than 300 shows it is gone and not just covered lower down.
    EXPECT_LT(main_screen.count(590, 670, near_white, 160, 560), 300) << "the logo is closed";
}

// Both runs have the same length and the fixed clock and differ in --debug, so a differing pixel
// can be put down to the developer lines.
TEST_F(AppRunTest, DebugRunsDrawTheDeveloperLinesOverTheScreenAndOthersDoNot) {
    ASSERT_EQ(run({"--headless", "--fixed-clock", "--frames", "10", "--screenshot", path("plain.png")}), 0)
        << m_err.str();
    Morvik::AppConfig::Reset();  // a new process would load the configuration again
    ASSERT_EQ(run({"--headless", "--fixed-clock", "--debug", "--frames", "10", "--screenshot", path("debug.png")}), 0)
        << m_err.str();
    Shot plain(path("plain.png")), debug(path("debug.png"));
    ASSERT_TRUE(plain.surface && debug.surface);
    // The lines run top-left down on dark bands: the memory monitor's three at least.
    const auto changed = [&](int y0, int y1, int x0, int x1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += plain.at(x, y) != debug.at(x, y);
        return n;
    };
    // The area is 80 * 300 = 24000 pixels, of which more than a third must differ.
    EXPECT_GT(changed(0, 80, 0, 300), 8000);
    const auto band = [](const Pixel& p) { return p[0] < 110 && p[1] < 110 && p[2] < 110; };
    // Looks at the four leftmost columns, 320 pixels, to show that the dark bands start at the
    // screen's edge.
    EXPECT_GT(debug.count(0, 80, band, 0, 4), 200);
    EXPECT_EQ(changed(1200, 1280, 0, 720), 0) << "below the lines the screen is the same";
    std::ifstream copy(m_dir.path() / "data/outLog.txt");
    EXPECT_TRUE(copy.good()) << "the log copy of a debug run";
    // The configuration is static, so the debug run's would otherwise pass to the next test in the
    // process.
    Morvik::AppConfig::Reset();
}

TEST_F(AppRunTest, FromTheLogoToTheMainScreenNoFrameIsOneFlatColour) {
    // A small screen keeps the pictures cheap; every second frame of the first 400.
    std::ofstream script(path("frames.txt"));
    for (int frame = 2; frame <= 400; frame += 2)
        script << "frames 2\nscreenshot " << path(("f" + std::to_string(frame) + ".png").c_str()) << "\n";
    script << "quit\n";
    // Closed by hand because the stream lives to the end of the test; unflushed text would be
    // missing from the script that run reads.
    script.close();
    ASSERT_EQ(
        run({"--headless", "--fixed-clock", "--size", "90x160", "--frames", "1000", "--script", path("frames.txt")}), 0)
        << m_err.str();
    int shots = 0;
    for (int frame = 2; frame <= 400; frame += 2) {
        Shot shot(path(("f" + std::to_string(frame) + ".png").c_str()));
        ASSERT_NE(shot.surface, nullptr) << frame;
        ++shots;
        // The corner's colour is the reference: in a flat frame the whole picture matches it. At
        // 90x160 there are 14400 pixels, and 12960 matches or more fail the frame.
        const Pixel first = shot.at(0, 0);
        const int same = shot.count(0, shot.surface->h, [&](const Pixel& p) { return p == first; });
        EXPECT_LT(same, shot.surface->w * shot.surface->h * 9 / 10) << "frame " << frame << " is one flat colour";
    }
    // Frames 2 to 400 in steps of 2 make 200 pictures; this guards against a loop that checked
    // fewer.
    EXPECT_EQ(shots, 200);
}

// Sound checked without a sound card: SDL's disk driver writes what the mixer
// plays to a file. A new player plants the first wheat and harvests it; the
// harvest's sound must reach the file. (The background music is not among the
// assets yet, so only the sound effects are heard here.)
TEST_F(AppRunTest, PlantingAndHarvestingPlaysSoundThatIsNotSilence) {
    ScopedEnv env;
    // Set before the run, because SDL reads the driver's name when its audio starts.
    env.set("SDL_AUDIODRIVER", "disk");
    env.set("SDL_DISKAUDIOFILE", path("audio.raw").c_str());
    // The tutorial's first plot, its wheat, then the ripe wheat. The start's tables load on threads, so the
    // first tap leaves the main screen room to come; the last frames let the mixer's thread play the harvest.
    std::ofstream(path("farm.txt")) << "frames 900\ntap 135 505\nframes 400\ntap 110 1130\nframes 2400\n"
                                       "tap 135 505\nframes 1500\nquit\n";
    // The script asks for 900 + 400 + 2400 + 1500 = 5200 frames, so its quit ends the run well
    // before the limit of 8000.
    ASSERT_EQ(run({"--headless", "--fixed-clock", "--frames", "8000", "--script", path("farm.txt")}), 0) << m_err.str();
    bool disk = false;
    // The drivers depend on how SDL was built. The skip comes after the run, so the run must still
    // exit with 0 where there is no disk driver.
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) disk = disk || std::strcmp(SDL_GetAudioDriver(i), "disk") == 0;
    if (!disk) GTEST_SKIP() << "SDL has no disk audio driver here";
    std::ifstream in(path("audio.raw"), std::ios::binary);
    ASSERT_TRUE(in) << "a headless run plays to the driver the environment names";
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The mixer's default output: signed 16-bit samples, native order.
    int loud = 0, peak = 0;
    // The condition i + 1 < size leaves out an odd last byte, which would be half a sample.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t sample = 0;
        // Copied out byte by byte, as a char buffer may not be read through an int16_t pointer.
        std::memcpy(&sample, &bytes[i], sizeof sample);
        // Widened first: the level of -32768 is 32768, which does not fit in 16 bits.
        const int level = std::abs(static_cast<int>(sample));
        peak = std::max(peak, level);
        // Levels up to 64 count as silence, so faint noise cannot pass for the harvest.
        loud += level > 64;
    }
    EXPECT_GT(bytes.size(), 0u);
    EXPECT_GT(loud, 1000) << "the harvest is heard";
    EXPECT_GT(peak, 4000);
}

TEST_F(AppRunTest, SizeOptionSetsTheScreen) {
    ASSERT_EQ(run({"--headless", "--frames", "1", "--size", "90x160", "--screenshot", path("small.png")}), 0);
    SDL_Surface* shot = IMG_Load(path("small.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 90);
    EXPECT_EQ(shot->h, 160);
    SDL_FreeSurface(shot);
}

TEST_F(AppRunTest, ScriptScreenshotsAndQuitsEarly) {
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the run opens it.
    std::ofstream(path("demo.txt")) << "frames 2\ntap 360 640\nscreenshot " << path("mid.png") << "\nquit\n";
    // Without the quit this would run a million frames.
    ASSERT_EQ(run({"--headless", "--frames", "1000000", "--script", path("demo.txt")}), 0) << m_err.str();
    EXPECT_TRUE(std::filesystem::exists(path("mid.png")));
}

TEST_F(AppRunTest, BadCommandLinesAndScriptsExitWithTwo) {
    EXPECT_EQ(run({"--frames", "x"}), 2);
    // The message must name the option at fault, and the usage text follows in the same stream.
    EXPECT_NE(m_err.str().find("--frames"), std::string::npos);
    EXPECT_NE(m_err.str().find("Usage:"), std::string::npos);

    std::ofstream(path("bad.txt")) << "# demo\ntap 1 2\ndance\n";
    EXPECT_EQ(run({"--headless", "--frames", "5", "--script", path("bad.txt"), "--screenshot", path("never.png")}), 2);
    EXPECT_NE(m_err.str().find("bad.txt:3:"), std::string::npos) << m_err.str();
    EXPECT_FALSE(std::filesystem::exists(path("never.png")));  // nothing ran

    EXPECT_EQ(run({"--headless", "--script", path("missing.txt")}), 2);

    // Help that was asked for is a success and goes to the output stream, not the error stream.
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(m_out.str().find("--headless"), std::string::npos);
}

TEST_F(AppRunTest, WithoutADisplaySuggestsHeadless) {
    std::vector<std::pair<std::string, std::string>> saved;
    // Each of the three can decide where SDL opens its window, so one left over from the
    // developer's session could let the run succeed.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
        ::unsetenv(name);
    }
    const int code = run({"--frames", "1"});
    // Put back before the checks, so their outcome has no bearing on the environment of later
    // tests.
    for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    // A display that cannot be opened exits with 1; 2 is for bad command lines, scripts and
    // settings.
    EXPECT_EQ(code, 1);
    const std::string said = m_err.str();
    EXPECT_NE(said.find("--headless"), std::string::npos);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

TEST_F(AppRunTest, AnUnreachableDisplaySuggestsHeadless) {
    ScopedEnv env;
    env.set("DISPLAY", ":199");  // no server there
    // Wayland and a forced video driver are taken away, so that the X display named above is the
    // one tried.
    env.set("WAYLAND_DISPLAY", nullptr);
    env.set("SDL_VIDEODRIVER", nullptr);
    EXPECT_EQ(run({"--frames", "1"}), 1);
    // The whole text is compared, as it must quote the DISPLAY value that was tried; with no
    // display set, the test before checks just the hint and the single line.
    EXPECT_EQ(
        m_err.str(),
        "tallowin: cannot open a display (no display server answers at DISPLAY=:199); run with --headless to play "
        "without a window\n");
}

TEST_F(AppRunTest, ABadSettingsFileIsOneLineAndExitTwo) {
    // The comma before the closing brace is what makes this invalid JSON.
    std::ofstream(path("broken.json")) << R"({"save_cipher_key": "x",})";
    std::filesystem::create_directory(path("folder.json"));
    const std::pair<std::string, std::string> cases[] = {
        {path("missing.json"), "(no such file)"},
        {path("folder.json"), "(not a file)"},
        {path("broken.json"), "is not a JSON object"},
    };
    for (const auto& [file, said] : cases) {
        SCOPED_TRACE(file);
        EXPECT_EQ(run({"--headless", "--frames", "1", "--settings", file}), 2);
        EXPECT_EQ(lines(m_err.str()), 1);
        EXPECT_EQ(m_err.str().rfind("tallowin: bad --settings: ", 0), 0u) << m_err.str();
        EXPECT_NE(m_err.str().find(file), std::string::npos);
        EXPECT_NE(m_err.str().find(said), std::string::npos);
        // A bad settings file stops the run before the data folder is made. This holds while no
        // earlier run of the test has succeeded, so the good file has to come after the loop.
        EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "data")) << "nothing ran";
    }
    std::ofstream(path("good.json")) << R"({"remote_conf_timeout_seconds": "5"})";
    EXPECT_EQ(run({"--headless", "--frames", "1", "--settings", path("good.json")}), 0) << m_err.str();
}

TEST_F(AppRunTest, ABrokenDataFolderSettingsFileIsSaidOnceAtStart) {
    std::filesystem::create_directories(m_dir.path() / "data");
    std::ofstream(m_dir.path() / "data" / "settings.json") << R"({"save_cipher_key": "secretvalue1",)";
    // Unlike a file named by --settings, a broken one in the data folder does not stop the run: it
    // plays on without records and says so in its exit code.
    EXPECT_EQ(run({"--headless", "--frames", "2"}), Tallowin::App::kExitNotKept) << m_err.str();
    EXPECT_EQ(m_log.count("settings.json"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error,
                          "settings.json is not a JSON object; records are neither loaded nor saved in this run"),
              1);
    // The report must not quote the file's content, since the file may hold the cipher key.
    EXPECT_EQ(m_log.count("secretvalue1"), 0);
}

TEST_F(AppRunTest, AMissingAssetsFolderIsOneFatalLine) {
    EXPECT_EQ(run({"--headless", "--frames", "1", "--assets", path("nowhere")}), 1);
    EXPECT_EQ(m_err.str(), "tallowin: cannot use the assets folder '" + path("nowhere") + "': no such folder\n");
    EXPECT_EQ(m_log.errors(), 0) << "nothing else complains";

    // The setting names it too; a folder without resources is not one.
    std::filesystem::create_directory(path("empty"));
    // No --assets is given from here on, because the environment's folder is what is being tested.
    ScopedEnv env;
    env.set("TALLOWIN_ASSETS_DIR", path("empty").c_str());
    EXPECT_EQ(run({"--headless", "--frames", "1"}), 1);
    EXPECT_EQ(m_err.str(),
              "tallowin: cannot use the assets folder '" + path("empty") + "': no Resources folder in it\n");

    // A copy elsewhere runs.
    std::filesystem::copy(TALLOWIN_ASSETS_DIR, path("copy"), std::filesystem::copy_options::recursive);
    // Quoted, the name is the environment variable read at run time; unquoted, in the copy above,
    // it is a macro holding a path fixed at build time.
    env.set("TALLOWIN_ASSETS_DIR", path("copy").c_str());
    EXPECT_EQ(run({"--headless", "--frames", "2"}), 0) << m_err.str();
}

TEST_F(AppRunTest, StaleTemporariesOfKilledSavesGoAtStart) {
    // The child exits at once and is reaped, which gives a process id that belonged to a real
    // process and is no longer running. The temporaries below carry it, as those of a killed save
    // would.
    const pid_t child = ::fork();
    // _exit, not exit: the child must not run the parent's exit handlers or flush its copied
    // output buffers.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const auto cache = m_dir.path() / "data" / "cache";
    std::filesystem::create_directories(cache);
    // The name is a dot, the record, ".tmp-", the process id and a number: child 4321 gives
    // ".123532242.tmp-4321-4".
    const std::string stale = ".123532242.tmp-" + std::to_string(child) + "-4";
    std::ofstream(cache / stale) << "half a record";
    // A second one directly in the data folder, as the cleaning must cover both that and the
    // cache.
    std::ofstream(m_dir.path() / "data" / (".prefs.json.tmp-" + std::to_string(child) + "-0")) << "{";
    std::ofstream(cache / "123532242") << "kept";
    ASSERT_EQ(run({"--headless", "--frames", "1"}), 0) << m_err.str();
    EXPECT_FALSE(std::filesystem::exists(cache / stale));
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "data" / (".prefs.json.tmp-" + std::to_string(child) + "-0")));
    // The finished record of the same name stays; just the temporaries go.
    EXPECT_TRUE(std::filesystem::exists(cache / "123532242"));
}

// Closing the terminal must end the game through its quit path, as Ctrl-C does.
TEST_F(AppRunTest, HangUpEndsTheRunLikeAnInterrupt) {
    // Each signal gets a child of its own, started without --frames or a script, so the signal is
    // what should end it.
    for (int signal : {SIGHUP, SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::ostringstream out, err;
            const std::string data = (m_dir.path() / "data").string();
            ::_exit(Tallowin::App::run_app({"--headless", "--data-dir", data}, out, err));
        }
        // Wait until the child catches the signal (its SigCgt mask has the bit), then send it.
        const std::string status_file = "/proc/" + std::to_string(child) + "/status";
        bool caught = false;
        // Waits at most 3000 * 10 ms, about 30 seconds. A signal sent before the handler is in
        // place would kill the child by its default action and fail the test for the wrong reason.
        for (int i = 0; i < 3000 && !caught; ++i) {
            // Opened anew on each try, because /proc writes the text when it is read. Signal n is
            // bit n - 1 of the hexadecimal mask: SIGHUP (1) is bit 0, SIGTERM (15) is bit 14.
            std::ifstream in(status_file);
            for (std::string line; std::getline(in, line);)
                if (line.rfind("SigCgt:", 0) == 0)
                    caught = (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
            if (!caught) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The child is killed and reaped before the test fails, so no game is left running behind
        // it.
        if (!caught) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            FAIL() << "the run never took the signal";
        }
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A normal exit shows that the quit path ran; death by the signal itself would make
        // WIFEXITED false.
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

TEST_F(AppRunTest, EscapeClosesTheDemoPanel) {
    // The demo panel opens once the framework's start-up has finished, a few frames in.
    std::ofstream(path("back.txt")) << "frames 1\nscreenshot " << path("plain.png") << "\nframes 20\nscreenshot "
                                    << path("open.png") << "\nkey escape\nframes 20\nscreenshot " << path("closed.png")
                                    << "\nquit\n";
    // The first picture is taken after one frame, before the panel opens, and serves as the empty
    // screen. The fixed clock keeps it comparable with the one taken 40 frames later.
    ASSERT_EQ(run({"--headless", "--fixed-clock", "--frames", "1000", "--panel-demo", "--script", path("back.txt")}), 0)
        << m_err.str();
    auto read = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Compares decoded pixels, not PNG files. Rows are copied one at a time without the padding
    // that the pitch may add, whose bytes are undefined.
    auto pixels = [](const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        EXPECT_NE(loaded, nullptr) << file;
        if (!loaded) return std::string();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        std::string bytes;
        for (int y = 0; y < rgba->h; ++y)
            bytes.append(static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                         static_cast<std::size_t>(rgba->w) * 4);
        SDL_FreeSurface(rgba);
        return bytes;
    };
    ASSERT_FALSE(read(path("open.png")).empty());
    // EXPECT_TRUE over != instead of EXPECT_NE, which on failure would print both pictures, 720 *
    // 1280 * 4 = 3686400 bytes each.
    EXPECT_TRUE(pixels(path("open.png")) != pixels(path("closed.png"))) << "the panel was open, then closed";
    EXPECT_TRUE(pixels(path("closed.png")) == pixels(path("plain.png"))) << "nothing of the panel is left";
}

TEST(AppClockTest, HeadlessRunsOfAFixedLengthUseTodayUnlessAFixedClockIsAsked) {
    // Dereferences the result unchecked, so it must be given valid arguments.
    auto options = [](std::vector<std::string> args) { return *Tallowin::App::parse_options(args).options; };
    const std::int64_t now = engine::SystemClock().utc_now_ms();
    auto stepped = Tallowin::App::clock_for(options({"--headless", "--frames", "5"}));
    // Headless with a frame count gets a clock that the run steps itself, starting from the
    // present time.
    ASSERT_NE(dynamic_cast<engine::ManualClock*>(stepped.get()), nullptr);
    // A minute of slack covers the time between the two readings.
    EXPECT_LT(std::llabs(stepped->utc_now_ms() - now), 60'000);
    auto fixed = Tallowin::App::clock_for(options({"--headless", "--frames", "5", "--fixed-clock"}));
    EXPECT_EQ(fixed->utc_now_ms(), engine::utc_ms_from_date(2026, 1, 1));
    // The stepped clock needs both options: --headless without a length, or --frames with a
    // window, keeps the system clock.
    EXPECT_NE(dynamic_cast<engine::SystemClock*>(Tallowin::App::clock_for(options({"--headless"})).get()), nullptr);
    EXPECT_NE(dynamic_cast<engine::SystemClock*>(Tallowin::App::clock_for(options({"--frames", "5"})).get()), nullptr);
}

}  // namespace
