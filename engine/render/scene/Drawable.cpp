/*
 * Ties a world renderer to the runtime's draw list while it is enabled and reports changes of its
 * sorting order. Derived renderers draw, helped by the clip and corner calculations here.
 */
#include "engine/render/scene/Drawable.h"

#include <algorithm>

#include "engine/render/scene/DrawList.h"
#include "engine/render/scene/Material.h"
#include "engine/render/scene/WorldView.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {

void Drawable::set_sorting_order(int order) {
    if (order == m_sorting_order) return;
    m_sorting_order = order;
    // The draw list keeps its renderers sorted, so it must learn of a changed order.
    if (Runtime* runtime = Runtime::current()) runtime->scene_order().order_changed();
}

void Drawable::OnEnable() {
    if (Runtime* runtime = Runtime::current()) runtime->draw_list().add(this);
}

void Drawable::OnDisable() {
    if (Runtime* runtime = Runtime::current()) runtime->draw_list().remove(this);
}

std::optional<Rect> Drawable::material_clip() const {
    if (!m_material) return std::nullopt;
    const Material& m = *m_material;
    // All four are required, as get_float would read a missing one as 0.
    if (!m.has_property("_MinX") || !m.has_property("_MinY") || !m.has_property("_MaxX") || !m.has_property("_MaxY"))
        return std::nullopt;
    const float x0 = m.get_float("_MinX") * 100, y0 = m.get_float("_MinY") * 100;
    const float x1 = m.get_float("_MaxX") * 100, y1 = m.get_float("_MaxY") * 100;
    // Minimum 0.5 and maximum 2 give x 50 and width 150; a maximum below the minimum gives width
    // 0.
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

std::array<Vec2, 4> Drawable::screen_corners(const Rect& local, const WorldView& view) const {
    const Affine2D m = transform().world_matrix();
    const Vec2 lo = local.min(), hi = local.max();
    return {view.to_pixels(m.apply({lo.x, lo.y, 0})), view.to_pixels(m.apply({hi.x, lo.y, 0})),
            view.to_pixels(m.apply({hi.x, hi.y, 0})), view.to_pixels(m.apply({lo.x, hi.y, 0}))};
}

}  // namespace engine
