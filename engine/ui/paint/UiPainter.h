#pragma once
// Draws UI graphics through the renderer: maps screen points (origin
// bottom-left, the application's screen) to renderer pixels (origin
// top-left, the renderer's size), multiplies the alpha of canvas groups,
// and clips to the rectangle of the enclosing masks.
//
// The renderer has no clip call, so clipping is done here: rectangles and
// unrotated images are cut exactly (an image's source rectangle is cut with
// its destination); rotated images are drawn whole when they touch the clip;
// quads are cut as polygons; a text glyph is drawn when its centre is inside.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/render/backend/Renderer.h"

namespace engine {

class Texture;
class WorldView;
struct UiDrawCommand;

// A graphic's mesh in renderer pixels. For a text, glyphs names the
// character of each quad (vertices 4i to 4i+3: bottom-left, top-left,
// top-right, bottom-right of its cell) and the indices are unused.
struct UiMesh {
    struct Glyph {
        char32_t code = 0;
        int size = 0;
        GlyphStyle style = GlyphStyle::Normal;
    };
    std::vector<GeometryVertex> vertices;
    std::vector<int> indices;
    std::vector<Glyph> glyphs;
};

class UiPainter {
public:
    UiPainter(Renderer& renderer, Vec2 screen_size);

    Renderer& renderer() { return m_renderer; }
    // Renderer pixels per unit of the space drawn in (a screen pixel, or a world unit).
    Vec2 pixel_scale() const { return m_scale; }
    // Points of the canvas's space (screen pixels, or world units through a view) to renderer pixels.
    Vec2 to_pixels(Vec3 point) const;
    // Draws a world-space canvas through this view; null goes back to screen space. The view must outlive its use.
    void set_world_view(const WorldView* view);

    void set_alpha(float alpha) { m_alpha = alpha; }
    // The clip rectangle in screen space; none draws everywhere.
    void set_clip(std::optional<Rect> screen_rect);
    // A pass of a shadow effect: every colour becomes colour (alpha times the
    // graphic's alpha when asked) and everything moves by offset pixels.
    void set_effect(std::optional<Color> color, Vec2 pixel_offset, bool use_graphic_alpha);
    // Renderer pixels that fills leave out, because an opaque graphic drawn
    // next covers them: a shadow or outline then draws only what shows.
    void set_cutout(std::optional<Rect> pixels) { m_cutout = pixels; }
    float alpha() const { return m_alpha; }
    // The clip rectangle in renderer pixels; none draws everywhere.
    const std::optional<Rect>& clip() const { return m_clip; }

    // The colour actually drawn for a graphic's colour.
    Color resolve(Color color) const;

    // Corners in renderer pixels: bottom-left, bottom-right, top-right, top-left of the local rectangle.
    using Quad = std::array<Vec2, 4>;
    void fill(const Quad& quad, Color color);
    void draw_image(const Texture* texture, const Rect& src, const Quad& quad, Color color, std::string_view name = {});
    // advance: the glyph's width in pixels, to tell whether it lies inside the clip.
    void draw_glyph(char32_t code, Vec2 top_left, int pixel_size, float advance, Color color,
                    GlyphStyle style = GlyphStyle::Normal);
    // Triangles of a texture (null: vertex colours only), or a text's glyph quads.
    void draw_mesh(const Texture* texture, std::shared_ptr<const UiMesh> mesh, std::string_view name = {});

    Vec2 screen_size() const { return m_screen; }
    // The view a world-space canvas is drawn through; null in screen space.
    const WorldView* world_view() const { return m_view; }
    // While a list is set, drawing calls are kept in it instead of drawn;
    // replay draws them later with the alpha, clip and effect of that time.
    void record_into(std::vector<UiDrawCommand>* commands) { m_record = commands; }
    void replay(const std::vector<UiDrawCommand>& commands);

private:
    Quad shifted(const Quad& quad) const;
    void fill_outside_cutout(const Rect& r, Color c);
    bool outside_clip(const Quad& quad) const;

    Renderer& m_renderer;
    Vec2 m_screen;
    Vec2 m_scale;
    Vec2 m_screen_scale;
    const WorldView* m_view = nullptr;
    float m_alpha = 1;
    std::optional<Rect> m_clip;  // renderer pixels
    std::optional<Rect> m_cutout;
    bool m_backend_clips = false;
    std::optional<Color> m_effect_color;
    Vec2 m_effect_offset;
    bool m_effect_uses_alpha = true;
    std::vector<UiDrawCommand>* m_record = nullptr;
};

// One kept drawing call of a graphic (see UiPainter::record_into).
struct UiDrawCommand {
    enum class Kind : std::uint8_t { Fill, Image, Glyph, Mesh };
    Kind kind = Kind::Fill;
    UiPainter::Quad quad{};  // a glyph keeps its top-left corner in quad[0]
    Rect src;
    const Texture* texture = nullptr;
    std::string_view name;  // the sprite's, which outlives the command
    Color color;
    char32_t code = 0;
    int size = 0;
    float advance = 0;
    GlyphStyle style = GlyphStyle::Normal;
    std::shared_ptr<const UiMesh> mesh;
};

}  // namespace engine
