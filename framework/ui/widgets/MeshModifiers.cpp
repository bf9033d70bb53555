/*
 * Changes the geometry of UI graphics after they have built their mesh, and registers these
 * components by name. The ModifyMesh methods read the mesh as a triangle stream, six vertices to a
 * quad, with corners in the order 0, 1, 2, 2, 3, 0. MirrorImage, UIMeshModify and TestMeshEffect
 * then empty the helper and fill it again, while TextSpacing moves the existing vertices in place.
 * RaycastArea belongs to the other end of the path: it is a graphic that produces no geometry at
 * all.
 */
#include "framework/ui/widgets/MeshModifiers.h"

#include <mutex>
#include <string>

#include "engine/platform/LogSink.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/paint/TextLayout.h"
#include "framework/core/helpers/Line.h"
#include "framework/ui/tobrik/DesignImage.h"
#include "framework/ui/widgets/LinkText.h"

using engine::UIVertex;
using engine::VertexHelper;

void MirrorImage::set_mirrorType(MirrorType type) {
    // Setting the same type again must not cost a mesh rebuild.
    if (type == m_MirrorType) return;
    m_MirrorType = type;
    set_vertices_dirty();
}

// Looked up on first use and then kept; null as long as there is no game object.
engine::Transform* MirrorImage::rectTransform() {
    if (!m_RectTransform && game_object()) m_RectTransform = &game_object()->transform();
    return m_RectTransform;
}

// Works in a pooled vertex list, or in a local one when there is no pool. Only simple images, and
// graphics that are not images, are mirrored; for other image types the same triangles are written
// back.
void MirrorImage::ModifyMesh(VertexHelper& vh) {
    auto* pool = Morvik::ObjectPool<MyUIVertex>::S();
    MyUIVertex* holder = pool ? pool->Allocate() : nullptr;
    MyUIVertex local;
    MyUIVertex& use = holder ? *holder : local;
    std::vector<UIVertex>& output = use.uiVertex;
    vh.get_ui_vertex_stream(output);
    const int count = static_cast<int>(output.size());
    const auto* image = dynamic_cast<const engine::Image*>(graphic());
    if (!image || image->type() == engine::Image::Type::Simple) DrawSimple(output, count);
    vh.clear();
    vh.add_ui_vertex_triangle_stream(output);
    // Emptied before it goes back, so the next user of the pooled holder does not find these
    // vertices.
    output.clear();
    if (holder) pool->Recycle(holder);
}

// Squeezes the mesh into one half or quarter of the rectangle, then adds reflected copies to fill
// the rest.
void MirrorImage::DrawSimple(std::vector<UIVertex>& output, int count) const {
    const engine::Graphic* g = graphic();
    if (!g) return;
    const engine::Rect rect = g->rect();
    SimpleScale(rect, output, count);
    switch (m_MirrorType) {
        case MirrorType::Horizontal:
            ExtendCapacity(output, count);
            MirrorVerts(rect, output, count, true);
            break;
        case MirrorType::Vertical:
            ExtendCapacity(output, count);
            MirrorVerts(rect, output, count, false);
            break;
        case MirrorType::Quarter:
            // A quad of 6 vertices becomes 24: the horizontal pass adds 6, then the vertical pass
            // copies all 12 and adds 12. That is 3 times the count on top of the original.
            ExtendCapacity(output, count * 3);
            MirrorVerts(rect, output, count, true);
            MirrorVerts(rect, output, count * 2, false);
            break;
    }
}

void MirrorImage::SimpleScale(const engine::Rect& rect, std::vector<UIVertex>& output, int count) const {
    const bool horizontal = m_MirrorType == MirrorType::Horizontal || m_MirrorType == MirrorType::Quarter;
    const bool vertical = m_MirrorType == MirrorType::Vertical || m_MirrorType == MirrorType::Quarter;
    for (int i = 0; i < count; ++i) {
        UIVertex& v = output[static_cast<std::size_t>(i)];
        // Halves the distance to the rectangle's x edge. With x at -50 and a width of 100, a
        // vertex at 50 moves to 0 and one at -50 stays.
        if (horizontal) v.position.x = (rect.x + v.position.x) * 0.5f;
        if (vertical) v.position.y = (rect.y + v.position.y) * 0.5f;
    }
}

