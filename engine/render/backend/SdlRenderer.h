#pragma once
// The SDL_Renderer backend, headless or in a window.
//
// Headless: a software renderer drawing into a memory surface of the screen
// size; it needs no display and no SDL video driver. Window: a window with the
// title of the options (accelerated renderer, or software when asked or when no
// accelerated one works). The window draws each frame into a target texture
// of the screen size and shows it scaled to the window, so screenshots have
// the screen size whatever the window's size.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/backend/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class FontCache;
class FrameCompositor;
struct PixelRect;

struct RendererOptions {
    // The font for text; when set, no other font is looked for.
    std::optional<std::filesystem::path> font_path;
    // Window only: use the software renderer.
    bool software = false;
    // Window only: size of the window relative to the screen; 0 fits the desktop.
    float window_scale = 0;
    // Window only: the title, the application's to choose.
    std::string window_title{};
};

// The pixels of a finished frame, RGBA, rows top to bottom.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::array<std::uint8_t, 4> pixel(int x, int y) const;
};

// A glyph's pixels as the renderer draws them: its texture, or, into a frame
// in memory, its alpha alone (rows stride bytes apart).
struct GlyphImage {
    SDL_Texture* texture = nullptr;
    const std::uint8_t* coverage = nullptr;
    int width = 0, height = 0, stride = 0;
};

class SdlRenderer final : public Renderer {
public:
    static std::unique_ptr<SdlRenderer> create_headless(int width, int height, RendererOptions options = {});
    // Null (logged) when no window can be made.
    static std::unique_ptr<SdlRenderer> create_window(int width, int height, RendererOptions options = {});
    // Draws into a texture's own pixels (an off-screen target); the caller
    // keeps the texture alive and applies it after drawing. Null (logged) on failure.
    static std::unique_ptr<SdlRenderer> create_on_texture(std::shared_ptr<Texture> texture,
                                                          RendererOptions options = {});
    // Whether a window could be opened at all; reason says why not.
    static bool video_available(std::string* reason = nullptr);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    bool headless() const { return m_window == nullptr; }
    SDL_Window* window() const { return m_window; }
    bool has_font() const;

    void begin_frame(Color clear) override;
    void end_frame() override;
    bool save_png(const std::filesystem::path& path) override;

    // Keeps a copy of every finished frame. A window needs it for screenshots
    // (its back buffer is gone once shown); a headless renderer can read its
    // surface between frames without it.
    void set_capture_frames(bool on) { m_capture = on; }
    // Headless only: draw every frame as it happens even without a capture
    // (off: frames are drawn only when their picture is read).
    void set_draw_every_frame(bool on) { m_draw_every_frame = on; }
    bool draws_frames() const override { return !headless() || m_capture || m_draw_every_frame; }
    void skip_frame() override;
    // Frames drawn so far (skipped ones not counted).
    std::int64_t drawn_frames() const { return m_frames; }
    // The last finished frame; null (logged) when there is none to read.
    std::optional<FrameImage> last_frame();

    void fill_rect(const Rect& rect, Color color) override;
    void fill_quad(const std::array<Vec2, 4>& corners, Color color) override;
    void draw_geometry(const Texture* texture, const std::vector<GeometryVertex>& vertices,
                       const std::vector<int>& indices) override;
    void draw_glyph_quad(char32_t code, int size, GlyphStyle style, const std::array<GeometryVertex, 4>& cell) override;
    void draw_texture(const Texture* texture, const Rect& src, const Rect& dest, Color tint = Color::white(),
                      float angle = 0, Flip flip = Flip::None, std::string_view name = {}) override;

    Vec2 measure_text(std::string_view text, int size) override;
    std::vector<float> char_advances(std::string_view text, int size, GlyphStyle style = GlyphStyle::Normal) override;
    float line_height(int size) override;
    bool set_clip(std::optional<Rect> pixels) override;
    // Headless only: pictures in memory, of what the frame compositor draws.
    std::shared_ptr<RenderPicture> begin_picture(const Rect& pixels) override;
    bool end_picture() override;
    void draw_picture(const RenderPicture& picture) override;
    void draw_text(std::string_view text, Vec2 position, int size, Color color, TextAlign align = TextAlign::Left,
                   GlyphStyle style = GlyphStyle::Normal) override;
    void draw_glyph(char32_t code, Vec2 top_left, int size, Color color,
                    GlyphStyle style = GlyphStyle::Normal) override;

protected:
    float glyph_height(int size) override;

private:
    SdlRenderer(int width, int height);
    // True when text of this size can be drawn with the font (opens it).
    bool font_ready(int size);
    bool init_headless(const RendererOptions& options);
    bool init_window(const RendererOptions& options);
    void init_fonts(const RendererOptions& options);

    SDL_Texture* upload(const Texture& texture);
    void sweep_uploads();
    void draw_placeholder(const Rect& dest, std::string_view name);
    // A glyph with its top-left at (x, y), in the colour.
    void blit_glyph(const GlyphImage& glyph, float x, float y, Color color);
    // The clip the software renderer applies now, as whole pixels (the screen when none).
    PixelRect current_clip() const;
    void draw_missing_font_text(std::string_view text, Vec2 position, int size, Color color, TextAlign align);
    void note_missing_font();
    bool read_target(std::vector<std::uint8_t>& rgba);
    // Clears the frame begun unless covered (the drawing about to happen hides every pixel of it).
    void settle_clear(bool covered);
    // True (and the picture spoilt) while a picture is drawn: drawing that
    // only the SDL renderer does cannot go into one, and is left out.
    bool spoils_picture();

    int m_width;
    int m_height;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;               // headless target
    std::uint32_t* m_pixels = nullptr;              // its pixels, ours to free
    std::shared_ptr<Texture> m_target_texture;      // an off-screen target: m_surface is its pixels
    std::unique_ptr<FrameCompositor> m_compositor;  // headless: draws images and blends into m_surface itself
    SDL_Texture* m_target = nullptr;                // window target
    bool m_video_started = false;
    std::unique_ptr<FontCache> m_fonts;
    bool m_font_missing_logged = false;

    bool m_in_frame = false;
    bool m_clear_pending = false;  // the frame's clear, not drawn yet
    bool m_in_picture = false;
    bool m_picture_spoilt = false;
    Color m_clear;
    bool m_has_frame = false;
    bool m_capture = false;
    bool m_draw_every_frame = false;
    bool m_frame_skipped = false;          // the last frame was not drawn; reading it draws it now
    std::vector<std::uint8_t> m_captured;  // valid when m_captured_frame
    bool m_captured_frame = false;
    std::int64_t m_frames = 0;

    struct Upload {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
    };
    std::unordered_map<std::uint64_t, Upload> m_uploads;
};

}  // namespace engine
