/*
 * Turns a sprite and its object's transform into a world box and into one tinted, rotated quad on
 * screen. Both start from the sprite's rectangle about its pivot: bounds() carries the corners
 * through the world matrix, while draw() takes them through the view and recovers size, angle and
 * mirroring from the edges.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::load_sprite(const std::filesystem::path& path, float pixels_per_unit) {
    m_sprite = Sprite::load(path, pixels_per_unit);
    if (!m_sprite) m_sprite = Sprite::missing(path.lexically_normal().string());
}

std::optional<Bounds> SpriteRenderer::bounds() const {
    if (!m_sprite || !game_object()) return std::nullopt;
    const Vec2 size = m_sprite->world_size();
    // A 2 by 1 sprite with its pivot at (0.5, 0.5) has its lower corner at (-1, -0.5).
    const Vec2 lo = -m_sprite->pivot().scaled(size);
    const Affine2D m = transform().world_matrix();
    Vec2 a = m.apply(Vec3(lo)).xy(), b = a;
    for (Vec2 corner : {lo, lo + Vec2(size.x, 0), lo + size, lo + Vec2(0, size.y)}) {
        const Vec2 p = m.apply(Vec3(corner)).xy();
        a = {std::min(a.x, p.x), std::min(a.y, p.y)};
        b = {std::max(b.x, p.x), std::max(b.y, p.y)};
    }
    return Bounds{{(a.x + b.x) / 2, (a.y + b.y) / 2, m.tz}, {b.x - a.x, b.y - a.y, 0}};
}

void SpriteRenderer::draw(Renderer& renderer, const WorldView& view) const {
    if (!m_sprite || m_color.a <= 0) return;
    const Vec2 size = m_sprite->world_size();
    // A flip moves the pivot across too, 0.25 becoming 0.75, so the same image point stays on the
    // object's position.
    const Vec2 pivot{m_flip_x ? 1 - m_sprite->pivot().x : m_sprite->pivot().x,
                     m_flip_y ? 1 - m_sprite->pivot().y : m_sprite->pivot().y};
    const auto corners = screen_corners(Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y), view);
    const Vec2 bottom_left = corners[0], bottom_right = corners[1], top_left = corners[3];
    const Vec2 across = bottom_right - bottom_left, up = top_left - bottom_left;
    const float width = across.length(), height = up.length();
    if (width < 0.01f || height < 0.01f) return;

    // The quad is a rotated rectangle, possibly mirrored by a negative scale.
    // On a y-down screen an unmirrored quad has a negative cross product; a
    // mirror is drawn as a vertical flip (a reflection is a rotation and a flip).
    const float angle = std::atan2(across.y, across.x) * 180.0f / 3.14159265358979323846f;
    // For an x scale of -1, across (-10, 0) and up (0, -5) give +50: mirrored, drawn as a 180
    // degree turn plus a vertical flip.
    const bool mirrored = across.x * up.y - across.y * up.x > 0;
    Flip flip = Flip::None;
    if (m_flip_x) flip = flip ^ Flip::Horizontal;
    // A requested vertical flip and a mirror cancel each other.
    if (m_flip_y != mirrored) flip = flip ^ Flip::Vertical;
    const Vec2 centre = (bottom_right + top_left) / 2;
    renderer.draw_sprite(*m_sprite, Rect(centre.x - width / 2, centre.y - height / 2, width, height), m_color, angle,
                         flip);
}

}  // namespace engine
