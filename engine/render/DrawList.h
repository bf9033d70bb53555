#pragma once
// What a frame draws. Cameras, world renderers and screen layers (the UI's
// canvases) register themselves while they are enabled on an active object,
// so a frame draws what is registered and never searches the scene for it.
//
// Draw order: the world renderers by sorting order, equal orders in scene
// order (depth first, the active scene before the persistent one), through
// the main camera; then the screen layers in the order they were added.
// The scene order is worked out again only after something changed it (a
// registration, a new sorting order, a move in the hierarchy).
//
// An object whose destruction was asked for in this frame (or a component
// of it, or an object above it) is no longer drawn, though it still exists
// until the end of the frame.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Component;
class Drawable;
class GameObject;
class Renderer;
class Runtime;

// Drawn over the world, in screen space (the UI hands its canvases to the renderer through this).
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual void draw_layer(Runtime& runtime, Renderer& renderer) = 0;
};

class DrawList {
public:
    explicit DrawList(Runtime& runtime) : m_runtime(runtime) {}
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    void add(Drawable* drawable);
    void remove(Drawable* drawable);
    void add(Camera* camera);
    void remove(Camera* camera);
    void add(ScreenLayer* layer);
    void remove(ScreenLayer* layer);

    // Something that decides the draw order changed (a sorting order, the hierarchy).
    void order_changed() { ++m_order_version; }
    std::uint64_t order_version() const { return m_order_version; }

    // The registered cameras in scene order.
    const std::vector<Camera*>& cameras();
    int drawable_count() const { return static_cast<int>(m_drawables.size()); }

    // Position of an object in the loaded scenes, depth first; larger for an object in no loaded scene.
    int scene_position(const GameObject& object);
    // Whether a component, its object or an object above it is to be destroyed at the end of this frame.
    bool going_away(const Component& component) const;

    // The world through the main camera, then the screen layers.
    void draw(Renderer& renderer);

private:
    void renumber();
    void sort_drawables();

    Runtime& m_runtime;
    std::vector<Drawable*> m_drawables;
    std::vector<Camera*> m_cameras;
    std::vector<ScreenLayer*> m_layers;
    std::uint64_t m_order_version = 1;
    std::uint64_t m_numbered_version = 0;
    std::uint64_t m_drawables_version = 0;
    std::uint64_t m_cameras_version = 0;
    std::unordered_map<const GameObject*, int> m_positions;
};

}  // namespace engine
