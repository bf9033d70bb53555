/*
 * Turns a graphic into recorded drawing commands and replays them, with copies for its shadow
 * effects, until something they depend on changes. draw_with_effects drives it: geometry() records
 * the commands, either from draw() or from the finished mesh, effect_passes() works out the shadow
 * copies, and the result goes out through draw_kept() or draw_passes(). m_geometry holds the
 * commands and m_kept the picture made from them. The two are tied by m_geometry.generation, so
 * geometry() has to run before draw_kept() in the same draw.
 */
#include "engine/ui/canvas/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/render/scene/Material.h"
#include "engine/render/scene/Mesh.h"
#include "engine/render/backend/Renderer.h"
#include "engine/render/image/Texture.h"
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
    // Pixel y grows downward here while local y grows upward, so for an upright graphic the first
    // two corners have the larger y.
    const Affine2D m = transform().world_matrix();
    const Vec2 lo = local.min(), hi = local.max();
    return {painter.to_pixels(m.apply({lo.x, lo.y, 0})), painter.to_pixels(m.apply({hi.x, lo.y, 0})),
            painter.to_pixels(m.apply({hi.x, hi.y, 0})), painter.to_pixels(m.apply({lo.x, hi.y, 0}))};
}

float Graphic::pixels_per_unit(const UiPainter& painter) const {
    const Affine2D m = transform().world_matrix();
    // The length of the matrix's (c, d) part is the object's vertical scale and does not change
    // with rotation: c = 0, d = 2 and a pixel scale of 1.5 give 3 pixels per unit.
    return Vec2(m.c, m.d).length() * painter.pixel_scale().y;
}

void Graphic::set_material(std::shared_ptr<Material> material) {
    if (material == m_material) return;
    m_material = std::move(material);
    // The version check in geometry() would miss a swap between two materials that have the same
    // version, so the swap itself marks the geometry dirty.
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
    // The order matters: modifiers work on the populated vertices, and the material's effect then
    // works on what the modifiers left.
    vh.clear();
    populate_mesh(vh);
    if (game_object())
        for (BaseMeshEffect* effect : game_object()->get_components<BaseMeshEffect>())
            if (effect->is_active_and_enabled()) effect->ModifyMesh(vh);
    if (m_material) apply_material_effect(*m_material, vh);
}

void Graphic::draw_mesh(UiPainter& painter, const VertexHelper& vh) const {
    // Fewer than three indices make no triangle, so nothing is recorded.
    if (vh.current_index_count() < 3) return;
    const Affine2D m = transform().world_matrix();
    const Texture* texture = mesh_texture();
    auto out = std::make_shared<UiMesh>();
    out->vertices.reserve(vh.vertices().size());
    for (const UIVertex& v : vh.vertices()) {
        // The tint is multiplied in here, so populate_mesh must leave it out of the vertex colours
        // or it would count twice.
        const Color c = v.color * tint();
        // Texture rows run down; the mesh's v runs up.
        out->vertices.push_back(GeometryVertex{painter.to_pixels(m.apply(v.position)), c, {v.uv0.x, 1 - v.uv0.y}});
    }
    // The indices carry over unchanged because the loop makes exactly one output vertex per input
    // vertex, in the same order.
    out->indices = vh.indices();
    painter.draw_mesh(texture, std::move(out), texture ? std::string_view(texture->name()) : std::string_view());
}

namespace {

// Compares exactly: the smallest movement counts as a change, and a matrix holding a NaN never
// matches, so its geometry is made again at each draw.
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
        // From here until record_into(nullptr) the painter's calls land in g.commands;
        // draw_with_effects replays them afterwards.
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
        // Tells draw_kept that the commands are new. Under a world view this grows at each draw,
        // so a graphic there is never drawn from a picture.
        ++g.generation;
    }
    return g.commands;
}

