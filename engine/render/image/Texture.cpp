/*
 * Makes textures from files, memory or raw pixels, and reads and writes their pixels on the CPU.
 * Every way in ends in adopt, which converts the surface to RGBA32 before a Texture is built
 * around it. Loads by path share a process-wide table behind a mutex; pixel access takes no lock.
 * Writes go straight into the surface, and apply() must follow them to refresh the opacity flag
 * and the revision.
 */
#include "engine/render/image/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <unordered_map>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/platform/LogSink.h"
#include "engine/render/image/ImagePrefetch.h"

namespace engine {
namespace {

// Relaxed order is enough for this counter: the ids need only differ between threads, and no other
// data is published through it.
std::atomic<std::uint64_t> s_next_texture_id{1};

// Weak pointers let a texture die with its last user. The dead entry stays in the map until the
// next successful load of that path refills it.
struct TextureCache {
    std::mutex mutex;
    std::unordered_map<std::string, std::weak_ptr<Texture>> by_path;
};

TextureCache& cache() {
    static TextureCache c;
    return c;
}

struct MissingNames {
    std::mutex mutex;
    std::set<std::string, std::less<>> logged;
};

MissingNames& missing_names() {
    static MissingNames m;
    return m;
}

// Every texture holds RGBA32 so uploads and pixel reads need no per-format code.
SDL_Surface* to_rgba(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    // The surface passed in belongs to this function: it comes back itself when the format fits,
    // and is otherwise freed, even if the conversion fails and null is returned.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

}  // namespace

void log_missing_image_once(std::string_view name, std::string_view reason) {
    MissingNames& m = missing_names();
    {
        // emplace tests and records the name in one step under the lock, so two threads cannot
        // both log it. The lock is let go before the log is written.
        std::lock_guard lock(m.mutex);
        if (!m.logged.emplace(name).second) return;
    }
    std::string line = "Missing sprite '" + std::string(name) + "'";
    if (!reason.empty()) line += ": " + std::string(reason);
    LogSink::write(LogKind::Error, line);
}

// Takes ownership of the surface, which must not be null, since its size is read here; adopt
// checks that first.
Texture::Texture(std::string name, SDL_Surface* rgba_surface)
    : m_name(std::move(name)),
      m_surface(rgba_surface),
      m_width(rgba_surface->w),
      m_height(rgba_surface->h),
      m_id(s_next_texture_id.fetch_add(1, std::memory_order_relaxed)) {
    note_opacity();
}

void Texture::note_opacity() {
    // RGBA32 is R, G, B, A in memory on every byte order.
    m_opaque = true;
    // Stops at the first pixel whose alpha is below 255. Rows are stepped by pitch, because a
    // surface row may be longer than width * 4 bytes.
    for (int y = 0; y < m_height && m_opaque; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(m_surface->pixels) + static_cast<std::ptrdiff_t>(y) * m_surface->pitch;
        for (int x = 0; x < m_width; ++x)
            if (row[x * 4 + 3] != 255) {
                m_opaque = false;
                break;
            }
    }
}

Texture::~Texture() { SDL_FreeSurface(m_surface); }

std::shared_ptr<Texture> Texture::create(std::string name, int width, int height, Color fill) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        LogSink::write(LogKind::Error, "Bad size " + std::to_string(width) + "x" + std::to_string(height) +
                                           " for image '" + name + "'");
        return nullptr;
    }
    const std::uint8_t px[4] = {Color::to_byte(fill.r), Color::to_byte(fill.g), Color::to_byte(fill.b),
                                Color::to_byte(fill.a)};
    // The largest size let through takes 16384 * 16384 * 4 = 1073741824 bytes here, and as much
    // again in the surface while from_rgba copies it.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        std::copy(px, px + 4, rgba.begin() + static_cast<std::ptrdiff_t>(i));
    return from_rgba(std::move(name), width, height, rgba);
}

namespace {

// Does no range check, so callers must keep x and y inside the surface. With a pitch of 12, pixel
// (1, 2) starts at byte 2 * 12 + 1 * 4 = 28.
std::uint8_t* pixel_at(SDL_Surface* surface, int x, int y) {
    return static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch + x * 4;
}

Color to_color(const std::uint8_t* p) { return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f); }

void store(std::uint8_t* p, Color c) {
    p[0] = Color::to_byte(c.r);
    p[1] = Color::to_byte(c.g);
    p[2] = Color::to_byte(c.b);
    p[3] = Color::to_byte(c.a);
}

}  // namespace

// Pixel (x, y) lands at index y * width + x, so (1, 2) of a 4 wide texture is entry 9; set_pixels
// reads the same order.
std::vector<Color> Texture::get_pixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(m_width) * m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) out.push_back(to_color(pixel_at(m_surface, x, y)));
    return out;
}

