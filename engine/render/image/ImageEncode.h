#pragma once
// Pictures to PNG or JPEG, in memory or as files, through SDL_image, and a
// texture's pixels. Pixels are RGBA, rows top to bottom. Failures are logged and answer empty/false.
// Screenshots go through encode_png, which deflates at a level of its own
// (the fastest by default: a frame is written far more often than read).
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
// zlib's levels: 1 is the fastest, 9 the smallest.
inline constexpr int kFastPngLevel = 1;

// A PNG of the pixels; without alpha (RGB) when every pixel is opaque.
std::vector<std::uint8_t> encode_png(std::span<const std::uint8_t> rgba, int width, int height,
                                     int level = kFastPngLevel);
// Writes the bytes beside path and renames them over it, so a reader never
// sees half a file; false (logged, what names the file) on failure.
bool write_file_whole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The texture's RGBA pixels, rows top to bottom (empty without pixels).
std::vector<std::uint8_t> read_pixels(const Texture& texture);
// Writes the encoded picture to the file (created or replaced).
bool write_image(const std::filesystem::path& path, const Texture& texture, ImageFormat format,
                 int jpeg_quality = kDefaultJpegQuality);

}  // namespace engine
