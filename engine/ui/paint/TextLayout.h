#pragma once
// Text layout for UI texts: rich-text tags, line breaks, wrapping, 9-way
// alignment, and one laid-out character per code point, line feeds
// included (a line feed is a zero-width character at the end of its line).
//
// Rich text: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> .. </color>
// colour their characters; <size=N> .. </size> sets the font size;
// <b> .. </b> and <i> .. </i> draw bold and italic. Tags nest; a tag
// that is malformed or closes nothing open is shown as text. Tags make no
// characters.
//
// Coordinates are the text rectangle's local space (y up). Wrapping breaks
// where engine/text/LineBreak.h allows (after spaces, beside wide CJK
// characters, never before closing or after opening punctuation), or inside
// a word that is longer than a line; spaces hang past the right edge, and so
// do the closing marks right after a character that fits, which a break
// before them would take down to the next line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/text/Utf8.h"

namespace engine {

class Renderer;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct StyledChar {
    char32_t code = 0;
    std::optional<Color> color;  // from a colour tag
    int size = 0;
    bool bold = false;
    bool italic = false;
};

// The characters of a text with its tags applied (tags kept as text when rich is off).
std::vector<StyledChar> parse_rich_text(std::string_view text, int base_size, bool rich);
// The text without its tags.
std::string strip_rich_text(std::string_view text);

struct TextSettings {
    Rect rect;
    int font_size = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal_overflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_overflow = VerticalWrapMode::Truncate;
    bool rich_text = true;
    float line_spacing = 1;
    Color color = Color::white();
    bool bold = false;  // the whole text; <b> adds it to a part
    bool italic = false;
    bool operator==(const TextSettings&) const = default;
};

struct TextCharacter {
    char32_t code = 0;
    Rect quad;    // the character's box: its advance wide, the line's glyph height high
    Vec2 cursor;  // pen position: left end of the character at the top of its line
    float advance = 0;
    Color color;
    int font_size = 0;
    int line = 0;
    bool bold = false;
    bool italic = false;
};

struct TextLine {
    int start_char = 0;  // index of its first character
    int char_count = 0;
    float top = 0;     // y of the line's top
    float height = 0;  // distance to the next line's top
    float width = 0;   // without trailing spaces
};

struct TextLayout {
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    Vec2 size;  // widest line, and the height from the first line's top to the last line's glyph bottom
};

TextLayout layout_text(std::string_view text, const TextSettings& settings, Renderer& metrics);

// The renderer of the live runtime, or a fixed grid (half an em per narrow
// character, an em per wide one) when there is none, for measuring.
Renderer& ui_text_metrics();

}  // namespace engine
