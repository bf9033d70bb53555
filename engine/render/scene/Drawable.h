#pragma once
// Base of the components that draw into the world: sprites, shapes and
// world-space text. The scene draws them by (sorting_order, scene order).
#include <array>
#include <memory>
#include <optional>

#include "engine/platform/Math.h"
#include "engine/render/scene/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class Renderer;
class WorldView;

class Drawable : public Component {
public:
    int sorting_order() const { return m_sorting_order; }
    void set_sorting_order(int order);

    virtual void draw(Renderer& renderer, const WorldView& view) const = 0;

    // The material the renderer draws with; null for none. A material with
    // the four floats "_MinX", "_MinY", "_MaxX", "_MaxY" clips the drawing
    // to that world rectangle (times 100: the clip values are kept in
    // hundredths, as the UI's effect masks give them).
    const std::shared_ptr<Material>& material() const { return m_material; }
    void set_material(std::shared_ptr<Material> material) { m_material = std::move(material); }
    // Whether this renderer draws a particle system (those take clip rectangles from UI masks).
    virtual bool is_particle_system() const { return false; }
    // World bounds of what it draws; none when it draws nothing measurable.
    virtual std::optional<Bounds> bounds() const { return std::nullopt; }
    // The clip rectangle of the material in world units, if it has one.
    std::optional<Rect> material_clip() const;

protected:
    // Registered for drawing while enabled on an active object.
    void OnEnable() override;
    void OnDisable() override;

    // The corners of a local rectangle on the screen: bottom-left,
    // bottom-right, top-right, top-left (in the object's own space).
    std::array<Vec2, 4> screen_corners(const Rect& local, const WorldView& view) const;

private:
    int m_sorting_order = 0;
    std::shared_ptr<Material> m_material;
};

}  // namespace engine
