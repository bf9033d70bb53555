/*
 * Turns drawing calls into renderer calls, or keeps them in a list while recording is on. A call
 * first checks for recording and stores its raw arguments; otherwise it resolves the colour, moves
 * by the effect offset, clips and draws. Alpha, clip, effect and cutout are state set beforehand
 * and read at drawing time, which lets one recorded list be replayed under different settings,
 * such as a shadow pass and then the graphic itself.
 */
#include "engine/ui/paint/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/render/image/Texture.h"
#include "engine/render/scene/WorldView.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Rectangles that only share an edge do not intersect, so a result has a positive width and
// height.
std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Tolerance of a hundredth of a pixel, so rounding in transformed corners does not send a straight
// rectangle down the path for rotated ones.
bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// An unrotated, unmirrored quad on the y-down screen: bottom corners below the top ones.
bool is_upright(const UiPainter::Quad& q) {
    return near(q[0].x, q[3].x) && near(q[1].x, q[2].x) && near(q[0].y, q[1].y) && near(q[2].y, q[3].y) &&
           q[1].x > q[0].x && q[0].y > q[3].y;
}

// Sutherland-Hodgman against an axis-aligned rectangle.
std::vector<Vec2> clip_polygon(std::vector<Vec2> poly, const Rect& r) {
    // Keeps the corners on the inner side and adds a point wherever an edge crosses the border.
    // cross is called only for two points on different sides, so its divisor is not zero.
    auto clip_edge = [](const std::vector<Vec2>& in, auto inside, auto cross) {
        std::vector<Vec2> out;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const Vec2 a = in[i], b = in[(i + 1) % in.size()];
            const bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            if (ia != ib) out.push_back(cross(a, b));
        }
        return out;
    };
    auto at_x = [](float x) {
        return [x](Vec2 a, Vec2 b) { return Vec2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)); };
    };
    auto at_y = [](float y) {
        return [y](Vec2 a, Vec2 b) { return Vec2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y); };
    };
    // Each border cuts the result of the one before. A convex quad stays convex and can gain one
    // corner per border, up to eight.
    const float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
    poly = clip_edge(
        poly, [x0](Vec2 p) { return p.x >= x0; }, at_x(x0));
    if (!poly.empty())
        poly = clip_edge(
            poly, [x1](Vec2 p) { return p.x <= x1; }, at_x(x1));
    if (!poly.empty())
        poly = clip_edge(
            poly, [y0](Vec2 p) { return p.y >= y0; }, at_y(y0));
    if (!poly.empty())
        poly = clip_edge(
            poly, [y1](Vec2 p) { return p.y <= y1; }, at_y(y1));
    return poly;
}

}  // namespace

// Scales from the screen size to the renderer's size: a renderer 1920 wide over a screen 960 wide
// gives 2. An axis without a positive screen size uses 1 instead of dividing by zero.
UiPainter::UiPainter(Renderer& renderer, Vec2 screen_size) : m_renderer(renderer), m_screen(screen_size) {
    const float rw = static_cast<float>(renderer.width()), rh = static_cast<float>(renderer.height());
    m_scale = {screen_size.x > 0 ? rw / screen_size.x : 1, screen_size.y > 0 ? rh / screen_size.y : 1};
    // Kept apart because a world view overwrites m_scale, and leaving the view has to restore it.
    m_screen_scale = m_scale;
}

Vec2 UiPainter::to_pixels(Vec3 point) const {
    if (m_view) return m_view->to_pixels(point);
    // Flips y: with a screen height of 100 and a scale of 2, y 90 lands on pixel row 20.
    return {point.x * m_scale.x, (m_screen.y - point.y) * m_scale.y};
}

// A clip already set stays in the renderer pixels it was converted to, so set the view before the
// clip that belongs to it.
void UiPainter::set_world_view(const WorldView* view) {
    m_view = view;
    m_scale = view ? Vec2(view->pixels_per_unit(), view->pixels_per_unit()) : m_screen_scale;
}

void UiPainter::set_clip(std::optional<Rect> screen_rect) {
    if (!screen_rect) {
        m_clip.reset();
    } else {
        const Vec2 a = to_pixels(Vec3(screen_rect->min())), b = to_pixels(Vec3(screen_rect->max()));
        // The flip of y swaps which corner has the smaller value, so the rectangle is rebuilt from
        // minimum and absolute difference.
        m_clip = Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    }
    // Remembers whether the renderer takes over the clipping; draw_glyph then leaves out its own
    // test.
    m_backend_clips = m_renderer.set_clip(m_clip);
}

void UiPainter::set_effect(std::optional<Color> color, Vec2 pixel_offset, bool use_graphic_alpha) {
    m_effect_color = color;
    // Without a colour the offset is cleared too, so ending the effect also ends the shift.
    m_effect_offset = color ? pixel_offset : Vec2{};
    m_effect_uses_alpha = use_graphic_alpha;
}

