#pragma once
// The canvases of a runtime: each canvas registers here while it is enabled
// on an active object, and the list hands them to the renderer's draw list
// as one screen layer, so neither drawing nor hit testing searches the
// scene for canvases. Canvases come out in scene order; the order is worked
// out again only when the scene order changed.
//
// As a layer: the canvases seen through a camera (camera and world space)
// are parts drawn among the world's renderers with their camera's depth and
// their sorting order; the overlay canvases go over the world. A world
// renderer under a canvas is drawn inside that canvas.
#include <cstdint>
#include <vector>

#include "engine/render/scene/DrawList.h"
#include "engine/ui/canvas/UiTree.h"

namespace engine {

class Canvas;

class CanvasList final : public ScreenLayer {
public:
    explicit CanvasList(Runtime& runtime);
    ~CanvasList() override;
    CanvasList(const CanvasList&) = delete;
    CanvasList& operator=(const CanvasList&) = delete;

    // The list of the live runtime; null outside one.
    static CanvasList* current();

    void add(Canvas* canvas);
    void remove(Canvas* canvas);
    // The registered canvases, in scene order.
    const std::vector<Canvas*>& canvases();

    void begin_layer(Runtime& runtime, std::vector<WorldPart>& in_world) override;
    void draw_part(Runtime& runtime, Renderer& renderer, int index) override;
    void draw_layer(Runtime& runtime, Renderer& renderer) override;
    bool draws(const Drawable& drawable) const override;

private:
    Runtime& m_runtime;
    std::vector<Canvas*> m_canvases;
    std::uint64_t m_sorted_version = 0;
    std::vector<UiCanvasUnit> m_units;  // this frame's, from begin_layer to draw_layer
};

}  // namespace engine
