#pragma once
// Base of everything a canvas draws. A graphic draws inside its object's
// rectangle and, when raycast_target is on, takes pointer hits over it.
// The drawn colour is color times the transition tint (set by selectables,
// so code that sets the colour keeps it) times the canvas groups' alpha.
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;
class UiPainter;

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color() const { return m_color; }
    void set_color(Color color) { m_color = color; }
    bool raycast_target() const { return m_raycast_target; }
    void set_raycast_target(bool on) { m_raycast_target = on; }
    // Multiplied into the colour; set by selectable transitions and toggles.
    Color tint() const { return m_tint; }
    void set_tint(Color tint) { m_tint = tint; }
    Color drawn_color() const { return m_color * m_tint; }

    // The nearest canvas on this object or above it.
    Canvas* canvas() const;
    Rect rect() const;

    // Whether a screen point (origin bottom-left) lies on the graphic.
    virtual bool contains_screen_point(Vec2 screen_point) const;
    // Sizes the layout would like, in canvas units (0 when the graphic has none).
    virtual float preferred_width() const { return 0; }
    virtual float preferred_height() const { return 0; }

    // Draws the graphic and the shadow effects on its object.
    void draw_with_effects(UiPainter& painter) const;
    // Draws the graphic itself; the base draws nothing (an invisible hit area).
    virtual void draw(UiPainter& /*painter*/) const {}
    // Whether drawing covers the whole rectangle with opaque pixels.
    virtual bool covers_rect_opaquely() const { return false; }

protected:
    // Corners of a local rectangle in renderer pixels: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> pixel_quad(const UiPainter& painter, const Rect& local) const;
    // Renderer pixels per local unit, along the object's vertical.
    float pixels_per_unit(const UiPainter& painter) const;

private:
    Color m_color = Color::white();
    Color m_tint = Color::white();
    bool m_raycast_target = true;
};

}  // namespace engine
