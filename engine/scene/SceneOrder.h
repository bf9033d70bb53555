#pragma once
// The order of the loaded scenes, kept for the frame's drawing and ray casts:
// every object's position (depth first, the active scene before the
// persistent one), the cameras in that order, and what is to be destroyed at
// the end of the frame. Cameras register themselves while they are enabled
// on an active object. Positions are worked out again only after something
// changed the order (a registration, a new sorting order, a move in the
// hierarchy).
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Component;
class GameObject;
class Runtime;

class SceneOrder {
public:
    explicit SceneOrder(Runtime& runtime) : m_runtime(runtime) {}
    SceneOrder(const SceneOrder&) = delete;
    SceneOrder& operator=(const SceneOrder&) = delete;

    void add(Camera* camera);
    void remove(Camera* camera);

    // Something that decides the draw order changed (a sorting order, the hierarchy).
    void order_changed() { ++m_order_version; }
    std::uint64_t order_version() const { return m_order_version; }

    // The registered cameras in scene order.
    const std::vector<Camera*>& cameras();

    // Position of an object in the loaded scenes, depth first; larger for an object in no loaded scene.
    int scene_position(const GameObject& object);
    // Whether a component, its object or an object above it is to be destroyed at the end of this frame:
    // it still exists, but is no longer drawn or hit.
    bool going_away(const Component& component) const;

private:
    void renumber();

    Runtime& m_runtime;
    std::vector<Camera*> m_cameras;
    std::uint64_t m_order_version = 1;
    std::uint64_t m_numbered_version = 0;
    std::uint64_t m_cameras_version = 0;
    std::unordered_map<const GameObject*, int> m_positions;
};

}  // namespace engine
