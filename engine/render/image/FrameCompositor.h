#pragma once
// Draws textures and translucent fills straight into a memory frame
// (x8r8g8b8) with the pixman compositing library: blended with vector code,
// opaque art copied without blending, and cut to the frame and the clip
// before any pixel is touched. An image drawn at another size than its own
// is scaled (bilinear) as it is drawn the first time; from its second draw
// at that size on, a copy scaled once is kept and drawn unscaled, until it
// has not been drawn for a second of frames. A layer keeps pixels drawn
// once (a graphic with its outline) to be drawn again in one go.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

union pixman_image;

namespace engine {

class Texture;

// Whole pixels, origin top-left.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

PixelRect intersect(const PixelRect& a, const PixelRect& b);

class FrameCompositor {
public:
    // The frame's pixels stay the caller's.
    FrameCompositor(std::uint32_t* pixels, int width, int height, int stride_bytes);
    ~FrameCompositor();
    FrameCompositor(const FrameCompositor&) = delete;
    FrameCompositor& operator=(const FrameCompositor&) = delete;

    // Part src of the texture stretched over dest, its colour multiplied by
    // tint (0-255 a channel), drawn only inside clip.
    void draw(const Texture& texture, PixelRect src, const PixelRect& dest, const std::uint8_t (&tint)[4], bool flip_x,
              bool flip_y, const PixelRect& clip);
    // A colour (0-255 a channel) through a coverage mask (one byte a pixel,
    // rows stride bytes apart, a multiple of 4) whose top-left lands at (x, y).
    void draw_mask(const std::uint8_t* coverage, int width, int height, int stride, int x, int y,
                   const std::uint8_t (&rgba)[4], const PixelRect& clip);
    // A colour (not premultiplied, 0-255) blended over rect, inside clip.
    void fill(const PixelRect& rect, const std::uint8_t (&rgba)[4], const PixelRect& clip);

    // Pixels drawn once into a transparent picture of a rectangle of the
    // frame, to be drawn again in one composite.
    class Layer {
    public:
        explicit Layer(const PixelRect& rect);
        ~Layer();
        Layer(const Layer&) = delete;
        Layer& operator=(const Layer&) = delete;
        const PixelRect& rect() const { return m_rect; }
        bool valid() const { return m_image != nullptr; }

    private:
        friend class FrameCompositor;
        PixelRect m_rect;
        pixman_image* m_image = nullptr;  // premultiplied a8r8g8b8, transparent at first
    };
    // Until end_layer, drawing goes into the layer instead of the frame (in
    // the frame's coordinates). False from end_layer when some of it fell
    // outside the layer's rectangle and was lost.
    void begin_layer(std::shared_ptr<Layer> layer);
    bool end_layer();
    // The layer's pixels blended over the frame at its rectangle, inside clip.
    void draw_layer(const Layer& layer, const PixelRect& clip);
    // Once a frame: drops the scaled copies not drawn lately and the images of textures gone.
    void end_frame();

    // What the scaled copies hold, for tests and benchmarks.
    std::size_t scaled_copies() const;
    std::size_t scaled_bytes() const { return m_scaled_bytes; }

private:
    struct Source {
        std::weak_ptr<const Texture> owner;
        std::uint64_t revision = 0;
        pixman_image* image = nullptr;  // premultiplied a8r8g8b8
        std::uint32_t* pixels = nullptr;
        int width = 0, height = 0;
        bool opaque = false;
    };
    // A texture's pixels under one colour tint.
    struct SourceKey {
        std::uint64_t texture = 0;
        std::uint32_t tint = 0;  // 0xRRGGBB
        friend bool operator==(const SourceKey&, const SourceKey&) = default;
    };
    struct SourceKeyHash {
        std::size_t operator()(const SourceKey& k) const;
    };
    struct ScaledKey {
        std::uint64_t texture = 0;
        std::uint32_t tint = 0;
        std::uint64_t revision = 0;
        PixelRect src;
        int width = 0, height = 0;
        int flips = 0;
        friend bool operator==(const ScaledKey&, const ScaledKey&) = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& k) const;
    };
    struct Scaled {
        pixman_image* image = nullptr;  // null until the second draw
        std::int64_t last_drawn = 0;
    };

    Source* source(const Texture& texture, std::uint32_t tint);
    pixman_image* alpha_mask(std::uint8_t alpha);
    pixman_image* solid(const std::uint8_t (&rgba)[4]);
    // The part src of the source, sampled over a dest-sized area (the view is the caller's to release).
    pixman_image* scaled_view(const Source& source, const PixelRect& src, int width, int height, bool flip_x,
                              bool flip_y);
    void release_source(Source& source);
    // The part of dest that is drawn: inside clip and the frame, and inside the layer drawn into.
    PixelRect drawn_part(const PixelRect& dest, const PixelRect& clip);
    pixman_image* target() const { return m_layer ? m_layer->m_image : m_target; }
    int target_x(int x) const { return m_layer ? x - m_layer->m_rect.x : x; }
    int target_y(int y) const { return m_layer ? y - m_layer->m_rect.y : y; }

    pixman_image* m_target = nullptr;
    PixelRect m_bounds;
    std::shared_ptr<Layer> m_layer;  // drawn into instead of the frame
    bool m_layer_spilled = false;
    std::unordered_map<SourceKey, Source, SourceKeyHash> m_sources;
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> m_scaled;
    std::size_t m_scaled_bytes = 0;
    pixman_image* m_masks[256] = {};
    pixman_image* m_solid = nullptr;  // the colour draw_mask drew last
    std::uint32_t m_solid_rgba = 0;
    std::int64_t m_frame = 0;
};

}  // namespace engine
