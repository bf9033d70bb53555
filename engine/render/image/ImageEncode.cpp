/*
 * Turns RGBA pixels or a texture's surface into PNG or JPEG bytes along two separate paths.
 * encode_image hands an SDL surface to SDL_image, which writes into a memory sink through stream
 * callbacks; encode_png assembles the PNG chunks itself from filtered rows that zlib packs. Both
 * return an empty vector on failure, so callers test for emptiness. For files, write_file_whole
 * goes through a temporary and a rename, while write_image encodes first and then writes straight
 * into the destination.
 */
#include "engine/render/image/ImageEncode.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zlib.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/LogSink.h"
#include "engine/render/image/Texture.h"

namespace engine {
namespace {

// A growing memory buffer as an SDL write stream.
struct Sink {
    std::vector<std::uint8_t> bytes;
};

// SDL counts objects here, not bytes: size * count bytes are appended and count is returned, since
// a smaller number would read as a failed write.
size_t sink_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* sink = static_cast<Sink*>(rw->hidden.unknown.data1);
    const auto* from = static_cast<const std::uint8_t*>(data);
    sink->bytes.insert(sink->bytes.end(), from, from + size * count);
    return count;
}
Sint64 sink_size(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<Sink*>(rw->hidden.unknown.data1)->bytes.size());
}
// Ignores the offset and answers the end of the buffer. As writes only append, that is also the
// current position, which is what a tell asks for; moving back to patch earlier bytes is not
// supported.
Sint64 sink_seek(SDL_RWops* rw, Sint64, int) { return sink_size(rw); }
size_t sink_read(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees the stream alone. The Sink lives on encode_surface's stack and still holds the bytes after
// the close.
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
    // The 1 makes SDL_image close rw, which ends in sink_close, so nothing below may free it
    // again. The quality matters to JPEG only.
    int result =
        format == ImageFormat::Png ? IMG_SavePNG_RW(surface, rw, 1) : IMG_SaveJPG_RW(surface, rw, 1, jpeg_quality);
    if (result != 0) {
        LogSink::write(LogKind::Error, std::string("Cannot encode image: ") + IMG_GetError());
        return {};
    }
    // A member is not moved implicitly on return; without std::move the whole picture would be
    // copied.
    return std::move(sink.bytes);
}

// Big-endian, as PNG stores its integers: 320 (0x140) becomes 00 00 01 40.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

// The length counts the data only, but the CRC covers type and data, so start is taken after the
// length is written. The type's terminating zero is left out.
void put_chunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put_u32(out, static_cast<std::uint32_t>(crc));
}

// Reads each byte as a signed difference and adds up the sizes: 3 counts 3, and 255, which stands
// for -1, counts 1.
int absolute_sum(const std::uint8_t* row, std::size_t size) {
    int sum = 0;
    for (std::size_t i = 0; i < size; ++i) sum += row[i] < 128 ? row[i] : 256 - row[i];
    return sum;
}

