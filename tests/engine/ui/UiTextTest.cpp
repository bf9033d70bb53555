// UI text layout: one character per code point with line feeds, rich-text
// tags, wrapping, alignment, truncation, preferred sizes, and coloured
// drawing.
#include "engine/ui/graphics/Text.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::TextAnchor;
using engine::Vec2;
using namespace ui_test;

class UiTextTest : public UiScene {
protected:
    engine::Text* make_text(const std::string& value, Rect r, int size = 20) {
        if (!m_canvas) m_canvas = make_canvas("Canvas");
        auto* text = make_node("Text", m_canvas, r)->add_component<engine::Text>();
        text->set_text(value);
        text->set_font_size(size);
        return text;
    }
    GameObject* m_canvas = nullptr;
};

TEST_F(UiTextTest, EveryCodePointIsACharacterLineFeedsIncluded) {
    engine::Text* text = make_text("你好\nab\n", Rect(0, 0, 200, 100));
    const engine::TextLayout& layout = text->layout();
    ASSERT_EQ(layout.characters.size(), 6u);
    ASSERT_EQ(layout.lines.size(), 3u);  // a final line feed opens an empty line
    EXPECT_EQ(layout.lines[1].start_char, 3);
    EXPECT_EQ(layout.lines[2].char_count, 0);
    const engine::TextCharacter& feed = layout.characters[2];
    EXPECT_EQ(feed.code, U'\n');
    EXPECT_EQ(feed.quad.width, 0);
    EXPECT_EQ(feed.line, 0);
    // The feed sits at the end of its line; the next line starts back at the left.
    EXPECT_FLOAT_EQ(feed.cursor.x, layout.characters[1].cursor.x + layout.characters[1].advance);
    EXPECT_FLOAT_EQ(layout.characters[3].cursor.x, layout.characters[0].cursor.x);
    EXPECT_LT(layout.characters[3].cursor.y, layout.characters[0].cursor.y);
    EXPECT_EQ(make_text("", Rect(0, 0, 10, 10))->line_count(), 0);
}

TEST_F(UiTextTest, RichTextTagsColourAndSizeTheirCharactersAndMakeNone) {
    struct Case {
        const char* text;
        std::u32string shown;
    };
    for (const Case& c : {Case{"a<color=#FF0000>bc</color>d", U"abcd"}, Case{"<b>粗</b><i>i</i>", U"粗i"},
                          Case{"<size=40>x</size>y", U"xy"}, Case{"<color=#zz>q</color>", U"<color=#zz>q</color>"},
                          Case{"stray</b>", U"stray</b>"}, Case{"<color=red>open", U"open"}, Case{"a<b", U"a<b"}}) {
        std::u32string shown;
        for (const auto& ch : engine::parse_rich_text(c.text, 20, true)) shown.push_back(ch.code);
        EXPECT_EQ(shown, c.shown) << c.text;
    }

    engine::Text* text =
        make_text("a<color=#FF0000>b<color=#00FF0080>c</color></color>d<size=40>e</size>", Rect(0, 0, 200, 100));
    text->set_color(Color::white());
    const auto& chars = text->layout().characters;
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, Color::white());
    EXPECT_EQ(chars[1].color, Color::red());
    EXPECT_EQ(chars[2].color, Color(0, 1, 0, 128 / 255.0f));  // the inner tag wins
    EXPECT_EQ(chars[3].color, Color::white());
    EXPECT_EQ(chars[4].font_size, 40);
    EXPECT_GT(chars[4].quad.height, chars[0].quad.height - 1e-3f);

    text->set_support_rich_text(false);
    text->set_vertical_overflow(engine::VerticalWrapMode::Overflow);
    EXPECT_EQ(text->character_count(), 69);  // every character of the tags too
}

TEST_F(UiTextTest, PreferredWidthGrowsWithTheTextAndIgnoresWrapping) {
    engine::Text* text = make_text("", Rect(0, 0, 60, 200));
    float previous = -1;
    for (const char* value : {"", "a", "ab", "ab 你", "ab 你好", "ab 你好 longer words"}) {
        text->set_text(value);
        EXPECT_GT(text->preferred_width(), previous) << value;
        previous = text->preferred_width();
    }
    EXPECT_GT(previous, 60);  // wider than the rectangle: it would wrap
    const float one_line = make_text("x", Rect(0, 0, 60, 200))->preferred_height();
    EXPECT_GT(text->preferred_height(), one_line * 2);  // wrapped at the width, over several lines
    // Tags take no room.
    text->set_text("ab");
    const float plain = text->preferred_width();
    text->set_text("<color=#123456>a</color>b");
    EXPECT_FLOAT_EQ(text->preferred_width(), plain);
}

