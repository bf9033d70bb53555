#pragma once
// A UI text: UTF-8, laid out in the object's rectangle (see TextLayout.h) and
// drawn with the renderer's font. font_size is in canvas units; font_style
// draws the whole text bold or italic, as <b> and <i> draw a part. Glyphs are
// always drawn upright: a rotated text places each character where the
// rotation puts it without turning it.
#include <string>

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/paint/TextLayout.h"

namespace engine {

class Renderer;

class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    Text() = default;
    Text(const Text& other);

    const std::string& text() const { return m_text; }
    void set_text(std::string text) {
        if (text == m_text) return;
        m_text = std::move(text);
        mark_geometry_dirty();
    }
    int font_size() const { return m_font_size; }
    void set_font_size(int size) {
        m_font_size = size;
        mark_geometry_dirty();
    }
    FontStyle font_style() const { return m_font_style; }
    void set_font_style(FontStyle style) {
        m_font_style = style;
        mark_geometry_dirty();
    }
    TextAnchor alignment() const { return m_alignment; }
    void set_alignment(TextAnchor alignment) {
        m_alignment = alignment;
        mark_geometry_dirty();
    }
    HorizontalWrapMode horizontal_overflow() const { return m_horizontal_overflow; }
    void set_horizontal_overflow(HorizontalWrapMode mode) {
        m_horizontal_overflow = mode;
        mark_geometry_dirty();
    }
    VerticalWrapMode vertical_overflow() const { return m_vertical_overflow; }
    void set_vertical_overflow(VerticalWrapMode mode) {
        m_vertical_overflow = mode;
        mark_geometry_dirty();
    }
    bool support_rich_text() const { return m_rich_text; }
    void set_support_rich_text(bool on) {
        m_rich_text = on;
        mark_geometry_dirty();
    }
    float line_spacing() const { return m_line_spacing; }
    void set_line_spacing(float spacing) {
        m_line_spacing = spacing;
        mark_geometry_dirty();
    }

    // The layout in the rectangle as it is now, measured with the runtime's renderer.
    const TextLayout& layout() const { return layout_with(ui_text_metrics()); }
    int character_count() const { return static_cast<int>(layout().characters.size()); }
    int line_count() const { return static_cast<int>(layout().lines.size()); }

    // The width of the text without wrapping, and the height it takes wrapped at the current width.
    float preferred_width() const override;
    float preferred_height() const override;

    void draw(UiPainter& painter) const override;
    // One quad per laid-out character, line feeds and spaces included, in
    // layout order: its cell (advance wide, the line's glyph height high),
    // corners bottom-left, top-left, top-right, bottom-right, in the
    // character's colour. The drawn glyph of quad i is character i.
    void populate_mesh(VertexHelper& vh) const override;

protected:
    void draw_mesh(UiPainter& painter, const VertexHelper& vh) const override;

private:
    TextSettings settings() const;
    const TextLayout& layout_with(Renderer& metrics) const;

    std::string m_text;
    int m_font_size = 14;
    FontStyle m_font_style = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_horizontal_overflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_vertical_overflow = VerticalWrapMode::Truncate;
    bool m_rich_text = true;
    float m_line_spacing = 1;

    // The last layout, and what it was made from.
    struct Cache {
        const Renderer* metrics = nullptr;
        std::string text;
        TextSettings settings;
        TextLayout layout;
        bool valid = false;
    };
    mutable Cache m_cache;
};

}  // namespace engine
