#pragma once
// The QR reader of the desktop build, on zbar: finds the codes of a picture.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/ports/CameraDevice.h"

namespace bridges {

class ZbarQRCodeReader final : public Morvik::IQRCodeReader {
public:
    std::optional<std::string> Decode(const engine::Texture& picture) override;

    // Every code found in the RGBA picture (rows top to bottom), as text.
    static std::vector<std::string> DecodeAll(const std::vector<std::uint8_t>& rgba, int width, int height);
    static std::vector<std::string> DecodeAll(const engine::Texture& picture);
};

}  // namespace bridges
