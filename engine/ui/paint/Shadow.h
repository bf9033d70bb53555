#pragma once
// Drop shadow and outline of the graphic on the same object: the graphic is
// drawn again underneath in the effect colour, moved by the effect distance
// (canvas units; y up). An outline draws four copies, one per diagonal.
// Under an opaque graphic only what shows of a copy is drawn, so an
// outline costs its border, not four copies of the whole graphic.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Shadow : public Component {
public:
    Shadow() = default;
    Shadow(const Shadow&) = default;

    Color effect_color() const { return m_effect_color; }
    void set_effect_color(Color color) { m_effect_color = color; }
    Vec2 effect_distance() const { return m_effect_distance; }
    void set_effect_distance(Vec2 distance) { m_effect_distance = distance; }
    bool use_graphic_alpha() const { return m_use_graphic_alpha; }
    void set_use_graphic_alpha(bool on) { m_use_graphic_alpha = on; }

    // Where the copies go, drawn in this order before the graphic.
    virtual std::vector<Vec2> offsets() const { return {m_effect_distance}; }

private:
    Color m_effect_color{0, 0, 0, 0.5f};
    Vec2 m_effect_distance{1, -1};
    bool m_use_graphic_alpha = true;
};

class Outline : public Shadow {
public:
    Outline() = default;
    Outline(const Outline&) = default;

    std::vector<Vec2> offsets() const override {
        const Vec2 d = effect_distance();
        return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    }
};

}  // namespace engine
