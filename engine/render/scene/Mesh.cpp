/*
 * Holds the two forms of triangle geometry: VertexHelper, an editable buffer of vertices and
 * indices, and Mesh, a named mesh that can be read from JSON. VertexHelper can unroll its
 * triangles into a flat stream and append such a stream again. Mesh checks its triangles against
 * the vertices it holds at that moment, so vertices have to be set first, as from_json does.
 */
#include "engine/render/scene/Mesh.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/LogSink.h"

namespace engine {

const std::vector<Vec2>& Mesh::uv(int channel) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<Vec2> none;
    return channel >= 0 && channel < kUvChannelCount ? m_uv[static_cast<std::size_t>(channel)] : none;
}

bool Mesh::set_uv(int channel, std::vector<Vec2> uv) {
    if (channel < 0 || channel >= kUvChannelCount) {
        LogSink::write(LogKind::Error, "Mesh " + m_name + ": no texture channel " + std::to_string(channel));
        return false;
    }
    m_uv[static_cast<std::size_t>(channel)] = std::move(uv);
    return true;
}

void VertexHelper::populate_ui_vertex(UIVertex& vertex, int i) const {
    if (i < 0 || i >= current_vertex_count()) return;
    vertex = m_vertices[static_cast<std::size_t>(i)];
}

void VertexHelper::set_ui_vertex(const UIVertex& vertex, int i) {
    if (i < 0 || i >= current_vertex_count()) return;
    m_vertices[static_cast<std::size_t>(i)] = vertex;
}

void VertexHelper::add_vert(Vec3 position, Color color, Vec2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    m_vertices.push_back(v);
}

void VertexHelper::add_triangle(int a, int b, int c) {
    // Indices are stored unchecked, so a triangle may be added before its vertices.
    m_indices.push_back(a);
    m_indices.push_back(b);
    m_indices.push_back(c);
}

void VertexHelper::add_ui_vertex_quad(const std::array<UIVertex, 4>& quad) {
    // Taken before the vertices go in, so the indices point at the new ones: with 8 present, the
    // triangles are (8, 9, 10) and (10, 11, 8).
    const int start = current_vertex_count();
    for (const UIVertex& v : quad) m_vertices.push_back(v);
    add_triangle(start, start + 1, start + 2);
    add_triangle(start + 2, start + 3, start);
}

void VertexHelper::add_ui_vertex_triangle_stream(const std::vector<UIVertex>& stream) {
    // The stream is appended, not swapped in. A modifier that rewrites everything reads the
    // stream, calls clear and then adds the result; without clear the old triangles would stay as
    // well.
    const int start = current_vertex_count();
    m_vertices.insert(m_vertices.end(), stream.begin(), stream.end());
    // A stream's tail that makes no whole triangle adds vertices only.
    for (int i = 0; i + 2 < static_cast<int>(stream.size()); i += 3)
        add_triangle(start + i, start + i + 1, start + i + 2);
}

void VertexHelper::get_ui_vertex_stream(std::vector<UIVertex>& stream) const {
    // Whatever the caller had in the stream is dropped. Shared vertices are repeated, so a quad of
    // 4 vertices and 6 indices gives 6 vertices.
    stream.clear();
    stream.reserve(m_indices.size());
    for (int index : m_indices)
        if (index >= 0 && index < current_vertex_count()) stream.push_back(m_vertices[static_cast<std::size_t>(index)]);
}

bool Mesh::set_triangles(std::vector<int> triangles) {
    const int count = static_cast<int>(m_vertices.size());
    const bool inside = std::all_of(triangles.begin(), triangles.end(), [count](int i) { return i >= 0 && i < count; });
    // On failure the old triangles stay. An empty list passes and clears them.
    if (!inside || triangles.size() % 3 != 0) {
        LogSink::write(LogKind::Error, "Mesh '" + m_name + "': triangles do not fit its vertices");
        return false;
    }
    m_triangles = std::move(triangles);
    return true;
}

Bounds Mesh::bounds() const {
    if (m_vertices.empty()) return {};
    // Starting from a real vertex rather than zero keeps the origin out of the bounds. For x from
    // 2 to 6 the centre is 4 and the size 4.
    Vec3 lo = m_vertices.front(), hi = lo;
    for (const Vec3& v : m_vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

namespace {

bool read_floats(const nlohmann::json& item, float* out, std::size_t count) {
    // Extra items are allowed and ignored. After a false return, out may be partly written.
    if (!item.is_array() || item.size() < count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!item[i].is_number()) return false;
        out[i] = item[i].get<float>();
    }
    return true;
}

// Limits the vertex list; the index list may be six times as long, 393216 entries.
constexpr std::size_t kMaxMeshVertices = 65536;

}  // namespace

std::shared_ptr<Mesh> Mesh::from_json(const nlohmann::json& description, std::string_view context) {
    auto fail = [&](const std::string& why) {
        LogSink::write(LogKind::Error, "Bad mesh in '" + std::string(context) + "': " + why);
        return std::shared_ptr<Mesh>();
    };
    if (!description.is_object()) return fail("not an object");
    auto name = description.find("name");
    if (name == description.end() || !name->is_string()) return fail("no name");
    auto mesh = std::make_shared<Mesh>(name->get<std::string>());
    auto vertices = description.find("vertices");
    if (vertices == description.end() || !vertices->is_array() || vertices->size() > kMaxMeshVertices)
        return fail("no vertex list");
    std::vector<Vec3> points;
    for (const auto& item : *vertices) {
        float xyz[3];
        if (!read_floats(item, xyz, 3)) return fail("a vertex is not [x, y, z]");
        points.emplace_back(xyz[0], xyz[1], xyz[2]);
    }
    mesh->set_vertices(std::move(points));
    if (auto uv = description.find("uv"); uv != description.end()) {
        // Texture coordinates may be left out, but when given there must be one for each vertex.
        if (!uv->is_array() || uv->size() != mesh->vertices().size()) return fail("uv does not match the vertices");
        std::vector<Vec2> coords;
        for (const auto& item : *uv) {
            float xy[2];
            if (!read_floats(item, xy, 2)) return fail("a uv is not [u, v]");
            coords.emplace_back(xy[0], xy[1]);
        }
        mesh->set_uv(std::move(coords));
    }
    std::vector<int> triangles;
    if (auto tris = description.find("triangles"); tris != description.end()) {
        if (!tris->is_array() || tris->size() > kMaxMeshVertices * 6) return fail("triangles are not a list");
        for (const auto& i : *tris) {
            // Only the type is checked here; set_triangles checks the range once the list is
            // complete, negative indices included.
            if (!i.is_number_integer()) return fail("a triangle index is not an integer");
            triangles.push_back(i.get<int>());
        }
    }
    // set_triangles has already logged the reason, so fail is not called.
    if (!mesh->set_triangles(std::move(triangles))) return nullptr;
    return mesh;
}

}  // namespace engine
