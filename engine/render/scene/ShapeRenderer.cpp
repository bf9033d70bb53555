/*
 * Draws a solid rectangle as one filled quad in screen space.
 */
#include "engine/render/scene/ShapeRenderer.h"

#include "engine/render/backend/Renderer.h"

namespace engine {

void ShapeRenderer::draw(Renderer& renderer, const WorldView& view) const {
    if (m_size.x == 0 || m_size.y == 0 || m_color.a <= 0) return;
    // Size (2, 1) with pivot (0.5, 0.5) gives a local rectangle from (-1, -0.5) to (1, 0.5).
    renderer.fill_quad(screen_corners(Rect(-m_pivot.x * m_size.x, -m_pivot.y * m_size.y, m_size.x, m_size.y), view),
                       m_color);
}

}  // namespace engine
