#pragma once
// Reads a path relative to the resource root (the persistent copy first, then
// the installed package) for the core's configuration readers. The resource
// layer's file manager fills this slot in the composition root.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Morvik {

class IRelativeFileReader {
public:
    virtual ~IRelativeFileReader() = default;
    // None when the file is not there or cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> ReadRelative(const std::string& path) = 0;
};

}  // namespace Morvik
