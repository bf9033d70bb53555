#pragma once
// What a frame draws. World renderers and screen layers (the UI's canvases)
// register themselves while they are enabled on an active object, so a
// frame draws what is registered and never searches the scene for it.
//
// Draw order: cameras by depth. The world renderers go with the main camera,
// and a layer may place parts of its own among them (a canvas seen through a
// camera) with that camera's depth. Within one depth, by sorting order, the
// world first where orders are equal, scene order among equal renderers
// (SceneOrder). Then each layer draws what goes over the world, in the order
// the layers were added. A renderer a layer draws itself (one under a canvas)
// is left out of the world.
//
// An object whose destruction was asked for in this frame (or a component
// of it, or an object above it) is no longer drawn, though it still exists
// until the end of the frame.
#include <cstdint>
#include <vector>

namespace engine {

class Drawable;
class Renderer;
class Runtime;

// Drawn with the world or over it (the UI hands its canvases to the renderer through this).
class ScreenLayer {
public:
    // A part of the layer drawn among the world's renderers.
    struct WorldPart {
        float depth = 0;  // its camera's
        int order = 0;    // its sorting order
        int index = 0;    // the layer's own, handed back to draw_part
    };

    virtual ~ScreenLayer() = default;
    // Once a frame, before anything is drawn: the parts that go among the world's renderers.
    virtual void begin_layer(Runtime& /*runtime*/, std::vector<WorldPart>& /*in_world*/) {}
    virtual void draw_part(Runtime& /*runtime*/, Renderer& /*renderer*/, int /*index*/) {}
    // What goes over the world, after all of it.
    virtual void draw_layer(Runtime& runtime, Renderer& renderer) = 0;
    // Whether the layer draws this world renderer itself. Asked again only when the scene order changes.
    virtual bool draws(const Drawable& /*drawable*/) const { return false; }
};

class DrawList {
public:
    explicit DrawList(Runtime& runtime) : m_runtime(runtime) {}
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    void add(Drawable* drawable);
    void remove(Drawable* drawable);
    void add(ScreenLayer* layer);
    void remove(ScreenLayer* layer);

    int drawable_count() const { return static_cast<int>(m_drawables.size()); }

    // The world and the layers' parts among it by camera depth and sorting order, then the layers over it.
    void draw(Renderer& renderer);

private:
    void sort_drawables();

    Runtime& m_runtime;
    std::vector<Drawable*> m_drawables;
    std::vector<Drawable*> m_world;  // sorted, without those a layer draws
    std::vector<ScreenLayer*> m_layers;
    std::uint64_t m_sorted_version = 0;
};

}  // namespace engine