// An effect colour replaces the graphic's colour entirely and takes at most its alpha. Effect
// alpha 0.5, graphic alpha 0.8 and group alpha 0.5 give 0.2.
Color UiPainter::resolve(Color color) const {
    if (m_effect_color) {
        Color c = *m_effect_color;
        if (m_effect_uses_alpha) c.a *= color.a;
        c.a *= m_alpha;
        return c;
    }
    color.a *= m_alpha;
    return color;
}

UiPainter::Quad UiPainter::shifted(const Quad& quad) const {
    Quad q = quad;
    for (Vec2& p : q) p += m_effect_offset;
    return q;
}

// Tests the bounding box, so a rotated quad can count as touching when only the corner of its box
// does.
bool UiPainter::outside_clip(const Quad& quad) const {
    return m_clip && !intersect(bounds_of(quad), *m_clip).has_value();
}

// Goes through the normal drawing methods, so recording must be switched off first; otherwise the
// commands would be recorded again instead of drawn.
void UiPainter::replay(const std::vector<UiDrawCommand>& commands) {
    for (const UiDrawCommand& d : commands) switch (d.kind) {
            case UiDrawCommand::Kind::Fill: fill(d.quad, d.color); break;
            case UiDrawCommand::Kind::Image: draw_image(d.texture, d.src, d.quad, d.color, d.name); break;
            case UiDrawCommand::Kind::Glyph: draw_glyph(d.code, d.quad[0], d.size, d.advance, d.color, d.style); break;
            case UiDrawCommand::Kind::Mesh: draw_mesh(d.texture, d.mesh, d.name); break;
        }
}

void UiPainter::fill(const Quad& quad_in, Color color) {
    // Stores the colour and corners as given. Resolving them here would apply the alpha and effect
    // twice, once now and once in replay.
    if (m_record) {
        m_record->push_back(UiDrawCommand{
            UiDrawCommand::Kind::Fill, quad_in, {}, nullptr, {}, color, 0, 0, 0, GlyphStyle::Normal, nullptr});
        return;
    }
    const Color c = resolve(color);
    if (c.a <= 0) return;
    const Quad quad = shifted(quad_in);
    if (is_upright(quad)) {
        Rect r = bounds_of(quad);
        if (m_clip) {
            auto cut = intersect(r, *m_clip);
            if (!cut) return;
            r = *cut;
        }
        // Only upright fills respect the cutout; rotated ones below are drawn in full within the
        // clip.
        fill_outside_cutout(r, c);
        return;
    }
    if (!m_clip) {
        m_renderer.fill_quad({quad[0], quad[1], quad[2], quad[3]}, c);
        return;
    }
    const std::vector<Vec2> poly = clip_polygon({quad.begin(), quad.end()}, *m_clip);
    // A fan of quads over the convex polygon; a last triangle repeats its corner.
    for (std::size_t i = 1; i + 1 < poly.size(); i += 2) {
        const Vec2 d = i + 2 < poly.size() ? poly[i + 2] : poly[i + 1];
        m_renderer.fill_quad({poly[0], poly[i], poly[i + 1], d}, c);
    }
}

// Splits the rectangle into up to four strips that do not overlap, so a translucent colour is not
// blended twice anywhere. For 100 by 50 with a hole of 80 by 30 at (10, 10), that is two strips of
// 100 by 10 and two of 10 by 30. A hole covering the whole rectangle leaves nothing to draw.
void UiPainter::fill_outside_cutout(const Rect& r, Color c) {
    const std::optional<Rect> hole = m_cutout ? intersect(r, *m_cutout) : std::nullopt;
    if (!hole) {
        m_renderer.fill_rect(r, c);
        return;
    }
    // Above and below the hole across the whole width, then left and right of it.
    const float x1 = r.x + r.width, y1 = r.y + r.height;
    const float hx1 = hole->x + hole->width, hy1 = hole->y + hole->height;
    if (hole->y > r.y) m_renderer.fill_rect(Rect(r.x, r.y, r.width, hole->y - r.y), c);
    if (y1 > hy1) m_renderer.fill_rect(Rect(r.x, hy1, r.width, y1 - hy1), c);
    if (hole->x > r.x) m_renderer.fill_rect(Rect(r.x, hole->y, hole->x - r.x, hole->height), c);
    if (x1 > hx1) m_renderer.fill_rect(Rect(hx1, hole->y, x1 - hx1, hole->height), c);
}

