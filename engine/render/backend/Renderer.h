#pragma once
// The drawing backend. Two implementations: a headless one that draws into a
// memory surface (screenshots without a display) and the SDL2 window.
// Coordinates are pixels with the origin at the top-left of the screen;
// angles are degrees clockwise on the screen.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Math.h"

namespace engine {

class Runtime;
class Sprite;
class Texture;

// Pixels a backend drew once and keeps, to draw them again in one go (see Renderer::begin_picture).
class RenderPicture {
public:
    virtual ~RenderPicture() = default;
};

enum class Flip { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

inline Flip operator^(Flip a, Flip b) { return static_cast<Flip>(static_cast<int>(a) ^ static_cast<int>(b)); }
inline bool has_flip(Flip value, Flip bit) { return (static_cast<int>(value) & static_cast<int>(bit)) != 0; }

enum class TextAlign { Left, Center, Right };

// Bold and italic as bits. A font without a bold or italic face gets a made-up
// one: emboldened outlines, or outlines slanted to an oblique.
enum class GlyphStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

inline GlyphStyle glyph_style(bool bold, bool italic) {
    return static_cast<GlyphStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

// A vertex of drawn geometry: renderer pixels, a colour multiplied into the
// texture, and texture coordinates from 0 to 1 with the origin top-left.
struct GeometryVertex {
    Vec2 position;
    Color color = Color::white();
    Vec2 uv;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void begin_frame(Color clear) = 0;
    virtual void end_frame() = 0;  // presents the frame (window) or keeps it (headless)

    // Whether frames are drawn as they happen. A renderer nobody looks at
    // (headless) draws only while a picture is wanted; for the other frames
    // the runtime calls skip_frame, and asking for the picture of a skipped
    // frame draws the scene as it is then, through the frame source.
    virtual bool draws_frames() const { return true; }
    virtual void skip_frame() {}
    void set_frame_source(std::function<void(Renderer&)> source) { m_frame_source = std::move(source); }

    // Writes the last finished frame as a PNG; false (and a log line) on failure.
    virtual bool save_png(const std::filesystem::path& path) = 0;

    // Drawing; a backend that does not draw may ignore all of these.
    virtual void fill_rect(const Rect& /*rect*/, Color /*color*/) {}
    // A convex quad, corners in drawing order.
    virtual void fill_quad(const std::array<Vec2, 4>& /*corners*/, Color /*color*/) {}
    // Part src (texture pixels, top-left origin) of a texture into dest,
    // rotated about the centre of dest. A null texture draws the missing
    // placeholder labelled with name.
    virtual void draw_texture(const Texture* /*texture*/, const Rect& /*src*/, const Rect& /*dest*/,
                              Color /*tint*/ = Color::white(), float /*angle*/ = 0, Flip /*flip*/ = Flip::None,
                              std::string_view /*name*/ = {}) {}
    void draw_sprite(const Sprite& sprite, const Rect& dest, Color tint = Color::white(), float angle = 0,
                     Flip flip = Flip::None);
    // Triangles (three indices each) of a texture, or of the vertex colours
    // alone when texture is null.
    virtual void draw_geometry(const Texture* /*texture*/, const std::vector<GeometryVertex>& /*vertices*/,
                               const std::vector<int>& /*indices*/) {}

    // Limits drawing to a rectangle of pixels (none: the whole target). True
    // when the backend clips; false tells the caller to cut shapes itself.
    virtual bool set_clip(std::optional<Rect> /*pixels*/) { return false; }

    // Drawing that goes, until end_picture, into a new transparent picture of
    // a rectangle of pixels (whole ones) instead of the frame. Null where the
    // backend keeps no pictures: drawing then goes on into the frame.
    virtual std::shared_ptr<RenderPicture> begin_picture(const Rect& /*pixels*/) { return nullptr; }
    // True when all that was drawn since begin_picture is in the picture;
    // false when some of it could not go there (the picture is then no use).
    virtual bool end_picture() { return false; }
    // A picture drawn again at the place it was made for, inside the clip.
    virtual void draw_picture(const RenderPicture& /*picture*/) {}

    // Text, UTF-8, size in pixels. A multi-line text ("\n") aligns each line
    // about position.x: its left end, centre or right end; position.y is the top.
    virtual Vec2 measure_text(std::string_view text, int size);
    // One advance per code point (a line break advances 0).
    virtual std::vector<float> char_advances(std::string_view text, int size, GlyphStyle style = GlyphStyle::Normal);
    virtual float line_height(int size);
    virtual void draw_text(std::string_view /*text*/, Vec2 /*position*/, int /*size*/, Color /*color*/,
                           TextAlign /*align*/ = TextAlign::Left, GlyphStyle /*style*/ = GlyphStyle::Normal) {}
    // One character, placed as draw_text would place it alone (the base draws it through draw_text).
    virtual void draw_glyph(char32_t code, Vec2 top_left, int size, Color color, GlyphStyle style = GlyphStyle::Normal);
    // One character stretched over the quad of its cell (advance wide, a
    // line's glyph high): corners top-left, top-right, bottom-right,
    // bottom-left, each with its colour. The base draws it upright at the
    // top-left corner in that corner's colour.
    virtual void draw_glyph_quad(char32_t code, int size, GlyphStyle style, const std::array<GeometryVertex, 4>& cell);

protected:
    // Height of one line of glyphs (a line's box, without the gap to the next).
    virtual float glyph_height(int size) { return static_cast<float>(size); }

    // Draws one whole frame of the current scene; false when there is no source.
    bool draw_from_source() {
        if (!m_frame_source) return false;
        m_frame_source(*this);
        return true;
    }

private:
    std::function<void(Renderer&)> m_frame_source;
};

// Draws the loaded scenes through the main camera, then the UI canvases.
void render_scene(Runtime& runtime, Renderer& renderer);

}  // namespace engine
