#pragma once
// Base of everything a canvas draws. A graphic draws inside its object's
// rectangle and, when raycast_target is on, takes pointer hits over it.
// The drawn colour is color times the transition tint (set by selectables,
// so code that sets the colour keeps it) times the canvas groups' alpha.
//
// What a graphic draws is kept between frames and made again only when it
// changes: a setter marks it dirty, and a new world matrix, rectangle,
// screen scale or renderer is noticed when drawing. A graphic with a shadow
// or an outline drawn the same way two frames running is drawn, with its
// effects, into one picture where the renderer keeps pictures, and drawn
// from that until something changes.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/paint/UiPainter.h"

namespace engine {

class Canvas;
class Material;
class Renderer;
class RenderPicture;
class Texture;
class VertexHelper;

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color() const { return m_color; }
    void set_color(Color color) {
        if (color == m_color) return;
        m_color = color;
        mark_geometry_dirty();
    }
    bool raycast_target() const { return m_raycast_target; }
    void set_raycast_target(bool on) { m_raycast_target = on; }
    // Multiplied into the colour; set by selectable transitions and toggles.
    Color tint() const { return m_tint; }
    void set_tint(Color tint) {
        if (tint == m_tint) return;
        m_tint = tint;
        mark_geometry_dirty();
    }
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

    // What the graphic draws changed: it is made again before the next draw.
    // Public for what feeds a graphic from outside (a material's values).
    void mark_geometry_dirty() { m_geometry.valid = false; }

    // The material drawn with; null draws the default. A material with a
    // built-in effect (engine/ui/paint/MaterialEffects.h) draws through the mesh;
    // a change of its properties rebuilds it.
    const std::shared_ptr<Material>& material() const { return m_material; }
    void set_material(std::shared_ptr<Material> material);

    // The mesh of the graphic in local units (y up), before the modifiers:
    // the base has none. Tests and modifiers read it through mesh().
    virtual void populate_mesh(VertexHelper& /*vh*/) const {}
    // The mesh as it is drawn: populated, then rewritten by the active mesh
    // modifiers and the material's effect.
    void mesh(VertexHelper& vh) const;
    // Whether the graphic draws through its mesh now.
    bool draws_mesh() const;

protected:
    // Draws the finished mesh; the base draws its triangles with mesh_texture().
    virtual void draw_mesh(UiPainter& painter, const VertexHelper& vh) const;
    virtual const Texture* mesh_texture() const { return nullptr; }
    // Corners of a local rectangle in renderer pixels: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> pixel_quad(const UiPainter& painter, const Rect& local) const;
    // Renderer pixels per local unit, along the object's vertical.
    float pixels_per_unit(const UiPainter& painter) const;

private:
    // The kept drawing calls and what they were made from; a copy starts empty.
    struct Geometry {
        std::vector<UiDrawCommand> commands;
        Affine2D matrix;
        Rect rect;
        Vec2 scale, screen;
        const Renderer* renderer = nullptr;
        std::uint64_t material_version = 0;
        std::uint64_t generation = 0;  // counts the times it was made
        bool valid = false;
        Geometry() = default;
        Geometry(const Geometry&) {}
        Geometry& operator=(const Geometry&) {
            valid = false;
            return *this;
        }
    };
    const std::vector<UiDrawCommand>& geometry(UiPainter& painter, const Affine2D& matrix) const;

    // One copy of the drawing under an effect: its colour and offset in pixels.
    struct EffectPass {
        Color color;
        Vec2 offset;
        bool use_graphic_alpha = true;
        friend bool operator==(const EffectPass&, const EffectPass&) = default;
    };
    std::vector<EffectPass> effect_passes(const UiPainter& painter, const Affine2D& matrix) const;
    void draw_passes(UiPainter& painter, const std::vector<UiDrawCommand>& commands,
                     const std::vector<EffectPass>& passes, const std::optional<Rect>& covered) const;
    // Draws from the kept picture; false when the caller is to draw directly.
    bool draw_kept(UiPainter& painter, const std::vector<UiDrawCommand>& commands,
                   const std::vector<EffectPass>& passes, const std::optional<Rect>& covered) const;

    // The picture of the graphic with its effects, and what it was drawn from.
    struct Kept {
        std::shared_ptr<RenderPicture> picture;
        Rect bounds;  // renderer pixels
        const Renderer* renderer = nullptr;
        std::uint64_t generation = 0;
        std::uint64_t textures = 0;
        float alpha = 0;
        std::optional<Rect> covered;
        std::vector<EffectPass> passes;
        bool refused = false;  // would not go into a picture: drawn directly until it changes
        Kept() = default;
        Kept(const Kept&) {}
        Kept& operator=(const Kept&) {
            *this = Kept();
            return *this;
        }
        Kept(Kept&&) = default;
        Kept& operator=(Kept&&) = default;
    };

    Color m_color = Color::white();
    Color m_tint = Color::white();
    bool m_raycast_target = true;
    std::shared_ptr<Material> m_material;
    mutable Geometry m_geometry;
    mutable Kept m_kept;
};

}  // namespace engine