bool Texture::set_pixels(const std::vector<Color>& pixels) {
    // The exact count keeps the running index below in range, and a refused write leaves the old
    // pixels whole.
    if (pixels.size() != static_cast<std::size_t>(m_width) * m_height) {
        LogSink::write(LogKind::Error, "Image '" + m_name + "': " + std::to_string(pixels.size()) +
                                           " pixels given for " + std::to_string(m_width) + "x" +
                                           std::to_string(m_height));
        return false;
    }
    std::size_t i = 0;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) store(pixel_at(m_surface, x, y), pixels[i++]);
    return true;
}

Color Texture::get_pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color::clear();
    return to_color(pixel_at(m_surface, x, y));
}

void Texture::set_pixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    store(pixel_at(m_surface, x, y), color);
}

void Texture::copy_pixels(const Texture& from, int from_x, int from_y, int width, int height, int x, int y) {
    for (int row = 0; row < height; ++row) {
        const int sy = from_y + row, dy = y + row;
        // Rows and columns outside either texture are skipped one by one, so the rest keep their
        // offset: with from_x -2 and x 0, the first column written is 2. The four bytes are copied
        // as they are, alpha included, without blending.
        if (sy < 0 || sy >= from.m_height || dy < 0 || dy >= m_height) continue;
        for (int column = 0; column < width; ++column) {
            const int sx = from_x + column, dx = x + column;
            if (sx < 0 || sx >= from.m_width || dx < 0 || dx >= m_width) continue;
            std::copy_n(pixel_at(from.m_surface, sx, sy), 4, pixel_at(m_surface, dx, dy));
        }
    }
}

void Texture::apply() {
    // opaque() answers for the pixels as they were at construction or the last apply(), so it is
    // worked out again before the revision tells renderers to upload.
    note_opacity();
    ++m_revision;
}

// Owns the surface from the call on, whatever the outcome. A null surface gives a null texture, so
// a decoder's result can be passed in unchecked.
std::shared_ptr<Texture> Texture::adopt(std::string name, SDL_Surface* surface) {
    SDL_Surface* rgba = to_rgba(surface);
    if (!rgba) return nullptr;
    return std::shared_ptr<Texture>(new Texture(std::move(name), rgba));
}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& path) {
    // Normalised as text only: "art/x/../a.png" and "art/a.png" share one entry, while a relative
    // and an absolute path to the same file do not.
    const std::string key = path.lexically_normal().string();
    TextureCache& c = cache();
    {
        // Held for the lookup only, so a slow decode does not block loads of other files. That is
        // why the table is checked again before the new texture is stored.
        std::lock_guard lock(c.mutex);
        auto it = c.by_path.find(key);
        if (it != c.by_path.end())
            if (auto live = it->second.lock()) return live;
    }
    // Decoded ahead when it was queued; otherwise (or when that failed, to log why) here.
    SDL_Surface* surface = image_prefetch::take(key);
    auto texture = adopt(key, surface ? surface : image_prefetch::decode_file(key));
    if (!texture) {
        log_missing_image_once(key, IMG_GetError());
        return nullptr;
    }
    std::lock_guard lock(c.mutex);
    // Another thread may have loaded it meanwhile; keep the first copy.
    auto& slot = c.by_path[key];
    if (auto live = slot.lock()) return live;
    slot = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::from_memory(std::string name, std::span<const std::uint8_t> bytes) {
    // SDL_RWFromConstMem takes its length as an int, so a larger size would not survive the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        LogSink::write(LogKind::Error, "Cannot decode image '" + name + "': bad size");
        return nullptr;
    }
    if (SDL_Surface* ahead = image_prefetch::take_content(bytes)) return adopt(std::move(name), ahead);
    if (SDL_Surface* cached = image_prefetch::decode_svg_bytes(bytes)) return adopt(std::move(name), cached);
    // The stream reads the caller's bytes without copying them, and the 1 makes IMG_Load_RW close
    // it on success and failure alike. name is copied into adopt because the error line still
    // needs it.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    auto texture = rw ? adopt(name, IMG_Load_RW(rw, 1)) : nullptr;
    if (!texture) LogSink::write(LogKind::Error, "Cannot decode image '" + name + "': " + IMG_GetError());
    return texture;
}

std::shared_ptr<Texture> Texture::from_rgba(std::string name, int width, int height,
                                            std::span<const std::uint8_t> rgba) {
    // Too few bytes would make the row copy read past the end; surplus bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        LogSink::write(LogKind::Error, "Bad pixel data for image '" + name + "'");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogSink::write(LogKind::Error, "Cannot create image '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    // Copied row by row because the source rows are packed tightly while the surface may pad its
    // own.
    for (int y = 0; y < height; ++y)
        SDL_memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                   rgba.data() + static_cast<std::size_t>(y) * width * 4, static_cast<std::size_t>(width) * 4);
    return adopt(std::move(name), surface);
}

}  // namespace engine
