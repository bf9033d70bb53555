#pragma once
// Reads the QR codes of a picture back with zbar (tests only; link zbar).
#include <zbar.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace testing_support {

// Every code found in the RGBA picture (rows top to bottom), as text.
inline std::vector<std::string> DecodeQr(const std::vector<std::uint8_t>& rgba, int width, int height) {
    using namespace zbar;  // the C interface sits in this namespace under C++
    std::vector<std::uint8_t> gray(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < gray.size(); ++i)
        gray[i] = static_cast<std::uint8_t>((rgba[i * 4] * 299 + rgba[i * 4 + 1] * 587 + rgba[i * 4 + 2] * 114) / 1000);
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(width), static_cast<unsigned>(height));
    zbar_image_set_data(image, gray.data(), gray.size(), nullptr);
    std::vector<std::string> found;
    if (zbar_scan_image(scanner, image) > 0)
        for (const zbar_symbol_t* s = zbar_image_first_symbol(image); s; s = zbar_symbol_next(s))
            found.emplace_back(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s));
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return found;
}

// The texture's RGBA pixels, rows top to bottom.
inline std::vector<std::uint8_t> TexturePixels(const engine::Texture& texture) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(texture.width()) * texture.height() * 4);
    SDL_Surface* surface = texture.surface();
    SDL_LockSurface(surface);
    for (int y = 0; y < texture.height(); ++y)
        std::memcpy(&rgba[static_cast<std::size_t>(y) * texture.width() * 4],
                    static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    static_cast<std::size_t>(texture.width()) * 4);
    SDL_UnlockSurface(surface);
    return rgba;
}

inline std::vector<std::string> DecodeQr(const engine::Texture& texture) {
    return DecodeQr(TexturePixels(texture), texture.width(), texture.height());
}

}  // namespace testing_support