void MirrorImage::ExtendCapacity(std::vector<UIVertex>& verts, int addCount) {
    const std::size_t needed = verts.size() + static_cast<std::size_t>(addCount);
    if (verts.capacity() < needed) verts.reserve(needed);
}

// Appends a reflection of the first count vertices about the rectangle's centre, leaving the
// originals alone. With the centre at 0, a vertex at -50 gets a copy at 50.
void MirrorImage::MirrorVerts(const engine::Rect& rect, std::vector<UIVertex>& verts, int count, bool isHorizontal) {
    const engine::Vec2 centre = rect.center();
    for (int i = 0; i < count; ++i) {
        // Taken by value, because push_back may move the storage while the vertex is in use.
        UIVertex v = verts[static_cast<std::size_t>(i)];
        if (isHorizontal)
            v.position.x = centre.x * 2 - v.position.x;
        else
            v.position.y = centre.y * 2 - v.position.y;
        verts.push_back(v);
    }
}

// The sprite covers only half of each mirrored direction, so that direction is doubled: a sprite
// 64 wide at 100 pixels per unit gives 128 for Horizontal.
void MirrorImage::SetNativeSize() {
    auto* image = dynamic_cast<engine::Image*>(graphic());
    if (!image || !image->sprite()) return;
    const auto& sprite = image->sprite();
    const float w = sprite->rect().width / sprite->pixels_per_unit() * 100;
    const float h = sprite->rect().height / sprite->pixels_per_unit() * 100;
    engine::Transform* t = rectTransform();
    // With both anchors at one point the size delta is the full size; stretched anchors would add
    // the parent's span to it.
    t->set_anchor_max(t->anchor_min());
    switch (m_MirrorType) {
        case MirrorType::Horizontal: t->set_size_delta({w * 2, h}); break;
        case MirrorType::Vertical: t->set_size_delta({w, h * 2}); break;
        case MirrorType::Quarter: t->set_size_delta({w * 2, h * 2}); break;
    }
    set_vertices_dirty();
}

engine::FieldTable MirrorImage::Fields() { return {engine::field("m_MirrorType", &MirrorImage::m_MirrorType)}; }

// Moves each character right by its place in the line times the spacing. Lines are split at
// newline characters in the text, so a line that was only wrapped counts on from the one before.
void TextSpacing::ModifyMesh(VertexHelper& vh) {
    if (!is_active_and_enabled() || vh.current_vertex_count() == 0) return;
    const auto* text = game_object()->get_component<engine::Text>();
    if (!text) {
        engine::LogSink::write(engine::LogKind::Error, "Missing Text component");
        return;
    }
    std::vector<UIVertex> stream;
    vh.get_ui_vertex_stream(stream);
    // Lengths in laid-out characters: one per code point, tags not counted.
    const std::string shown = text->support_rich_text() ? engine::strip_rich_text(text->text()) : text->text();
    std::vector<int> lengths{0};
    for (char32_t c : engine::decode_utf8(shown)) {
        if (c == U'\n')
            lengths.push_back(0);
        else
            ++lengths.back();
    }
    // Each line but the last is counted with its newline, which keeps the start of the next line
    // in step. A single line takes the first branch and also gets the extra one, so its range can
    // run past the stream; the bounds check below drops the excess.
    const int k = static_cast<int>(lengths.size());
    std::vector<Morvik::Line> lines;
    lines.reserve(lengths.size());
    for (int i = 0; i < k; ++i) {
        if (i == 0)
            lines.emplace_back(0, lengths[0] + 1);
        else if (i < k - 1)
            lines.emplace_back(lines.back().EndVertexIndex() + 1, lengths[static_cast<std::size_t>(i)] + 1);
        else
            lines.emplace_back(lines.back().EndVertexIndex() + 1, lengths[static_cast<std::size_t>(i)]);
    }
    const int streamCount = static_cast<int>(stream.size());
    const int vertexCount = vh.current_vertex_count();
    for (const Morvik::Line& line : lines) {
        // Starts six vertices in, because the first character of a line stays where it is.
        for (int j = line.StartVertexIndex() + 6; j <= line.EndVertexIndex(); ++j) {
            if (j < 0 || j >= streamCount) continue;
            UIVertex v = stream[static_cast<std::size_t>(j)];
            // The third character has offsets 12 to 17, and 12 / 6 = 2, so it moves by twice the
            // spacing.
            v.position.x += _textSpacing * static_cast<float>((j - line.StartVertexIndex()) / 6);
            // Stream positions 3 and 5 of a quad repeat its corners 2 and 0.
            int target = -1;
            // Turns a stream position into a mesh vertex, four to a quad: 13 becomes 2 * 4 + 1 =
            // 9, and 16 becomes 2 * 4 + 3 = 11.
            if (j % 6 <= 2) target = (j / 6) * 4 + j % 6;
            if (j % 6 == 4) target = (j / 6) * 4 + 3;
            if (target >= 0 && target < vertexCount) vh.set_ui_vertex(v, target);
        }
    }
}