std::vector<Graphic::EffectPass> Graphic::effect_passes(const UiPainter& painter, const Affine2D& m) const {
    std::vector<EffectPass> passes;
    for (const Shadow* effect : game_object()->get_components<Shadow>()) {
        if (!effect->is_active_and_enabled()) continue;
        for (Vec2 distance : effect->offsets()) {
            // The offset turns and scales with the object, then y is negated because pixels run
            // down: with an identity matrix and a pixel scale of 2, a distance of (1, -1) becomes
            // (2, 2).
            const Vec2 world = m.apply_vector(distance);
            passes.push_back(EffectPass{effect->effect_color(),
                                        Vec2(world.x * painter.pixel_scale().x, -world.y * painter.pixel_scale().y),
                                        effect->use_graphic_alpha()});
        }
    }
    return passes;
}

void Graphic::draw_passes(UiPainter& painter, const std::vector<UiDrawCommand>& commands,
                          const std::vector<EffectPass>& passes, const std::optional<Rect>& covered) const {
    // The cutout applies to the effect copies only. It has to be cleared before the last replay,
    // or the graphic would lose its own covered area; that replay comes last so the graphic lies
    // over its effects.
    painter.set_cutout(covered);
    for (const EffectPass& pass : passes) {
        painter.set_effect(pass.color, pass.offset, pass.use_graphic_alpha);
        painter.replay(commands);
    }
    painter.set_cutout(std::nullopt);
    painter.set_effect(std::nullopt, {}, true);
    painter.replay(commands);
}

