// Text on the headless renderer: UTF-8 decoding, measuring against drawing,
// alignment, and the boxes drawn when there is no font.
#include <cstdlib>
#include <fstream>
#include <numeric>

#include "engine/render/backend/FontLocator.h"
#include "engine/text/Utf8.h"
#include "tests/engine/render/RenderTestHelpers.h"

namespace {

using engine::Color;
using engine::SdlRenderer;
using engine::TextAlign;
using engine::Vec2;
using render_test::kBackground;
using render_test::near;

// Fixture that drives a headless renderer directly, without a runtime or scene, so positions are
// pixels from the top left. Tests that need real glyphs skip themselves when no font is found.
class RenderTextTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 300, kHeight = 120;

    std::unique_ptr<SdlRenderer> make(engine::RendererOptions options = {}) {
        auto renderer = SdlRenderer::create_headless(kWidth, kHeight, std::move(options));
        EXPECT_NE(renderer, nullptr);
        return renderer;
    }

    // Draws one whole frame on the background colour: the body's calls fall between begin_frame
    // and end_frame. The image is returned by value, so it stays usable after later frames.
    engine::FrameImage draw(SdlRenderer& renderer, const std::function<void()>& body) {
        renderer.begin_frame(Color(kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f));
        body();
        renderer.end_frame();
        return *renderer.last_frame();
    }

    // Columns holding a pixel that is not background, as [first, last].
    static std::pair<int, int> lit_columns(const engine::FrameImage& frame) {
        // Both stay at -1 when the frame is blank, which callers can test for.
        int first = -1, last = -1;
        for (int x = 0; x < frame.width; ++x)
            for (int y = 0; y < frame.height; ++y)
                if (!near(frame.pixel(x, y), kBackground, 20)) {
                    if (first < 0) first = x;
                    last = x;
                    // One lit pixel settles a column. Columns are visited left to right, so last
                    // ends up at the rightmost lit one.
                    break;
                }
        return {first, last};
    }

    testing_support::LogCapture m_log;
};

TEST_F(RenderTextTest, MeasureAgreesWithAdvancesAndLines) {
    auto renderer = make();
    if (!renderer->has_font()) GTEST_SKIP() << "no CJK font installed";
    const std::string text = "农场 Farm";
    const auto advances = renderer->char_advances(text, 20);
    // Two Chinese characters, a space and four letters: one advance per character, although the
    // string is 11 bytes of UTF-8.
    ASSERT_EQ(advances.size(), 7u);
    // CJK characters are full width, Latin ones narrower.
    EXPECT_FLOAT_EQ(advances[0], advances[1]);
    // Index 3 is the F; index 2 is the space.
    EXPECT_LT(advances[3], advances[0]);
    const Vec2 one_line = renderer->measure_text(text, 20);
    EXPECT_FLOAT_EQ(one_line.x, std::accumulate(advances.begin(), advances.end(), 0.0f));

    const Vec2 two_lines = renderer->measure_text("农场\nFarm Farm", 20);
    EXPECT_FLOAT_EQ(two_lines.x, renderer->measure_text("Farm Farm", 20).x);  // the wider line
    // An extra line adds exactly one line height, whatever the text on it.
    EXPECT_FLOAT_EQ(two_lines.y, one_line.y + renderer->line_height(20));
    // A bigger size is bigger.
    EXPECT_GT(renderer->measure_text(text, 40).x, one_line.x * 1.8f);
}

// Draws the same text at one anchor with each alignment and compares the lit columns with the
// measured width.
TEST_F(RenderTextTest, AlignmentPlacesTextAboutTheAnchor) {
    auto renderer = make();
    if (!renderer->has_font()) GTEST_SKIP() << "no CJK font installed";
    const float width = renderer->measure_text("你好农场", 24).x;
    struct Case {
        TextAlign align;
        float expected_left;
    };
    // With a width of 96 the left edges would be 150, 102 and 54, so the text stays inside the 300
    // pixel frame in every case.
    const Case cases[] = {
        {TextAlign::Left, 150}, {TextAlign::Center, 150 - width / 2}, {TextAlign::Right, 150 - width}};
    for (const Case& c : cases) {
        const auto frame = draw(*renderer, [&] {
            renderer->draw_text("你好农场", {150, 40}, 24, Color::white(), c.align);
        });
        const auto [first, last] = lit_columns(frame);
        // The lit columns may differ from the layout box by a few pixels, because glyphs don't
        // fill their advance exactly.
        EXPECT_NEAR(first, c.expected_left, 4) << int(c.align);
        EXPECT_NEAR(last, c.expected_left + width, 4) << int(c.align);
    }
}

