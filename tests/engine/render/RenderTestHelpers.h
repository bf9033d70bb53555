#pragma once
#include <cstdio>
// Helpers shared by the render tests: image files written with SDL, and a
// runtime with a small headless renderer.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/backend/SdlRenderer.h"
#include "engine/scene/Runtime.h"
#include "tests/support/TestSupport.h"

namespace render_test {

using Rgba = std::array<std::uint8_t, 4>;

// A PNG of the given size, each pixel from colour_at(x, y).
inline void write_png(const std::filesystem::path& path, int width, int height,
                      const std::function<Rgba(int, int)>& colour_at) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba c = colour_at(x, y);
            auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            for (int i = 0; i < 4; ++i) p[i] = c[i];
        }
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

inline bool near(Rgba actual, Rgba expected, int tolerance = 3) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(actual[i]) - int(expected[i])) > tolerance) return false;
    return true;
}

inline std::string show(Rgba c) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%d,%d,%d)", c[0], c[1], c[2], c[3]);
    return text;
}

constexpr Rgba kBackground{20, 40, 60, 255};

// A 200x200 screen with a headless renderer and a manual clock. With no
// camera the world origin is the screen centre at 100 pixels per unit.
class HeadlessScene : public ::testing::Test {
protected:
    static constexpr int kSize = 200;

    HeadlessScene() {
        engine::RuntimeOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        options.data_dir = m_dir.path();
        options.screen_width = kSize;
        options.screen_height = kSize;
        m_runtime = std::make_unique<engine::Runtime>(std::move(options));
        auto renderer = engine::SdlRenderer::create_headless(kSize, kSize);
        m_renderer = renderer.get();
        m_runtime->set_renderer(std::move(renderer));
        m_runtime->set_clear_color(
            engine::Color(kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f, 1));
    }
    ~HeadlessScene() override { m_runtime.reset(); }

    engine::FrameImage draw_frame() {
        m_runtime->step_frame();
        auto frame = m_renderer->last_frame();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : engine::FrameImage{};
    }

    testing_support::TempDir m_dir;
    testing_support::LogCapture m_log;
    std::unique_ptr<engine::Runtime> m_runtime;
    engine::SdlRenderer* m_renderer = nullptr;
};

}  // namespace render_test
