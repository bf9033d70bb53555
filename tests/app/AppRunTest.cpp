// The tallowin executable run in-process, headless.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "tests/support/TestSupport.h"

namespace {

class AppRunTest : public ::testing::Test {
protected:
    int run(std::vector<std::string> args) {
        args.push_back("--data-dir");
        args.push_back((m_dir.path() / "data").string());
        m_out.str("");
        m_err.str("");
        return Tallowin::App::run_app(args, m_out, m_err);
    }
    std::string path(const char* name) const { return (m_dir.path() / name).string(); }

    testing_support::TempDir m_dir;
    testing_support::LogCapture m_log;
    std::ostringstream m_out, m_err;
};

TEST_F(AppRunTest, HeadlessRunWritesAScreenshotOfTheScreenWithTheTitle) {
    ASSERT_EQ(run({"--headless", "--frames", "10", "--screenshot", path("shot.png")}), 0) << m_err.str();
    SDL_Surface* loaded = IMG_Load(path("shot.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    // The title sits across the middle: its row differs from the corner's colour, the top rows do not.
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return std::array<std::uint8_t, 4>{p[0], p[1], p[2], p[3]};
    };
    const auto corner = pixel(0, 0);
    int title = 0, top = 0;
    for (int x = 0; x < 720; ++x) {
        for (int y = 600; y < 680; y += 2) title += pixel(x, y) != corner;
        for (int y = 0; y < 80; y += 2) top += pixel(x, y) != corner;
    }
    EXPECT_GT(title, 200);
    EXPECT_EQ(top, 0);
    SDL_FreeSurface(shot);
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.path() / "data"));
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
    std::ofstream(path("demo.txt")) << "frames 2\ntap 360 640\nscreenshot " << path("mid.png") << "\nquit\n";
    // Without the quit this would run a million frames.
    ASSERT_EQ(run({"--headless", "--frames", "1000000", "--script", path("demo.txt")}), 0) << m_err.str();
    EXPECT_TRUE(std::filesystem::exists(path("mid.png")));
}

TEST_F(AppRunTest, BadCommandLinesAndScriptsExitWithTwo) {
    EXPECT_EQ(run({"--frames", "x"}), 2);
    EXPECT_NE(m_err.str().find("--frames"), std::string::npos);
    EXPECT_NE(m_err.str().find("Usage:"), std::string::npos);

    std::ofstream(path("bad.txt")) << "# demo\ntap 1 2\ndance\n";
    EXPECT_EQ(run({"--headless", "--frames", "5", "--script", path("bad.txt"), "--screenshot", path("never.png")}), 2);
    EXPECT_NE(m_err.str().find("bad.txt:3:"), std::string::npos) << m_err.str();
    EXPECT_FALSE(std::filesystem::exists(path("never.png")));  // nothing ran

    EXPECT_EQ(run({"--headless", "--script", path("missing.txt")}), 2);

    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(m_out.str().find("--headless"), std::string::npos);
}

TEST_F(AppRunTest, WithoutADisplaySuggestsHeadless) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
        ::unsetenv(name);
    }
    const int code = run({"--frames", "1"});
    for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    EXPECT_EQ(code, 1);
    const std::string said = m_err.str();
    EXPECT_NE(said.find("--headless"), std::string::npos);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

}  // namespace
