#pragma once
// Mesh modifiers: components beside a graphic that rewrite its mesh before
// it is drawn. While one is active and enabled on its object, the graphic
// draws through its mesh (a quad per image part, one quad per character for
// a text, line feeds included) instead of its plain drawing calls, and
// calls ModifyMesh of each active modifier in component order at every
// rebuild. Enabling, disabling or changing a modifier rebuilds the mesh.
#include "engine/render/scene/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Component {
public:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect&) = default;

    virtual void ModifyMesh(VertexHelper& vh) = 0;

    // The graphic on the same object, or null.
    Graphic* graphic() const;
    // Asks the graphic to build its mesh again.
    void set_vertices_dirty() const;

protected:
    void OnEnable() override { set_vertices_dirty(); }
    void OnDisable() override { set_vertices_dirty(); }
};

// A vertical (or horizontal) colour gradient multiplied into the mesh: the
// vertex colour blends from bottom to top (left to right) across the
// mesh's own extent.
class Gradient : public BaseMeshEffect {
public:
    Gradient() = default;
    Gradient(const Gradient&) = default;

    Color top() const { return m_top; }
    void set_top(Color c) {
        m_top = c;
        set_vertices_dirty();
    }
    Color bottom() const { return m_bottom; }
    void set_bottom(Color c) {
        m_bottom = c;
        set_vertices_dirty();
    }
    bool horizontal() const { return m_horizontal; }
    void set_horizontal(bool on) {
        m_horizontal = on;
        set_vertices_dirty();
    }

    void ModifyMesh(VertexHelper& vh) override;

private:
    Color m_top = Color::white();
    Color m_bottom = Color::black();
    bool m_horizontal = false;  // then bottom is the left end and top the right end
};

}  // namespace engine
