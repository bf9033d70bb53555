#pragma once
// Position, rotation (about z, in degrees) and scale of a scene object, and
// for UI objects the rectangle that lays it out inside its parent's rectangle.
//
// UI layout: the rectangle's size is the parent's size times (anchor_max -
// anchor_min) plus size_delta; the pivot sits at anchored_position from the
// anchor reference point (the anchors interpolated by the pivot). A UI object
// whose parent is not a UI object takes size_delta as its size.
#include <array>

#include "engine/platform/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}

    GameObject& game_object() const { return *m_owner; }
    Transform* parent() const;

    // Local space.
    Vec3 local_position() const;
    void set_local_position(Vec3 position);
    float local_rotation() const { return m_local_rotation; }
    void set_local_rotation(float degrees) { m_local_rotation = degrees; }
    Vec3 local_scale() const { return m_local_scale; }
    void set_local_scale(Vec3 scale) { m_local_scale = scale; }

    // World space.
    Vec3 position() const;
    void set_position(Vec3 position);
    float rotation() const;
    void set_rotation(float degrees);
    Vec3 lossy_scale() const;

    Affine2D local_matrix() const;
    Affine2D world_matrix() const;
    Vec3 transform_point(Vec3 local) const { return world_matrix().apply(local); }
    Vec3 inverse_transform_point(Vec3 world) const { return world_matrix().inverse().apply(world); }

    // UI rectangle. Only meaningful once the object is a UI object.
    bool is_rect() const { return m_is_rect; }
    void make_rect();  // turns this transform into a UI rectangle (keeps the local position)

    Vec2 anchor_min() const { return m_anchor_min; }
    void set_anchor_min(Vec2 v) { m_anchor_min = v; }
    Vec2 anchor_max() const { return m_anchor_max; }
    void set_anchor_max(Vec2 v) { m_anchor_max = v; }
    Vec2 pivot() const { return m_pivot; }
    void set_pivot(Vec2 v) { m_pivot = v; }
    Vec2 anchored_position() const { return m_anchored_position; }
    void set_anchored_position(Vec2 v) { m_anchored_position = v; }
    Vec2 size_delta() const { return m_size_delta; }
    void set_size_delta(Vec2 v) { m_size_delta = v; }
    // Sets size_delta so that the rectangle gets this size along its anchors.
    void set_size(Vec2 size);

    // Copies position, rotation, scale and the rectangle settings (for cloning).
    void copy_layout_from(const Transform& other);

    // The rectangle in local space (pivot at the origin).
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> world_corners() const;

private:
    Vec2 parent_rect_size() const;
    Rect parent_rect() const;
    bool has_rect_parent() const;

    GameObject* m_owner;
    Vec3 m_local_position;
    float m_local_rotation = 0;
    Vec3 m_local_scale = Vec3::one();

    bool m_is_rect = false;
    Vec2 m_anchor_min{0.5f, 0.5f};
    Vec2 m_anchor_max{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchored_position;
    Vec2 m_size_delta{100, 100};
};

using RectTransform = Transform;

}  // namespace engine
