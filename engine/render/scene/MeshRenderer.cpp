/*
 * Draws the mesh of the MeshFilter on the same object, with the material's texture and tint. The
 * mesh is looked up anew for each draw and each bounds request, and its vertices go through the
 * object's world matrix on the processor; draw then turns them into pixels. Missing parts are
 * tolerated: without a mesh nothing happens, and without a material the mesh is drawn untextured
 * and white.
 */
#include "engine/render/scene/MeshRenderer.h"

#include <algorithm>

#include "engine/render/scene/Material.h"
#include "engine/render/backend/Renderer.h"
#include "engine/render/image/Texture.h"
#include "engine/render/scene/WorldView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = game_object() ? game_object()->get_component<MeshFilter>() : nullptr;
    return filter ? filter->mesh().get() : nullptr;
}

void MeshRenderer::draw(Renderer& renderer, const WorldView& view) const {
    const Mesh* m = mesh();
    if (!m || m->triangles().empty()) return;
    const Affine2D matrix = transform().world_matrix();
    const std::shared_ptr<Texture> texture = material() ? material()->get_texture("_MainTex") : nullptr;
    const Color tint = material() ? material()->get_color("_Color") : Color::white();
    std::vector<GeometryVertex> vertices;
    vertices.reserve(m->vertices().size());
    for (std::size_t i = 0; i < m->vertices().size(); ++i) {
        // Coordinates and colours may be shorter than the vertex list; the rest get (0, 0) and the
        // plain tint.
        const Vec2 uv = i < m->uv().size() ? m->uv()[i] : Vec2{};
        const Color c = i < m->colors().size() ? m->colors()[i] * tint : tint;
        // The vertical coordinate is turned over, so 0.25 in the mesh becomes 0.75 here.
        vertices.push_back(GeometryVertex{view.to_pixels(matrix.apply(m->vertices()[i])), c, {uv.x, 1 - uv.y}});
    }
    renderer.draw_geometry(texture.get(), vertices, m->triangles());
}

std::optional<Bounds> MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    if (!m || m->vertices().empty()) return std::nullopt;
    const Affine2D matrix = transform().world_matrix();
    Vec3 lo = matrix.apply(m->vertices().front()), hi = lo;
    for (const Vec3& v : m->vertices()) {
        // Transforming each vertex, not the corners of the local bounds, keeps the box tight under
        // rotation.
        const Vec3 p = matrix.apply(v);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Bounds{(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
