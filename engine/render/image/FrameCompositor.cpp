/*
 * Blends textures, glyph masks, solid boxes and recorded layers into a 32-bit pixel buffer in
 * memory, using pixman. Every draw call first goes through drawn_part, which cuts it to the clip,
 * the screen and the current layer, and then composites what is left into target(). Textures pass
 * through two caches: tinted premultiplied copies, and scaled copies of those for pictures drawn
 * repeatedly at one size. end_frame advances the counter by which both the making and the dropping
 * of scaled copies are decided, so it has to be called once per frame.
 */
#include "engine/render/image/FrameCompositor.h"

#include <algorithm>
#include <functional>

#include <SDL2/SDL.h>
#include <pixman.h>

#include "engine/render/image/Texture.h"

namespace engine {
namespace {

// Scaled copies kept at most, in bytes, and how long one lives undrawn.
constexpr std::size_t kScaledBudget = std::size_t{96} << 20;
// Counted in end_frame calls. Sweeps run every 30 frames, so an unused entry goes 61 to 90 frames
// after its last draw: one last drawn in frame 5 survives the sweep at 60 and goes at 90.
constexpr std::int64_t kScaledFrames = 60;

// Multiplies two 0..255 values as fractions of 255, rounding to nearest: scale(200, 128) is 25727
// / 255 = 100.
std::uint32_t scale(std::uint32_t c, std::uint32_t by) { return (c * by + 127) / 255; }

// Premultiplied, each colour channel multiplied by the tint's.
std::uint32_t premultiply(const std::uint8_t* p, std::uint32_t tint) {
    // The tint is 0xRRGGBB with a zero top byte; red is shifted down without a mask and relies on
    // that. With a white tint, the bytes 200, 100, 0, 128 become 0x80643200.
    const std::uint32_t a = p[3];
    const std::uint32_t r = scale(p[0], tint >> 16), g = scale(p[1], (tint >> 8) & 0xff), b = scale(p[2], tint & 0xff);
    return (a << 24) | (scale(r, a) << 16) | (scale(g, a) << 8) | scale(b, a);
}

}  // namespace

// Rectangles that only touch, or do not meet, give the empty rectangle, so callers need to test
// only empty().
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::size_t FrameCompositor::SourceKeyHash::operator()(const SourceKey& k) const {
    return std::hash<std::uint64_t>()(k.texture) * 1000003u ^ std::hash<std::uint32_t>()(k.tint);
}

// The revision is part of the key, so a changed texture misses its old scaled copies; those are no
// longer drawn and age out in end_frame.
std::size_t FrameCompositor::ScaledKeyHash::operator()(const ScaledKey& k) const {
    std::size_t h = std::hash<std::uint64_t>()(k.texture) ^ (std::hash<std::uint64_t>()(k.revision) << 1) ^
                    (std::hash<std::uint32_t>()(k.tint) << 2);
    for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.width, k.height, k.flips})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

// The image wraps the caller's pixels without copying them, so the buffer has to outlive the
// compositor. The x8 format has no alpha: the frame counts as opaque.
FrameCompositor::FrameCompositor(std::uint32_t* pixels, int width, int height, int stride_bytes)
    : m_target(pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, pixels, stride_bytes)),
      m_bounds{0, 0, width, height} {}

FrameCompositor::~FrameCompositor() {
    for (auto& [key, scaled] : m_scaled)
        if (scaled.image) pixman_image_unref(scaled.image);
    for (auto& [id, source] : m_sources) release_source(source);
    for (pixman_image* mask : m_masks)
        if (mask) pixman_image_unref(mask);
    if (m_solid) pixman_image_unref(m_solid);
    if (m_target) pixman_image_unref(m_target);
}

// An empty rect gets no image.
FrameCompositor::Layer::Layer(const PixelRect& rect) : m_rect(rect) {
    // Pixman clears the pixels it allocates.
    if (!rect.empty()) m_image = pixman_image_create_bits(PIXMAN_a8r8g8b8, rect.w, rect.h, nullptr, 0);
}

FrameCompositor::Layer::~Layer() {
    if (m_image) pixman_image_unref(m_image);
}

// Null or an invalid layer means no layer: drawing is then not cut to one, and end_layer returns
// false.
void FrameCompositor::begin_layer(std::shared_ptr<Layer> layer) {
    m_layer = layer && layer->valid() ? std::move(layer) : nullptr;
    m_layer_spilled = false;
}