void UiPainter::draw_image(const Texture* texture, const Rect& src, const Quad& quad_in, Color color,
                           std::string_view name) {
    if (m_record) {
        m_record->push_back(UiDrawCommand{UiDrawCommand::Kind::Image, quad_in, src, texture, name, color, 0, 0, 0,
                                          GlyphStyle::Normal, nullptr});
        return;
    }
    const Color c = resolve(color);
    if (c.a <= 0) return;
    const Quad quad = shifted(quad_in);
    if (is_upright(quad)) {
        const Rect dest = bounds_of(quad);
        if (dest.width <= 0 || dest.height <= 0) return;
        if (!m_clip) {
            m_renderer.draw_texture(texture, src, dest, c, 0, Flip::None, name);
            return;
        }
        auto cut = intersect(dest, *m_clip);
        if (!cut) return;
        // The same share of the source as of the destination (texture y runs down like the screen's).
        const float u0 = (cut->x - dest.x) / dest.width, u1 = (cut->x + cut->width - dest.x) / dest.width;
        const float v0 = (cut->y - dest.y) / dest.height, v1 = (cut->y + cut->height - dest.y) / dest.height;
        const Rect part(src.x + u0 * src.width, src.y + v0 * src.height, (u1 - u0) * src.width, (v1 - v0) * src.height);
        m_renderer.draw_texture(texture, part, *cut, c, 0, Flip::None, name);
        return;
    }
    if (outside_clip(quad)) return;
    // A rotated (or mirrored) rectangle: angle from the bottom edge, a mirror as a vertical flip.
    const Vec2 across = quad[1] - quad[0], up = quad[3] - quad[0];
    const float width = across.length(), height = up.length();
    // A quad collapsed to a line has no usable direction for the angle and would show nothing.
    if (width < 0.01f || height < 0.01f) return;
    const float angle = std::atan2(across.y, across.x) * 180.0f / kPi;
    // With y down, an unmirrored quad has across (w, 0) and up (0, -h), which makes this product
    // negative. A quad mirrored left to right has across (-w, 0): the product is positive and the
    // angle 180, and a half turn plus a vertical flip is that same mirror.
    const bool mirrored = across.x * up.y - across.y * up.x > 0;
    // The midpoint of a diagonal is the quad's centre, which stays in place when the unrotated
    // rectangle built around it is turned about its middle.
    const Vec2 centre = (quad[1] + quad[3]) / 2;
    m_renderer.draw_texture(texture, src, Rect(centre.x - width / 2, centre.y - height / 2, width, height), c, angle,
                            mirrored ? Flip::Vertical : Flip::None, name);
}

void UiPainter::draw_glyph(char32_t code, Vec2 top_left, int pixel_size, float advance, Color color, GlyphStyle style) {
    if (m_record) {
        UiDrawCommand d{
            UiDrawCommand::Kind::Glyph, {}, {}, nullptr, {}, color, code, pixel_size, advance, style, nullptr};
        // Only this corner is used; the glyph's extent comes from its size and advance.
        d.quad[0] = top_left;
        m_record->push_back(d);
        return;
    }
    const Color c = resolve(color);
    if (c.a <= 0 || pixel_size <= 0) return;
    const Vec2 at = top_left + m_effect_offset;
    if (m_clip && !m_backend_clips) {  // without the backend's clip, a glyph is shown whole or not at all
        // The centre is estimated from half the advance and half the font size, below the top-left
        // corner since y runs down.
        const Vec2 centre = at + Vec2(advance / 2, static_cast<float>(pixel_size) / 2);
        if (!m_clip->contains(centre)) return;
    }
    m_renderer.draw_glyph(code, at, pixel_size, c, style);
}

void UiPainter::draw_mesh(const Texture* texture, std::shared_ptr<const UiMesh> mesh, std::string_view name) {
    if (!mesh) return;
    if (m_record) {
        UiDrawCommand d{UiDrawCommand::Kind::Mesh, {},     {}, texture, name, Color(), 0, 0, 0,
                        GlyphStyle::Normal,        nullptr};
        // The command shares ownership of the mesh, so it stays alive until replay even if the
        // graphic lets go of it. The vertices are not copied.
        d.mesh = std::move(mesh);
        m_record->push_back(std::move(d));
        return;
    }
    // Works on a copy because the mesh is shared and constant: an effect pass and the normal pass
    // each need the original colours and positions.
    std::vector<GeometryVertex> vertices = mesh->vertices;
    for (GeometryVertex& v : vertices) {
        v.color = resolve(v.color);
        v.position += m_effect_offset;
    }
    if (mesh->glyphs.empty()) {
        m_renderer.draw_geometry(texture, vertices, mesh->indices);
        return;
    }
    // Stops at the last quad with all four vertices present, so a glyph list longer than the
    // vertex list is not read past its end.
    for (std::size_t i = 0; i < mesh->glyphs.size() && 4 * i + 3 < vertices.size(); ++i) {
        const UiMesh::Glyph& g = mesh->glyphs[i];
        if (g.size < 1) continue;
        const GeometryVertex* q = &vertices[4 * i];
        // Skipped only if all four corners are invisible; a gradient that fades out on one side is
        // still drawn.
        if (q[0].color.a <= 0 && q[1].color.a <= 0 && q[2].color.a <= 0 && q[3].color.a <= 0) continue;
        // Reorders the corners from the mesh's order, which begins at the bottom-left, to
        // top-left, top-right, bottom-right, bottom-left.
        m_renderer.draw_glyph_quad(g.code, g.size, g.style, {q[1], q[2], q[3], q[0]});
    }
}

}  // namespace engine