TEST_F(RenderTextTest, MissingFontDrawsBoxesAndLogsOnce) {
    // An explicit path is not replaced by a system font when it is missing, so this gives a
    // renderer without a font on any machine.
    auto renderer = make({.font_path = std::filesystem::path("/nonexistent/font.ttf")});
    EXPECT_FALSE(renderer->has_font());
    engine::FrameImage frame;
    // Three frames with the same text, so a message logged per frame or per character would raise
    // the count.
    for (int i = 0; i < 3; ++i)
        frame = draw(*renderer, [&] { renderer->draw_text("你好 ab", {10, 10}, 20, Color::white()); });
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "No font"), 1);

    // Layout still works: full em for the Chinese characters, half for the rest.
    const auto advances = renderer->char_advances("你好 ab", 20);
    EXPECT_EQ(advances, (std::vector<float>{20, 20, 10, 10, 10}));
    // Each box outline shows; the space between stays empty.
    const auto lit = lit_columns(frame);
    // Text starts at x = 10 and the first outline shows at 11, one pixel in from the edge of its
    // cell. The advances add up to 70, so the last outline is expected at 78.
    EXPECT_NEAR(lit.first, 11, 1);
    EXPECT_NEAR(lit.second, 10 + 70 - 2, 1);
    bool space_lit = false;
    // Two full advances of 20 put the space at 50 to 60, and 55 is its middle column.
    for (int y = 0; y < kHeight; ++y) space_lit |= !near(frame.pixel(55, y), kBackground, 20);
    EXPECT_FALSE(space_lit);
}

TEST_F(RenderTextTest, ExplicitFontPathIsTheOnlyCandidate) {
    EXPECT_EQ(engine::find_cjk_font(std::filesystem::path("/nonexistent/font.ttf")), std::nullopt);
    if (!std::filesystem::exists(engine::kKnownCjkFontPath)) GTEST_SKIP() << "no CJK font installed";
    auto renderer = make({.font_path = std::filesystem::path(engine::kKnownCjkFontPath)});
    EXPECT_TRUE(renderer->has_font());
    const auto frame = draw(*renderer, [&] { renderer->draw_text("田", {100, 20}, 40, Color::white()); });
    // A first column of -1 would mean that nothing was drawn.
    EXPECT_NE(lit_columns(frame).first, -1);
    EXPECT_EQ(m_log.errors(), 0);
}

// Runs the font search with the variable unset, set to an existing file and set to a missing one,
// then puts the environment back.
TEST_F(RenderTextTest, FontVariableOverridesTheSystemFont) {
    testing_support::TempDir dir;
    const auto chosen = dir.path() / "chosen.ttf";
    // The content isn't a font: the search returns the path without reading it as one, and this
    // test never draws with it.
    std::ofstream(chosen) << "stand-in";
    const char* old = std::getenv("TALLOWIN_FONT");
    // Copied because setenv and unsetenv may invalidate the pointer from getenv. Afterwards old
    // only tells whether the variable was set at all.
    const std::string saved = old ? old : "";
    ::unsetenv("TALLOWIN_FONT");
    // The result to fall back to, taken with the variable unset. It may be empty on a machine
    // without a font, and the comparison below still holds.
    const auto system = engine::find_cjk_font();

    ::setenv("TALLOWIN_FONT", chosen.c_str(), 1);
    EXPECT_EQ(engine::find_cjk_font(), chosen);
    ::setenv("TALLOWIN_FONT", (dir.path() / "missing.ttf").c_str(), 1);
    EXPECT_EQ(engine::find_cjk_font(), system);  // a wrong setting falls back, with a warning
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "TALLOWIN_FONT"), 1);
    // An unset variable is removed again and not left as an empty string, so later tests in this
    // process see what they started with.
    old ? ::setenv("TALLOWIN_FONT", saved.c_str(), 1) : ::unsetenv("TALLOWIN_FONT");
}

TEST_F(RenderTextTest, FontconfigPicksTheBundledChineseFont) {
    if (!std::filesystem::exists(engine::kKnownCjkFontPath)) GTEST_SKIP() << "no CJK font installed";
    const engine::CjkFontMatch match = engine::match_cjk_font();
    ASSERT_TRUE(match.file);
    EXPECT_TRUE(match.bundled);
    EXPECT_EQ(engine::settle_cjk_font(match), match.file);
    // With the bundled font matched, neither matching nor settling logs anything at any level.
    EXPECT_EQ(m_log.records().size(), 0u);
}

