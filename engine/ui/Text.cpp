/*
 * Turns a text and its settings into laid-out characters and draws them glyph by glyph. Drawing
 * takes its layout from a cache that is rebuilt when the text, the settings or the renderer
 * differ; the preferred sizes make a fresh layout with ui_text_metrics and leave that cache alone.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// Leaves out m_cache, so a copy does not take over the layout. A new field has to be added to this
// list by hand, or copies lose its value.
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

// The returned reference is to the cache, so its contents change with the next call that rebuilds
// it.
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

float Text::preferred_width() const {
    TextSettings s = settings();
    s.horizontal_overflow = HorizontalWrapMode::Overflow;
    s.vertical_overflow = VerticalWrapMode::Overflow;
    return layout_text(m_text, s, ui_text_metrics()).size.x;
}

float Text::preferred_height() const {
    // The horizontal mode stays as set, so wrapped text is measured at its present width.
    TextSettings s = settings();
    s.vertical_overflow = VerticalWrapMode::Overflow;
    return layout_text(m_text, s, ui_text_metrics()).size.y;
}

void Text::draw(UiPainter& painter) const {
    if (m_text.empty()) return;
    const TextLayout& laid = layout_with(painter.renderer());
    const Affine2D m = transform().world_matrix();
    const float scale = pixels_per_unit(painter);
    for (const TextCharacter& c : laid.characters) {
        if (c.code == '\n' || c.code == '\r' || c.code == ' ' || c.advance <= 0) continue;
        // Rounds to whole pixels: font size 14 at scale 1.5 gives 21, while 10 at 0.04 gives 0 and
        // is skipped.
        const int size = static_cast<int>(std::lround(static_cast<float>(c.font_size) * scale));
        if (size < 1) continue;
        const Vec2 top_left = painter.to_pixels(m.apply({c.quad.x, c.quad.y + c.quad.height, 0}));
        // The tint is multiplied in here and is not part of the settings, so a transition that
        // changes it does not rebuild the layout.
        painter.draw_glyph(c.code, top_left, size, c.advance * scale, c.color * tint(), glyph_style(c.bold, c.italic));
    }
}

}  // namespace engine
