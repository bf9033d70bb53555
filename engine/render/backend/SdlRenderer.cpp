/*
 * Draws frames into memory, into a texture's surface or into a window, all through an SDL
 * renderer. A memory frame also has a compositor that writes the same pixels directly, so SDL's
 * queue is flushed before each compositor call to keep the drawing order. A frame runs from
 * begin_frame to end_frame; the clear may stay pending between them, and each drawing path settles
 * it first. Pictures are layers of the compositor, which SDL drawing cannot reach. Textures are
 * uploaded on first use by SDL and kept by id and revision.
 */
#include "engine/render/backend/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include <SDL2/SDL.h>

#include "engine/platform/LogSink.h"
#include "engine/render/backend/FontCache.h"
#include "engine/render/backend/FontLocator.h"
#include "engine/render/image/FrameCompositor.h"
#include "engine/render/image/ImageEncode.h"
#include "engine/render/image/Texture.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Largest width or height accepted for a screen and for a picture; byte counts are worked out from
// these sides.
constexpr int kMaxSide = 16384;
// No alpha channel: a screen is opaque, and screenshots should be too.
constexpr Uint32 kTargetFormat = SDL_PIXELFORMAT_RGB888;

// A glyph without coverage gets a null pointer here, which sends blit_glyph to the glyph's texture
// instead of the mask. The result borrows the glyph's coverage and does not copy it.
GlyphImage image_of(const FontCache::Glyph& glyph) {
    return {glyph.texture, glyph.coverage.empty() ? nullptr : glyph.coverage.data(), glyph.width, glyph.height,
            glyph.coverage_stride};
}

void log_error(const std::string& what) { LogSink::write(LogKind::Error, what + ": " + SDL_GetError()); }

Uint8 byte(float v) { return Color::to_byte(v); }

void set_draw_color(SDL_Renderer* renderer, Color c) {
    SDL_SetRenderDrawColor(renderer, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

void set_tint(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(texture, byte(c.a));
}

// The largest of a few round factors that fits the desktop (with a margin for
// the window frame and panels), so a phone-sized screen shows at half size on
// a common monitor.
float fit_scale(int width, int height) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return 1.0f;
    // For a 750x1334 screen on a 1920x1040 usable desktop the width allows 2.35 and the height
    // 0.717, so fit is 0.717 and the loop picks 0.5.
    const float fit = std::min(0.92f * static_cast<float>(bounds.w) / static_cast<float>(width),
                               0.92f * static_cast<float>(bounds.h) / static_cast<float>(height));
    for (float nice : {1.0f, 0.75f, 0.5f, 0.375f, 0.25f})
        if (nice <= fit) return nice;
    // Below the smallest round factor the exact fit is used, but never less than a twentieth, so
    // the window keeps some size.
    return std::max(fit, 0.05f);
}

struct Line {
    std::size_t begin = 0, end = 0;  // code point range, without the line break
    float width = 0;
};

// Cuts the text at each line break and sums the advances of each line. "ab", a break and "cd" give
// the ranges 0 to 2 and 3 to 5, end excluded. Empty text still gives one empty line, and a
// trailing break adds one. advances needs an entry for every code point, line breaks included,
// since both are read with the same index.
std::vector<Line> split_lines(const std::vector<char32_t>& chars, const std::vector<float>& advances) {
    std::vector<Line> lines(1);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == '\n') {
            lines.back().end = i;
            lines.push_back(Line{i + 1, i + 1, 0});
            continue;
        }
        lines.back().width += advances[i];
        lines.back().end = i + 1;
    }
    return lines;
}

float line_start(float x, float width, TextAlign align) {
    switch (align) {
        case TextAlign::Left: return x;
        case TextAlign::Center: return x - width / 2;
        case TextAlign::Right: return x - width;
    }
    return x;
}

}  // namespace