// True only if a layer was recorded and nothing visible fell outside it. On false the layer's
// picture may be incomplete and should not be reused.
bool FrameCompositor::end_layer() {
    const bool whole = m_layer && !m_layer_spilled;
    m_layer.reset();
    m_layer_spilled = false;
    return whole;
}

void FrameCompositor::draw_layer(const Layer& layer, const PixelRect& clip) {
    if (!layer.valid()) return;
    const PixelRect cut = drawn_part(layer.rect(), clip);
    if (cut.empty()) return;
    pixman_image_composite32(PIXMAN_OP_OVER, layer.m_image, nullptr, target(), cut.x - layer.rect().x,
                             cut.y - layer.rect().y, 0, 0, target_x(cut.x), target_y(cut.y), cut.w, cut.h);
}

// The result is in screen coordinates; target_x and target_y turn it into a position in target().
// Parts removed by the clip or the screen edge do not count as spilled, since they would not show
// anyway. With a layer at x 10..30, a box at x 0..20 keeps only 10..20 and marks the layer as
// spilled.
PixelRect FrameCompositor::drawn_part(const PixelRect& dest, const PixelRect& clip) {
    const PixelRect cut = intersect(intersect(dest, clip), m_bounds);
    if (!m_layer || cut.empty()) return cut;
    const PixelRect inside = intersect(cut, m_layer->m_rect);
    if (!(inside == cut)) m_layer_spilled = true;
    return inside;
}

void FrameCompositor::release_source(Source& source) {
    // The image reads from source.pixels without owning them, so it is dropped before the array is
    // freed.
    if (source.image) pixman_image_unref(source.image);
    delete[] source.pixels;
    source.image = nullptr;
    source.pixels = nullptr;
}

// One copy is kept per texture and tint, rebuilt when the texture's revision changes. Returns null
// when the texture has no surface or pixman makes no image. The pointer refers to the cache's own
// entry and holds until end_frame sweeps it.
FrameCompositor::Source* FrameCompositor::source(const Texture& texture, std::uint32_t tint) {
    Source& s = m_sources[SourceKey{texture.id(), tint}];
    if (s.image && s.revision == texture.revision()) return &s;
    release_source(s);
    SDL_Surface* surface = texture.surface();
    if (!surface) return nullptr;
    // A weak reference, so the cache does not keep the texture alive; end_frame drops the copy
    // once the texture is gone.
    s.owner = texture.weak_from_this();
    s.revision = texture.revision();
    s.width = texture.width();
    s.height = texture.height();
    s.opaque = texture.opaque();
    s.pixels = new std::uint32_t[static_cast<std::size_t>(s.width) * s.height];
    // Texture pixels are R, G, B, A bytes; pixman wants premultiplied words.
    for (int y = 0; y < s.height; ++y) {
        // Rows are found by the pitch, as a surface may pad them; the copy is packed at width * 4
        // bytes.
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::uint32_t* out = s.pixels + static_cast<std::ptrdiff_t>(y) * s.width;
        for (int x = 0; x < s.width; ++x) out[x] = premultiply(row + x * 4, tint);
    }
    s.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, s.width, s.height, s.pixels, s.width * 4);
    return s.image ? &s : nullptr;
}

// Null means full strength, no mask needed. Other alphas get a solid image, made once and owned by
// m_masks, so callers must not unref it. Multiplying by 257 widens 8 bits to 16: 128 becomes
// 0x8080.
pixman_image* FrameCompositor::alpha_mask(std::uint8_t alpha) {
    if (alpha == 255) return nullptr;
    if (!m_masks[alpha]) {
        const pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
        m_masks[alpha] = pixman_image_create_solid_fill(&c);
    }
    return m_masks[alpha];
}

