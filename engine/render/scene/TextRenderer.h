#pragma once
// Text in the world, centred vertically on its object's position and
// aligned horizontally about it. font_size is in pixels at 100 pixels per
// world unit, so the text zooms with the world like a 100-pixels-per-unit
// sprite; the object's vertical scale scales it too. Text is not rotated.
#include <string>

#include "engine/render/scene/Drawable.h"
#include "engine/render/backend/Renderer.h"

namespace engine {

class TextRenderer : public Drawable {
public:
    const std::string& text() const { return m_text; }
    void set_text(std::string text) { m_text = std::move(text); }
    int font_size() const { return m_font_size; }
    void set_font_size(int size) { m_font_size = size; }
    Color color() const { return m_color; }
    void set_color(Color color) { m_color = color; }
    TextAlign alignment() const { return m_alignment; }
    void set_alignment(TextAlign alignment) { m_alignment = alignment; }

    // Size of the font on the screen, in pixels, for this view; 0 when too small to draw.
    int pixel_size(const WorldView& view) const;

    void draw(Renderer& renderer, const WorldView& view) const override;

private:
    std::string m_text;
    int m_font_size = 32;
    Color m_color = Color::white();
    TextAlign m_alignment = TextAlign::Center;
};

}  // namespace engine