std::array<std::uint8_t, 4> FrameImage::pixel(int x, int y) const {
    // Outside the picture the answer is transparent black, so callers may probe past the edges.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Four bytes per pixel, row after row: in a picture 10 wide, pixel (3, 2) starts at byte (2 *
    // 10 + 3) * 4 = 92. The cast comes first so that the product is taken in size_t.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

SdlRenderer::SdlRenderer(int width, int height) : m_width(width), m_height(height) {}

// The order matters: textures go before the renderer that made them, and the renderer before the
// surface it draws into. Each handle is tested, since a failed init leaves a renderer that is only
// partly set up.
SdlRenderer::~SdlRenderer() {
    m_fonts.reset();  // its textures belong to m_renderer
    for (auto& [id, upload] : m_uploads) SDL_DestroyTexture(upload.texture);
    if (m_target) SDL_DestroyTexture(m_target);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    m_compositor.reset();
    // With a target texture the surface is that texture's own and must not be freed here. SDL does
    // not free pixels it was given, so m_pixels is released separately, after the surface that
    // points at it.
    if (m_surface && !m_target_texture) SDL_FreeSurface(m_surface);
    std::free(m_pixels);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlRenderer> SdlRenderer::create_headless(int width, int height, RendererOptions options) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        LogSink::write(LogKind::Error, "Bad screen size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(width, height));
    // On failure the unique_ptr destroys the half-made renderer, and the destructor releases what
    // init had already created.
    if (!renderer->init_headless(options)) return nullptr;
    return renderer;
}

std::unique_ptr<SdlRenderer> SdlRenderer::create_on_texture(std::shared_ptr<Texture> texture, RendererOptions options) {
    if (!texture) {
        LogSink::write(LogKind::Error, "No texture to draw into");
        return nullptr;
    }
    // This renderer has no compositor, so every drawing goes through SDL and begin_frame clears at
    // once. Keeping the shared texture holds the surface alive for as long as the renderer draws
    // into it.
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(texture->width(), texture->height()));
    // Read before the next line moves the texture away.
    renderer->m_surface = texture->surface();
    renderer->m_target_texture = std::move(texture);
    renderer->m_renderer = SDL_CreateSoftwareRenderer(renderer->m_surface);
    if (!renderer->m_renderer) {
        log_error("Cannot create the software renderer");
        return nullptr;
    }
    renderer->init_fonts(options);
    return renderer;
}

std::unique_ptr<SdlRenderer> SdlRenderer::create_window(int width, int height, RendererOptions options) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        LogSink::write(LogKind::Error, "Bad screen size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(width, height));
    if (!renderer->init_window(options)) return nullptr;
    return renderer;
}

// Tells whether a real window could be opened, by starting SDL video briefly and looking at the
// driver it chose. reason may be null; it is written only when the answer is false.
bool SdlRenderer::video_available(std::string* reason) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (reason) *reason = SDL_GetError();
        return false;
    }
    // With no display reachable SDL falls back to a driver without windows;
    // a game there would run unseen for ever. Only an explicit request counts.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The driver's name is already copied into a string, because SDL may have no current driver to
    // name after this.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // A driver named dummy passes when SDL_VIDEODRIVER says dummy too; with the variable unset,
    // the same driver counts as no display.
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        if (reason) {
            const char* display = std::getenv("DISPLAY");
            *reason = std::string("no display server answers") +
                      (display && *display ? " at DISPLAY=" + std::string(display) : "");
        }
        return false;
    }
    return true;
}

bool SdlRenderer::init_headless(const RendererOptions& options) {
    // SDL reads this hint when a texture is created, so it has to be set before any are made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Zeroed pages from the system stay unused until a frame is drawn: a run that never draws
    // (nobody asks for a picture) keeps its frame out of memory.
    m_pixels = static_cast<std::uint32_t*>(std::calloc(static_cast<std::size_t>(m_width) * m_height, 4));
    // The surface uses m_pixels in place, four bytes per pixel with no padding between rows. When
    // the allocation failed the surface stays null as well, so one check covers both.
    m_surface = m_pixels ? SDL_CreateRGBSurfaceWithFormatFrom(m_pixels, m_width, m_height, 32, m_width * 4,
                                                              kTargetFormat)
                         : nullptr;
    if (!m_surface) {
        log_error("Cannot create the frame surface");
        return false;
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) {
        log_error("Cannot create the software renderer");
        return false;
    }
    // The compositor writes to the very pixels the SDL renderer draws into. Neither knows of the
    // other's work, which is why SDL's queue must be flushed before the compositor is used.
    m_compositor = std::make_unique<FrameCompositor>(static_cast<std::uint32_t*>(m_surface->pixels), m_width, m_height,
                                                     m_surface->pitch);
    init_fonts(options);
    return true;
}