// Each row with the filter (Sub or Up) that leaves the smaller differences, which deflate packs best.
std::vector<std::uint8_t> filtered_rows(std::span<const std::uint8_t> rgba, int width, int height, int channels) {
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    // One more byte a row, for the filter number in front of it.
    std::vector<std::uint8_t> out((stride + 1) * height);
    // previous starts as zeros because PNG treats the row above the first as zeros.
    std::vector<std::uint8_t> row(stride), previous(stride, 0), sub(stride), up(stride);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = rgba.data() + static_cast<std::size_t>(y) * width * 4;
        if (channels == 4) {
            std::copy_n(from, stride, row.begin());
        } else {
            for (int x = 0; x < width; ++x) std::copy_n(from + x * 4, 3, row.begin() + x * 3);
        }
        for (std::size_t i = 0; i < stride; ++i) {
            // Subtracts the same channel of the pixel to the left, or 0 for the first pixel. The
            // result wraps at 256, so 3 - 5 is stored as 254, and the decoder's addition wraps
            // back to 3.
            sub[i] =
                static_cast<std::uint8_t>(row[i] - (i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0));
            up[i] = static_cast<std::uint8_t>(row[i] - previous[i]);
        }
        // The first row always takes Sub, and so does a tie.
        const bool use_up = y > 0 && absolute_sum(up.data(), stride) < absolute_sum(sub.data(), stride);
        std::uint8_t* to = out.data() + static_cast<std::size_t>(y) * (stride + 1);
        // PNG's own filter numbers: 1 is Sub, 2 is Up.
        to[0] = use_up ? 2 : 1;
        std::copy(use_up ? up.begin() : sub.begin(), use_up ? up.end() : sub.end(), to + 1);
        // Keeps the unfiltered row for the next Up difference; the buffer swapped in is
        // overwritten in full on the next turn.
        std::swap(row, previous);
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> encode_png(std::span<const std::uint8_t> rgba, int width, int height, int level) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        LogSink::write(LogKind::Error, "Cannot encode image: " + std::to_string(width) + "x" + std::to_string(height) +
                                           " with " + std::to_string(rgba.size()) + " bytes");
        return {};
    }
    bool opaque = true;
    // Looks at alpha bytes only and stops at the first that is not 255.
    for (std::size_t i = 3; i < static_cast<std::size_t>(width) * height * 4 && opaque; i += 4) opaque = rgba[i] == 255;
    const int channels = opaque ? 3 : 4;
    const std::vector<std::uint8_t> rows = filtered_rows(rgba, width, height, channels);
    // compressBound gives the worst case, so the output cannot run out of room.
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(rows.size())));
    uLongf packed_size = static_cast<uLongf>(packed.size());
    // packed_size goes in as the capacity and comes back as the length used. The clamp turns
    // zlib's -1 (default level) into 0, which stores without compressing.
    if (compress2(packed.data(), &packed_size, rows.data(), static_cast<uLong>(rows.size()), std::clamp(level, 0, 9)) !=
        Z_OK) {
        LogSink::write(LogKind::Error, "Cannot encode image: deflate failed");
        return {};
    }
    packed.resize(packed_size);
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 64 covers everything but the packed data: 8 bytes of signature, 12 of framing for each
    // of three chunks and 13 of header make 57.
    out.reserve(packed.size() + 64);
    std::vector<std::uint8_t> header;
    put_u32(header, static_cast<std::uint32_t>(width));
    put_u32(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, colour type 2 (RGB) or 6 (RGBA), then deflate, the standard filters and no
    // interlacing. The type must agree with the channels given to filtered_rows.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(opaque ? 2 : 6), 0, 0, 0});
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", packed);
    put_chunk(out, "IEND", {});
    return out;
}

bool write_file_whole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // Of this writer only: two writers of one file (two screenshots of one
    // name) each rename a whole file over it, and the later one stands.
    const std::filesystem::path temporary = AtomicFile::temporary_beside(path);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, so a late write error shows in the check below,
        // before the rename.
        out.close();
        if (!out) {
            LogSink::write(LogKind::Error, "Cannot write '" + path.string() + "'");
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        LogSink::write(LogKind::Error, "Cannot write '" + path.string() + "': " + ec.message());
        // Reuses ec, which is fine only because its message has been logged by now.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::vector<std::uint8_t> encode_image(std::span<const std::uint8_t> rgba, int width, int height, ImageFormat format,
                                       int jpeg_quality) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        LogSink::write(LogKind::Error, "Cannot encode image: " + std::to_string(width) + "x" + std::to_string(height) +
                                           " with " + std::to_string(rgba.size()) + " bytes");
        return {};
    }
    // The surface borrows the caller's pixels without copying, and freeing it leaves them alone.
    // RGBA32 means the byte order R, G, B, A on any machine.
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
    // Copied row by row because the surface's pitch may exceed width * 4; the padding is dropped
    // and the result is tightly packed.
    for (int y = 0; y < texture.height(); ++y)
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    row, rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
    SDL_UnlockSurface(surface);
    return rgba;
}

bool write_image(const std::filesystem::path& path, const Texture& texture, ImageFormat format, int jpeg_quality) {
    std::vector<std::uint8_t> bytes = encode_image(texture, format, jpeg_quality);
    // Leaves before the file is opened, so a failed encode does not truncate an existing picture.
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        LogSink::write(LogKind::Error, "Cannot write image " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
