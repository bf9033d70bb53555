/*
 * Turns an RGBA picture into the texts of the QR codes in it by handing zbar a grey copy. The
 * texture overloads read the pixels and end in the byte overload, where the scan takes place.
 * Scanner and image are made anew for each call, so no state is carried between scans.
 */
#include "bridges/qrreader/ZbarQRCodeReader.h"

#include <zbar.h>

#include "engine/render/image/ImageEncode.h"
#include "engine/render/image/Texture.h"

namespace bridges {

std::vector<std::string> ZbarQRCodeReader::DecodeAll(const std::vector<std::uint8_t>& rgba, int width, int height) {
    using namespace zbar;  // the C interface sits in this namespace under C++
    // The cast makes the product size_t, so large sizes don't overflow int. A 2x2 picture needs 16
    // bytes; a longer buffer passes and its tail is ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return {};
    std::vector<std::uint8_t> gray(static_cast<std::size_t>(width) * height);
    // Weighted luminance with alpha left out: white gives 255, pure red 255 * 299 / 1000 = 76.
    for (std::size_t i = 0; i < gray.size(); ++i)
        gray[i] = static_cast<std::uint8_t>((rgba[i * 4] * 299 + rgba[i * 4 + 1] * 587 + rgba[i * 4 + 2] * 114) / 1000);
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    // Order matters: everything is switched off first, then QR alone back on.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // With no cleanup handler zbar only borrows the buffer, so gray must outlive the image.
    zbar_image_set_data(image, gray.data(), gray.size(), nullptr);
    std::vector<std::string> found;
    // Zero means nothing found and a negative result an error; both leave the list empty. Symbols
    // belong to the image, so their text is copied out, by length, before it is destroyed.
    if (zbar_scan_image(scanner, image) > 0)
        for (const zbar_symbol_t* s = zbar_image_first_symbol(image); s; s = zbar_symbol_next(s))
            found.emplace_back(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s));
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return found;
}

std::vector<std::string> ZbarQRCodeReader::DecodeAll(const engine::Texture& picture) {
    return DecodeAll(engine::read_pixels(picture), picture.width(), picture.height());
}

std::optional<std::string> ZbarQRCodeReader::Decode(const engine::Texture& picture) {
    std::vector<std::string> found = DecodeAll(picture);
    if (found.empty()) return std::nullopt;
    return found.front();
}

}  // namespace bridges