// The view borrows the source's pixels, so it must be released before the source is; the caller
// unrefs it.
pixman_image* FrameCompositor::scaled_view(const Source& source, const PixelRect& src, int width, int height,
                                           bool flip_x, bool flip_y) {
    // A view of just the part, so the filter's edge pixels repeat the part's own.
    pixman_image* view = pixman_image_create_bits(
        PIXMAN_a8r8g8b8, src.w, src.h, source.pixels + static_cast<std::ptrdiff_t>(src.y) * source.width + src.x,
        source.width * 4);
    if (!view) return nullptr;
    // Pixman's transform maps destination to source, hence source size over drawn size: 100 pixels
    // drawn 50 wide give sx = 2. Flipped, the first pixel's centre at 0.5 maps to 100 - 1 = 99,
    // the far end.
    const double sx = static_cast<double>(src.w) / width, sy = static_cast<double>(src.h) / height;
    pixman_f_transform_t f;
    pixman_f_transform_init_identity(&f);
    f.m[0][0] = flip_x ? -sx : sx;
    f.m[0][2] = flip_x ? src.w : 0;
    f.m[1][1] = flip_y ? -sy : sy;
    f.m[1][2] = flip_y ? src.h : 0;
    pixman_transform_t t;
    pixman_transform_from_pixman_f_transform(&t, &f);
    pixman_image_set_transform(view, &t);
    pixman_image_set_filter(view, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Without padding, the filter would mix transparent pixels in at the borders, and an opaque
    // picture would get see-through edges.
    pixman_image_set_repeat(view, PIXMAN_REPEAT_PAD);
    return view;
}

// Draws at once when size and direction match, else from a cached scaled copy, else through a
// temporary scaling view. The tint's colour is baked into the source copy; its alpha is applied as
// a mask, so a fade needs no new copies.
void FrameCompositor::draw(const Texture& texture, PixelRect src, const PixelRect& dest, const std::uint8_t (&tint)[4],
                           bool flip_x, bool flip_y, const PixelRect& clip) {
    const std::uint8_t alpha = tint[3];
    if (alpha == 0 || dest.empty()) return;
    src = intersect(src, PixelRect{0, 0, texture.width(), texture.height()});
    if (src.empty()) return;
    const PixelRect cut = drawn_part(dest, clip);
    if (cut.empty()) return;
    const std::uint32_t rgb = (std::uint32_t{tint[0]} << 16) | (std::uint32_t{tint[1]} << 8) | tint[2];
    Source* s = source(texture, rgb);
    if (!s) return;
    pixman_image* mask = alpha_mask(alpha);
    // An opaque picture at full strength can simply overwrite the target, with no blending.
    const pixman_op_t op = s->opaque && !mask ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    // The source offset follows the cut: with src.x 8, dest.x 100 and cut.x 105, reading starts at
    // column 13.
    if (src.w == dest.w && src.h == dest.h && !flip_x && !flip_y) {
        pixman_image_composite32(op, s->image, mask, target(), src.x + cut.x - dest.x, src.y + cut.y - dest.y, 0, 0,
                                 target_x(cut.x), target_y(cut.y), cut.w, cut.h);
        return;
    }
    const ScaledKey key{texture.id(), rgb, s->revision, src, dest.w, dest.h, (flip_x ? 1 : 0) | (flip_y ? 2 : 0)};
    auto [it, first] = m_scaled.try_emplace(key);
    Scaled& scaled = it->second;
    // Read before last_drawn is overwritten. A copy is made only on a repeat draw in the same or
    // the next frame, so a picture whose size changes every frame does not fill the cache. First
    // drawn in frame 10, it is copied if drawn again in 10 or 11, but not if next drawn in 12.
    const bool again = !first && scaled.last_drawn >= m_frame - 1;
    scaled.last_drawn = m_frame;
    const std::size_t bytes = static_cast<std::size_t>(dest.w) * dest.h * 4;
    // Over budget, the picture is still drawn, scaled anew each time. A 1920 by 1080 copy takes
    // 8294400 bytes, so 12 of them fit.
    if (!scaled.image && again && m_scaled_bytes + bytes <= kScaledBudget) {
        if (pixman_image* view = scaled_view(*s, src, dest.w, dest.h, flip_x, flip_y)) {
            scaled.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, dest.w, dest.h, nullptr, 0);
            if (scaled.image) {
                // Scaling and flips are baked in here, so later draws copy pixel for pixel. The
                // copy owns its pixels and no longer needs the source.
                pixman_image_composite32(PIXMAN_OP_SRC, view, nullptr, scaled.image, 0, 0, 0, 0, 0, 0, dest.w, dest.h);
                m_scaled_bytes += bytes;
            }
            pixman_image_unref(view);
        }
    }
    if (scaled.image) {
        pixman_image_composite32(op, scaled.image, mask, target(), cut.x - dest.x, cut.y - dest.y, 0, 0,
                                 target_x(cut.x), target_y(cut.y), cut.w, cut.h);
        return;
    }
    pixman_image* view = scaled_view(*s, src, dest.w, dest.h, flip_x, flip_y);
    if (!view) return;
    pixman_image_composite32(op, view, mask, target(), cut.x - dest.x, cut.y - dest.y, 0, 0, target_x(cut.x),
                             target_y(cut.y), cut.w, cut.h);
    pixman_image_unref(view);
}

