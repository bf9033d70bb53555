/*
 * Draws a sprite as a turned, possibly mirrored quad and reports its world bounds. Size and pivot
 * come from the sprite or from values set on the component, and drawing and bounds both read them
 * through the same two getters. Drawing turns the local rectangle into four screen corners, from
 * which draw_sprite_quad recovers a centred rectangle, an angle and flips.
 */
#include "engine/render/scene/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/backend/Renderer.h"
#include "engine/render/scene/WorldView.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::load_sprite(const std::filesystem::path& path, float pixels_per_unit) {
    m_sprite = Sprite::load(path, pixels_per_unit);
    if (!m_sprite) m_sprite = Sprite::missing(path.lexically_normal().string());
}

Vec2 SpriteRenderer::size() const {
    if (m_draw_mode == SpriteDrawMode::Sized) return m_size;
    return m_sprite ? m_sprite->world_size() : Vec2{};
}

Vec2 SpriteRenderer::pivot() const {
    if (m_has_pivot || !m_sprite) return m_pivot;
    return m_sprite->pivot();
}

std::optional<Bounds> SpriteRenderer::bounds() const {
    if (!m_sprite || !game_object()) return std::nullopt;
    const Vec2 drawn = size();
    const Vec2 lo = -pivot().scaled(drawn);
    const Affine2D m = transform().world_matrix();
    Vec2 a = m.apply(Vec3(lo)).xy(), b = a;
    // Under rotation any corner can be the outermost, so all four are transformed: a 2 by 2 sprite
    // turned by 45 degrees has a box about 2.83 wide.
    for (Vec2 corner : {lo, lo + Vec2(drawn.x, 0), lo + drawn, lo + Vec2(0, drawn.y)}) {
        const Vec2 p = m.apply(Vec3(corner)).xy();
        a = {std::min(a.x, p.x), std::min(a.y, p.y)};
        b = {std::max(b.x, p.x), std::max(b.y, p.y)};
    }
    return Bounds{{(a.x + b.x) / 2, (a.y + b.y) / 2, m.tz}, {b.x - a.x, b.y - a.y, 0}};
}

void draw_sprite_quad(Renderer& renderer, const Sprite& sprite, const std::array<Vec2, 4>& corners, Color color,
                      bool flip_x, bool flip_y) {
    const Vec2 bottom_left = corners[0], bottom_right = corners[1], top_left = corners[3];
    const Vec2 across = bottom_right - bottom_left, up = top_left - bottom_left;
    const float width = across.length(), height = up.length();
    if (width < 0.01f || height < 0.01f) return;

    // The quad is a rotated rectangle, possibly mirrored by a negative scale.
    // On a y-down screen an unmirrored quad has a negative cross product; a
    // mirror is drawn as a vertical flip (a reflection is a rotation and a flip).
    const float angle = std::atan2(across.y, across.x) * 180.0f / 3.14159265358979323846f;
    // With across (10, 0) and up (0, -20) the product is -200: not mirrored. Negating the x scale
    // makes across (-10, 0) and the product 200; the angle is then 180 degrees, and the added
    // vertical flip turns that into a left-right mirror.
    const bool mirrored = across.x * up.y - across.y * up.x > 0;
    Flip flip = Flip::None;
    if (flip_x) flip = flip ^ Flip::Horizontal;
    // A requested vertical flip and a mirrored quad cancel out, hence the inequality.
    if (flip_y != mirrored) flip = flip ^ Flip::Vertical;
    const Vec2 centre = (bottom_right + top_left) / 2;
    renderer.draw_sprite(sprite, Rect(centre.x - width / 2, centre.y - height / 2, width, height), color, angle, flip);
}

void SpriteRenderer::draw(Renderer& renderer, const WorldView& view) const {
    if (!m_sprite || m_color.a <= 0) return;
    const Vec2 drawn = size();
    if (drawn.x <= 0 || drawn.y <= 0) return;
    const Vec2 own = pivot();
    // The pivot is mirrored with the image so that the flip happens about the object's position.
    // Width 4 with pivot x 0.25 spans -1 to 3; flipped, the pivot becomes 0.75 and the span -3 to
    // 1.
    const Vec2 pivot{m_flip_x ? 1 - own.x : own.x, m_flip_y ? 1 - own.y : own.y};
    const auto corners = screen_corners(Rect(-pivot.x * drawn.x, -pivot.y * drawn.y, drawn.x, drawn.y), view);
    draw_sprite_quad(renderer, *m_sprite, corners, m_color, m_flip_x, m_flip_y);
}

}  // namespace engine
