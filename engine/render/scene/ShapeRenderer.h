#pragma once
// A filled rectangle in the world: size in world units around the pivot
// (normalised, (0.5, 0.5) is the centre), turned and scaled with its object.
#include "engine/render/scene/Drawable.h"

namespace engine {

class ShapeRenderer : public Drawable {
public:
    Vec2 size() const { return m_size; }
    void set_size(Vec2 size) { m_size = size; }
    Color color() const { return m_color; }
    void set_color(Color color) { m_color = color; }
    Vec2 pivot() const { return m_pivot; }
    void set_pivot(Vec2 pivot) { m_pivot = pivot; }

    void draw(Renderer& renderer, const WorldView& view) const override;

private:
    Vec2 m_size{1, 1};
    Color m_color = Color::white();
    Vec2 m_pivot{0.5f, 0.5f};
};

}  // namespace engine