bool SdlRenderer::init_window(const RendererOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log_error("Cannot start SDL video");
        return false;
    }
    // Set as soon as video runs, so that a failure further down still has the destructor shut it
    // down.
    m_video_started = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A scale given in the options wins; zero or less asks for one that fits the desktop. It
    // changes the window's size alone: the frame itself stays m_width by m_height.
    const float scale = options.window_scale > 0 ? options.window_scale : fit_scale(m_width, m_height);
    const int window_w = std::max(1, static_cast<int>(std::lround(m_width * scale)));
    const int window_h = std::max(1, static_cast<int>(std::lround(m_height * scale)));
    m_window = SDL_CreateWindow(options.window_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window_w,
                                window_h, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!m_window) {
        log_error("Cannot open the window");
        return false;
    }
    // Accelerated first; the software renderer works everywhere else.
    for (bool software : {options.software, true}) {
        // The first round uses the kind asked for, the second the software renderer. If software
        // was asked for already, the break at the end of the loop prevents a second identical try.
        const Uint32 flags = (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) | SDL_RENDERER_TARGETTEXTURE;
        m_renderer = SDL_CreateRenderer(m_window, -1, flags);
        if (m_renderer) {
            // The frame is drawn into this texture and copied to the window in end_frame. A
            // renderer that cannot make it is dropped and counts as failed.
            m_target = SDL_CreateTexture(m_renderer, kTargetFormat, SDL_TEXTUREACCESS_TARGET, m_width, m_height);
            if (m_target) break;
            SDL_DestroyRenderer(m_renderer);
            m_renderer = nullptr;
        }
        if (software) break;
    }
    if (!m_renderer) {
        log_error("Cannot create a renderer for the window");
        return false;
    }
    // Letterboxes the screen in a resized window and maps mouse positions
    // back to screen pixels.
    SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);
    init_fonts(options);
    return true;
}

// Needs m_renderer, so each way of creating a renderer calls this after SDL's renderer exists.
void SdlRenderer::init_fonts(const RendererOptions& options) {
    m_fonts = std::make_unique<FontCache>(m_renderer, find_cjk_font(options.font_path));
}

bool SdlRenderer::has_font() const { return m_fonts && m_fonts->has_font(); }

// Asks for the exact size, because a font that was found may still not open at it. Measuring and
// drawing both test this, so they fall back to the simple grid together and keep agreeing.
bool SdlRenderer::font_ready(int size) { return has_font() && m_fonts->font(size) != nullptr; }

// Records a frame that was passed over without drawing. last_frame sees the flag and draws the
// scene then; the captured copy is dropped because it shows an older frame.
void SdlRenderer::skip_frame() {
    m_frame_skipped = true;
    m_has_frame = true;
    m_captured_frame = false;
}

void SdlRenderer::begin_frame(Color clear) {
    m_frame_skipped = false;
    if (m_target) SDL_SetRenderTarget(m_renderer, m_target);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_in_frame = true;
    m_clear = clear;
    m_clear_pending = true;
    // In memory the clear waits for the first drawing: an opaque image over the whole frame makes it unneeded.
    if (!m_compositor) settle_clear(false);
}

// Carries out the clear that begin_frame left pending, at most once per frame. Every drawing path
// calls this before it touches the frame, otherwise a later clear would wipe what was drawn.
// covered means that the coming drawing hides the whole frame, so the clear is dropped.
// SDL_RenderClear ignores the clip rectangle, so a clear made late, under a clip, still fills the
// frame.
void SdlRenderer::settle_clear(bool covered) {
    if (!m_clear_pending) return;
    m_clear_pending = false;
    if (covered) return;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    set_draw_color(m_renderer, m_clear);
    SDL_RenderClear(m_renderer);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

bool SdlRenderer::set_clip(std::optional<Rect> pixels) {
    if (!pixels) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return true;
    }
    // An empty clip would mean "no clip" to SDL: keep one pixel off-screen instead.
    const int x0 = static_cast<int>(std::floor(pixels->x)), y0 = static_cast<int>(std::floor(pixels->y));
    // Edges are rounded outwards so that partly covered pixels stay in: x 10.4 with width 5.2 runs
    // from 10 to 16, six pixels.
    const int x1 = static_cast<int>(std::ceil(pixels->x + pixels->width)),
              y1 = static_cast<int>(std::ceil(pixels->y + pixels->height));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(m_renderer, &r);
    return true;
}

namespace {

// A picture kept as a compositor layer. The owner is an address to compare with and is never
// followed, so draw_picture can turn down a picture made by another renderer.
class MemoryPicture final : public RenderPicture {
public:
    explicit MemoryPicture(const PixelRect& rect, const void* renderer)
        : layer(std::make_shared<FrameCompositor::Layer>(rect)), owner(renderer) {}
    std::shared_ptr<FrameCompositor::Layer> layer;
    const void* owner;  // the renderer that drew it
};

}  // namespace

std::shared_ptr<RenderPicture> SdlRenderer::begin_picture(const Rect& pixels) {
    // Pictures need the compositor and an open frame, and they do not nest. With null returned,
    // the caller's drawing goes on into the frame, or into the picture already open.
    if (!m_compositor || !m_in_frame || m_in_picture) return nullptr;
    const int x0 = static_cast<int>(std::floor(pixels.x)), y0 = static_cast<int>(std::floor(pixels.y));
    const int x1 = static_cast<int>(std::ceil(pixels.x + pixels.width)),
              y1 = static_cast<int>(std::ceil(pixels.y + pixels.height));
    if (x1 <= x0 || y1 <= y0 || x1 - x0 > kMaxSide || y1 - y0 > kMaxSide) return nullptr;
    auto picture = std::make_shared<MemoryPicture>(PixelRect{x0, y0, x1 - x0, y1 - y0}, this);
    if (!picture->layer->valid()) return nullptr;
    // What SDL has queued so far belongs to the frame, so it is drawn before the compositor turns
    // to the layer.
    SDL_RenderFlush(m_renderer);
    m_compositor->begin_layer(picture->layer);
    m_in_picture = true;
    m_picture_spoilt = false;
    return picture;
}