namespace {

Rect united(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::min(a->x, b.x), y0 = std::min(a->y, b.y);
    const float x1 = std::max(a->x + a->width, b.x + b.width), y1 = std::max(a->y + a->height, b.y + b.height);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Edges that touch count as inside.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Where the commands and their copies draw, in whole renderer pixels with a
// pixel to spare; none when one of them cannot go into a picture (a mesh).
// A glyph may reach past its advance and its size: a size more on each side.
std::optional<Rect> drawn_bounds(const std::vector<UiDrawCommand>& commands, const std::vector<Vec2>& offsets) {
    std::optional<Rect> own;
    for (const UiDrawCommand& d : commands) {
        switch (d.kind) {
            case UiDrawCommand::Kind::Fill:
            case UiDrawCommand::Kind::Image: {
                float x0 = d.quad[0].x, x1 = x0, y0 = d.quad[0].y, y1 = y0;
                // The quad may be rotated, so its bounds come from all its corners.
                for (const Vec2& p : d.quad) {
                    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                }
                own = united(own, Rect(x0, y0, x1 - x0, y1 - y0));
                break;
            }
            case UiDrawCommand::Kind::Glyph: {
                const float size = static_cast<float>(d.size);
                // For size 20, advance 12 and a first corner at (100, 50), this spans x 80 to 132
                // and y 30 to 90.
                own = united(own, Rect(d.quad[0].x - size, d.quad[0].y - size, d.advance + 2 * size, 3 * size));
                break;
            }
            case UiDrawCommand::Kind::Mesh: return std::nullopt;
        }
    }
    if (!own) return std::nullopt;
    Rect all = *own;
    // Each copy is the undisplaced bounds moved by its own offset, so offsets do not add up: x 10
    // to 20 with offsets +4 and -4 gives 6 to 24.
    for (Vec2 o : offsets) all = united(all, Rect(own->x + o.x, own->y + o.y, own->width, own->height));
    // Rounds outward, then adds the spare pixel: x 10.3 to 20.6 becomes 9 to 22.
    const float x0 = std::floor(all.x) - 1, y0 = std::floor(all.y) - 1;
    const float x1 = std::ceil(all.x + all.width) + 1, y1 = std::ceil(all.y + all.height) + 1;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// The images' pixels as they are now: a texture written again shows anew.
std::uint64_t texture_revisions(const std::vector<UiDrawCommand>& commands) {
    // Depends on the order of the images as well as on their ids and revisions; commands of other
    // kinds add nothing.
    std::uint64_t h = 0;
    for (const UiDrawCommand& d : commands)
        if (d.kind == UiDrawCommand::Kind::Image && d.texture)
            h = (h ^ d.texture->id()) * 1099511628211ull ^ d.texture->revision() * 0x9e3779b97f4a7c15ull;
    return h;
}

}  // namespace

bool Graphic::draw_kept(UiPainter& painter, const std::vector<UiDrawCommand>& commands,
                        const std::vector<EffectPass>& passes, const std::optional<Rect>& covered) const {
    Kept& k = m_kept;
    Renderer& renderer = painter.renderer();
    const std::uint64_t textures = texture_revisions(commands);
    // Everything that shapes the picture's pixels is compared here. The clip is not, because a
    // picture is only made or drawn when it fits the clip whole.
    if (k.renderer != &renderer || k.generation != m_geometry.generation || k.textures != textures ||
        k.alpha != painter.alpha() || k.covered != covered || k.passes != passes) {
        // Drawn directly the first time; the same drawing next time goes into a picture.
        k = Kept();
        k.renderer = &renderer;
        k.generation = m_geometry.generation;
        k.textures = textures;
        k.alpha = painter.alpha();
        k.covered = covered;
        k.passes = passes;
        return false;
    }
    // Stays set until one of the compared values changes, so a renderer that declined is not asked
    // again at each draw.
    if (k.refused) return false;
    const std::optional<Rect> clip = painter.clip();
    if (!k.picture) {
        std::vector<Vec2> offsets;
        for (const EffectPass& pass : passes) offsets.push_back(pass.offset);
        // Failing here does not set refused: the clip may move off the graphic later, and the
        // picture is then made without a change to the graphic.
        const std::optional<Rect> bounds = drawn_bounds(commands, offsets);
        // A clip that cuts the graphic is left to direct drawing, which cuts each image exactly.
        if (!bounds || (clip && !inside(*bounds, *clip))) return false;
        k.picture = renderer.begin_picture(*bounds);
        if (!k.picture) {
            k.refused = true;
            return false;
        }
        // Runs between begin_picture and end_picture, so the same passes that would go to the
        // screen fill the picture.
        draw_passes(painter, commands, passes, covered);
        if (!renderer.end_picture()) {
            k.picture.reset();
            k.refused = true;
            return false;
        }
        k.bounds = *bounds;
    }
    // The clip can change while the picture is kept, so the fit is tested again at each draw. The
    // picture itself stays for when it fits again.
    if (clip && !inside(k.bounds, *clip)) return false;
    renderer.draw_picture(*k.picture);
    return true;
}

void Graphic::draw_with_effects(UiPainter& painter) const {
    const Affine2D m = transform().world_matrix();
    const std::vector<UiDrawCommand>& commands = geometry(painter, m);
    const std::vector<EffectPass> passes = effect_passes(painter, m);
    if (passes.empty()) {
        painter.replay(commands);
        return;
    }
    // Under an opaque upright graphic only the part of an effect outside it shows.
    std::optional<Rect> covered;
    // With alpha below 1, or a graphic that is not opaque, the effect shows through and must be
    // drawn under it too.
    if (painter.alpha() >= 1 && covers_rect_opaquely()) {
        const auto q = pixel_quad(painter, rect());
        // Accepts only a rectangle with vertical and horizontal sides that is neither mirrored nor
        // upside down. Corners (10, 90), (60, 90), (60, 40), (10, 40) give a covered rectangle at
        // (10, 40), 50 wide and 50 high.
        if (q[0].x == q[3].x && q[1].x == q[2].x && q[0].y == q[1].y && q[2].y == q[3].y && q[1].x > q[0].x &&
            q[0].y > q[3].y)
            covered = Rect(q[0].x, q[3].y, q[1].x - q[0].x, q[0].y - q[3].y);
    }
    if (!draw_kept(painter, commands, passes, covered)) draw_passes(painter, commands, passes, covered);
}

}  // namespace engine
