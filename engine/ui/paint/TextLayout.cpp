/*
 * Turns a text with tags into positioned characters and lines. parse_rich_text decodes the bytes
 * into one styled character per code point, with the tags already applied. layout_text then
 * measures those characters through a Renderer, cuts them into line ranges, measures each line,
 * drops lines that do not fit and places the rest. Each step reads arrays indexed by character, so
 * the order of these steps is fixed. The metrics come from the caller; ui_text_metrics supplies a
 * renderer, or a grid when there is none.
 */
#include "engine/ui/paint/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/backend/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/text/HexColor.h"
#include "engine/text/LineBreak.h"
#include "engine/text/Numbers.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Measures like a renderer without a font; draws nothing.
class GridMetrics final : public Renderer {
public:
    int width() const override { return 0; }
    int height() const override { return 0; }
    void begin_frame(Color) override {}
    void end_frame() override {}
    bool save_png(const std::filesystem::path&) override { return false; }
};

struct NamedColor {
    const char* name;
    Color color;
};

// Names match exactly and in lower case only, so "Red" is not a colour and its tag stays text.
constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.65f, 0, 1}},
    {"brown", {0.65f, 0.16f, 0.16f, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
};

// Accepts a value in double quotes or bare, then either # with hex digits or a name from the
// table. Returns false for anything else and leaves out as it was.
bool parse_color_value(std::string_view v, Color& out) {
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') {
        auto color = parse_hex_color(v.substr(1));
        if (color) out = *color;
        return color.has_value();
    }
    for (const auto& named : kNamedColors)
        if (v == named.name) {
            out = named.color;
            return true;
        }
    return false;
}

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    Color color;
    int size = 0;
    // For <b> at index 0 the '>' is at 2, so length is 3 and adding it to the tag's index gives
    // the first byte after it.
    std::size_t length = 0;  // bytes, '<' to '>'
};

// Reads the tag whose '<' is at index at; nullopt means that this '<' is plain text. In "a < b
// <b>" the first '<' runs up to the only '>' and gives the body " b <b", which matches nothing.
// The caller then steps on by one byte and still finds the real tag.
std::optional<Tag> read_tag(std::string_view text, std::size_t at) {
    const std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(at + 1, end - at - 1);
    Tag tag;
    tag.kind = TagKind::Bold;
    tag.length = end - at + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "color")
            tag.kind = TagKind::Color;
        else if (body == "size")
            tag.kind = TagKind::Size;
        else if (body == "b")
            tag.kind = TagKind::Bold;
        else if (body == "i")
            tag.kind = TagKind::Italic;
        else
            return std::nullopt;
        return tag;
    }
    if (body == "b") return tag;
    if (body == "i") {
        tag.kind = TagKind::Italic;
        return tag;
    }
    if (body.starts_with("color=")) {
        tag.kind = TagKind::Color;
        if (!parse_color_value(body.substr(6), tag.color)) return std::nullopt;
        return tag;
    }
    if (body.starts_with("size=")) {
        tag.kind = TagKind::Size;
        const std::string_view number = body.substr(5);
        // Zero and negative sizes reject the tag, so a size taken from a tag is at least 1.
        if (!parse_number(number, tag.size) || tag.size <= 0) return std::nullopt;
        return tag;
    }
    return std::nullopt;
}

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
bool is_line_feed(char32_t c) { return c == '\n'; }

}  // namespace

// Collects plain bytes between accepted tags and decodes them in one go, styled by the stack of
// tags open at that moment. With rich off the loop is skipped and the whole text goes through the
// final flush.
std::vector<StyledChar> parse_rich_text(std::string_view text, int base_size, bool rich) {
    std::vector<StyledChar> out;
    std::vector<Tag> open;  // the stack of open tags
    auto current = [&](StyledChar c) {
        c.size = base_size;
        // Runs from the outermost tag to the innermost, so the inner colour or size wins: in
        // <size=20><size=10>x the x gets 10. Bold and italic only add up.
        for (const Tag& t : open) {
            if (t.kind == TagKind::Color) c.color = t.color;
            if (t.kind == TagKind::Size) c.size = t.size;
            if (t.kind == TagKind::Bold) c.bold = true;
            if (t.kind == TagKind::Italic) c.italic = true;
        }
        return c;
    };
    // First byte not yet turned into characters. It moves only past accepted tags, so a rejected
    // tag stays in the text to be flushed.
    std::size_t plain_start = 0;
    auto flush = [&](std::size_t end) {
        for (char32_t code : decode_utf8(text.substr(plain_start, end - plain_start))) {
            StyledChar c;
            c.code = code;
            out.push_back(current(c));
        }
    };
    std::size_t i = 0;
    while (rich && i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::optional<Tag> tag = read_tag(text, i);
        if (tag && tag->closing) {
            // Closes the innermost open tag of its kind; a stray closing tag stays text.
            auto it = std::find_if(open.rbegin(), open.rend(), [&](const Tag& t) { return t.kind == tag->kind; });
            if (it == open.rend()) {
                tag.reset();
            } else {
                // Flush before changing the stack, because the pending characters belong to the
                // tags open until now.
                flush(i);
                // The base of the next reverse iterator is the forward iterator to the same
                // element. Only that tag is removed, so tags may overlap: in <b><i>x</b>y</i> the
                // y is still italic but no longer bold.
                open.erase(std::next(it).base());
            }
        } else if (tag) {
            flush(i);
            open.push_back(*tag);
        }
        if (!tag) {
            ++i;
            continue;
        }
        i += tag->length;
        plain_start = i;
    }
    flush(text.size());
    return out;
}

