#pragma once
// Ray casts and point tests against the 2D colliders of the loaded scenes.
//
// Order of results: nearest first; among hits at the same distance (for
// example a cast that starts inside several colliders) the one with the
// lowest z, that is the one nearest a camera looking along +z, comes first,
// then scene order. A cast that starts inside a collider hits it at
// distance 0, so a zero direction tests the origin point alone.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/platform/Math.h"
#include "engine/scene/Camera.h"

namespace engine {

class GameObject;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    float distance = 0;

    GameObject* game_object() const { return collider ? collider->game_object() : nullptr; }
};

// Which colliders a query considers. Converts from a layer mask, so a plain
// mask can be passed where a filter is expected.
struct ColliderFilter2D {
    std::uint32_t layer_mask = kAllLayers;
    std::string tag;  // empty: any tag
    bool include_triggers = true;

    ColliderFilter2D(std::uint32_t mask = kAllLayers) : layer_mask(mask) {}
    static ColliderFilter2D tagged(std::string tag, std::uint32_t mask = kAllLayers) {
        ColliderFilter2D filter(mask);
        filter.tag = std::move(tag);
        return filter;
    }
    bool accepts(const Collider2D& collider) const;
};

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Along direction (need not be unit length) from origin, up to distance.
    static std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                               const ColliderFilter2D& filter = {});
    static std::vector<RaycastHit2D> raycast_all(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                 const ColliderFilter2D& filter = {});

    // The colliders a 3D ray (a camera ray) meets where it crosses their
    // planes, nearest along the ray first: for a camera looking along +z the
    // topmost (lowest z) first. distance is measured along the ray. A ray
    // parallel to the planes is cast in 2D.
    static std::optional<RaycastHit2D> get_ray_intersection(const Ray& ray, float distance = kInfinity,
                                                            const ColliderFilter2D& filter = {});
    static std::vector<RaycastHit2D> get_ray_intersection_all(const Ray& ray, float distance = kInfinity,
                                                              const ColliderFilter2D& filter = {});

    // Colliders containing the point, lowest z first.
    static Collider2D* overlap_point(Vec2 point, const ColliderFilter2D& filter = {});
    static std::vector<Collider2D*> overlap_point_all(Vec2 point, const ColliderFilter2D& filter = {});
};

}  // namespace engine
