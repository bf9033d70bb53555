#pragma once
// Triangle meshes. UI graphics build theirs in a VertexHelper (vertices plus
// triangle indices, in the graphic's local units with y up) that mesh
// modifiers rewrite before it is drawn. A Mesh is a named triangle mesh for
// world objects (MeshFilter, MeshRenderer) and mesh holders.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/Math.h"

namespace engine {

struct UIVertex {
    Vec3 position;
    Vec3 normal{0, 0, -1};
    Vec4 tangent{1, 0, 0, -1};
    Color color = Color::white();
    Vec2 uv0;  // texture coordinates, origin at the texture's bottom-left
    Vec2 uv1;
    bool operator==(const UIVertex&) const = default;
};

class VertexHelper {
public:
    int current_vertex_count() const { return static_cast<int>(m_vertices.size()); }
    int current_index_count() const { return static_cast<int>(m_indices.size()); }
    void clear() {
        m_vertices.clear();
        m_indices.clear();
    }

    // Copies vertex i out / in; an index outside the buffer is ignored.
    void populate_ui_vertex(UIVertex& vertex, int i) const;
    void set_ui_vertex(const UIVertex& vertex, int i);

    void add_vert(const UIVertex& vertex) { m_vertices.push_back(vertex); }
    void add_vert(Vec3 position, Color color, Vec2 uv0);
    void add_triangle(int a, int b, int c);
    // Four corners in order; triangles (0, 1, 2) and (2, 3, 0).
    void add_ui_vertex_quad(const std::array<UIVertex, 4>& quad);
    // Three vertices per triangle, each triangle its own vertices.
    void add_ui_vertex_triangle_stream(const std::vector<UIVertex>& stream);
    // The triangles as a stream: every triangle's three vertices in index order.
    void get_ui_vertex_stream(std::vector<UIVertex>& stream) const;

    const std::vector<UIVertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
};

// Local-space bounds of points: centre and size.
struct Bounds {
    Vec3 center;
    Vec3 size;
    bool operator==(const Bounds&) const = default;
};

class Mesh {
public:
    explicit Mesh(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    const std::vector<Vec3>& vertices() const { return m_vertices; }
    void set_vertices(std::vector<Vec3> vertices) { m_vertices = std::move(vertices); }
    static constexpr int kUvChannelCount = 8;
    // Channel 0 is the one drawn; the others carry coordinates for effects.
    const std::vector<Vec2>& uv() const { return m_uv[0]; }
    void set_uv(std::vector<Vec2> uv) { m_uv[0] = std::move(uv); }
    // Empty for a channel outside 0..7.
    const std::vector<Vec2>& uv(int channel) const;
    // False (logged) for a channel outside 0..7.
    bool set_uv(int channel, std::vector<Vec2> uv);
    const std::vector<Color>& colors() const { return m_colors; }
    void set_colors(std::vector<Color> colors) { m_colors = std::move(colors); }
    const std::vector<int>& triangles() const { return m_triangles; }
    // False (logged) when an index is outside the vertices or the count is not a multiple of 3.
    bool set_triangles(std::vector<int> triangles);
    Bounds bounds() const;

    // {"name": "Leaf", "vertices": [[x,y,z], ...], "uv": [[u,v], ...], "triangles": [0,1,2, ...]}
    // Null (logged) for a malformed description.
    static std::shared_ptr<Mesh> from_json(const nlohmann::json& description, std::string_view context);

private:
    std::string m_name;
    std::vector<Vec3> m_vertices;
    std::array<std::vector<Vec2>, kUvChannelCount> m_uv;
    std::vector<Color> m_colors;
    std::vector<int> m_triangles;
};

}  // namespace engine