// Keeps just the last colour, which serves a run of glyphs in one colour. The image stays owned by
// the compositor, and the next call with another colour releases it.
pixman_image* FrameCompositor::solid(const std::uint8_t (&rgba)[4]) {
    const std::uint32_t key =
        (std::uint32_t{rgba[0]} << 24) | (std::uint32_t{rgba[1]} << 16) | (std::uint32_t{rgba[2]} << 8) | rgba[3];
    if (m_solid && m_solid_rgba == key) return m_solid;
    if (m_solid) pixman_image_unref(m_solid);
    const unsigned a = rgba[3];
    // Division comes first, so the value is a whole 8-bit level before widening: 200 at alpha 128
    // gives 100, then 25700.
    auto premultiplied = [a](std::uint8_t c) { return static_cast<std::uint16_t>(c * a / 255 * 257); };
    const pixman_color_t color{premultiplied(rgba[0]), premultiplied(rgba[1]), premultiplied(rgba[2]),
                               static_cast<std::uint16_t>(a * 257)};
    m_solid = pixman_image_create_solid_fill(&color);
    m_solid_rgba = key;
    return m_solid;
}

void FrameCompositor::draw_mask(const std::uint8_t* coverage, int width, int height, int stride, int x, int y,
                                const std::uint8_t (&rgba)[4], const PixelRect& clip) {
    if (!coverage || rgba[3] == 0) return;
    const PixelRect dest{x, y, width, height};
    const PixelRect cut = drawn_part(dest, clip);
    if (cut.empty()) return;
    pixman_image* colour = solid(rgba);
    // Wraps the coverage without copying; it has to stay alive only during this call. Pixman takes
    // only strides that are multiples of 4 bytes. The cast is needed for its signature; a mask is
    // only read.
    pixman_image* mask = pixman_image_create_bits(
        PIXMAN_a8, width, height, reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(coverage)), stride);
    if (!colour || !mask) {
        if (mask) pixman_image_unref(mask);
        return;
    }
    pixman_image_composite32(PIXMAN_OP_OVER, colour, mask, target(), 0, 0, cut.x - x, cut.y - y, target_x(cut.x),
                             target_y(cut.y), cut.w, cut.h);
    pixman_image_unref(mask);
}

void FrameCompositor::fill(const PixelRect& rect, const std::uint8_t (&rgba)[4], const PixelRect& clip) {
    if (rgba[3] == 0) return;
    const PixelRect cut = drawn_part(rect, clip);
    if (cut.empty()) return;
    const unsigned a = rgba[3];
    auto premultiplied = [a](std::uint8_t c) { return static_cast<std::uint16_t>(c * a / 255 * 257); };
    const pixman_color_t color{premultiplied(rgba[0]), premultiplied(rgba[1]), premultiplied(rgba[2]),
                               static_cast<std::uint16_t>(a * 257)};
    // The box has 16-bit fields, so it is built from the cut rectangle, which lies within the
    // screen, and not from rect.
    const pixman_rectangle16_t box{static_cast<std::int16_t>(target_x(cut.x)),
                                   static_cast<std::int16_t>(target_y(cut.y)), static_cast<std::uint16_t>(cut.w),
                                   static_cast<std::uint16_t>(cut.h)};
    pixman_image_fill_rectangles(a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target(), &color, 1, &box);
}

void FrameCompositor::end_frame() {
    ++m_frame;
    if (m_frame % 30 != 0) return;
    for (auto it = m_scaled.begin(); it != m_scaled.end();) {
        if (it->second.last_drawn < m_frame - kScaledFrames) {
            if (it->second.image) {
                // Must match the bytes added in draw, or the budget would drift. Entries without
                // an image never added any.
                m_scaled_bytes -= static_cast<std::size_t>(it->first.width) * it->first.height * 4;
                pixman_image_unref(it->second.image);
            }
            it = m_scaled.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_sources.begin(); it != m_sources.end();) {
        if (it->second.owner.expired()) {
            release_source(it->second);
            it = m_sources.erase(it);
        } else {
            ++it;
        }
    }
}

// Entries that only remember when a size was last drawn hold no image and are not counted.
std::size_t FrameCompositor::scaled_copies() const {
    return static_cast<std::size_t>(std::count_if(m_scaled.begin(), m_scaled.end(),
                                                  [](const auto& entry) { return entry.second.image != nullptr; }));
}

}  // namespace engine
