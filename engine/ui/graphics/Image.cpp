/*
 * Turns an image's settings into pixels by two routes: draw paints straight through a UiPainter,
 * and populate_mesh emits vertex quads. Both start from drawn_rect, which applies the aspect rule,
 * and both take their nine slices from slice_grid, so a change to the slicing reaches both. Parts
 * are given as fractions from 0 to 1 of the drawn rectangle with v running up, while sprite
 * rectangles count rows downwards, so v is flipped wherever a source rectangle or texture
 * coordinate is built. Radial fills have no rectangle of their own: draw_filled samples
 * is_filled_at on a grid of cells.
 */
#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/scene/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/paint/UiPainter.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Strips per axis for radial fills: enough for a smooth edge at UI sizes.
constexpr int kMaxRadialSteps = 128;

// Brings an angle into one turn starting at 0. std::fmod keeps the sign of its input, so a
// negative remainder needs a full turn added: -pi/2 becomes 3pi/2.
float wrap_angle(float a) {
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
}

}  // namespace

// The path is joined to the package only while a Runtime is current; without one a relative path
// goes to Sprite::load as given. The placeholder is named after the path the caller passed, not
// the joined one, so the name does not depend on where the package lies.
std::shared_ptr<Sprite> load_ui_sprite(const std::filesystem::path& path_in) {
    std::filesystem::path path = path_in;
    if (path.is_relative())
        if (Runtime* runtime = Runtime::current()) path = runtime->application().package_path() / path;
    auto sprite = Sprite::load(path);
    return sprite ? sprite : Sprite::missing(path_in.lexically_normal().string());
}

void Image::load_sprite(const std::filesystem::path& path) {
    m_sprite = load_ui_sprite(path);
    mark_geometry_dirty();
}

// The amount is clamped here, so the fill code can treat 0 as nothing and 1 as the whole image.
void Image::set_fill_amount(float amount) {
    m_fill_amount = std::clamp(amount, 0.0f, 1.0f);
    mark_geometry_dirty();
}

Vec2 Image::native_size() const {
    if (!m_sprite) return {};
    // A sprite of 200 pixels at 50 pixels per unit gives 200 * (100 / 50) = 400 canvas units.
    return m_sprite->rect().size() * (100.0f / m_sprite->pixels_per_unit());
}

void Image::set_native_size() {
    if (!m_sprite || !game_object()) return;
    Transform& t = transform();
    // The anchors must meet before the size is set: with anchors apart, the size delta is added to
    // the span between them instead of being the size itself.
    t.set_anchor_max(t.anchor_min());
    t.set_size_delta(native_size());
}

