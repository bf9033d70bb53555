/*
 * Converts world points to renderer pixels in one of three modes: through a camera, as screen
 * pixels, or at a fixed scale around the centre. The mode and the pixels per unit are settled at
 * construction, and to_pixels then picks the matching formula.
 */
#include "engine/render/scene/WorldView.h"

#include <cmath>

#include "engine/scene/Camera.h"

namespace engine {

WorldView::WorldView(const Camera* camera, Vec2 screen_size, Vec2 renderer_size)
    : m_camera(camera), m_screen_size(screen_size), m_renderer_size(renderer_size) {
    if (m_screen_size.x <= 0 || m_screen_size.y <= 0) m_screen_size = renderer_size;
    if (m_camera && std::fabs(m_camera->orthographic_size()) > 1e-6f) {
        const float scale_y = m_renderer_size.y / m_screen_size.y;
        // A camera 1080 pixels high with orthographic size 5, on a 1080-pixel screen drawn at 540,
        // gives 1080 * 0.5 / 10 = 54 pixels per unit.
        m_pixels_per_unit = m_camera->pixel_height() * scale_y / (2 * std::fabs(m_camera->orthographic_size()));
    } else {
        // A camera with a near-zero size would divide by zero, so it is dropped; to_pixels and
        // draws_layer then act as if none was given.
        m_camera = nullptr;
        m_pixels_per_unit = kFallbackPixelsPerUnit;
    }
}

WorldView WorldView::screen_space(Vec2 screen_size, Vec2 renderer_size) {
    WorldView view(nullptr, screen_size, renderer_size);
    view.m_screen_space = true;
    view.m_pixels_per_unit = view.m_renderer_size.y / view.m_screen_size.y;
    return view;
}

Vec2 WorldView::to_pixels(Vec3 world) const {
    // Checked before the camera test, since a screen-space view has a null camera too and would
    // otherwise take the fallback formula.
    if (m_screen_space)
        return {world.x * m_renderer_size.x / m_screen_size.x,
                (m_screen_size.y - world.y) * m_renderer_size.y / m_screen_size.y};
    if (!m_camera)
        return {m_renderer_size.x / 2 + world.x * kFallbackPixelsPerUnit,
                m_renderer_size.y / 2 - world.y * kFallbackPixelsPerUnit};
    const Vec3 screen = m_camera->world_to_screen_point(world);
    return {screen.x * m_renderer_size.x / m_screen_size.x,
            (m_screen_size.y - screen.y) * m_renderer_size.y / m_screen_size.y};
}

bool WorldView::draws_layer(int layer) const { return !m_camera || m_camera->draws_layer(layer); }

}  // namespace engine
