#pragma once
// Pixel images that sprites cut from. Textures loaded from a file are shared:
// every load of the same path while one copy lives answers that copy. The
// pixels stay on the CPU side (RGBA); each renderer uploads its own copy,
// and uploads it again after apply() when the pixels were changed.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Math.h"

struct SDL_Surface;

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // PNG, SVG or any format SDL_image reads; null (logged once per path) on failure.
    static std::shared_ptr<Texture> load(const std::filesystem::path& path);
    // An image file held in memory (a download); name is for logs. Not cached.
    static std::shared_ptr<Texture> from_memory(std::string name, std::span<const std::uint8_t> bytes);
    // Raw RGBA pixels, rows top to bottom.
    static std::shared_ptr<Texture> from_rgba(std::string name, int width, int height,
                                              std::span<const std::uint8_t> rgba);

    // A new texture of one colour (transparent by default); null (logged) for a bad size.
    static std::shared_ptr<Texture> create(std::string name, int width, int height, Color fill = Color::clear());

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Unique for the life of the process; renderers key their copies by it.
    std::uint64_t id() const { return m_id; }
    // RGBA32 pixels; owned by the texture.
    SDL_Surface* surface() const { return m_surface; }
    // Every pixel has full alpha, so drawing it untinted can copy instead of blending.
    bool opaque() const { return m_opaque; }

    // Pixels as colours, rows top to bottom, each row left to right. Writes
    // reach the renderers after apply(). A write of the wrong size is refused (logged).
    std::vector<Color> get_pixels() const;
    bool set_pixels(const std::vector<Color>& pixels);
    // x from the left, y from the top; outside the texture: clear / ignored.
    Color get_pixel(int x, int y) const;
    void set_pixel(int x, int y, Color color);
    // Copies a rectangle of another texture's pixels to (x, y) of this one; parts outside either are cut.
    void copy_pixels(const Texture& from, int from_x, int from_y, int width, int height, int x, int y);
    // Hands the written pixels to the renderers.
    void apply();
    // Counts the applies; a renderer uploads again when it changed.
    std::uint64_t revision() const { return m_revision; }

    enum class FilterMode { Point, Bilinear, Trilinear };
    enum class WrapMode { Repeat, Clamp, Mirror, MirrorOnce };
    FilterMode filter_mode() const { return m_filter_mode; }
    void set_filter_mode(FilterMode mode) { m_filter_mode = mode; }
    WrapMode wrap_mode() const { return m_wrap_mode; }
    void set_wrap_mode(WrapMode mode) { m_wrap_mode = mode; }

private:
    Texture(std::string name, SDL_Surface* rgba_surface);
    static std::shared_ptr<Texture> adopt(std::string name, SDL_Surface* surface);

    std::string m_name;
    SDL_Surface* m_surface = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::uint64_t m_id = 0;
    bool m_opaque = false;
    std::uint64_t m_revision = 0;
    FilterMode m_filter_mode = FilterMode::Point;
    WrapMode m_wrap_mode = WrapMode::Repeat;

    void note_opacity();
};

// Logs "Missing sprite" once per name for the whole process; later calls with
// the same name are silent.
void log_missing_image_once(std::string_view name, std::string_view reason);

}  // namespace engine
