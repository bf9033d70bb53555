#pragma once
// gzip bodies: packing one for a server's answer, and unpacking one that a
// client took as sent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether the bytes begin with the gzip magic number.
bool looks_gzipped(const std::vector<std::uint8_t>& bytes);
// The gzip member of the text.
std::vector<std::uint8_t> gzip_compress(std::string_view text);
// The unpacked bytes; none when they are not one complete gzip stream or
// would unpack past max_bytes.
std::optional<std::vector<std::uint8_t>> gzip_decompress(const std::vector<std::uint8_t>& bytes,
                                                         std::size_t max_bytes = 64u << 20);

}  // namespace engine
