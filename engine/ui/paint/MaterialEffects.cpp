/*
 * Rewrites a graphic's mesh according to its material's shader name. apply_material_effect picks
 * the effect: colour effects change the vertices in place, the progress effect cuts triangles at a
 * vertical line, and the hole effects measure the mesh, clear it and build a new one around the
 * opening. Those rebuilds rely on Extent, which must be taken before the clear because it reads
 * the old vertices.
 */
#include "engine/ui/paint/MaterialEffects.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/render/scene/Material.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// The "_Radium" value at which the circle reaches the rectangle's corners, so nothing is left to
// draw.
constexpr float kWipeOpen = 0.46f;
// One step is 7.5 degrees; the four corner angles come on top, so a ring has at most 52 quads.
constexpr int kRoundSteps = 48;

UIVertex lerp(const UIVertex& a, const UIVertex& b, float t) {
    // Starting from a copy of a, whatever is not blended below keeps a's value.
    UIVertex v = a;
    v.position = Vec3::lerp(a.position, b.position, t);
    v.uv0 = Vec2::lerp(a.uv0, b.uv0, t);
    v.uv1 = Vec2::lerp(a.uv1, b.uv1, t);
    v.color = Color(a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                    a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t);
    return v;
}

// The mesh's extent and how its texture coordinates run across it, so new
// vertices inside it get the coordinates and colour the quad would give them.
struct Extent {
    Vec2 lo, hi;
    Vec2 uv_lo, uv_hi;
    // The first vertex, which lends new vertices everything but their position and uv0.
    UIVertex sample;

    // Needs at least one vertex; apply_material_effect returns early on an empty mesh.
    static Extent of(const VertexHelper& vh) {
        Extent e;
        const auto& vs = vh.vertices();
        e.sample = vs.front();
        e.lo = e.hi = vs.front().position.xy();
        for (const UIVertex& v : vs) {
            e.lo = {std::min(e.lo.x, v.position.x), std::min(e.lo.y, v.position.y)};
            e.hi = {std::max(e.hi.x, v.position.x), std::max(e.hi.y, v.position.y)};
        }
        // Coordinates at the extent's corners, from the vertices that sit there.
        e.uv_lo = e.uv_hi = vs.front().uv0;
        // Exact comparison works here because lo and hi were copied from these same positions.
        for (const UIVertex& v : vs) {
            if (v.position.x == e.lo.x) e.uv_lo.x = v.uv0.x;
            if (v.position.x == e.hi.x) e.uv_hi.x = v.uv0.x;
            if (v.position.y == e.lo.y) e.uv_lo.y = v.uv0.y;
            if (v.position.y == e.hi.y) e.uv_hi.y = v.uv0.y;
        }
        return e;
    }

    UIVertex at(Vec2 p) const {
        UIVertex v = sample;
        v.position = {p.x, p.y, 0};
        // A mesh with no width or height takes the low coordinate instead of dividing by zero.
        // Otherwise the spread is linear: x 50 in 0 to 200 with u from 0.2 to 0.6 gives 0.3.
        const float tx = hi.x > lo.x ? (p.x - lo.x) / (hi.x - lo.x) : 0;
        const float ty = hi.y > lo.y ? (p.y - lo.y) / (hi.y - lo.y) : 0;
        v.uv0 = {uv_lo.x + (uv_hi.x - uv_lo.x) * tx, uv_lo.y + (uv_hi.y - uv_lo.y) * ty};
        return v;
    }

    void add_rect(VertexHelper& out, Vec2 a, Vec2 b) const {
        // Drops empty strips, which arise when a hole touches or passes the border.
        if (b.x <= a.x || b.y <= a.y) return;
        out.add_ui_vertex_quad({at(a), at({a.x, b.y}), at(b), at({b.x, a.y})});
    }
};