bool SdlRenderer::end_picture() {
    if (!m_in_picture) return false;
    m_in_picture = false;
    // Called even when the picture is already spoilt, because the compositor has to leave the
    // layer either way.
    const bool whole = m_compositor->end_layer();
    return whole && !m_picture_spoilt;
}

void SdlRenderer::draw_picture(const RenderPicture& picture) {
    const auto* memory = dynamic_cast<const MemoryPicture*>(&picture);
    // Pictures of another backend or renderer are ignored, and so is any picture while a new one
    // is being made.
    if (!memory || memory->owner != this || !m_compositor || m_in_picture) return;
    settle_clear(false);
    SDL_RenderFlush(m_renderer);
    m_compositor->draw_layer(*memory->layer, current_clip());
}

// Asked by every path that draws through SDL, since SDL writes to the frame and not to the open
// layer. Inside a picture it marks the picture as incomplete and answers true, and the caller then
// draws nothing; end_picture reports the loss. Outside a picture it answers false and changes
// nothing.
bool SdlRenderer::spoils_picture() {
    if (!m_in_picture) return false;
    m_picture_spoilt = true;
    return true;
}

void SdlRenderer::end_frame() {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // A picture left open is closed here, so the compositor does not carry its layer into the next
    // frame.
    if (m_in_picture) end_picture();
    if (!m_in_frame) return;
    // A frame in which nothing was drawn still has its clear pending.
    settle_clear(false);
    m_in_frame = false;
    m_has_frame = true;
    ++m_frames;
    // Has to come before the render target is switched: the pixels are read from the current
    // target, which is still the finished frame.
    m_captured_frame = m_capture && read_target(m_captured);
    if (m_target) {
        SDL_SetRenderTarget(m_renderer, nullptr);
        // Black fills the bars beside the screen when the window has other proportions.
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_RenderCopy(m_renderer, m_target, nullptr, nullptr);
        SDL_RenderPresent(m_renderer);
    } else {
        SDL_RenderFlush(m_renderer);
    }
    if (m_compositor) m_compositor->end_frame();
    // Uploads whose textures are gone are looked for once in 600 frames, so a dead one may hold
    // its memory until then.
    if (m_frames % 600 == 0) sweep_uploads();
}

// Copies the current render target as R, G, B, A bytes, rows from top to bottom without padding.
// SDL draws its queued commands before reading, so no flush is needed here.
bool SdlRenderer::read_target(std::vector<std::uint8_t>& rgba) {
    rgba.resize(static_cast<std::size_t>(m_width) * m_height * 4);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), m_width * 4) != 0) {
        log_error("Cannot read the frame");
        return false;
    }
    return true;
}

// Looks for the frame in a fixed order: a skipped frame is first drawn through the frame source,
// then the captured copy is used if there is one, then the memory surface. A window keeps no
// readable frame of its own, so there capture must be on before the frame ends. Each failure is
// logged and gives nullopt.
std::optional<FrameImage> SdlRenderer::last_frame() {
    if (m_frame_skipped && !m_in_frame && !draw_from_source()) {
        LogSink::write(LogKind::Error, "The last frame was not drawn and there is nothing to draw it from");
        return std::nullopt;
    }
    FrameImage image;
    image.width = m_width;
    image.height = m_height;
    if (m_captured_frame) {
        image.rgba = m_captured;
        return image;
    }
    if (!m_has_frame) {
        LogSink::write(LogKind::Error, "No finished frame to read yet");
        return std::nullopt;
    }
    // The memory surface still holds the last frame until the next one clears it.
    if (headless() && !m_in_frame) {
        if (!read_target(image.rgba)) return std::nullopt;
        return image;
    }
    LogSink::write(LogKind::Error, "The last frame was not kept; turn on frame capture before it is drawn");
    return std::nullopt;
}

bool SdlRenderer::save_png(const std::filesystem::path& path) {
    std::optional<FrameImage> frame = last_frame();
    if (!frame) return false;
    // An empty result means that the encoding failed, and it is reported like a failed write.
    const std::vector<std::uint8_t> png = encode_png(frame->rgba, frame->width, frame->height);
    if (png.empty() || !write_file_whole(path, png)) {
        LogSink::write(LogKind::Error, "Cannot write screenshot '" + path.string() + "'");
        return false;
    }
    return true;
}

