#pragma once
// Pixel images that sprites cut from. Textures loaded from a file are shared:
// every load of the same path while one copy lives answers that copy. The
// pixels stay on the CPU side (RGBA); each renderer uploads its own copy.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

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

private:
    Texture(std::string name, SDL_Surface* rgba_surface);
    static std::shared_ptr<Texture> adopt(std::string name, SDL_Surface* surface);

    std::string m_name;
    SDL_Surface* m_surface = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::uint64_t m_id = 0;
    bool m_opaque = false;
};

// Logs "Missing sprite" once per name for the whole process; later calls with
// the same name are silent.
void log_missing_image_once(std::string_view name, std::string_view reason);

}  // namespace engine
