/*
 * Answers ray and point queries by carrying them into the box's local space, where the box is
 * axis-aligned, and carries the corners out to world space for the bounding rectangle. The point
 * test is a ray of no length, so both queries share the same edge rules. No result is kept between
 * calls.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"

namespace engine {

bool Collider2D::takes_part() const { return enabled() && game_object() && game_object()->active_in_hierarchy(); }

float Collider2D::world_z() const { return transform().position().z; }

std::array<Vec2, 4> BoxCollider2D::world_corners() const {
    Affine2D m = transform().world_matrix();
    Vec2 half{std::fabs(m_size.x) / 2, std::fabs(m_size.y) / 2};
    Vec2 c = offset();
    return {m.apply(Vec3(c + Vec2{-half.x, -half.y})).xy(), m.apply(Vec3(c + Vec2{-half.x, half.y})).xy(),
            m.apply(Vec3(c + Vec2{half.x, half.y})).xy(), m.apply(Vec3(c + Vec2{half.x, -half.y})).xy()};
}

bool BoxCollider2D::overlap_point(Vec2 world_point) const { return raycast(world_point, {0, 0}, 0).has_value(); }

// A box of size 2 by 2 at the origin, hit from (-3, 0) along (1, 0), gives 2 and 4 on x; y has no
// step and 0 lies within -1..1, so the answer is 2.
std::optional<float> BoxCollider2D::raycast(Vec2 origin, Vec2 direction, float max_distance) const {
    Affine2D m = transform().world_matrix();
    if (m.degenerate() || max_distance < 0) return std::nullopt;
    // In local space the box is axis-aligned; the map is affine, so the ray
    // parameter (the world distance for a unit direction) is the same there.
    Affine2D inverse = m.inverse();
    Vec2 o = inverse.apply(Vec3(origin)).xy();
    Vec2 d = inverse.apply_vector(direction);
    Vec2 half{std::fabs(m_size.x) / 2, std::fabs(m_size.y) / 2};
    Vec2 low = offset() - half, high = offset() + half;

    float enter = 0, leave = max_distance;
    const float origin_axes[2] = {o.x, o.y}, direction_axes[2] = {d.x, d.y};
    const float low_axes[2] = {low.x, low.y}, high_axes[2] = {high.x, high.y};
    for (int axis = 0; axis < 2; ++axis) {
        float start = origin_axes[axis], step = direction_axes[axis];
        // Dividing by such a step would give infinity or NaN. The start must lie between the
        // edges, which count as inside; a zero direction takes this branch on both axes.
        if (std::fabs(step) < 1e-12f) {
            if (start < low_axes[axis] || start > high_axes[axis]) return std::nullopt;
            continue;
        }
        float t0 = (low_axes[axis] - start) / step, t1 = (high_axes[axis] - start) / step;
        if (t0 > t1) std::swap(t0, t1);
        // Starting at 0 makes an origin inside the box answer 0, and rejects a box behind the ray,
        // whose leave is negative.
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

Rect BoxCollider2D::bounds() const {
    auto corners = world_corners();
    Vec2 low = corners[0], high = corners[0];
    for (Vec2 p : corners) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Component* BoxCollider2D::clone_into(GameObject& target) const { return target.add_component<BoxCollider2D>(*this); }

}  // namespace engine
