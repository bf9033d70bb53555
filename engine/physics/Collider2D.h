#pragma once
// 2D collision shapes for ray casts and point tests (there is no simulation).
// A shape lives in its object's local space and follows the object's world
// transform: position, scale and rotation about z. It lies in the plane of
// the object's world z. Only enabled shapes on active objects take part.
#include <array>
#include <optional>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    // Centre of the shape in the object's local space.
    Vec2 offset() const { return m_offset; }
    void set_offset(Vec2 offset) { m_offset = offset; }
    bool is_trigger() const { return m_is_trigger; }
    void set_is_trigger(bool trigger) { m_is_trigger = trigger; }

    // Enabled, on an active object.
    bool takes_part() const;
    // The z of the plane the shape lies in.
    float world_z() const;

    virtual bool overlap_point(Vec2 world_point) const = 0;
    // Distance from origin along direction (unit length, or zero to test the
    // origin only) to the shape, within max_distance; 0 when the origin is inside.
    virtual std::optional<float> raycast(Vec2 origin, Vec2 direction, float max_distance) const = 0;
    // World-space bounding box.
    virtual Rect bounds() const = 0;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;

private:
    Vec2 m_offset;
    bool m_is_trigger = false;
};

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

    Vec2 size() const { return m_size; }
    void set_size(Vec2 size) { m_size = size; }

    // Corners in world space, in the order bottom-left, top-left, top-right, bottom-right of the local box.
    std::array<Vec2, 4> world_corners() const;

    bool overlap_point(Vec2 world_point) const override;
    std::optional<float> raycast(Vec2 origin, Vec2 direction, float max_distance) const override;
    Rect bounds() const override;

    Component* clone_into(GameObject& target) const override;

private:
    Vec2 m_size{1, 1};
};

}  // namespace engine