TEST_F(UiTextTest, WrapsAtSpacesBesideWideCharactersOrInsideLongWordsNeverBeforeClosingMarks) {
    // Line widths in characters of the same kind, so the expectation does not depend on the font.
    engine::Text* probe = make_text("aaaa", Rect(0, 0, 500, 50));
    const float narrow4 = probe->preferred_width();
    probe->set_text("你你你");
    const float wide3 = probe->preferred_width();
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;  // the characters of each line
    };
    const std::vector<Case> cases{
        {"aaaa aaaa", narrow4 + 1, {"aaaa ", "aaaa"}},
        {"aaaa aaaa aaaa", narrow4 * 2, {"aaaa ", "aaaa ", "aaaa"}},
        {"你你你你你你你", wide3 + 1, {"你你你", "你你你", "你"}},
        {"aaaaaaaa", narrow4 + 1, {"aaaa", "aaaa"}},
        {"a\n\nb", 500, {"a\n", "\n", "b"}},
        // CJK punctuation keeps to its side: closing marks after a character that fits hang
        // past the edge rather than take it down (红/包。), and an opening one goes down.
        {"你你你。", wide3 + 1, {"你你你。"}},
        {"你你你！？", wide3 + 1, {"你你你！？"}},
        {"你你你…", wide3 + 1, {"你你你…"}},
        {"你你你。你", wide3 + 1, {"你你你。", "你"}},
        {"你你「你你」", wide3 + 1, {"你你", "「你你」"}},
        {"你（你）你你", wide3 + 1, {"你（你）", "你你"}},
        {"你你你你。", wide3 + 1, {"你你你", "你。"}},
        // Latin words stay whole beside CJK text.
        {"你你aaaa", wide3 + 1, {"你你", "aaaa"}},
        {"aaaa你你", narrow4 + 1, {"aaaa", "你你"}},
        {"aaaa aaaa你", narrow4 * 2 + 1, {"aaaa ", "aaaa你"}},
        // A word longer than the line breaks inside it; its closing mark hangs at the end.
        {"aaaa.", narrow4 + 1, {"aaaa."}},
        {"aaaaa.", narrow4 + 1, {"aaaa", "a."}},
    };
    for (const Case& c : cases) {
        engine::Text* text = make_text(c.text, Rect(0, 0, c.width, 500));
        const engine::TextLayout& layout = text->layout();
        std::vector<std::string> lines;
        for (const auto& line : layout.lines) {
            std::string s;
            for (int i = 0; i < line.char_count; ++i)
                engine::append_utf8(s, layout.characters[line.start_char + i].code);
            lines.push_back(s);
        }
        EXPECT_EQ(lines, c.lines) << c.text;
        text->set_horizontal_overflow(engine::HorizontalWrapMode::Overflow);
        EXPECT_EQ(text->line_count(), static_cast<int>(std::count(c.text.begin(), c.text.end(), '\n')) + 1) << c.text;
    }
}

// A hanging mark is past the line's measure: the line's width is that of its
// characters, and a right-aligned line keeps them flush with the edge.
TEST_F(UiTextTest, AHangingClosingMarkIsLeftOutOfTheLinesWidth) {
    engine::Text* probe = make_text("你你你", Rect(0, 0, 500, 50));
    const float wide3 = probe->preferred_width();
    engine::Text* text = make_text("你你你。", Rect(0, 0, wide3 + 1, 500));
    text->set_alignment(TextAnchor::UpperRight);
    const engine::TextLayout& layout = text->layout();
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].width, wide3);
    EXPECT_NEAR(layout.characters[2].cursor.x + layout.characters[2].advance, wide3 + 1, 0.01f);
    EXPECT_GT(layout.characters[3].cursor.x + layout.characters[3].advance, wide3 + 1) << "the mark hangs";
}

