#pragma once
// The lower-case hex MD5 of bytes: the checksum text of bundle files in the
// bundle index.
#include <cstdint>
#include <span>
#include <string>

namespace Morvik {

std::string Md5Hex(std::span<const std::uint8_t> bytes);

}  // namespace Morvik