engine::FieldTable TextSpacing::Fields() { return {engine::property("_textSpacing", &TextSpacing::set_textSpacing)}; }

namespace Morvik {

// Replaces the mesh by one quad whose corners are the four m_BindPos points. With fewer than four
// points, or too short a stream to hold index 4, the mesh is left as it was.
void UIMeshModify::ModifyMesh(VertexHelper& vh) {
    if (m_BindPos.size() < 4) return;
    std::vector<UIVertex> stream;
    vh.get_ui_vertex_stream(stream);
    if (stream.size() < 5) return;
    vh.clear();
    // The four distinct corners of the first quad in the stream; they supply only the texture
    // coordinates, as the colour is set to white.
    const std::size_t from[4] = {0, 1, 2, 4};
    for (int i = 0; i < 4; ++i) {
        UIVertex v;
        v.position = m_BindPos[static_cast<std::size_t>(i)];
        v.color = engine::Color::white();
        v.uv0 = stream[from[i]].uv0;
        vh.add_vert(v);
    }
    // Both triangles share the diagonal from 0 to 2, so the points must follow the outline in
    // order.
    vh.add_triangle(0, 1, 2);
    vh.add_triangle(0, 2, 3);
}

engine::FieldTable UIMeshModify::Fields() {
    return {engine::field("m_BindPos", &UIMeshModify::m_BindPos), engine::field("m_IsDebug", &UIMeshModify::m_IsDebug)};
}

// Leaves out m_Image and m_VertexList: the copy finds its own image in Awake and takes its own
// list from the pool when its mesh is built.
TestMeshEffect::TestMeshEffect(const TestMeshEffect& other)
    : engine::BaseMeshEffect(other),
      m_CountX(other.m_CountX),
      m_CountY(other.m_CountY),
      Y(other.Y),
      apex(other.apex),
      m_RightBottomPos(other.m_RightBottomPos),
      theta(other.theta),
      rho(other.rho) {}

void TestMeshEffect::Awake() { m_Image = game_object()->get_component<engine::Image>(); }

// Marks the image dirty every frame, so the grid is built again each time and changed fields show
// at once.
void TestMeshEffect::Update() {
    if (m_Image) m_Image->mark_geometry_dirty();
}

// The list is held between rebuilds and goes back to the pool only here.
void TestMeshEffect::OnDestroy() {
    if (m_VertexList) ListPool<UIVertex>::Recycle(std::move(m_VertexList));
}

void TestMeshEffect::ModifyMesh(VertexHelper& vh) {
    apex = {0, Y, 0};
    auto raw = ListPool<UIVertex>::Allocate();
    vh.get_ui_vertex_stream(*raw);
    BuildVertexList(*raw);
    ListPool<UIVertex>::Recycle(std::move(raw));
    vh.clear();
    vh.add_ui_vertex_triangle_stream(*m_VertexList);
}

// Divides the first quad into m_CountX by m_CountY cells. The list is cleared before the checks,
// so too short a stream or no rows leaves it empty, and ModifyMesh then draws nothing.
void TestMeshEffect::BuildVertexList(const std::vector<UIVertex>& raw) {
    if (!m_VertexList) m_VertexList = ListPool<UIVertex>::Allocate();
    m_VertexList->clear();
    if (raw.size() < 4 || m_CountY < 1) return;
    const float x0 = raw[0].position.x, y0 = raw[0].position.y;
    // Corners 1 and 2 span the width, corners 0 and 1 the height. A quad 100 wide with 4 columns
    // gives cells of 25.
    const float cellW = (raw[2].position.x - raw[1].position.x) / static_cast<float>(m_CountX);
    const float cellH = (raw[1].position.y - raw[0].position.y) / static_cast<float>(m_CountY);
    auto vertex = [](float x, float y, float u, float v) {
        UIVertex out;
        out.position = {x, y, 0};
        out.normal = {};
        out.tangent = {};
        out.color = engine::Color::white();
        out.uv0 = {u, v};
        return out;
    };
    for (int i = 0; i < m_CountY; ++i)
        for (int j = 0; j < m_CountX; ++j) {
            const float xa = x0 + static_cast<float>(j) * cellW, xb = x0 + static_cast<float>(j + 1) * cellW;
            const float ya = y0 + static_cast<float>(i) * cellH, yb = y0 + static_cast<float>(i + 1) * cellH;
            // Texture coordinates run from 0 to 1 across the whole grid, whatever the source quad
            // had: column 1 of 4 covers 0.25 to 0.5.
            const float ua = static_cast<float>(j) / static_cast<float>(m_CountX);
            const float ub = static_cast<float>(j + 1) / static_cast<float>(m_CountX);
            const float va = static_cast<float>(i) / static_cast<float>(m_CountY);
            const float vb = static_cast<float>(i + 1) / static_cast<float>(m_CountY);
            // Two triangles that share the diagonal from (xa, ya) to (xb, yb), written out as six
            // vertices because the stream has no indices.
            for (const UIVertex& v : {vertex(xa, ya, ua, va), vertex(xa, yb, ua, vb), vertex(xb, yb, ub, vb),
                                      vertex(xb, yb, ub, vb), vertex(xb, ya, ub, va), vertex(xa, ya, ua, va)})
                m_VertexList->push_back(v);
        }
}

engine::FieldTable TestMeshEffect::Fields() {
    return {engine::field("m_CountX", &TestMeshEffect::m_CountX), engine::field("m_CountY", &TestMeshEffect::m_CountY),
            engine::field("Y", &TestMeshEffect::Y)};
}

// Paints nothing; like populate_mesh, it only puts the object on its layer.
void RaycastArea::draw(engine::UiPainter&) const {
    if (game_object()) game_object()->set_layer(10);
}

void RaycastArea::populate_mesh(VertexHelper& vh) const {
    // An empty mesh keeps the area invisible.
    vh.clear();
    if (game_object()) game_object()->set_layer(10);
}

void RegisterMeshModifierComponents() {
    static std::once_flag once;
    // Repeated or simultaneous calls register the types just once.
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<MirrorImage>("MirrorImage", MirrorImage::Fields());
        ComponentRegistry::register_type<TextSpacing>("TextSpacing", TextSpacing::Fields());
        ComponentRegistry::register_type<UIMeshModify>("UIMeshModify", UIMeshModify::Fields());
        ComponentRegistry::register_type<TestMeshEffect>("TestMeshEffect", TestMeshEffect::Fields());
        ComponentRegistry::register_type<RaycastArea>(
            "RaycastArea", {engine::property("raycastTarget", &RaycastArea::set_raycast_target)});
        ComponentRegistry::register_type<Tobrik::DesignImage>("DesignImage", engine::Image::ui_fields());
        ComponentRegistry::register_type<LinkText>("LinkText", LinkText::Fields());
    });
}

}  // namespace Morvik
