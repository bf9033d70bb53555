#pragma once
// QR-code pictures of a text: plain, or drawn into a copy of a background
// picture (the invitation share's picture). Codes smaller than 256 pixels
// are refused: phones do not read them reliably from a shared picture.
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace Morvik {

// The encoder's options; without them: UTF-8, one module of quiet zone.
struct QrCodeEncodingOptions {
    std::string CharacterSet = "UTF-8";
    int Margin = 1;
    // Error correction level: 'L', 'M', 'Q' or 'H'.
    char ErrorCorrection = 'L';
};

class QRCodeHelper {
public:
    static constexpr int kMinSize = 256;

    enum class QRCodeNestPosEnum : int { LeftBottom = 0, RightBottom = 1 };

    // A width x height picture of the code, or null (logged) when either is
    // below 256 or the text cannot be encoded.
    static std::shared_ptr<engine::Texture> GenQRCodeTexture(const std::string& formatStr, int width, int height,
                                                             const QrCodeEncodingOptions* options = nullptr);
    // A copy of srcTex with the code drawn into it, offsets from the bottom
    // edge and from the left (LeftBottom) or right (RightBottom) edge. Null
    // (logged) when the code cannot be made or would reach past the picture.
    static std::shared_ptr<engine::Texture> GenNestedQRCodeTexture(const engine::Texture* srcTex,
                                                                   const std::string& formatStr,
                                                                   QRCodeNestPosEnum posEnum, int offsetX, int offsetY,
                                                                   int width, int height,
                                                                   const QrCodeEncodingOptions* options = nullptr);
};

}  // namespace Morvik
