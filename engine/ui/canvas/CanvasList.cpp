/*
 * Keeps the enabled canvases in scene order and draws them as one layer of the runtime's draw
 * list, joining it on construction and leaving on destruction. Each frame begin_layer collects the
 * units, draw_part draws those placed in the world, and draw_layer draws the rest and drops them,
 * so the calls must come in that order.
 */
#include "engine/ui/canvas/CanvasList.h"

#include <algorithm>

#include "engine/render/scene/Drawable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"

namespace engine {

CanvasList::CanvasList(Runtime& runtime) : m_runtime(runtime) { m_runtime.draw_list().add(this); }

CanvasList::~CanvasList() { m_runtime.draw_list().remove(this); }

CanvasList* CanvasList::current() {
    Runtime* runtime = Runtime::current();
    return runtime ? &runtime->service<CanvasList>() : nullptr;
}

void CanvasList::add(Canvas* canvas) {
    // Null and repeated canvases are ignored, so a canvas is listed at most once.
    if (!canvas || std::find(m_canvases.begin(), m_canvases.end(), canvas) != m_canvases.end()) return;
    m_canvases.push_back(canvas);
    // The newcomer sits at the end, so the order has to be worked out again.
    m_runtime.scene_order().order_changed();
}

void CanvasList::remove(Canvas* canvas) {
    // The renderers under it go back to the world.
    if (std::erase(m_canvases, canvas)) m_runtime.scene_order().order_changed();
}

const std::vector<Canvas*>& CanvasList::canvases() {
    SceneOrder& order = m_runtime.scene_order();
    // Sorts only when the scene order's version has moved since the last sort; otherwise the list
    // is returned as it stands.
    if (m_sorted_version != order.order_version()) {
        std::stable_sort(m_canvases.begin(), m_canvases.end(), [&order](const Canvas* a, const Canvas* b) {
            return order.scene_position(*a->game_object()) < order.scene_position(*b->game_object());
        });
        m_sorted_version = order.order_version();
    }
    return m_canvases;
}

void CanvasList::begin_layer(Runtime& runtime, std::vector<WorldPart>& in_world) {
    m_units = collect_ui_canvases(runtime);
    // The index stored in each part is what draw_part gets back, so the units must stay put until
    // the parts are drawn.
    for (std::size_t i = 0; i < m_units.size(); ++i)
        if (m_units[i].in_world)
            in_world.push_back(WorldPart{m_units[i].camera_depth, m_units[i].sorting_order, static_cast<int>(i)});
}

void CanvasList::draw_part(Runtime& runtime, Renderer& renderer, int index) {
    if (index >= 0 && index < static_cast<int>(m_units.size()))
        draw_canvas_unit(runtime, renderer, m_units[static_cast<std::size_t>(index)]);
}

void CanvasList::draw_layer(Runtime& runtime, Renderer& renderer) {
    for (const UiCanvasUnit& unit : m_units)
        if (!unit.in_world) draw_canvas_unit(runtime, renderer, unit);
    // The units point at components, which may be gone by the next frame.
    m_units.clear();
}

bool CanvasList::draws(const Drawable& drawable) const {
    const GameObject* object = drawable.game_object();
    return object && object->get_component_in_parent<Canvas>() != nullptr;
}

}  // namespace engine