// The rectangle that is really painted. It differs from rect() only for a Simple image with a
// sprite and preserve_aspect on; empty sprites or rectangles return early, which also keeps the
// divisions below from dividing by zero.
Rect Image::drawn_rect() const {
    Rect r = rect();
    if (!m_preserve_aspect || !m_sprite || m_type != Type::Simple) return r;
    const Vec2 size = m_sprite->rect().size();
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    // Shrink one side about the pivot so the sprite keeps its shape.
    const float aspect = size.x / size.y;
    const Vec2 pivot = transform().pivot();
    // The rectangle is wider than the sprite's shape, so the height stays and the width shrinks. A
    // square sprite in 200 x 100 becomes 100 wide; the spare 100 is shared out by the pivot, so
    // pivot.x 0.5 moves the left edge by 50 and pivot.x 0 leaves it in place.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

// Paints the part of the image between (u0, v0) and (u1, v1), taking the same fractions of the
// rectangle and of the sprite so that a partial fill crops the picture instead of squeezing it. An
// empty or reversed range draws nothing.
void Image::draw_part(UiPainter& painter, const Rect& full, float u0, float v0, float u1, float v1) const {
    if (u1 <= u0 || v1 <= v0) return;
    const Rect local(full.x + u0 * full.width, full.y + v0 * full.height, (u1 - u0) * full.width,
                     (v1 - v0) * full.height);
    const auto quad = pixel_quad(painter, local);
    if (!m_sprite) {
        painter.fill(quad, drawn_color());
        return;
    }
    // Texture rows run down, local v runs up.
    const Rect s = m_sprite->rect();
    // The top of the part, v1, gives the first source row. For a sprite 64 pixels high, the bottom
    // quarter (v 0 to 0.25) starts at row 48 and is 16 rows high.
    const Rect src(s.x + u0 * s.width, s.y + (1 - v1) * s.height, (u1 - u0) * s.width, (v1 - v0) * s.height);
    painter.draw_image(m_sprite->texture().get(), src, quad, drawn_color(), m_sprite->name());
}

void Image::draw(UiPainter& painter) const {
    const Rect full = drawn_rect();
    if (full.width <= 0 || full.height <= 0) return;
    switch (m_type) {
        case Type::Sliced:
            // A sliced image without a sprite or border leaves the switch and is painted as one
            // part. This check also guarantees the sprite that draw_sliced and slice_grid use
            // without testing.
            if (m_sprite && !m_border.empty()) {
                draw_sliced(painter, full);
                return;
            }
            break;
        case Type::Filled: draw_filled(painter, full); return;
        case Type::Simple:
        case Type::Tiled: break;
    }
    draw_part(painter, full, 0, 0, 1, 1);
}

// True only when no pixel behind the rectangle can show through, so each doubtful case answers
// false. With preserve_aspect the sprite may leave bars uncovered, a partial fill leaves a gap,
// and a sliced image without its centre has a hole. A plain colour needs only full alpha.
bool Image::covers_rect_opaquely() const {
    if (drawn_color().a < 1 || m_preserve_aspect) return false;
    if (m_type == Type::Filled && m_fill_amount < 1) return false;
    if (!m_sprite) return true;
    const auto& texture = m_sprite->texture();
    if (!texture || !texture->opaque()) return false;
    return m_type != Type::Sliced || m_border.empty() || m_fill_center;
}

// Needs a sprite; both callers check for one first. An empty sprite rectangle gives no grid,
// because the borders are divided by its size to get u and v.
std::optional<Image::SliceGrid> Image::slice_grid(const Rect& full) const {
    const Rect s = m_sprite->rect();
    if (s.width <= 0 || s.height <= 0) return std::nullopt;
    // Borders in local units at the sprite's native scale, shrunk together when the rectangle is too small.
    const float unit = 100.0f / m_sprite->pixels_per_unit();
    float left = m_border.left * unit, right = m_border.right * unit;
    float bottom = m_border.bottom * unit, top = m_border.top * unit;
    // Borders that do not fit are scaled by one factor, which keeps their ratio and makes the
    // inner edges meet instead of crossing. With a width of 30 and borders 20 and 40, k is 0.5:
    // they become 10 and 20 and the middle column is empty. The u and v edges are not scaled, so
    // the whole border art is squeezed, not cut.
    if (left + right > full.width && left + right > 0) {
        const float k = full.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > full.height && bottom + top > 0) {
        const float k = full.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    return SliceGrid{{full.x, full.x + left, full.x + full.width - right, full.x + full.width},
                     {full.y, full.y + bottom, full.y + full.height - top, full.y + full.height},
                     {0, m_border.left / s.width, 1 - m_border.right / s.width, 1},
                     {0, m_border.bottom / s.height, 1 - m_border.top / s.height, 1}};
}

void Image::draw_sliced(UiPainter& painter, const Rect& full) const {
    const Rect s = m_sprite->rect();
    const std::optional<SliceGrid> grid = slice_grid(full);
    if (!grid) return;
    const auto& [xs, ys, us, vs] = *grid;
    const Affine2D m = transform().world_matrix();
    const bool upright = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
    // Rows go from bottom to top, as ys and vs do. Columns or rows without size, such as a missing
    // border or a squeezed-out middle, are skipped.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !m_fill_center) continue;
            const Rect local(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            if (local.width <= 0 || local.height <= 0) continue;
            // Neighbouring slices take their common edge from the same grid value, so rounding
            // sends both to the same pixel. Corners of a turned image are left alone, since
            // rounding each one separately would bend the slices.
            auto quad = pixel_quad(painter, local);
            // Slices of an upright image meet on whole pixels, so a translucent one shows no seams.
            if (upright)
                for (Vec2& corner : quad) corner = {std::round(corner.x), std::round(corner.y)};
            const Rect src(s.x + us[column] * s.width, s.y + (1 - vs[row + 1]) * s.height,
                           (us[column + 1] - us[column]) * s.width, (vs[row + 1] - vs[row]) * s.height);
            painter.draw_image(m_sprite->texture().get(), src, quad, drawn_color(), m_sprite->name());
        }
}

// Tests a point in fractions of the rectangle, so radial angles are measured in that unit square:
// the diagonal of a 200 x 100 image counts as 45 degrees. The horizontal and vertical tests must
// agree with the parts that draw_filled and populate_mesh cut out.
bool Image::is_filled_at(Vec2 p) const {
    if (m_type != Type::Filled) return true;
    const float amount = m_fill_amount;
    if (amount >= 1) return true;
    if (amount <= 0) return false;
    switch (m_fill_method) {
        case FillMethod::Horizontal: return m_fill_origin == 1 ? p.x >= 1 - amount : p.x <= amount;
        case FillMethod::Vertical: return m_fill_origin == 1 ? p.y >= 1 - amount : p.y <= amount;
        default: break;
    }
    // Radial: a centre and the range of angles [low, low + sweep] (counter-clockwise)
    // that covers the rectangle. Counter-clockwise fills grow from low, clockwise
    // ones from the other end.
    static constexpr Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static constexpr float corner_low[4] = {0, -kPi / 2, kPi, kPi / 2};
    static constexpr Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static constexpr float edge_low[4] = {0, -kPi / 2, kPi, kPi / 2};
    static constexpr float full_low[4] = {-kPi / 2, 0, kPi / 2, kPi};
    // Folds any stored origin, negative ones included, into 0 to 3 so it can index the tables: -1
    // becomes 3.
    const int origin = ((m_fill_origin % 4) + 4) % 4;
    Vec2 centre{0.5f, 0.5f};
    float low = full_low[origin], sweep = 2 * kPi;
    if (m_fill_method == FillMethod::Radial90) {
        centre = corners[origin];
        low = corner_low[origin];
        sweep = kPi / 2;
    } else if (m_fill_method == FillMethod::Radial180) {
        centre = edges[origin];
        low = edge_low[origin];
        sweep = kPi;
    }
    const Vec2 d = p - centre;
    // The centre has no direction, so it counts as filled for any amount above 0.
    if (d.x == 0 && d.y == 0) return true;
    // Measuring from low turns the range into 0 to sweep, whatever quadrant it starts in.
    float relative = wrap_angle(std::atan2(d.y, d.x) - low);
    // Points just outside the range (on the rectangle's edge) belong to its nearer end.
    if (relative > sweep) relative = 2 * kPi - relative < relative - sweep ? 0 : sweep;
    // A full circle from the top has low at pi/2. Clockwise with amount 0.25, the direction at 45
    // degrees lies 315 degrees past low, beyond the limit of 270, so it is filled: the sweep
    // begins with the upper right quarter.
    return m_fill_clockwise ? relative >= sweep * (1 - amount) : relative <= sweep * amount;
}

void Image::draw_filled(UiPainter& painter, const Rect& full) const {
    const float a = m_fill_amount;
    if (a <= 0) return;
    if (a >= 1) {
        draw_part(painter, full, 0, 0, 1, 1);
        return;
    }
    if (m_fill_method == FillMethod::Horizontal) {
        if (m_fill_origin == 1)
            draw_part(painter, full, 1 - a, 0, 1, 1);
        else
            draw_part(painter, full, 0, 0, a, 1);
        return;
    }
    if (m_fill_method == FillMethod::Vertical) {
        if (m_fill_origin == 1)
            draw_part(painter, full, 0, 1 - a, 1, 1);
        else
            draw_part(painter, full, 0, 0, 1, a);
        return;
    }
    // Radial: rows of the rectangle, each drawn as the runs of cells whose centres are filled.
    const float ppu = pixels_per_unit(painter);
    // About one row per pixel up to the limit: 40 units at 2 pixels per unit give 80 rows, while
    // 100 units give 128 coarser ones. The lower bound of 1 keeps the divisions by rows and
    // columns valid.
    const int rows = std::clamp(static_cast<int>(std::ceil(full.height * ppu)), 1, kMaxRadialSteps);
    const int columns = std::clamp(static_cast<int>(std::ceil(full.width * ppu)), 1, kMaxRadialSteps);
    for (int row = 0; row < rows; ++row) {
        const float v0 = static_cast<float>(row) / rows, v1 = static_cast<float>(row + 1) / rows;
        const float vc = (v0 + v1) / 2;
        int run_start = -1;
        // The loop goes one column past the end, where filled is always false, so that a run
        // reaching the right edge is still drawn. Joining cells into runs costs one draw per run
        // instead of one per cell.
        for (int column = 0; column <= columns; ++column) {
            const bool filled = column < columns && is_filled_at({(static_cast<float>(column) + 0.5f) / columns, vc});
            if (filled && run_start < 0) run_start = column;
            if (!filled && run_start >= 0) {
                draw_part(painter, full, static_cast<float>(run_start) / columns, v0,
                          static_cast<float>(column) / columns, v1);
                run_start = -1;
            }
        }
    }
}

const Texture* Image::mesh_texture() const { return m_sprite ? m_sprite->texture().get() : nullptr; }

// local: the part's rectangle; u, v: the part of the sprite it shows (0 to 1, v up).
void Image::add_part(VertexHelper& vh, const Rect& local, float u0, float v0, float u1, float v1) const {
    if (local.width <= 0 || local.height <= 0) return;
    Vec2 a{u0, v0}, b{u1, v1};
    // Mesh coordinates refer to the whole texture with v up, so the sprite's place in it is added
    // and the rows are flipped. A sprite in the top 64 rows of a 256-row texture gets v from 0.75
    // to 1. Without a texture the plain fractions remain.
    if (m_sprite && m_sprite->texture()) {
        const Rect s = m_sprite->rect();
        const float w = static_cast<float>(m_sprite->texture()->width());
        const float h = static_cast<float>(m_sprite->texture()->height());
        a = {(s.x + u0 * s.width) / w, 1 - (s.y + (1 - v0) * s.height) / h};
        b = {(s.x + u1 * s.width) / w, 1 - (s.y + (1 - v1) * s.height) / h};
    }
    const Color c = color();
    std::array<UIVertex, 4> q;
    const Vec2 lo = local.min(), hi = local.max();
    const Vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    const Vec2 uvs[4] = {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}};
    for (int i = 0; i < 4; ++i) {
        q[i].position = {corners[i].x, corners[i].y, 0};
        q[i].color = c;
        q[i].uv0 = uvs[i];
    }
    vh.add_ui_vertex_quad(q);
}

void Image::populate_mesh(VertexHelper& vh) const {
    const Rect full = drawn_rect();
    if (full.width <= 0 || full.height <= 0) return;
    auto part = [&](float u0, float v0, float u1, float v1) {
        add_part(
            vh,
            Rect(full.x + u0 * full.width, full.y + v0 * full.height, (u1 - u0) * full.width, (v1 - v0) * full.height),
            u0, v0, u1, v1);
    };
    // The conditions come before the call because slice_grid reads the sprite unchecked. Without a
    // grid the code falls through to the whole quad.
    const std::optional<SliceGrid> grid =
        m_type == Type::Sliced && m_sprite && !m_border.empty() ? slice_grid(full) : std::nullopt;
    if (grid) {
        const auto& [xs, ys, us, vs] = *grid;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                if (row == 1 && column == 1 && !m_fill_center) continue;
                add_part(vh, Rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]), us[column],
                         vs[row], us[column + 1], vs[row + 1]);
            }
        return;
    }
    if (m_type == Type::Filled && m_fill_amount < 1) {
        const float a = m_fill_amount;
        if (a <= 0) return;
        if (m_fill_method == FillMethod::Horizontal) {
            m_fill_origin == 1 ? part(1 - a, 0, 1, 1) : part(0, 0, a, 1);
            return;
        }
        if (m_fill_method == FillMethod::Vertical) {
            m_fill_origin == 1 ? part(0, 1 - a, 1, 1) : part(0, 0, 1, a);
            return;
        }
    }
    part(0, 0, 1, 1);
}

}  // namespace engine