void SdlRenderer::fill_rect(const Rect& rect, Color color) {
    // An empty or fully transparent rectangle returns before the clear is settled, so the clear
    // can still be saved by a covering image.
    if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
    settle_clear(false);
    // The compositor can fill inside an open picture, so this path does not spoil one. Positions
    // and sizes lose their fractions, but a size is at least 1: a rule 0.4 pixels high still shows
    // as one row.
    if (m_compositor) {
        // Queued drawing goes first, so the order of operations holds.
        SDL_RenderFlush(m_renderer);
        // Whole pixels the way the software renderer takes a rectangle.
        const PixelRect r{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.width), 1),
                          std::max(static_cast<int>(rect.height), 1)};
        const std::uint8_t rgba[4] = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
        m_compositor->fill(r, rgba, current_clip());
        return;
    }
    set_draw_color(m_renderer, color);
    SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    // Opaque: a plain fill, several times faster than blending every pixel.
    const bool opaque = byte(color.a) == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(m_renderer, &r);
    if (opaque) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

// The clip is kept in SDL, which the compositor does not consult, so it is read back for each
// compositor call. It is cut to the screen; the off-screen pixel that set_clip uses for an empty
// clip therefore leaves nothing to draw.
PixelRect SdlRenderer::current_clip() const {
    const PixelRect screen{0, 0, m_width, m_height};
    if (!SDL_RenderIsClipEnabled(m_renderer)) return screen;
    SDL_Rect r;
    SDL_RenderGetClipRect(m_renderer, &r);
    return intersect(screen, PixelRect{r.x, r.y, r.w, r.h});
}

void SdlRenderer::fill_quad(const std::array<Vec2, 4>& corners, Color color) {
    // The colour is tested first, so an invisible quad does not spoil an open picture.
    if (color.a <= 0 || spoils_picture()) return;
    settle_clear(false);
    const SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, c, SDL_FPoint{0, 0}};
    // Two triangles sharing the diagonal from corner 0 to corner 2, which fills the quad correctly
    // because it is convex.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, nullptr, vertices, 4, kIndices, 6);
}

void SdlRenderer::draw_geometry(const Texture* texture, const std::vector<GeometryVertex>& vertices,
                                const std::vector<int>& indices) {
    if (vertices.empty() || indices.size() < 3 || spoils_picture()) return;
    settle_clear(false);
    // If the upload fails this is null as well, and the triangles are drawn in their vertex
    // colours alone.
    SDL_Texture* sdl_texture = texture ? upload(*texture) : nullptr;
    if (sdl_texture) {
        // The upload is shared with draw_texture, which leaves its last tint and blend mode on it,
        // so both are set again.
        set_tint(sdl_texture, Color::white());
        SDL_SetTextureBlendMode(sdl_texture, SDL_BLENDMODE_BLEND);
    }
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const GeometryVertex& v : vertices)
        out.push_back(SDL_Vertex{SDL_FPoint{v.position.x, v.position.y},
                                 SDL_Color{byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                                 SDL_FPoint{v.uv.x, v.uv.y}});
    // Indices outside the vertices would make SDL refuse the whole call: such triangles are dropped.
    const int count = static_cast<int>(out.size());
    std::vector<int> kept;
    kept.reserve(indices.size());
    // Steps by whole triangles: of seven indices the last one is ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        kept.insert(kept.end(), {a, b, c});
    }
    if (kept.empty()) return;
    SDL_RenderGeometry(m_renderer, sdl_texture, out.data(), count, kept.data(), static_cast<int>(kept.size()));
}