std::string strip_rich_text(std::string_view text) {
    std::string out;
    // The size passed here has no effect on the result, as only the codes are kept.
    for (const StyledChar& c : parse_rich_text(text, 1, true)) append_utf8(out, c.code);
    return out;
}

// The grid is a static, so the returned reference stays valid; it serves both when no runtime is
// current and when the runtime has no renderer.
Renderer& ui_text_metrics() {
    static GridMetrics grid;
    if (Runtime* runtime = Runtime::current())
        if (Renderer* renderer = runtime->renderer()) return *renderer;
    return grid;
}

TextLayout layout_text(std::string_view text, const TextSettings& s, Renderer& metrics) {
    TextLayout layout;
    const int base_size = std::max(1, s.font_size);
    std::vector<StyledChar> chars = parse_rich_text(text, base_size, s.rich_text);
    const std::size_t n = chars.size();
    // An empty text, or one made only of tags, has no lines at all. The code below may therefore
    // read chars[n - 1].
    if (n == 0) return layout;
    for (StyledChar& c : chars) {
        c.bold = c.bold || s.bold;
        c.italic = c.italic || s.italic;
    }

    // Advances, measured in runs of one size and style.
    std::vector<float> advances(n, 0);
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i;
        std::string run;
        // A change of colour does not end a run, since it does not alter the measuring call.
        while (j < n && chars[j].size == chars[i].size && chars[j].bold == chars[i].bold &&
               chars[j].italic == chars[i].italic)
            append_utf8(run, chars[j++].code);
        const std::vector<float> measured =
            metrics.char_advances(run, chars[i].size, glyph_style(chars[i].bold, chars[i].italic));
        // Characters for which the renderer returned no advance get zero width rather than a read
        // past the end.
        for (std::size_t k = i; k < j; ++k) advances[k] = k - i < measured.size() ? measured[k - i] : 0;
        i = j;
    }
    // Line breaks take no room whatever the font reports for them, but they stay in the character
    // list.
    for (std::size_t i = 0; i < n; ++i)
        if (is_line_feed(chars[i].code) || chars[i].code == '\r') advances[i] = 0;

    // Line ranges [start, end).
    const bool wrap = s.horizontal_overflow == HorizontalWrapMode::Wrap && s.rect.width > 0;
    // The small margin keeps rounding in the summed advances from wrapping a line that fits
    // exactly.
    const float limit = s.rect.width + 0.01f;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    // break_at is the latest index where a new line may begin; a value equal to start means that
    // none has been found in this line.
    std::size_t start = 0, i = 0, break_at = 0;
    float pen = 0;
    float pen_fit = 0;  // the pen after the line's last character that is not a closing mark
    while (i < n) {
        const char32_t c = chars[i].code;
        if (is_line_feed(c)) {
            // The line feed belongs to the line it ends, so the ranges follow each other without
            // gaps.
            ranges.emplace_back(start, i + 1);
            start = break_at = ++i;
            pen = pen_fit = 0;
            continue;
        }
        if (i > start && can_break_between(chars[i - 1].code, c)) break_at = i;
        // Closing marks right after a character that fits hang past the edge: a
        // break there would take that character down with them (红/包。).
        if (wrap && i > start && is_no_line_start(c) && pen_fit <= limit && pen + advances[i] > limit) {
            pen += advances[i];
            ++i;
            continue;
        }
        // Spaces never start a new line; they run past the edge instead. With advances of 10 and a
        // width of 50, "aaa bbb" reaches 60 at the second b, goes back to break_at 4 and gives
        // "aaa " and "bbb". Requiring i > start leaves at least one character on each line, so the
        // loop advances even when a single character is too wide.
        if (wrap && i > start && !is_space(c) && pen + advances[i] > limit) {
            std::size_t end = break_at > start ? break_at : i;
            // A word longer than the line breaks inside, still not before a closing mark or after an opening one.
            if (end == i)
                while (end > start + 1 && (is_no_line_start(chars[end].code) || is_no_line_end(chars[end - 1].code)))
                    --end;
            ranges.emplace_back(start, end);
            // Going back to end measures the characters after the break again, now from the start
            // of the new line.
            start = break_at = i = end;
            pen = pen_fit = 0;
            continue;
        }
        pen += advances[i];
        // Closing marks do not move pen_fit, so a second mark after a hanging one is still judged
        // by the character before both and hangs too.
        if (!is_no_line_start(c)) pen_fit = pen;
        ++i;
    }
    // A text that ends in a line feed gets an empty last line: "a\n" gives [0, 2) and [2, 2).
    if (start < n || is_line_feed(chars[n - 1].code)) ranges.emplace_back(start, n);

    // Line metrics; the last kept line ends at its glyphs' bottom.
    struct Metrics {
        // height is the step to the next line including line spacing, glyph is the height of the
        // character boxes, and width is the measure used for alignment.
        float height, glyph, width;
    };
    std::vector<Metrics> line_metrics;
    for (auto [a, b] : ranges) {
        int size = 0;
        for (std::size_t k = a; k < b; ++k)
            if (!is_line_feed(chars[k].code)) size = std::max(size, chars[k].size);
        // A line holding only a line feed takes that character's size. The empty line at the end
        // has no character to ask and takes the base size.
        if (size == 0) size = a < n ? chars[a].size : base_size;
        float width = 0, trailing = 0;
        for (std::size_t k = a; k < b; ++k) {
            if (is_space(chars[k].code) || is_line_feed(chars[k].code)) {
                // Spaces are held back until a visible character follows. With advances of 10, "a
                // b " measures 30: the inner space counts, the last one does not.
                trailing += advances[k];
            } else {
                width += trailing + advances[k];
                trailing = 0;
            }
        }
        // Hanging closing marks are past the line's measure, as trailing spaces are.
        for (std::size_t k = b; wrap && width > limit && k > a + 1 && is_no_line_start(chars[k - 1].code); --k)
            width -= advances[k - 1];
        line_metrics.push_back({metrics.line_height(size) * s.line_spacing, metrics.measure_text("A", size).y, width});
    }
    std::size_t kept = ranges.size();
    // The first line is kept even if it is too tall. Later lines are judged by their glyph bottom,
    // not their full step: with height 30, step 12 and glyph 10, the second line ends at 22 and
    // stays, the third would end at 34 and is dropped with all after it.
    if (s.vertical_overflow == VerticalWrapMode::Truncate && s.rect.height > 0) {
        float top = 0;
        for (std::size_t k = 0; k < ranges.size(); ++k) {
            if (k > 0 && top + line_metrics[k].glyph > s.rect.height + 0.01f) {
                kept = k;
                break;
            }
            top += line_metrics[k].height;
        }
    }
    float total = 0, widest = 0;
    for (std::size_t k = 0; k < kept; ++k) {
        total += k + 1 < kept ? line_metrics[k].height : line_metrics[k].glyph;
        widest = std::max(widest, line_metrics[k].width);
    }
    layout.size = {widest, total};

    // Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, which
    // gives column 2 and row 1.
    const int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    const Rect& r = s.rect;
    // y points up, so this is the upper edge of the whole block and the lines go down from it.
    float top = row == 0 ? r.y + r.height : row == 1 ? r.y + r.height / 2 + total / 2 : r.y + total;
    for (std::size_t k = 0; k < kept; ++k) {
        const auto [a, b] = ranges[k];
        const Metrics& m = line_metrics[k];
        TextLine line;
        line.start_char = static_cast<int>(layout.characters.size());
        line.char_count = static_cast<int>(b - a);
        line.top = top;
        line.height = m.height;
        line.width = m.width;
        // Each line is aligned by its own width. In a rectangle 100 wide at x 0, a line of 60
        // starts at 0, 20 or 40. A centred line wider than the rectangle sticks out equally on
        // both sides.
        float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - m.width) / 2 : r.x + r.width - m.width;
        for (std::size_t q = a; q < b; ++q) {
            TextCharacter ch;
            ch.code = chars[q].code;
            ch.advance = advances[q];
            ch.cursor = {x, top};
            // The box starts at its lower edge, one glyph height under the line's top. All
            // characters of a line share that height, even those of a smaller size.
            ch.quad = Rect(x, top - m.glyph, advances[q], m.glyph);
            ch.font_size = chars[q].size;
            ch.line = static_cast<int>(k);
            ch.bold = chars[q].bold;
            ch.italic = chars[q].italic;
            if (chars[q].color) {
                ch.color = *chars[q].color;
                // A tag replaces the text's colour but still fades with it: alpha 0.5 in the tag
                // and 0.5 in the settings give 0.25.
                ch.color.a *= s.color.a;
            } else {
                ch.color = s.color;
            }
            layout.characters.push_back(ch);
            x += advances[q];
        }
        layout.lines.push_back(line);
        top -= m.height;
    }
    return layout;
}

}  // namespace engine
