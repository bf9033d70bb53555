/*
 * Turns a world-space font size into screen pixels, then draws the string upright around the
 * object's projected position.
 */
#include "engine/render/scene/TextRenderer.h"

#include <cmath>

#include "engine/render/scene/WorldView.h"
#include "engine/scene/Transform.h"

namespace engine {

int TextRenderer::pixel_size(const WorldView& view) const {
    const Affine2D m = transform().world_matrix();
    const float scale_y = Vec2(m.c, m.d).length();
    // Font size 32 at vertical scale 2 and 50 pixels per unit gives 32 * 2 * 50 / 100 = 32 pixels.
    const float pixels = static_cast<float>(m_font_size) * scale_y * view.pixels_per_unit() / 100.0f;
    // The negated comparison also catches NaN, which would otherwise reach lround.
    if (!(pixels >= 1)) return 0;
    return static_cast<int>(std::lround(std::min(pixels, 512.0f)));
}

void TextRenderer::draw(Renderer& renderer, const WorldView& view) const {
    if (m_text.empty() || m_color.a <= 0) return;
    const int size = pixel_size(view);
    if (size <= 0) return;
    const Vec2 anchor = view.to_pixels(transform().position());
    const Vec2 extent = renderer.measure_text(m_text, size);
    renderer.draw_text(m_text, {anchor.x, anchor.y - extent.y / 2}, size, m_color, m_alignment);
}

}  // namespace engine
