#pragma once
// Pictures to PNG or JPEG, in memory or as files, through SDL_image, and a
// texture's pixels. Pixels are RGBA, rows top to bottom. Failures are logged and answer empty/false.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

class Texture;

enum class ImageFormat { Png, Jpeg };

// The JPEG quality when none is given (0-100).
inline constexpr int kDefaultJpegQuality = 75;

std::vector<std::uint8_t> encode_image(std::span<const std::uint8_t> rgba, int width, int height, ImageFormat format,
                                       int jpeg_quality = kDefaultJpegQuality);
std::vector<std::uint8_t> encode_image(const Texture& texture, ImageFormat format,
                                       int jpeg_quality = kDefaultJpegQuality);
// The texture's RGBA pixels, rows top to bottom (empty without pixels).
std::vector<std::uint8_t> read_pixels(const Texture& texture);
// Writes the encoded picture to the file (created or replaced).
bool write_image(const std::filesystem::path& path, const Texture& texture, ImageFormat format,
                 int jpeg_quality = kDefaultJpegQuality);

}  // namespace engine
