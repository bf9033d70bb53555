#include "engine/ui/canvas/Graphic.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/MeshEffect.h"
#include "engine/ui/paint/MaterialEffects.h"
#include "engine/ui/paint/Shadow.h"
#include "engine/ui/paint/UiPainter.h"

namespace engine {

Canvas* Graphic::canvas() const { return game_object() ? game_object()->get_component_in_parent<Canvas>() : nullptr; }

Rect Graphic::rect() const { return transform().rect(); }

bool Graphic::contains_screen_point(Vec2 screen_point) const {
    return rectangle_contains_screen_point(transform(), screen_point);
}

std::array<Vec2, 4> Graphic::pixel_quad(const UiPainter& painter, const Rect& local) const {
    const Affine2D m = transform().world_matrix();
    const Vec2 lo = local.min(), hi = local.max();
    return {painter.to_pixels(m.apply({lo.x, lo.y, 0})), painter.to_pixels(m.apply({hi.x, lo.y, 0})),
            painter.to_pixels(m.apply({hi.x, hi.y, 0})), painter.to_pixels(m.apply({lo.x, hi.y, 0}))};
}

float Graphic::pixels_per_unit(const UiPainter& painter) const {
    const Affine2D m = transform().world_matrix();
    return Vec2(m.c, m.d).length() * painter.pixel_scale().y;
}

void Graphic::set_material(std::shared_ptr<Material> material) {
    if (material == m_material) return;
    m_material = std::move(material);
    mark_geometry_dirty();
}

bool Graphic::draws_mesh() const {
    if (m_material && has_builtin_effect(*m_material)) return true;
    if (!game_object()) return false;
    for (const BaseMeshEffect* effect : game_object()->get_components<BaseMeshEffect>())
        if (effect->is_active_and_enabled()) return true;
    return false;
}

void Graphic::mesh(VertexHelper& vh) const {
    vh.clear();
    populate_mesh(vh);
    if (game_object())
        for (BaseMeshEffect* effect : game_object()->get_components<BaseMeshEffect>())
            if (effect->is_active_and_enabled()) effect->ModifyMesh(vh);
    if (m_material) apply_material_effect(*m_material, vh);
}

void Graphic::draw_mesh(UiPainter& painter, const VertexHelper& vh) const {
    if (vh.current_index_count() < 3) return;
    const Affine2D m = transform().world_matrix();
    const Texture* texture = mesh_texture();
    auto out = std::make_shared<UiMesh>();
    out->vertices.reserve(vh.vertices().size());
    for (const UIVertex& v : vh.vertices()) {
        const Color c = v.color * tint();
        // Texture rows run down; the mesh's v runs up.
        out->vertices.push_back(GeometryVertex{painter.to_pixels(m.apply(v.position)), c, {v.uv0.x, 1 - v.uv0.y}});
    }
    out->indices = vh.indices();
    painter.draw_mesh(texture, std::move(out), texture ? std::string_view(texture->name()) : std::string_view());
}

namespace {

bool same(const Affine2D& a, const Affine2D& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty && a.tz == b.tz;
}

bool same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

const std::vector<UiDrawCommand>& Graphic::geometry(UiPainter& painter, const Affine2D& m) const {
    Geometry& g = m_geometry;
    const Rect r = rect();
    // Through a world view the pixels follow the camera too: made again each time.
    const std::uint64_t material_version = m_material ? m_material->version() : 0;
    if (!g.valid || painter.world_view() || !same(g.matrix, m) || !same(g.rect, r) ||
        g.scale != painter.pixel_scale() || g.screen != painter.screen_size() || g.renderer != &painter.renderer() ||
        g.material_version != material_version) {
        g.commands.clear();
        painter.record_into(&g.commands);
        if (draws_mesh()) {
            VertexHelper vh;
            mesh(vh);
            draw_mesh(painter, vh);
        } else {
            draw(painter);
        }
        painter.record_into(nullptr);
        g.material_version = material_version;
        g.matrix = m;
        g.rect = r;
        g.scale = painter.pixel_scale();
        g.screen = painter.screen_size();
        g.renderer = &painter.renderer();
        g.valid = true;
    }
    return g.commands;
}

void Graphic::draw_with_effects(UiPainter& painter) const {
    const Affine2D m = transform().world_matrix();
    const std::vector<UiDrawCommand>& commands = geometry(painter, m);
    const std::vector<Shadow*> effects = game_object()->get_components<Shadow>();
    if (!effects.empty()) {
        // Under an opaque upright graphic only the part of an effect outside it shows.
        std::optional<Rect> covered;
        if (painter.alpha() >= 1 && covers_rect_opaquely()) {
            const auto q = pixel_quad(painter, rect());
            if (q[0].x == q[3].x && q[1].x == q[2].x && q[0].y == q[1].y && q[2].y == q[3].y && q[1].x > q[0].x &&
                q[0].y > q[3].y)
                covered = Rect(q[0].x, q[3].y, q[1].x - q[0].x, q[0].y - q[3].y);
        }
        painter.set_cutout(covered);
        for (const Shadow* effect : effects) {
            if (!effect->is_active_and_enabled()) continue;
            for (Vec2 distance : effect->offsets()) {
                const Vec2 world = m.apply_vector(distance);
                const Vec2 pixels(world.x * painter.pixel_scale().x, -world.y * painter.pixel_scale().y);
                painter.set_effect(effect->effect_color(), pixels, effect->use_graphic_alpha());
                painter.replay(commands);
            }
        }
        painter.set_cutout(std::nullopt);
        painter.set_effect(std::nullopt, {}, true);
    }
    painter.replay(commands);
}

}  // namespace engine
