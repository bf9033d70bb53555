#pragma once
// How world points reach the renderer's pixels in this frame: through a
// camera, or (with no camera in the scene) with the world origin at the
// centre of the screen, 100 pixels per unit and y up.
#include "engine/platform/Math.h"

namespace engine {

class Camera;

class WorldView {
public:
    static constexpr float kFallbackPixelsPerUnit = 100;

    // camera may be null. The camera's screen is the application's; the
    // renderer may differ in size and is scaled to match.
    WorldView(const Camera* camera, Vec2 screen_size, Vec2 renderer_size);
    // World points that are screen pixels (origin bottom-left): the space of a screen canvas.
    static WorldView screen_space(Vec2 screen_size, Vec2 renderer_size);

    // Renderer pixels, origin top-left.
    Vec2 to_pixels(Vec3 world) const;
    // Pixels per world unit along the screen's vertical.
    float pixels_per_unit() const { return m_pixels_per_unit; }
    bool draws_layer(int layer) const;
    const Camera* camera() const { return m_camera; }

private:
    const Camera* m_camera;
    Vec2 m_screen_size;
    Vec2 m_renderer_size;
    float m_pixels_per_unit;
    bool m_screen_space = false;
};

}  // namespace engine
