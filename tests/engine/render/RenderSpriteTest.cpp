// The sprite model (shared textures, sprite rectangles) and the headless
// renderer's frame output.
#include <fstream>
#include <iterator>

#include "engine/render/image/Sprite.h"
#include "tests/engine/render/RenderTestHelpers.h"

namespace {

using engine::Rect;
using engine::Sprite;
using engine::Texture;
using render_test::Rgba;

// Fixture without a runtime: textures and sprites are used directly, and the tests about frame
// output create their own small renderer. The captured log lets tests count the errors a failed
// load reports.
class RenderSpriteTest : public ::testing::Test {
protected:
    // Writes an image of a single colour and returns its path; tests that only look at sizes or
    // identity leave the colour at its default.
    std::filesystem::path png(const char* name, int w, int h, Rgba colour = {10, 200, 30, 255}) {
        auto path = m_dir.path() / name;
        render_test::write_png(path, w, h, [colour](int, int) { return colour; });
        return path;
    }

    testing_support::TempDir m_dir;
    testing_support::LogCapture m_log;
};

TEST_F(RenderSpriteTest, TexturesAreSharedByPathWhileAlive) {
    const auto path = png("a.png", 8, 4);
    auto first = Texture::load(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 8);
    EXPECT_EQ(first->height(), 4);
    EXPECT_EQ(Texture::load(m_dir.path() / "." / "a.png"), first);  // same file, other spelling
    // The id is kept for the comparison below, since a new texture could be allocated at the
    // address of the old one and pointers would then prove nothing.
    const auto id = first->id();
    // Drops the last reference, so the next load can't be served from the shared texture.
    first.reset();
    auto again = Texture::load(path);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->id(), id);  // a fresh load once the last user let go
}

TEST_F(RenderSpriteTest, MissingFilesAnswerNullAndLogOncePerPath) {
    const auto path = m_dir.path() / "gone.png";
    EXPECT_EQ(Texture::load(path), nullptr);
    // The second attempt on the same path, this time through Sprite, must add no further log line.
    EXPECT_EQ(Sprite::load(path), nullptr);
    EXPECT_EQ(Texture::load(m_dir.path() / "other_gone.png"), nullptr);
    // The text is matched anywhere in a message, so "gone.png" also finds the line about
    // "other_gone.png"; that is why it counts 2.
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "gone.png"), 2);  // one line for each of the two paths
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "other_gone.png"), 1);
}

TEST_F(RenderSpriteTest, TexturesFromMemoryAndPixels) {
    const auto path = png("bytes.png", 3, 2, {1, 2, 3, 255});
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = Texture::from_memory("download", bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);

    const std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_EQ(Texture::from_memory("junk", junk), nullptr);
    EXPECT_EQ(Texture::from_memory("empty", {}), nullptr);
    // 16 bytes fill 2 x 2 pixels exactly, while the 3 x 3 attempt would need 36.
    const std::vector<std::uint8_t> pixels(2 * 2 * 4, 255);
    EXPECT_NE(Texture::from_rgba("white", 2, 2, pixels), nullptr);
    EXPECT_EQ(Texture::from_rgba("short", 3, 3, pixels), nullptr);  // fewer bytes than pixels
    // One error each for the junk, empty and short inputs; the successful calls log nothing.
    EXPECT_EQ(m_log.errors(), 3);
}

TEST_F(RenderSpriteTest, SpriteSizeAndRectangle) {
    auto texture = Texture::load(png("sheet.png", 64, 32));
    ASSERT_NE(texture, nullptr);
    struct Case {
        const char* name;
        Rect asked;
        Rect kept;
    };
    // Rectangles are cut to the 64 x 32 texture. One from 56 to 72 keeps 8 columns, and one from
    // row -4 to 6 keeps 6 rows. One that lies wholly outside ends up empty at the far corner, but
    // still yields a sprite.
    const Case cases[] = {
        {"inside", {8, 8, 16, 16}, {8, 8, 16, 16}},
        {"past the right edge", {56, 0, 16, 16}, {56, 0, 8, 16}},
        {"before the top", {0, -4, 10, 10}, {0, 0, 10, 6}},
        {"wholly outside", {100, 100, 5, 5}, {64, 32, 0, 0}},
    };
    for (const Case& c : cases) {
        // At 16 pixels per unit the inside case measures 1 x 1 units, and the cut ones shrink in
        // the world along with their rectangles.
        auto sprite = Sprite::create(texture, c.asked, {0.5f, 0.5f}, 16);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->rect(), c.kept) << c.name;
        EXPECT_EQ(sprite->world_size(), engine::Vec2(c.kept.width / 16, c.kept.height / 16)) << c.name;
    }
    auto whole = Sprite::load(m_dir.path() / "sheet.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->world_size(), engine::Vec2(0.64f, 0.32f));  // 100 pixels per unit by default
    // The texture is still held by this test, so loading the same path shares it.
    EXPECT_EQ(whole->texture(), texture);
    EXPECT_FALSE(whole->is_missing());
}

TEST_F(RenderSpriteTest, SavePngWritesTheLastFrameAtScreenSize) {
    auto renderer = engine::SdlRenderer::create_headless(64, 48);
    ASSERT_NE(renderer, nullptr);
    const auto shot = m_dir.path() / "shot.png";
    EXPECT_FALSE(renderer->save_png(shot));  // nothing drawn yet
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "No finished frame"), 1);

    renderer->begin_frame(engine::Color(1, 0, 0));
    // Covers pixels 0 to 9 each way, so (2, 2) reads the blue rectangle and (40, 40) the red clear
    // colour.
    renderer->fill_rect(Rect(0, 0, 10, 10), engine::Color(0, 0, 1));
    renderer->end_frame();
    ASSERT_TRUE(renderer->save_png(shot));
    // No temporary file may be left beside the saved picture.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    // Converted so that the bytes lie in R, G, B, A order whatever format the PNG loaded as; the
    // lambda below relies on it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 64);
    EXPECT_EQ(rgba->h, 48);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by pitch, which can be larger than width times 4.
        auto* p = static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(2, 2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixel(40, 40), (Rgba{255, 0, 0, 255}));  // opaque, whatever the clear alpha
    SDL_FreeSurface(rgba);

    // A missing folder makes the save fail instead of being created.
    EXPECT_FALSE(renderer->save_png(m_dir.path() / "no_such_folder" / "shot.png"));
}

TEST_F(RenderSpriteTest, CapturedFrameSurvivesTheNextFrameStarting) {
    auto renderer = engine::SdlRenderer::create_headless(16, 16);
    ASSERT_NE(renderer, nullptr);
    renderer->set_capture_frames(true);
    renderer->begin_frame(engine::Color(0, 1, 0));
    renderer->end_frame();
    renderer->begin_frame(engine::Color(1, 0, 0));  // half-drawn frame in progress
    // Asked between begin_frame and end_frame, the renderer must answer with the finished green
    // frame and not the red one in progress.
    auto frame = renderer->last_frame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->pixel(8, 8), (Rgba{0, 255, 0, 255}));
    renderer->end_frame();
}

}  // namespace
