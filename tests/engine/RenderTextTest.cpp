// Text on the headless renderer: UTF-8 decoding, measuring against drawing,
// alignment, and the boxes drawn when there is no font.
#include <cstdlib>
#include <fstream>
#include <numeric>

#include "engine/render/FontLocator.h"
#include "tests/engine/RenderTestHelpers.h"

namespace {

using engine::Color;
using engine::SdlRenderer;
using engine::TextAlign;
using engine::Vec2;
using render_test::kBackground;
using render_test::near;

// Draws on an off-screen renderer and reads the finished frame back, so that text is checked by
// the pixels it leaves as well as by its measured size.
class RenderTextTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 300, kHeight = 120;

    std::unique_ptr<SdlRenderer> make(engine::RendererOptions options = {}) {
        auto renderer = SdlRenderer::create_headless(kWidth, kHeight, std::move(options));
        // EXPECT rather than ASSERT, because the fatal form returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_NE(renderer, nullptr);
        return renderer;
    }

    // Runs body between begin and end of one frame and returns a copy, so a later draw does not
    // change a frame already taken.
    engine::FrameImage draw(SdlRenderer& renderer, const std::function<void()>& body) {
        renderer.begin_frame(Color(kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f));
        body();
        renderer.end_frame();
        return *renderer.last_frame();
    }

    // Columns holding a pixel that is not background, as [first, last].
    static std::pair<int, int> lit_columns(const engine::FrameImage& frame) {
        // Both stay -1 when the frame is pure background, which is how callers recognise that
        // nothing was drawn.
        int first = -1, last = -1;
        for (int x = 0; x < frame.width; ++x)
            for (int y = 0; y < frame.height; ++y)
                if (!near(frame.pixel(x, y), kBackground, 20)) {
                    if (first < 0) first = x;
                    last = x;
                    // One lit pixel is enough for a column, so the rest of it is skipped.
                    break;
                }
        return {first, last};
    }

    testing_support::LogCapture m_log;
};

TEST_F(RenderTextTest, MeasureAgreesWithAdvancesAndLines) {
    auto renderer = make();
    // Without a font the renderer falls back to boxes, whose fixed widths have a test of their own
    // below.
    if (!renderer->has_font()) GTEST_SKIP() << "no CJK font installed";
    const std::string text = "农场 Farm";
    const auto advances = renderer->char_advances(text, 20);
    // One advance for each character, not each byte: two Chinese characters, a space and four
    // letters make 7, while the UTF-8 text has 11 bytes.
    ASSERT_EQ(advances.size(), 7u);
    // CJK characters are full width, Latin ones narrower.
    EXPECT_FLOAT_EQ(advances[0], advances[1]);
    EXPECT_LT(advances[3], advances[0]);
    const Vec2 one_line = renderer->measure_text(text, 20);
    // The measured width is the plain sum of the advances, so code that places a caret or breaks a
    // line by advances agrees with it.
    EXPECT_FLOAT_EQ(one_line.x, std::accumulate(advances.begin(), advances.end(), 0.0f));

    const Vec2 two_lines = renderer->measure_text("农场\nFarm Farm", 20);
    EXPECT_FLOAT_EQ(two_lines.x, renderer->measure_text("Farm Farm", 20).x);  // the wider line
    EXPECT_FLOAT_EQ(two_lines.y, one_line.y + renderer->line_height(20));
    // A bigger size is bigger.
    EXPECT_GT(renderer->measure_text(text, 40).x, one_line.x * 1.8f);
}

TEST_F(RenderTextTest, AlignmentPlacesTextAboutTheAnchor) {
    auto renderer = make();
    if (!renderer->has_font()) GTEST_SKIP() << "no CJK font installed";
    const float width = renderer->measure_text("你好农场", 24).x;
    struct Case {
        TextAlign align;
        float expected_left;
    };
    // The anchor is x = 150. A text 96 wide would start at 150, 102 or 54, and all three fit into
    // the 300 columns.
    const Case cases[] = {{TextAlign::Left, 150}, {TextAlign::Center, 150 - width / 2}, {TextAlign::Right, 150 - width}};
    for (const Case& c : cases) {
        const auto frame = draw(*renderer, [&] { renderer->draw_text("你好农场", {150, 40}, 24, Color::white(), c.align); });
        const auto [first, last] = lit_columns(frame);
        // The tolerance covers the blank margin inside a glyph's cell: ink seldom begins exactly
        // at the pen position.
        EXPECT_NEAR(first, c.expected_left, 4) << int(c.align);
        EXPECT_NEAR(last, c.expected_left + width, 4) << int(c.align);
    }
}

