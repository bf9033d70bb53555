/*
 * Keeps the registered canvases sorted for drawing and stays attached to the runtime's draw list
 * for as long as it lives. Adding a canvas reports a changed order, which the next canvases() call
 * answers by sorting; draw_layer hands control on to draw_canvases.
 */
#include "engine/ui/CanvasList.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {

CanvasList::CanvasList(Runtime& runtime) : m_runtime(runtime) { m_runtime.draw_list().add(this); }

CanvasList::~CanvasList() { m_runtime.draw_list().remove(this); }

CanvasList* CanvasList::current() {
    Runtime* runtime = Runtime::current();
    return runtime ? &runtime->service<CanvasList>() : nullptr;
}

void CanvasList::add(Canvas* canvas) {
    if (!canvas || std::find(m_canvases.begin(), m_canvases.end(), canvas) != m_canvases.end()) return;
    m_canvases.push_back(canvas);
    m_runtime.draw_list().order_changed();
}

// Needs no new sort, since erasing keeps the others in order.
void CanvasList::remove(Canvas* canvas) { std::erase(m_canvases, canvas); }

const std::vector<Canvas*>& CanvasList::canvases() {
    DrawList& list = m_runtime.draw_list();
    if (m_sorted_version != list.order_version()) {
        // The sort is stable, so canvases with equal positions keep their present order.
        std::stable_sort(m_canvases.begin(), m_canvases.end(), [&list](const Canvas* a, const Canvas* b) {
            return list.scene_position(*a->game_object()) < list.scene_position(*b->game_object());
        });
        m_sorted_version = list.order_version();
    }
    return m_canvases;
}

void CanvasList::draw_layer(Runtime& runtime, Renderer& renderer) { draw_canvases(runtime, renderer); }

}  // namespace engine
