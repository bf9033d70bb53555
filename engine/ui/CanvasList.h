#pragma once
// The canvases of a runtime: each canvas registers here while it is enabled
// on an active object, and the list hands them to the renderer's draw list
// as one screen layer, so neither drawing nor hit testing searches the
// scene for canvases. Canvases come out in scene order; the order is worked
// out again only when the draw list says the scene order changed.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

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

    void draw_layer(Runtime& runtime, Renderer& renderer) override;

private:
    Runtime& m_runtime;
    std::vector<Canvas*> m_canvases;
    std::uint64_t m_sorted_version = 0;
};

}  // namespace engine