TEST_F(RenderTextTest, WithoutTheBundledFontOneWarningNamesItsPackage) {
    // A fontconfig setup that knows only an empty folder.
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "fonts");
    const auto config = dir.path() / "fonts.conf";
    // The cache folder lies in the temporary directory too, so nothing cached elsewhere is used
    // and nothing is left behind.
    std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig><dir>" << (dir.path() / "fonts").string()
                          << "</dir><cachedir>" << (dir.path() / "cache").string() << "</cachedir></fontconfig>";
    const char* old = std::getenv("FONTCONFIG_FILE");
    const std::string saved = old ? old : "";
    ::setenv("FONTCONFIG_FILE", config.c_str(), 1);
    const engine::CjkFontMatch match = engine::match_cjk_font();
    // Restored straight after the match and before any check, so the rest of the process sees its
    // normal configuration again.
    old ? ::setenv("FONTCONFIG_FILE", saved.c_str(), 1) : ::unsetenv("FONTCONFIG_FILE");
    EXPECT_FALSE(match.file);
    EXPECT_FALSE(match.bundled);

    const auto other = dir.path() / "other.ttf";
    std::ofstream(other) << "stand-in";
    // A font that isn't the bundled one is still accepted, but with the one warning counted below.
    EXPECT_EQ(engine::settle_cjk_font({other, false}), other);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, engine::kCjkFontPackage), 1);
}

}  // namespace

namespace {

// Lit pixels and the mean column of the top and bottom halves of the lit rows.
struct Ink {
    int lit = 0;
    float top_mean_x = 0, bottom_mean_x = 0;
};

// Needs two passes, since the rows can't be split into halves until the first and last lit rows
// are known. The tolerance of 60 leaves out faint glyph edges, so the count follows the thickness
// of the strokes.
Ink ink_of(const engine::FrameImage& frame) {
    Ink ink;
    int first_row = -1, last_row = -1;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (!near(frame.pixel(x, y), kBackground, 60)) {
                if (first_row < 0) first_row = y;
                last_row = y;
            }
    // A blank frame gives zeros all through.
    if (first_row < 0) return ink;
    // Rows 10 to 50 split at 30: rows 10 to 29 are the top half, 30 to 50 the bottom.
    const int middle = (first_row + last_row) / 2;
    double top_sum = 0, bottom_sum = 0;
    int top_count = 0, bottom_count = 0;
    for (int y = first_row; y <= last_row; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (!near(frame.pixel(x, y), kBackground, 60)) {
                ++ink.lit;
                (y < middle ? top_sum : bottom_sum) += x;
                ++(y < middle ? top_count : bottom_count);
            }
    // If only one row is lit it counts as the bottom half, and the top count stays zero; the check
    // avoids dividing by it.
    ink.top_mean_x = top_count ? static_cast<float>(top_sum / top_count) : 0;
    ink.bottom_mean_x = bottom_count ? static_cast<float>(bottom_sum / bottom_count) : 0;
    return ink;
}

}  // namespace

// Compares the ink of the same two characters drawn in different styles. The thresholds are
// relative to the plain drawing, so they don't depend on the exact shapes in the font.
TEST_F(RenderTextTest, BoldThickensAndItalicSlantsAFontWithoutThoseFaces) {
    auto renderer = make();
    if (!renderer->has_font()) GTEST_SKIP() << "no CJK font installed";
    using engine::GlyphStyle;
    // Text starts at the same anchor for each style and size, so differences in the ink come from
    // those two alone.
    auto drawn = [&](GlyphStyle style, int size) {
        return ink_of(draw(*renderer, [&] {
            renderer->draw_text("田H", {40, 10}, size, Color::white(), TextAlign::Left, style);
        }));
    };
    const Ink plain = drawn(GlyphStyle::Normal, 48);
    const Ink bold = drawn(GlyphStyle::Bold, 48);
    const Ink italic = drawn(GlyphStyle::Italic, 48);
    // At least 15 percent more lit pixels, which small differences at the edges of strokes
    // wouldn't reach.
    EXPECT_GT(bold.lit, plain.lit * 1.15) << "bold strokes are thicker";
    // A slant to the right: the top half of the glyphs sits further right than the bottom half.
    EXPECT_GT(italic.top_mean_x - italic.bottom_mean_x, plain.top_mean_x - plain.bottom_mean_x + 2);
    // Both styles at once, and any size the cache accepts, still draw.
    EXPECT_GT(drawn(GlyphStyle::BoldItalic, 48).lit, plain.lit);
    // The small and large sizes only have to leave some ink, so it doesn't matter if the large
    // text runs past the frame.
    EXPECT_GT(drawn(GlyphStyle::Bold, 9).lit, 0);
    EXPECT_GT(drawn(GlyphStyle::Italic, 100).lit, 0);
    // Bold advances are never narrower, so a laid-out bold line fits what is drawn.
    const auto plain_advances = renderer->char_advances("田H", 48);
    // Measured with the style passed in, as a caller must do to lay out bold text.
    const auto bold_advances = renderer->char_advances("田H", 48, GlyphStyle::Bold);
    ASSERT_EQ(bold_advances.size(), plain_advances.size());
    for (std::size_t i = 0; i < plain_advances.size(); ++i) EXPECT_GE(bold_advances[i], plain_advances[i]);
}
