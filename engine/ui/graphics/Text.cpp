/*
 * Lays out a string and draws it glyph by glyph, or as a mesh when its transform turns or mirrors
 * it. The settings are gathered afresh for each layout request and compared with those of the
 * cached layout, so a changed rectangle or colour is noticed without a separate signal. The mesh
 * route relies on order: quad i of populate_mesh belongs to character i of the layout, and
 * draw_mesh pairs them up again by index.
 */
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/scene/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/paint/UiPainter.h"

namespace engine {

// The cache is left out on purpose of the copy's start: it begins invalid, and the first use lays
// the text out for the new object's own rectangle.
Text::Text(const Text& other)
    : Graphic(other),
      m_text(other.m_text),
      m_font_size(other.m_font_size),
      m_font_style(other.m_font_style),
      m_alignment(other.m_alignment),
      m_horizontal_overflow(other.m_horizontal_overflow),
      m_vertical_overflow(other.m_vertical_overflow),
      m_rich_text(other.m_rich_text),
      m_line_spacing(other.m_line_spacing) {}

TextSettings Text::settings() const {
    TextSettings s;
    // A text without an object has no transform to ask, so it is laid out in an empty rectangle.
    s.rect = game_object() ? rect() : Rect{};
    s.font_size = m_font_size;
    s.alignment = m_alignment;
    s.horizontal_overflow = m_horizontal_overflow;
    s.vertical_overflow = m_vertical_overflow;
    s.rich_text = m_rich_text;
    s.line_spacing = m_line_spacing;
    s.color = color();
    s.bold = m_font_style == FontStyle::Bold || m_font_style == FontStyle::BoldAndItalic;
    s.italic = m_font_style == FontStyle::Italic || m_font_style == FontStyle::BoldAndItalic;
    return s;
}

// The returned reference points into the cache, so a later call with another renderer or changed
// settings overwrites what it shows. Renderers are told apart by address.
const TextLayout& Text::layout_with(Renderer& metrics) const {
    const TextSettings s = settings();
    if (!m_cache.valid || m_cache.metrics != &metrics || m_cache.settings != s || m_cache.text != m_text) {
        m_cache.layout = layout_text(m_text, s, metrics);
        m_cache.metrics = &metrics;
        m_cache.settings = s;
        m_cache.text = m_text;
        m_cache.valid = true;
    }
    return m_cache.layout;
}

// Works on a changed copy of the settings and bypasses the cache, so asking for a size does not
// push out the layout used for drawing.
float Text::preferred_width() const {
    TextSettings s = settings();
    s.horizontal_overflow = HorizontalWrapMode::Overflow;
    s.vertical_overflow = VerticalWrapMode::Overflow;
    return layout_text(m_text, s, ui_text_metrics()).size.x;
}

// Horizontal wrapping stays as set, so the result depends on the current width: set the width
// before asking for the height.
float Text::preferred_height() const {
    TextSettings s = settings();
    s.vertical_overflow = VerticalWrapMode::Overflow;
    return layout_text(m_text, s, ui_text_metrics()).size.y;
}

void Text::draw(UiPainter& painter) const {
    if (m_text.empty()) return;
    const Affine2D m = transform().world_matrix();
    // Turned text (a wheel's segment titles): each glyph is drawn as a turned
    // (or mirrored) quad, so the letters turn with their line instead of
    // standing upright.
    if (std::abs(m.b) > 1e-4f || std::abs(m.c) > 1e-4f || m.a < 0 || m.d < 0) {
        VertexHelper vh;
        populate_mesh(vh);
        draw_mesh(painter, vh);
        return;
    }
    const TextLayout& laid = layout_with(painter.renderer());
    const float scale = pixels_per_unit(painter);
    for (const TextCharacter& c : laid.characters) {
        if (c.code == '\n' || c.code == '\r' || c.code == ' ' || c.advance <= 0) continue;
        // The size is rounded to whole pixels but the advance is not: font size 15 at scale 1.5
        // draws at 23 with its advance times 1.5.
        const int size = static_cast<int>(std::lround(static_cast<float>(c.font_size) * scale));
        if (size < 1) continue;
        // The layout's y grows upward, so the top edge is y plus height.
        const Vec2 top_left = painter.to_pixels(m.apply({c.quad.x, c.quad.y + c.quad.height, 0}));
        painter.draw_glyph(c.code, top_left, size, c.advance * scale, c.color * tint(), glyph_style(c.bold, c.italic));
    }
}

void Text::populate_mesh(VertexHelper& vh) const {
    if (m_text.empty()) return;
    for (const TextCharacter& c : layout().characters) {
        const Vec2 lo = c.quad.min(), hi = c.quad.max();
        const Vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
        // The coordinates run from 0 to 1 over each character's own cell; draw_mesh sends the
        // glyph's code and size along with them.
        const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        std::array<UIVertex, 4> q;
        for (int i = 0; i < 4; ++i) {
            q[i].position = {corners[i].x, corners[i].y, 0};
            // The tint is not included here; draw_mesh multiplies it in, so adding it would apply
            // it twice.
            q[i].color = c.color;
            q[i].uv0 = uvs[i];
        }
        vh.add_ui_vertex_quad(q);
    }
}

void Text::draw_mesh(UiPainter& painter, const VertexHelper& vh) const {
    const TextLayout& laid = layout_with(painter.renderer());
    const Affine2D m = transform().world_matrix();
    const float scale = pixels_per_unit(painter);
    auto out = std::make_shared<UiMesh>();
    // The vertex count may differ from the layout's, so the smaller count bounds both lookups.
    // With 10 characters and 36 vertices, 9 quads are drawn.
    const std::size_t quads = std::min(laid.characters.size(), vh.vertices().size() / 4);
    for (std::size_t i = 0; i < quads; ++i) {
        const TextCharacter& c = laid.characters[i];
        // Spaces and line feeds get an entry as well, which keeps glyph i matched to vertices 4i
        // to 4i + 3.
        out->glyphs.push_back(UiMesh::Glyph{c.code,
                                            static_cast<int>(std::lround(static_cast<float>(c.font_size) * scale)),
                                            glyph_style(c.bold, c.italic)});
        for (int k = 0; k < 4; ++k) {
            const UIVertex& v = vh.vertices()[4 * i + static_cast<std::size_t>(k)];
            out->vertices.push_back(GeometryVertex{painter.to_pixels(m.apply(v.position)), v.color * tint(), v.uv0});
        }
    }
    painter.draw_mesh(nullptr, std::move(out));
}

}  // namespace engine
