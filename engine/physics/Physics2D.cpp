/*
 * Turns each query into a walk over the eligible colliders, collects the hits as candidates and
 * sorts them once. The single-result queries take the front of the full list, so they agree with
 * the list versions. Point queries are casts of zero length, and a 3D ray is either met with each
 * collider's z plane or, when nearly parallel to the planes, handed to the 2D cast.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Candidate {
    RaycastHit2D hit;
    float z = 0;
    int order = 0;  // scene order, for a stable answer among equals
};

// Every collider that takes part and passes the filter, in scene order. One
// whose destruction was asked for in this frame is no longer hit, as it is no
// longer drawn.
std::vector<Collider2D*> colliders(const ColliderFilter2D& filter) {
    std::vector<Collider2D*> out;
    // Without a current runtime the check for pending destruction is skipped, and colliders are
    // still found.
    Runtime* runtime = Runtime::current();
    SceneManager::for_each_loaded_object([&](GameObject& object) {
        if (!object.active_in_hierarchy()) return;
        for (Collider2D* collider : object.get_components<Collider2D>())
            if (collider->takes_part() && filter.accepts(*collider) &&
                !(runtime && runtime->scene_order().going_away(*collider)))
                out.push_back(collider);
    });
    return out;
}

std::vector<RaycastHit2D> sorted(std::vector<Candidate> candidates) {
    // Order numbers differ within one query, so no two candidates compare equal and the unstable
    // sort still gives a repeatable result. Two hits at distance 0 with z 1 and z -2 come out as
    // -2, then 1.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    });
    std::vector<RaycastHit2D> hits;
    hits.reserve(candidates.size());
    for (const Candidate& c : candidates) hits.push_back(c.hit);
    return hits;
}

// A zero vector stays zero instead of being divided by its length, which is what lets a zero
// direction mean a point test.
Vec2 unit_or_zero(Vec2 v) {
    float length = v.length();
    return length > 0 ? v / length : Vec2{};
}

std::optional<RaycastHit2D> first(std::vector<RaycastHit2D> hits) {
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace

// All conditions must hold. A collider without an object is refused first, since the layer and tag
// are read from that object.
bool ColliderFilter2D::accepts(const Collider2D& collider) const {
    const GameObject* object = collider.game_object();
    if (!object || !layer_in_mask(object->layer(), layer_mask)) return false;
    if (!include_triggers && collider.is_trigger()) return false;
    return tag.empty() || object->compare_tag(tag);
}

std::vector<RaycastHit2D> Physics2D::raycast_all(Vec2 origin, Vec2 direction, float distance,
                                                 const ColliderFilter2D& filter) {
    Vec2 unit = unit_or_zero(direction);
    std::vector<Candidate> candidates;
    int order = 0;
    for (Collider2D* collider : colliders(filter)) {
        // Counted for misses too, so the number is the collider's place in the scene walk.
        ++order;
        if (auto t = collider->raycast(origin, unit, distance))
            candidates.push_back({{collider, origin + unit * *t, *t}, collider->world_z(), order});
    }
    return sorted(std::move(candidates));
}

std::optional<RaycastHit2D> Physics2D::raycast(Vec2 origin, Vec2 direction, float distance,
                                               const ColliderFilter2D& filter) {
    return first(raycast_all(origin, direction, distance, filter));
}

std::vector<RaycastHit2D> Physics2D::get_ray_intersection_all(const Ray& ray, float distance,
                                                              const ColliderFilter2D& filter) {
    float length = ray.direction.length();
    if (length <= 0) return {};
    Vec3 unit = ray.direction / length;
    // The plane crossing below divides by unit.z, which would be useless near zero. Such a ray
    // ignores its z and the colliders' z, except for ordering equal distances.
    if (std::fabs(unit.z) < 1e-6f) return raycast_all(ray.origin.xy(), unit.xy(), distance, filter);

    std::vector<Candidate> candidates;
    int order = 0;
    for (Collider2D* collider : colliders(filter)) {
        ++order;
        float z = collider->world_z();
        // Solves for the ray parameter at the collider's plane: from z -10 straight along +z, a
        // collider at z 2 is met at t = 12.
        float t = (z - ray.origin.z) / unit.z;
        // A plane behind the origin or past the limit is left out; one exactly at either end
        // counts.
        if (t < 0 || t > distance) continue;
        Vec2 point = ray.point_at(t).xy();
        if (collider->overlap_point(point)) candidates.push_back({{collider, point, t}, z, order});
    }
    return sorted(std::move(candidates));
}

std::optional<RaycastHit2D> Physics2D::get_ray_intersection(const Ray& ray, float distance,
                                                            const ColliderFilter2D& filter) {
    return first(get_ray_intersection_all(ray, distance, filter));
}

std::vector<Collider2D*> Physics2D::overlap_point_all(Vec2 point, const ColliderFilter2D& filter) {
    std::vector<Collider2D*> out;
    // Every hit here has distance 0, so z and then scene order decide the sequence.
    for (const RaycastHit2D& hit : raycast_all(point, {0, 0}, 0, filter)) out.push_back(hit.collider);
    return out;
}

Collider2D* Physics2D::overlap_point(Vec2 point, const ColliderFilter2D& filter) {
    auto hits = overlap_point_all(point, filter);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
