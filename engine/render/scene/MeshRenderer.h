#pragma once
// A mesh in the world: MeshFilter holds the mesh of its object, MeshRenderer
// draws it through the object's matrix (x and y; z only orders nothing) with
// its material: the texture "_MainTex" and the colour "_Color" (white).
#include <memory>
#include <optional>

#include "engine/render/scene/Drawable.h"
#include "engine/render/scene/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter&) = default;
    const std::shared_ptr<Mesh>& mesh() const { return m_mesh; }
    void set_mesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> m_mesh;
};

class MeshRenderer : public Drawable {
public:
    void draw(Renderer& renderer, const WorldView& view) const override;
    // The mesh's bounds through the object's matrix.
    std::optional<Bounds> bounds() const override;

private:
    const Mesh* mesh() const;
};

}  // namespace engine
