/*
 * Paints a texture, or a flat colour without one, by two routes: draw goes straight to the
 * painter, while populate_mesh gives the same quad as vertices. Both read the uv rectangle and
 * both produce nothing for an empty object rectangle. A new texture marks the geometry dirty.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/render/scene/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/paint/UiPainter.h"

namespace engine {

void RawImage::load_texture(const std::filesystem::path& path_in) {
    std::filesystem::path path = path_in;
    // Without a current runtime a relative path is passed on as given.
    if (path.is_relative())
        if (Runtime* runtime = Runtime::current()) path = runtime->application().package_path() / path;
    m_texture = Texture::load(path);
    mark_geometry_dirty();
}

// Counts only the shown part: a texture 256 wide with a uv width of 0.5 asks for 128.
float RawImage::preferred_width() const {
    return m_texture ? static_cast<float>(m_texture->width()) * m_uv_rect.width : 0;
}

float RawImage::preferred_height() const {
    return m_texture ? static_cast<float>(m_texture->height()) * m_uv_rect.height : 0;
}

void RawImage::set_native_size() {
    if (!m_texture || !game_object()) return;
    Transform& t = transform();
    // With both anchors at one point, the size delta is the size itself and not an addition to the
    // parent's span.
    t.set_anchor_max(t.anchor_min());
    t.set_size_delta({preferred_width(), preferred_height()});
}

void RawImage::draw(UiPainter& painter) const {
    const Rect r = rect();
    if (r.width <= 0 || r.height <= 0) return;
    const auto quad = pixel_quad(painter, r);
    if (!m_texture) {
        painter.fill(quad, drawn_color());
        return;
    }
    const float w = static_cast<float>(m_texture->width()), h = static_cast<float>(m_texture->height());
    // uv counts from the bottom and src from the top, so y is flipped: y 0 with height 0.25 on a
    // texture 100 high gives src y 75, height 25.
    const Rect src(m_uv_rect.x * w, (1 - m_uv_rect.y - m_uv_rect.height) * h, m_uv_rect.width * w,
                   m_uv_rect.height * h);
    painter.draw_image(m_texture.get(), src, quad, drawn_color(), m_texture->name());
}

void RawImage::populate_mesh(VertexHelper& vh) const {
    const Rect r = rect();
    if (r.width <= 0 || r.height <= 0) return;
    const Rect uv = m_uv_rect;
    const Vec2 lo = r.min(), hi = r.max();
    const Vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    const Vec2 uvs[4] = {uv.min(), {uv.x, uv.y + uv.height}, uv.max(), {uv.x + uv.width, uv.y}};
    std::array<UIVertex, 4> q;
    for (int i = 0; i < 4; ++i) {
        q[i].position = {corners[i].x, corners[i].y, 0};
        q[i].color = color();
        q[i].uv0 = uvs[i];
    }
    vh.add_ui_vertex_quad(q);
}

}  // namespace engine
