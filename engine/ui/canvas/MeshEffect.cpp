/*
 * Connects mesh modifiers to the graphic beside them, whose geometry they mark dirty, and blends
 * the gradient's colours into the vertices.
 */
#include "engine/ui/canvas/MeshEffect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return game_object() ? game_object()->get_component<Graphic>() : nullptr; }

void BaseMeshEffect::set_vertices_dirty() const {
    if (Graphic* g = graphic()) g->mark_geometry_dirty();
}

void Gradient::ModifyMesh(VertexHelper& vh) {
    const int n = vh.current_vertex_count();
    if (n == 0) return;
    auto along = [this](const UIVertex& v) { return m_horizontal ? v.position.x : v.position.y; };
    float lo = along(vh.vertices().front()), hi = lo;
    for (const UIVertex& v : vh.vertices()) {
        lo = std::min(lo, along(v));
        hi = std::max(hi, along(v));
    }
    const float span = hi - lo;
    UIVertex v;
    for (int i = 0; i < n; ++i) {
        vh.populate_ui_vertex(v, i);
        // A mesh with no extent takes the top colour. Otherwise, with y from 0 to 40, a vertex at
        // 10 gets t = 0.25, a quarter of the way from bottom to top.
        const float t = span > 0 ? (along(v) - lo) / span : 1;
        const Color mix(m_bottom.r + (m_top.r - m_bottom.r) * t, m_bottom.g + (m_top.g - m_bottom.g) * t,
                        m_bottom.b + (m_top.b - m_bottom.b) * t, m_bottom.a + (m_top.a - m_bottom.a) * t);
        // Multiplied, so the vertex's own colour and alpha still count.
        v.color = v.color * mix;
        vh.set_ui_vertex(v, i);
    }
}

}  // namespace engine
