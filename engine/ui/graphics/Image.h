#pragma once
// A sprite (or a plain colour when there is none) in the object's rectangle.
//
// Types: Simple stretches the sprite over the rectangle (keeping the
// sprite's aspect with preserve_aspect); Sliced keeps the slice border of the
// sprite at its native size and stretches the middle (an image without a
// border is drawn as Simple); Filled shows fill_amount of it, horizontally, vertically or as a
// radial sweep; Tiled is drawn as Simple.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/image/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
    // 1 top. Radial90 (the corner the sweep turns about): 0 bottom-left,
    // 1 top-left, 2 top-right, 3 bottom-right. Radial180 (the edge the sweep
    // turns about): 0 bottom, 1 left, 2 top, 3 right. Radial360 (where the
    // sweep starts): 0 bottom, 1 right, 2 top, 3 left.

    // Left, bottom, right, top, in sprite pixels.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    };

    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void set_sprite(std::shared_ptr<Sprite> sprite) {
        m_sprite = std::move(sprite);
        mark_geometry_dirty();
    }
    // The image file as the sprite; a relative path is inside the package. A
    // file that cannot be read shows the missing-sprite placeholder.
    void load_sprite(const std::filesystem::path& path);

    Type type() const { return m_type; }
    void set_type(Type type) {
        m_type = type;
        mark_geometry_dirty();
    }
    FillMethod fill_method() const { return m_fill_method; }
    void set_fill_method(FillMethod method) {
        m_fill_method = method;
        mark_geometry_dirty();
    }
    int fill_origin() const { return m_fill_origin; }
    void set_fill_origin(int origin) {
        m_fill_origin = origin;
        mark_geometry_dirty();
    }
    bool fill_clockwise() const { return m_fill_clockwise; }
    void set_fill_clockwise(bool on) {
        m_fill_clockwise = on;
        mark_geometry_dirty();
    }
    float fill_amount() const { return m_fill_amount; }
    void set_fill_amount(float amount);
    bool fill_center() const { return m_fill_center; }
    void set_fill_center(bool on) {
        m_fill_center = on;
        mark_geometry_dirty();
    }
    bool preserve_aspect() const { return m_preserve_aspect; }
    void set_preserve_aspect(bool on) {
        m_preserve_aspect = on;
        mark_geometry_dirty();
    }
    const Border& slice_border() const { return m_border; }
    void set_slice_border(Border border) {
        m_border = border;
        mark_geometry_dirty();
    }

    // The sprite's size in canvas units (100 units per 100 pixels-per-unit sprite pixels).
    Vec2 native_size() const;
    // Pins both anchors together and sizes the rectangle to the sprite.
    void set_native_size();
    float preferred_width() const override { return native_size().x; }
    float preferred_height() const override { return native_size().y; }

    void draw(UiPainter& painter) const override;
    bool covers_rect_opaquely() const override;
    // A quad per drawn part: the whole rectangle, the nine slices, or the
    // filled part of a horizontal or vertical fill (a radial fill gives the
    // whole quad). Corners bottom-left, top-left, top-right, bottom-right.
    void populate_mesh(VertexHelper& vh) const override;

    // The template fields of an image, for subclasses registered elsewhere.
    static FieldTable ui_fields();

    // Whether a point (0..1 across the rectangle, y up) is inside the filled part.
    bool is_filled_at(Vec2 normalized) const;

protected:
    const Texture* mesh_texture() const override;

private:
    Rect drawn_rect() const;
    // The nine slices' edges: x and y in local units, u and v across the sprite (v up).
    struct SliceGrid {
        std::array<float, 4> xs, ys, us, vs;
    };
    std::optional<SliceGrid> slice_grid(const Rect& full) const;
    void add_part(VertexHelper& vh, const Rect& local, float u0, float v0, float u1, float v1) const;
    void draw_part(UiPainter& painter, const Rect& full, float u0, float v0, float u1, float v1) const;
    void draw_sliced(UiPainter& painter, const Rect& full) const;
    void draw_filled(UiPainter& painter, const Rect& full) const;

    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fill_method = FillMethod::Radial360;
    int m_fill_origin = 0;
    bool m_fill_clockwise = true;
    float m_fill_amount = 1;
    bool m_fill_center = true;
    bool m_preserve_aspect = false;
    Border m_border;
};

// Loads a sprite file for a UI widget: relative paths are inside the package,
// and a file that cannot be read gives the named placeholder.
std::shared_ptr<Sprite> load_ui_sprite(const std::filesystem::path& path);

}  // namespace engine