// Where a ray from inside the rectangle leaves it.
Vec2 ray_to_border(Vec2 c, Vec2 dir, Vec2 lo, Vec2 hi) {
    // The nearest side ahead wins. From the centre of a 200 by 100 rectangle along (0.6, 0.8), the
    // sides are 166.7 and 62.5 away, so the ray leaves through the top at 37.5 right of the
    // centre. Directions almost parallel to an axis skip that axis to avoid a huge or undefined
    // quotient.
    float t = 1e30f;
    if (dir.x > 1e-6f) t = std::min(t, (hi.x - c.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (lo.x - c.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (hi.y - c.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (lo.y - c.y) / dir.y);
    return c + dir * t;
}

// The rectangle without an ellipse of radii r about c, as a ring of quads.
// The angles of the rectangle's corners are among the steps, so each quad's
// outer edge lies on one side of the rectangle.
void add_round_hole(VertexHelper& out, const Extent& e, Vec2 c, Vec2 r) {
    std::vector<float> angles;
    for (int k = 0; k < kRoundSteps; ++k) angles.push_back(2 * kPi * static_cast<float>(k) / kRoundSteps);
    for (Vec2 corner : {e.lo, Vec2(e.hi.x, e.lo.y), e.hi, Vec2(e.lo.x, e.hi.y)}) {
        float a = std::atan2(corner.y - c.y, corner.x - c.x);
        // atan2 gives angles from -pi to pi; negative ones move up a turn to sort among the steps.
        angles.push_back(a < 0 ? a + 2 * kPi : a);
    }
    std::sort(angles.begin(), angles.end());
    // The first angle again, one turn later, closes the ring.
    angles.push_back(angles.front() + 2 * kPi);
    auto inner = [&](float a) {
        const Vec2 p = c + Vec2(std::cos(a) * r.x, std::sin(a) * r.y);
        // Keeps an ellipse larger than the rectangle from putting vertices outside it.
        return Vec2(std::clamp(p.x, e.lo.x, e.hi.x), std::clamp(p.y, e.lo.y, e.hi.y));
    };
    auto outer = [&](float a) { return ray_to_border(c, {std::cos(a), std::sin(a)}, e.lo, e.hi); };
    for (std::size_t k = 0; k + 1 < angles.size(); ++k) {
        const float a0 = angles[k], a1 = angles[k + 1];
        // A corner can fall on a step, as at 45 degrees in a square with a central hole; the
        // sliver between the two is skipped.
        if (a1 - a0 < 1e-6f) continue;
        out.add_ui_vertex_quad({e.at(inner(a0)), e.at(outer(a0)), e.at(outer(a1)), e.at(inner(a1))});
    }
}

void multiply_colors(VertexHelper& vh, Color c) {
    UIVertex v;
    for (int i = 0; i < vh.current_vertex_count(); ++i) {
        vh.populate_ui_vertex(v, i);
        v.color = v.color * c;
        vh.set_ui_vertex(v, i);
    }
}

void wipe(const Material& m, VertexHelper& vh) {
    const float radius = m.get_float("_Radium", kWipeOpen);
    if (radius <= 0) return;
    const Extent e = Extent::of(vh);
    vh.clear();
    // Fully open: the mesh stays cleared and nothing is drawn.
    if (radius >= kWipeOpen) return;
    const Vec2 half = (e.hi - e.lo) * 0.5f;
    // Scaled against half the diagonal: a 200 by 100 rectangle at 0.23 gets a radius of about
    // 55.9, already past its top and bottom.
    const float r = half.length() * radius / kWipeOpen;
    add_round_hole(vh, e, e.lo + half, {r, r});
}

void hole_overlay(const Material& m, VertexHelper& vh) {
    const Extent e = Extent::of(vh);
    const Vec2 size = e.hi - e.lo;
    const Vec2 c(e.lo.x + m.get_float("_CenterX", 0.5f) * size.x, e.lo.y + m.get_float("_CenterY", 0.5f) * size.y);
    const Vec2 r(std::max(0.0f, m.get_float("_Width")) * size.x, std::max(0.0f, m.get_float("_Height")) * size.y);
    vh.clear();
    // The ring needs a centre strictly inside, since its rays start there, and radii above zero.
    // Other cases use the rectangle below.
    if (m.get_int("_Shape") == 1 && r.x > 0 && r.y > 0 && e.lo.x < c.x && c.x < e.hi.x && e.lo.y < c.y &&
        c.y < e.hi.y) {
        add_round_hole(vh, e, c, r);
        return;
    }
    // In a 400 by 300 rectangle, centre 0.5, 0.5 with sizes 0.1 and 0.2 opens x 160 to 240 and y
    // 90 to 210. With zero sizes a equals b and the strips cover everything.
    const Vec2 a(std::clamp(c.x - r.x, e.lo.x, e.hi.x), std::clamp(c.y - r.y, e.lo.y, e.hi.y));
    const Vec2 b(std::clamp(c.x + r.x, e.lo.x, e.hi.x), std::clamp(c.y + r.y, e.lo.y, e.hi.y));
    // The side strips span only the hole's height, so no two strips overlap and a translucent
    // colour is not blended twice.
    e.add_rect(vh, e.lo, {e.hi.x, a.y});  // below the hole
    e.add_rect(vh, {e.lo.x, b.y}, e.hi);  // above
    e.add_rect(vh, {e.lo.x, a.y}, {a.x, b.y});
    e.add_rect(vh, {b.x, a.y}, {e.hi.x, b.y});
}

}  // namespace

// Clips each triangle on its own, leaving 0, 3 or 4 corners; the result shares no vertices between
// triangles.
void clip_mesh_x(VertexHelper& vh, float x, bool keep_below) {
    std::vector<UIVertex> stream;
    vh.get_ui_vertex_stream(stream);
    vh.clear();
    auto inside = [&](const UIVertex& v) { return keep_below ? v.position.x <= x : v.position.x >= x; };
    for (std::size_t t = 0; t + 2 < stream.size(); t += 3) {
        std::vector<UIVertex> poly;
        for (int i = 0; i < 3; ++i) {
            const UIVertex& a = stream[t + i];
            const UIVertex& b = stream[t + (i + 1) % 3];
            if (inside(a)) poly.push_back(a);
            // Runs only when the ends lie on different sides, so their x differ and the division
            // is defined.
            if (inside(a) != inside(b)) poly.push_back(lerp(a, b, (x - a.position.x) / (b.position.x - a.position.x)));
        }
        if (poly.size() < 3) continue;
        const int start = vh.current_vertex_count();
        for (const UIVertex& v : poly) vh.add_vert(v);
        // A fan from the first corner turns a four-cornered piece into two triangles.
        for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) vh.add_triangle(start, start + i, start + i + 1);
    }
}

// Keep these names in step with the branches of apply_material_effect.
bool has_builtin_effect(const Material& material) {
    const std::string_view s = material.shader_name();
    return s == "UI/ColorFade" || s == "UI/Progress" || s == "UI/Wipe" || s == "UI/HoleOverlay" ||
           s == "UI/ProgressTint";
}

void apply_material_effect(const Material& material, VertexHelper& vh) {
    if (vh.current_vertex_count() == 0) return;
    const std::string_view s = material.shader_name();
    if (s == "UI/ColorFade") {
        multiply_colors(vh, material.get_color("_Color"));
    } else if (s == "UI/Progress") {
        const Extent e = Extent::of(vh);
        const float p = std::clamp(material.get_float("_Progress", 1), 0.0f, 1.0f);
        // On a mesh from x 10 to 210, progress 0.25 cuts at 60. Full progress leaves the mesh as
        // it was.
        if (p < 1) clip_mesh_x(vh, e.lo.x + (e.hi.x - e.lo.x) * p, true);
    } else if (s == "UI/ProgressTint") {
        const float p = std::clamp(material.get_float("_Progress", 0), 0.0f, 1.0f);
        const Color tint = material.get_color("_Color");
        // Each channel moves from 1 toward the tint: 0.2 at half progress multiplies by 0.6.
        multiply_colors(vh, {1 + (tint.r - 1) * p, 1 + (tint.g - 1) * p, 1 + (tint.b - 1) * p, 1 + (tint.a - 1) * p});
    } else if (s == "UI/Wipe") {
        wipe(material, vh);
    } else if (s == "UI/HoleOverlay") {
        hole_overlay(material, vh);
    }
}

}  // namespace engine