TEST_F(UiTextTest, AlignsTheBlockInNineWays) {
    const Rect r(0, 0, 200, 100);
    engine::Text* text = make_text("ab", r);
    const Vec2 size = text->layout().size;
    struct Case {
        TextAnchor anchor;
        float left, top;
    };
    const float cx = (r.width - size.x) / 2, right = r.width - size.x;
    const float middle = r.height / 2 + size.y / 2;
    for (const Case& c : {Case{TextAnchor::UpperLeft, 0, 100}, Case{TextAnchor::UpperCenter, cx, 100},
                          Case{TextAnchor::UpperRight, right, 100}, Case{TextAnchor::MiddleLeft, 0, middle},
                          Case{TextAnchor::MiddleCenter, cx, middle}, Case{TextAnchor::LowerRight, right, size.y},
                          Case{TextAnchor::LowerLeft, 0, size.y}}) {
        text->set_alignment(c.anchor);
        // Measured from the rectangle's bottom-left corner.
        const auto& first = text->layout().characters.front();
        EXPECT_NEAR(first.cursor.x - text->rect().x, c.left, 1e-3) << int(c.anchor);
        EXPECT_NEAR(first.cursor.y - text->rect().y, c.top, 1e-3) << int(c.anchor);
    }
}

TEST_F(UiTextTest, TruncatesLinesBelowTheRectangleUnlessItOverflows) {
    engine::Text* text = make_text("1\n2\n3\n4", Rect(0, 0, 100, 50), 20);  // room for two lines
    EXPECT_EQ(text->line_count(), 2);
    EXPECT_EQ(text->character_count(), 4);  // "1\n2\n"
    text->set_vertical_overflow(engine::VerticalWrapMode::Overflow);
    EXPECT_EQ(text->line_count(), 4);
    // The first line is kept even when nothing fits.
    text->set_vertical_overflow(engine::VerticalWrapMode::Truncate);
    text->transform().set_size_delta({100, 2});
    EXPECT_EQ(text->line_count(), 1);
}

TEST_F(UiTextTest, ColourTagDrawsItsCharactersInItsColour) {
    engine::Text* text = make_text("中中<color=#FF0000>中中</color>", Rect(10, 100, 220, 60), 40);
    text->set_color(Color::green());
    const auto& chars = text->layout().characters;
    ASSERT_EQ(chars.size(), 4u);
    const float split = chars[2].cursor.x - text->rect().x + 10;  // screen x where the red part starts
    const engine::FrameImage frame = draw();
    int green = 0, red = 0, misplaced = 0;
    for (int y = 100; y < 160; ++y)
        for (int x = 10; x < 230; ++x) {
            const Rgba p = pixel(frame, x, y);
            const bool is_red = p[0] > 150 && p[1]<80, is_green = p[1]> 150 && p[0] < 80;
            if (is_red) (x >= split - 1 ? red : misplaced)++;
            if (is_green) (x < split + 1 ? green : misplaced)++;
        }
    EXPECT_GT(green, 30);
    EXPECT_GT(red, 30);
    EXPECT_EQ(misplaced, 0);
}

TEST_F(UiTextTest, BoldTagsAndTheFontStyleReachTheDrawnCharacters) {
    engine::Text* text = make_text("a<b>b<i>c</i></b>d", Rect(10, 100, 220, 60), 30);
    const auto& chars = text->layout().characters;
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_FALSE(chars[0].bold);
    EXPECT_TRUE(chars[1].bold);
    EXPECT_FALSE(chars[1].italic);
    EXPECT_TRUE(chars[2].bold && chars[2].italic);
    EXPECT_FALSE(chars[3].bold || chars[3].italic);

    text->set_font_style(engine::Text::FontStyle::Italic);
    for (const auto& c : text->layout().characters) EXPECT_TRUE(c.italic);
    EXPECT_TRUE(text->layout().characters[1].bold);

    if (!m_renderer->has_font()) GTEST_SKIP() << "no CJK font installed";
    auto lit = [&] {
        const engine::FrameImage frame = draw();
        int count = 0;
        for (int y = 100; y < 160; ++y)
            for (int x = 10; x < 230; ++x) count += near(pixel(frame, x, y), kBlack, 60) ? 0 : 1;
        return count;
    };
    text->set_text("农场农场");
    text->set_font_style(engine::Text::FontStyle::Normal);
    const int plain = lit();
    text->set_font_style(engine::Text::FontStyle::Bold);
    EXPECT_GT(lit(), plain * 1.1);
}

}  // namespace
