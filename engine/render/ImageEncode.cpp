/*
 * Encodes pixels to PNG or JPEG through an SDL stream that collects the output in a vector, and
 * copies a texture's pixels out. Raw pixels are wrapped in a surface and a texture lends its own;
 * both then go through encode_surface(). An empty vector is the sign of failure, and write_image()
 * checks for it before it opens the file, so a failed encode leaves an existing file as it was.
 */
#include "engine/render/ImageEncode.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/platform/LogSink.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A growing memory buffer as an SDL write stream.
struct Sink {
    std::vector<std::uint8_t> bytes;
};

// Returns the number of items, not bytes, as SDL expects of a write.
size_t sink_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* sink = static_cast<Sink*>(rw->hidden.unknown.data1);
    const auto* from = static_cast<const std::uint8_t*>(data);
    sink->bytes.insert(sink->bytes.end(), from, from + size * count);
    return count;
}
Sint64 sink_size(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<Sink*>(rw->hidden.unknown.data1)->bytes.size());
}
// The stream only grows: offset and origin are ignored and the answer is its end.
Sint64 sink_seek(SDL_RWops* rw, Sint64, int) { return sink_size(rw); }
size_t sink_read(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees the stream object alone; the bytes belong to the local Sink in encode_surface() and
// outlive it.
int sink_close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

std::vector<std::uint8_t> encode_surface(SDL_Surface* surface, ImageFormat format, int jpeg_quality) {
    Sink sink;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        LogSink::write(LogKind::Error, std::string("Cannot encode image: ") + SDL_GetError());
        return {};
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = sink_size;
    rw->seek = sink_seek;
    rw->read = sink_read;
    rw->write = sink_write;
    rw->close = sink_close;
    rw->hidden.unknown.data1 = &sink;
    // The 1 has SDL_image close the stream, which ends in sink_close(), so rw must not be used or
    // freed afterwards.
    int result =
        format == ImageFormat::Png ? IMG_SavePNG_RW(surface, rw, 1) : IMG_SaveJPG_RW(surface, rw, 1, jpeg_quality);
    if (result != 0) {
        LogSink::write(LogKind::Error, std::string("Cannot encode image: ") + IMG_GetError());
        return {};
    }
    // A member is not moved on return by itself; without std::move the whole picture would be
    // copied.
    return std::move(sink.bytes);
}

}  // namespace

std::vector<std::uint8_t> encode_image(std::span<const std::uint8_t> rgba, int width, int height, ImageFormat format,
                                       int jpeg_quality) {
    // The cast comes first so that the product is worked out in size_t. A 2x2 picture needs 16
    // bytes; extra bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        LogSink::write(LogKind::Error, "Cannot encode image: " + std::to_string(width) + "x" + std::to_string(height) +
                                           " with " + std::to_string(rgba.size()) + " bytes");
        return {};
    }
    // The surface borrows the caller's pixels without copying them, so they must outlive it.
    // Encoding only reads them, which is why the const may be cast away.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogSink::write(LogKind::Error, std::string("Cannot encode image: ") + SDL_GetError());
        return {};
    }
    auto bytes = encode_surface(surface, format, jpeg_quality);
    SDL_FreeSurface(surface);
    return bytes;
}

std::vector<std::uint8_t> encode_image(const Texture& texture, ImageFormat format, int jpeg_quality) {
    if (!texture.surface()) return {};
    return encode_surface(texture.surface(), format, jpeg_quality);
}

std::vector<std::uint8_t> read_pixels(const Texture& texture) {
    SDL_Surface* surface = texture.surface();
    if (!surface) return {};
    const std::size_t row = static_cast<std::size_t>(texture.width()) * 4;
    std::vector<std::uint8_t> rgba(row * texture.height());
    SDL_LockSurface(surface);
    // Copied row by row because the surface's pitch may exceed width * 4, while the result has no
    // padding. The surface must hold four bytes a pixel.
    for (int y = 0; y < texture.height(); ++y)
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    row, rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
    SDL_UnlockSurface(surface);
    return rgba;
}

bool write_image(const std::filesystem::path& path, const Texture& texture, ImageFormat format, int jpeg_quality) {
    std::vector<std::uint8_t> bytes = encode_image(texture, format, jpeg_quality);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close(), which flushes, so a write that fails only at the end is caught too.
    if (!out) {
        LogSink::write(LogKind::Error, "Cannot write image " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