void SdlRenderer::draw_glyph_quad(char32_t code, int size, GlyphStyle style,
                                  const std::array<GeometryVertex, 4>& cell) {
    // These have nothing to show, and leaving early keeps them from spoiling a picture.
    if (code == '\n' || code == '\r' || code == ' ') return;
    if (!font_ready(size)) {
        Renderer::draw_glyph_quad(code, size, style, cell);
        return;
    }
    if (spoils_picture()) return;
    settle_clear(false);
    const FontCache::Glyph* glyph = m_fonts->glyph(code, size, style);
    if (!glyph || !glyph->texture || glyph->advance <= 0) return;
    // The glyph's box inside the cell, as fractions of the cell, mapped bilinearly onto its corners.
    const float cell_h = m_fonts->font_height(size);
    // With an advance of 20, an offset of 2 and a width of 15, the glyph covers 0.1 to 0.85 of the
    // cell. Dividing by the advance is why a glyph without one was turned away above.
    const float fx0 = static_cast<float>(glyph->offset_x) / glyph->advance;
    const float fx1 = static_cast<float>(glyph->offset_x + glyph->width) / glyph->advance;
    const float fy1 = cell_h > 0 ? static_cast<float>(glyph->height) / cell_h : 1;
    // Blends along the top edge, then along the bottom edge, then between the two. The bottom runs
    // from corner 3 to corner 2 because the corners go round the cell. Colours are blended the
    // same way, so a gradient spans the whole cell and not just the glyph's box.
    auto at = [&cell](float fx, float fy) {
        auto mix = [](const GeometryVertex& a, const GeometryVertex& b, float t) {
            return GeometryVertex{
                Vec2::lerp(a.position, b.position, t),
                Color(a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                      a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t),
                {}};
        };
        return mix(mix(cell[0], cell[1], fx), mix(cell[3], cell[2], fx), fy);
    };
    std::array<SDL_Vertex, 4> v;
    const std::array<std::array<float, 4>, 4> corners = {
        {{fx0, 0, 0, 0}, {fx1, 0, 1, 0}, {fx1, fy1, 1, 1}, {fx0, fy1, 0, 1}}};
    for (int i = 0; i < 4; ++i) {
        const GeometryVertex g = at(corners[i][0], corners[i][1]);
        v[i] = SDL_Vertex{SDL_FPoint{g.position.x, g.position.y},
                          SDL_Color{byte(g.color.r), byte(g.color.g), byte(g.color.b), byte(g.color.a)},
                          SDL_FPoint{corners[i][2], corners[i][3]}};
    }
    // blit_glyph tints these same glyph textures. Here the colour is in the vertices, so any tint
    // left over is taken off.
    SDL_SetTextureColorMod(glyph->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(glyph->texture, 255);
    static constexpr int kIndices[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(m_renderer, glyph->texture, v.data(), 4, kIndices, 6);
}

// Answers the SDL copy of a texture, made on first use and again whenever the revision has
// changed. The result stays owned by m_uploads and must not be destroyed or kept by the caller.
// Null, with a log line, when SDL cannot make it.
SDL_Texture* SdlRenderer::upload(const Texture& texture) {
    auto it = m_uploads.find(texture.id());
    if (it != m_uploads.end()) {
        if (it->second.revision == texture.revision()) return it->second.texture;
        // The pixels were written since: made again from them.
        SDL_DestroyTexture(it->second.texture);
        m_uploads.erase(it);
    }
    SDL_Texture* made = SDL_CreateTextureFromSurface(m_renderer, texture.surface());
    if (!made) {
        log_error("Cannot upload image '" + texture.name() + "'");
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    // The entry holds a weak reference, so the cache does not keep the texture alive;
    // sweep_uploads finds the entry by its expired owner.
    m_uploads.emplace(texture.id(), Upload{texture.weak_from_this(), made, texture.revision()});
    return made;
}

void SdlRenderer::sweep_uploads() {
    for (auto it = m_uploads.begin(); it != m_uploads.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            // erase answers the next entry, so the loop moves on without an increment here.
            it = m_uploads.erase(it);
        } else {
            ++it;
        }
    }
}

// Upright images in a memory frame go through the compositor and may be part of a picture. Turned
// images, and all images without a compositor, go through SDL and its uploads. Missing images
// become a labelled checkerboard.
void SdlRenderer::draw_texture(const Texture* texture, const Rect& src, const Rect& dest, Color tint, float angle,
                               Flip flip, std::string_view name) {
    if (dest.width <= 0 || dest.height <= 0) return;
    if (!texture) {
        if (spoils_picture()) return;
        settle_clear(false);
        draw_placeholder(dest, name);
        return;
    }
    const SDL_Rect source{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                          static_cast<int>(std::lround(src.width)), static_cast<int>(std::lround(src.height))};
    // Upright: drawn into the memory frame directly, at whole pixels as the
    // software renderer places a copy.
    if (m_compositor && angle == 0) {
        // Fractions are cut off, not rounded: a dest at x 10.6 with width 20.9 is drawn at 10, 20
        // pixels wide.
        const PixelRect to{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.width),
                           static_cast<int>(dest.height)};
        const std::uint8_t rgba[4] = {byte(tint.r), byte(tint.g), byte(tint.b), byte(tint.a)};
        const PixelRect screen{0, 0, m_width, m_height};
        // The pending clear is dropped only if all of the tests below hold. Art drawn into a
        // picture does not reach the frame, a part that runs past the texture has no pixels there,
        // and a clip smaller than the screen leaves a border uncovered. An opaque 400x300 image at
        // 0, 0 on a 400x300 screen without a clip passes.
        const PixelRect part{source.x, source.y, source.w, source.h};
        // Opaque art over every pixel of the frame leaves nothing of the clear to see.
        settle_clear(!m_in_picture && texture->opaque() && rgba[3] == 255 && !part.empty() &&
                     intersect(part, PixelRect{0, 0, texture->width(), texture->height()}) == part &&
                     intersect(to, screen) == screen && current_clip() == screen);
        SDL_RenderFlush(m_renderer);
        m_compositor->draw(*texture, PixelRect{source.x, source.y, source.w, source.h}, to, rgba,
                           has_flip(flip, Flip::Horizontal), has_flip(flip, Flip::Vertical), current_clip());
        return;
    }
    if (spoils_picture()) return;
    settle_clear(false);
    SDL_Texture* sdl_texture = upload(*texture);
    if (!sdl_texture) {
        draw_placeholder(dest, texture->name());
        return;
    }
    set_tint(sdl_texture, tint);
    // An upright image without alpha drawn at full alpha is copied, not
    // blended (turned or mirrored ones go through a surface with clear corners).
    const bool copy = texture->opaque() && byte(tint.a) == 255 && angle == 0 && flip == Flip::None;
    // Set on every call, because the upload keeps the mode of its previous drawing.
    SDL_SetTextureBlendMode(sdl_texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect target{dest.x, dest.y, dest.width, dest.height};
    // Without a centre given, SDL turns the image about the middle of target, clockwise in
    // degrees. The cast works because Flip has the same bits as SDL's flags: 1 for horizontal, 2
    // for vertical.
    SDL_RenderCopyExF(m_renderer, sdl_texture, &source, &target, angle, nullptr,
                      static_cast<SDL_RendererFlip>(static_cast<int>(flip)));
}

void SdlRenderer::draw_placeholder(const Rect& dest, std::string_view name) {
    log_missing_image_once(name.empty() ? std::string_view("(unnamed)") : name, {});
    // Whole-pixel cells: fractional ones leave gaps where the edges round.
    const int cell = std::max(8, static_cast<int>(std::lround(std::min(dest.width, dest.height) / 8.0f)));
    // The clip cuts cells that reach past dest. For 200x120 a cell is 15 pixels, giving 8 rows and
    // 14 columns, and the last column loses 10 pixels.
    const SDL_Rect clip{static_cast<int>(std::floor(dest.x)), static_cast<int>(std::floor(dest.y)),
                        static_cast<int>(std::ceil(dest.x + dest.width)) - static_cast<int>(std::floor(dest.x)),
                        static_cast<int>(std::ceil(dest.y + dest.height)) - static_cast<int>(std::floor(dest.y))};
    SDL_RenderSetClipRect(m_renderer, &clip);
    for (int row = 0; row * cell < clip.h; ++row)
        for (int column = 0; column * cell < clip.w; ++column) {
            const bool magenta = (row + column) % 2 == 0;
            const SDL_Rect cell_rect{clip.x + column * cell, clip.y + row * cell, cell, cell};
            set_draw_color(m_renderer, magenta ? Color(1, 0, 1, 1) : Color::black());
            SDL_RenderFillRect(m_renderer, &cell_rect);
        }
    if (has_font() && !name.empty()) {
        // A path is labelled by its file name: the rest rarely fits.
        const std::size_t slash = name.find_last_of('/');
        const std::string_view label = slash == std::string_view::npos ? name : name.substr(slash + 1);
        // A quarter of the height, kept between 8 and 16: a dest 40 high gets a label of size 10.
        const int size = static_cast<int>(std::clamp(dest.height / 4.0f, 8.0f, 16.0f));
        // Dark strip under the label, 4 wider than the text to leave 2 pixels on either side, but
        // no wider than dest.
        fill_rect(Rect(dest.x, dest.y, std::min(dest.width, measure_text(label, size).x + 4), line_height(size)),
                  Color(0, 0, 0, 0.7f));
        draw_text(label, {dest.x + 2, dest.y}, size, Color::white());
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

// Line breaks get an entry of 0, so the result has one entry per decoded code point and draw_text
// can read both lists with the same index.
std::vector<float> SdlRenderer::char_advances(std::string_view text, int size, GlyphStyle style) {
    if (!font_ready(size)) return Renderer::char_advances(text, size, style);
    std::vector<float> out;
    for (char32_t c : decode_utf8(text)) {
        const FontCache::Glyph* glyph = c == '\n' || c == '\r' ? nullptr : m_fonts->metrics(c, size, style);
        out.push_back(glyph ? glyph->advance : 0.0f);
    }
    return out;
}

float SdlRenderer::line_height(int size) {
    if (!font_ready(size)) return Renderer::line_height(size);
    return m_fonts->line_skip(size);
}

float SdlRenderer::glyph_height(int size) {
    if (!font_ready(size)) return Renderer::glyph_height(size);
    return m_fonts->font_height(size);
}

// The base version calls the virtual char_advances, line_height and glyph_height, so the font's
// values are used here too. Three lines with a skip of 24 and a glyph height of 20 measure 2 * 24
// + 20 = 68 high.
Vec2 SdlRenderer::measure_text(std::string_view text, int size) { return Renderer::measure_text(text, size); }

// Logged once per renderer, since text without a font would otherwise repeat it for every string
// in every frame.
void SdlRenderer::note_missing_font() {
    if (m_font_missing_logged) return;
    m_font_missing_logged = true;
    LogSink::write(LogKind::Error,
                   "No font for text: install fonts-wqy-microhei or set TALLOWIN_FONT to a TrueType font file");
}

void SdlRenderer::draw_text(std::string_view text, Vec2 position, int size, Color color, TextAlign align,
                            GlyphStyle style) {
    if (text.empty() || color.a <= 0) return;
    if (!font_ready(size)) {
        draw_missing_font_text(text, position, size, color, align);
        return;
    }
    const std::vector<char32_t> chars = decode_utf8(text);
    const std::vector<float> advances = char_advances(text, size, style);
    const float skip = line_height(size);
    // Whole pixels: glyphs placed between pixels come out blurred.
    float top = std::round(position.y);
    for (const Line& line : split_lines(chars, advances)) {
        float pen = std::round(line_start(position.x, line.width, align));
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (const FontCache::Glyph* glyph = m_fonts->glyph(chars[i], size, style); glyph && glyph->texture)
                blit_glyph(image_of(*glyph), pen + static_cast<float>(glyph->offset_x), top, color);
            // Moves on even when there was no glyph to draw, so a space or an unknown character
            // keeps its room.
            pen += advances[i];
        }
        top += skip;
    }
}

void SdlRenderer::draw_glyph(char32_t code, Vec2 top_left, int size, Color color, GlyphStyle style) {
    if (color.a <= 0) return;
    // Line breaks and sizes without a font go to the base, which hands the character to draw_text
    // as a string of its own.
    if (!font_ready(size) || code == '\n' || code == '\r') {
        Renderer::draw_glyph(code, top_left, size, color, style);
        return;
    }
    const FontCache::Glyph* glyph = m_fonts->glyph(code, size, style);
    if (!glyph || !glyph->texture) return;
    // Whole pixels, as draw_text places them.
    blit_glyph(image_of(*glyph), std::round(top_left.x) + static_cast<float>(glyph->offset_x), std::round(top_left.y),
               color);
}

// The last step for every glyph from draw_text and draw_glyph. With a compositor and a coverage
// mask the glyph is painted in memory and can be part of a picture; otherwise its texture is
// tinted and copied by SDL, which spoils an open picture.
void SdlRenderer::blit_glyph(const GlyphImage& glyph, float x, float y, Color color) {
    settle_clear(false);
    if (m_compositor && glyph.coverage) {
        // Earlier SDL drawing, such as a quad behind the text, must be in the pixels before the
        // mask is blended over it.
        SDL_RenderFlush(m_renderer);
        const std::uint8_t rgba[4] = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
        m_compositor->draw_mask(glyph.coverage, glyph.width, glyph.height, glyph.stride, static_cast<int>(x),
                                static_cast<int>(y), rgba, current_clip());
        return;
    }
    if (spoils_picture()) return;
    set_tint(glyph.texture, color);
    const SDL_FRect target{x, y, static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
    SDL_RenderCopyF(m_renderer, glyph.texture, nullptr, &target);
}

// One outlined box per character, so missing text is visible and takes the
// room the layout gave it.
void SdlRenderer::draw_missing_font_text(std::string_view text, Vec2 position, int size, Color color, TextAlign align) {
    note_missing_font();
    if (spoils_picture()) return;
    settle_clear(false);
    const std::vector<char32_t> chars = decode_utf8(text);
    // The same grid that char_advances answers while no font is ready, so the boxes fill exactly
    // the room the layout measured.
    const std::vector<float> advances = Renderer::char_advances(text, size);
    const float skip = Renderer::line_height(size);
    const float em = static_cast<float>(size);
    set_draw_color(m_renderer, color);
    float top = position.y;
    for (const Line& line : split_lines(chars, advances)) {
        float pen = line_start(position.x, line.width, align);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Blanks are left open. The box is 2 narrower than the advance, so an advance of 2 or
            // less would leave it no width.
            if (chars[i] != ' ' && chars[i] != '\t' && advances[i] > 2) {
                // At size 20 a wide character gives a box 18 wide and 17 high that starts 2 below
                // the top of the line; a narrow one is 8 wide.
                const SDL_FRect box{pen + 1, top + em * 0.1f, advances[i] - 2, em * 0.85f};
                SDL_RenderDrawRectF(m_renderer, &box);
            }
            pen += advances[i];
        }
        top += skip;
    }
}

}  // namespace engine
