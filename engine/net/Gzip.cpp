/*
 * Packs text into one gzip member and unpacks a gzip body through zlib, with a separate check on
 * the first two bytes. Packing runs in one deflate call into a buffer sized beforehand; unpacking
 * goes chunk by chunk, so that the size limit applies while the output grows.
 */
#include "engine/net/Gzip.h"

#include <zlib.h>

namespace engine {
namespace {
constexpr int kGzipWindow = 15 + 16;  // zlib's window bits with the gzip wrapper
}  // namespace

bool looks_gzipped(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 2 && bytes[0] == 0x1f && bytes[1] == 0x8b;
}

// An empty result means failure, since even an empty text packs to a header and a trailer.
std::vector<std::uint8_t> gzip_compress(std::string_view text) {
    z_stream stream{};
    std::vector<std::uint8_t> out;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return out;
    // deflateBound gives the worst case, so the single Z_FINISH call can end the stream.
    out.resize(deflateBound(&stream, static_cast<uLong>(text.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(result == Z_STREAM_END ? stream.total_out : 0);
    deflateEnd(&stream);
    return out;
}

std::optional<std::vector<std::uint8_t>> gzip_decompress(const std::vector<std::uint8_t>& bytes,
                                                         std::size_t max_bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof(chunk);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof(chunk) - stream.avail_out));
        // Tested after each chunk, so out passes max_bytes by at most 16384 bytes; a size equal to
        // max_bytes still succeeds.
        if (out.size() > max_bytes) result = Z_MEM_ERROR;
        // With the input used up and room left in chunk, no output is pending, so the stream's end
        // is missing.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) result = Z_BUF_ERROR;  // cut short
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace engine
