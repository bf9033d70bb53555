#include "engine/render/backend/Renderer.h"

#include "engine/render/image/Sprite.h"
#include "engine/text/Utf8.h"

namespace engine {

void Renderer::draw_sprite(const Sprite& sprite, const Rect& dest, Color tint, float angle, Flip flip) {
    draw_texture(sprite.texture().get(), sprite.rect(), dest, tint, angle, flip, sprite.name());
}

// Without a font, text is laid out on a simple grid: half an em for narrow
// characters and a full em for wide ones. Backends without a font use the
// same grid so measuring and drawing agree.
std::vector<float> Renderer::char_advances(std::string_view text, int size, GlyphStyle /*style*/) {
    std::vector<float> out;
    for (char32_t c : decode_utf8(text)) {
        const float em = static_cast<float>(size);
        out.push_back(c == '\n' || c == '\r' ? 0.0f : is_wide_code_point(c) ? em : em * 0.5f);
    }
    return out;
}

void Renderer::draw_glyph(char32_t code, Vec2 top_left, int size, Color color, GlyphStyle style) {
    std::string utf8;
    append_utf8(utf8, code);
    draw_text(utf8, top_left, size, color, TextAlign::Left, style);
}

void Renderer::draw_glyph_quad(char32_t code, int size, GlyphStyle style, const std::array<GeometryVertex, 4>& cell) {
    draw_glyph(code, cell[0].position, size, cell[0].color, style);
}

float Renderer::line_height(int size) { return static_cast<float>(size) * 1.2f; }

Vec2 Renderer::measure_text(std::string_view text, int size) {
    const std::vector<char32_t> chars = decode_utf8(text);
    const std::vector<float> advances = char_advances(text, size);
    float widest = 0, line = 0;
    int lines = 1;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        line += i < advances.size() ? advances[i] : 0;
    }
    widest = std::max(widest, line);
    return {widest, line_height(size) * static_cast<float>(lines - 1) + glyph_height(size)};
}

}  // namespace engine
