/*
 * Encodes a text with libqrencode and paints its modules into an RGBA buffer that becomes a
 * texture. GenNestedQRCodeTexture builds on GenQRCodeTexture: it has the code made first, places
 * it, and copies its pixels into a copy of the background, leaving the source texture unchanged.
 * Failures are logged and come back as null.
 */
#include "framework/services/device/QRCodeHelper.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <qrencode.h>

#include "engine/render/image/ImageEncode.h"
#include "engine/render/image/Texture.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

constexpr std::uint8_t kDark = 0;
// Also fills the alpha bytes, so the picture starts out opaque white and painting a module needs
// to change just the three colours.
constexpr std::uint8_t kLight = 255;

QRecLevel Level(char level) {
    switch (level) {
        case 'M': return QR_ECLEVEL_M;
        case 'Q': return QR_ECLEVEL_Q;
        case 'H': return QR_ECLEVEL_H;
        // Anything else, lower-case letters included, gets the lowest level.
        default: return QR_ECLEVEL_L;
    }
}

}  // namespace

std::shared_ptr<engine::Texture> QRCodeHelper::GenQRCodeTexture(const std::string& formatStr, int width, int height,
                                                                const QrCodeEncodingOptions* options) {
    if (width < kMinSize || height < kMinSize) {
        Log::e("二维码分辨率不可低于256");
        return nullptr;
    }
    // Declared outside the choice below so that the reference stays valid for the whole method.
    QrCodeEncodingOptions defaults;
    const QrCodeEncodingOptions& used = options ? *options : defaults;
    // A warning and no more: the bytes are encoded unchanged.
    if (used.CharacterSet != "UTF-8") Log::w("QR text stays UTF-8, not " + used.CharacterSet);
    QRcode* code =
        QRcode_encodeData(static_cast<int>(formatStr.size()), reinterpret_cast<const unsigned char*>(formatStr.data()),
                          0, Level(used.ErrorCorrection));
    if (!code) {
        Log::e("Cannot encode QR code of {0} bytes", formatStr.size());
        return nullptr;
    }
    // Whole pixels per module, the code centred, the rest quiet zone.
    const int modules = code->width;
    const int margin = std::max(0, used.Margin);
    // For 25 modules, margin 1 and 256 pixels: 256 / 27 = 9 pixels a module, 225 in all, with left
    // = 15. The floor of 1 serves wide margins: 177 modules with margin 100 would give 0, yet at
    // scale 1 the code still fits.
    const int scale = std::max(1, std::min(width, height) / (modules + 2 * margin));
    const int left = (width - modules * scale) / 2;
    const int top = (height - modules * scale) / 2;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, kLight);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int mx = (x - left) / scale, my = (y - top) / scale;
            // The tests against left and top are needed because division rounds towards zero: one
            // pixel left of the code, -1 / 9 is 0 and would pass for module 0. They also guard the
            // index into data, where the lowest bit is the colour.
            bool dark = x >= left && y >= top && mx < modules && my < modules && (code->data[my * modules + mx] & 1);
            if (!dark) continue;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = p[1] = p[2] = kDark;
        }
    }
    // Freed after the loop, which still reads code->data.
    QRcode_free(code);
    return engine::Texture::from_rgba("QRCode", width, height, rgba);
}

std::shared_ptr<engine::Texture> QRCodeHelper::GenNestedQRCodeTexture(const engine::Texture* srcTex,
                                                                      const std::string& formatStr,
                                                                      QRCodeNestPosEnum posEnum, int offsetX,
                                                                      int offsetY, int width, int height,
                                                                      const QrCodeEncodingOptions* options) {
    if (!srcTex) {
        Log::e("GenNestedQRCodeTexture without a background");
        return nullptr;
    }
    const int bgWidth = srcTex->width(), bgHeight = srcTex->height();
    std::shared_ptr<engine::Texture> code = GenQRCodeTexture(formatStr, width, height, options);
    if (!code) return nullptr;

    int left = 0;  // the code's left edge, from the left of the background
    bool draw = true;
    if (posEnum == QRCodeNestPosEnum::LeftBottom)
        left = offsetX;
    else if (posEnum == QRCodeNestPosEnum::RightBottom)
        left = bgWidth - (offsetX + width);
    else
        draw = false;  // no such position: the copy carries no code
    if (draw && (left < 0 || offsetY < 0 || left + width > bgWidth || offsetY + height > bgHeight)) {
        Log::e("QR code {0}x{1} at ({2},{3}) reaches past the {4}x{5} picture", width, height, left, offsetY, bgWidth,
               bgHeight);
        return nullptr;
    }

    // An RGB copy: the background's alpha is dropped.
    std::vector<std::uint8_t> rgba = engine::read_pixels(*srcTex);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    if (draw) {
        std::vector<std::uint8_t> qr = engine::read_pixels(*code);
        // Rows are counted from the bottom on both sides; writes stay on the picture.
        for (int j = 0; j < height; ++j) {
            int y = offsetY + j;
            if (y < 0 || y >= bgHeight) continue;
            // Texture rows run from the top, so both are flipped. With height 256, bgHeight 1000
            // and offsetY 20, j = 0 copies row 255 to row 979 and j = 255 copies row 0 to row 724,
            // which keeps the code upright.
            const int srcRow = height - 1 - j, dstRow = bgHeight - 1 - y;
            for (int i = 0; i < width; ++i) {
                int x = left + i;
                if (x < 0 || x >= bgWidth) continue;
                // Replaces the pixels without blending, so the code's white border covers the
                // background as well.
                std::copy_n(&qr[(static_cast<std::size_t>(srcRow) * width + i) * 4], 4,
                            &rgba[(static_cast<std::size_t>(dstRow) * bgWidth + x) * 4]);
            }
        }
    }
    return engine::Texture::from_rgba("NestedQRCode", bgWidth, bgHeight, rgba);
}

}  // namespace Morvik
