/*
 * Computes local and world placement on demand from the stored local values, walking up the
 * owners' parents on each call. Nothing is cached, so a change to an ancestor shows in the next
 * query. For a UI rectangle the anchored position is what counts: local_position derives x and y
 * from it and the parent's rectangle, and set_local_position does the reverse.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = m_owner->parent();
    return p ? &p->transform() : nullptr;
}

bool Transform::has_rect_parent() const {
    Transform* p = parent();
    return p && p->is_rect();
}

// Without a parent, or with one that is not a UI rectangle, this is the default Rect.
Rect Transform::parent_rect() const {
    Transform* p = parent();
    return p ? p->rect() : Rect{};
}

Vec2 Transform::parent_rect_size() const { return parent_rect().size(); }

// m_owner is left out on purpose: the copy must keep belonging to its own object.
void Transform::copy_layout_from(const Transform& o) {
    m_local_position = o.m_local_position;
    m_local_rotation = o.m_local_rotation;
    m_local_scale = o.m_local_scale;
    m_is_rect = o.m_is_rect;
    m_anchor_min = o.m_anchor_min;
    m_anchor_max = o.m_anchor_max;
    m_pivot = o.m_pivot;
    m_anchored_position = o.m_anchored_position;
    m_size_delta = o.m_size_delta;
}

void Transform::make_rect() {
    if (m_is_rect) return;
    Vec3 local = m_local_position;
    // The flag must be set before the call below, which otherwise would return without computing
    // the anchored position.
    m_is_rect = true;
    set_local_position(local);
}

Rect Transform::rect() const {
    if (!m_is_rect) return Rect{};
    Vec2 size = m_size_delta;
    if (has_rect_parent()) {
        Vec2 parent_size = parent_rect_size();
        // With a parent 200 wide, anchors at 0 and 1 and a size_delta of -20, the width is 180; a
        // pivot of 0.5 then puts the left edge at -90.
        size = parent_size.scaled(m_anchor_max - m_anchor_min) + m_size_delta;
    }
    return Rect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

// The inverse of the size computed in rect: under a parent 200 wide with anchors 0 and 1, asking
// for 150 stores -50.
void Transform::set_size(Vec2 size) {
    Vec2 parent_size = has_rect_parent() ? parent_rect_size() : Vec2{};
    m_size_delta = size - parent_size.scaled(m_anchor_max - m_anchor_min);
}

// The point the anchored position is measured from, in the parent's space.
static Vec2 anchor_reference(const Transform& t, bool has_rect_parent, const Rect& parent_rect) {
    if (!has_rect_parent) return {};
    Vec2 amin = t.anchor_min(), amax = t.anchor_max(), pivot = t.pivot();
    // Anchors 0.25 and 0.75 with pivot 0.5 give 0.5, the middle of the parent's rectangle.
    Vec2 anchor{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
    return parent_rect.min() + parent_rect.size().scaled(anchor);
}

Vec3 Transform::local_position() const {
    if (!m_is_rect) return m_local_position;
    bool rect_parent = has_rect_parent();
    Vec2 p = anchor_reference(*this, rect_parent, rect_parent ? parent_rect() : Rect{}) + m_anchored_position;
    // Only z comes from m_local_position; its x and y go stale once the anchored position or the
    // layout changes.
    return {p.x, p.y, m_local_position.z};
}

void Transform::set_local_position(Vec3 position) {
    m_local_position = position;
    if (!m_is_rect) return;
    bool rect_parent = has_rect_parent();
    m_anchored_position = position.xy() - anchor_reference(*this, rect_parent, rect_parent ? parent_rect() : Rect{});
}

Affine2D Transform::local_matrix() const { return Affine2D::trs(local_position(), m_local_rotation, m_local_scale); }

Affine2D Transform::world_matrix() const {
    Affine2D m = local_matrix();
    // Each ancestor is multiplied on the left, so a point passes through the object's own matrix
    // first and the root's last.
    for (Transform* p = parent(); p; p = p->parent()) m = p->local_matrix() * m;
    return m;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    Vec3 local = local_position();
    // Only the parent's matrix is needed, as an object's own rotation and scale do not move its
    // origin.
    return p ? p->world_matrix().apply(local) : local;
}

void Transform::set_position(Vec3 position) {
    Transform* p = parent();
    set_local_position(p ? p->world_matrix().inverse().apply(position) : position);
}

float Transform::rotation() const {
    float r = m_local_rotation;
    for (Transform* p = parent(); p; p = p->parent()) r += p->m_local_rotation;
    // The plain sum is not wrapped: 270 under 180 gives 450.
    return r;
}

void Transform::set_rotation(float degrees) {
    Transform* p = parent();
    m_local_rotation = p ? degrees - p->rotation() : degrees;
}

Vec3 Transform::lossy_scale() const {
    Vec3 s = m_local_scale;
    // Multiplies axis by axis and takes no account of rotations in between.
    for (Transform* p = parent(); p; p = p->parent()) s = s.scaled(p->m_local_scale);
    return s;
}

std::array<Vec3, 4> Transform::world_corners() const {
    Rect r = rect();
    Affine2D m = world_matrix();
    return {m.apply(Vec3{r.x, r.y, 0}), m.apply(Vec3{r.x, r.y + r.height, 0}),
            m.apply(Vec3{r.x + r.width, r.y + r.height, 0}), m.apply(Vec3{r.x + r.width, r.y, 0})};
}

}  // namespace engine