TEST_F(RenderTextTest, MissingFontDrawsBoxesAndLogsOnce) {
    // A named font that does not exist is not replaced by a system font, which is what makes this
    // test independent of the machine.
    auto renderer = make({.font_path = std::filesystem::path("/nonexistent/font.ttf")});
    EXPECT_FALSE(renderer->has_font());
    engine::FrameImage frame;
    // Three frames of missing glyphs must still give a single error, or a running game would log
    // one every frame.
    for (int i = 0; i < 3; ++i)
        frame = draw(*renderer, [&] { renderer->draw_text("你好 ab", {10, 10}, 20, Color::white()); });
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "No font"), 1);

    // Layout still works: full em for the Chinese characters, half for the rest.
    const auto advances = renderer->char_advances("你好 ab", 20);
    EXPECT_EQ(advances, (std::vector<float>{20, 20, 10, 10, 10}));
    // Each box outline shows; the space between stays empty.
    const auto lit = lit_columns(frame);
    // The text starts at 10 and the box outline sits a pixel inside its cell, so the first lit
    // column is 11.
    EXPECT_NEAR(lit.first, 11, 1);
    // The advances add up to 20 + 20 + 10 + 10 + 10 = 70, so the last cell ends at 80 and its
    // outline at about 78.
    EXPECT_NEAR(lit.second, 10 + 70 - 2, 1);
    bool space_lit = false;
    // The space covers columns 50 to 60, after the start at 10 and two full-width characters; 55
    // is its middle.
    for (int y = 0; y < kHeight; ++y) space_lit |= !near(frame.pixel(55, y), kBackground, 20);
    EXPECT_FALSE(space_lit);
}

TEST_F(RenderTextTest, ExplicitFontPathIsTheOnlyCandidate) {
    EXPECT_EQ(engine::find_cjk_font(std::filesystem::path("/nonexistent/font.ttf")), std::nullopt);
    if (!std::filesystem::exists(engine::kKnownCjkFontPath)) GTEST_SKIP() << "no CJK font installed";
    auto renderer = make({.font_path = std::filesystem::path(engine::kKnownCjkFontPath)});
    EXPECT_TRUE(renderer->has_font());
    const auto frame = draw(*renderer, [&] { renderer->draw_text("田", {100, 20}, 40, Color::white()); });
    EXPECT_NE(lit_columns(frame).first, -1);
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(RenderTextTest, FontVariableOverridesTheSystemFont) {
    testing_support::TempDir dir;
    const auto chosen = dir.path() / "chosen.ttf";
    // The content is no font at all: the search returns the path without reading it as one.
    std::ofstream(chosen) << "stand-in";
    const char* old = std::getenv("TALLOWIN_FONT");
    // Copied at once, because setenv may invalidate the pointer getenv returned. From here on old
    // only tells whether the variable was set.
    const std::string saved = old ? old : "";
    ::unsetenv("TALLOWIN_FONT");
    // Looked up with the variable unset, as the result the fallback has to match.
    const auto system = engine::find_cjk_font();

    ::setenv("TALLOWIN_FONT", chosen.c_str(), 1);
    EXPECT_EQ(engine::find_cjk_font(), chosen);
    ::setenv("TALLOWIN_FONT", (dir.path() / "missing.ttf").c_str(), 1);
    EXPECT_EQ(engine::find_cjk_font(), system);  // a wrong setting falls back, with a warning
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "TALLOWIN_FONT"), 1);
    // Restores an unset variable as unset rather than as an empty one, since the environment is
    // shared by the whole test process.
    old ? ::setenv("TALLOWIN_FONT", saved.c_str(), 1) : ::unsetenv("TALLOWIN_FONT");
}

TEST_F(RenderTextTest, FontconfigPicksTheBundledChineseFont) {
    if (!std::filesystem::exists(engine::kKnownCjkFontPath)) GTEST_SKIP() << "no CJK font installed";
    const engine::CjkFontMatch match = engine::match_cjk_font();
    ASSERT_TRUE(match.file);
    EXPECT_TRUE(match.bundled);
    // Matching only reports what was found; settling turns that into the path to use and gives the
    // warning when the font is not the bundled one.
    EXPECT_EQ(engine::settle_cjk_font(match), match.file);
    EXPECT_EQ(m_log.records().size(), 0u);
}

TEST_F(RenderTextTest, WithoutTheBundledFontOneWarningNamesItsPackage) {
    // A fontconfig setup that knows only an empty folder.
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "fonts");
    const auto config = dir.path() / "fonts.conf";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before fontconfig reads it.
    std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig><dir>" << (dir.path() / "fonts").string()
                          << "</dir><cachedir>" << (dir.path() / "cache").string() << "</cachedir></fontconfig>";
    const char* old = std::getenv("FONTCONFIG_FILE");
    const std::string saved = old ? old : "";
    ::setenv("FONTCONFIG_FILE", config.c_str(), 1);
    const engine::CjkFontMatch match = engine::match_cjk_font();
    // Put back before the first check, so that no failure can leave later tests with the empty
    // font folder.
    old ? ::setenv("FONTCONFIG_FILE", saved.c_str(), 1) : ::unsetenv("FONTCONFIG_FILE");
    EXPECT_FALSE(match.file);
    EXPECT_FALSE(match.bundled);

    const auto other = dir.path() / "other.ttf";
    std::ofstream(other) << "stand-in";
    // A match built by hand: any other font is still accepted, and the price is one warning naming
    // the package.
    EXPECT_EQ(engine::settle_cjk_font({other, false}), other);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, engine::kCjkFontPackage), 1);
}

}  // namespace
