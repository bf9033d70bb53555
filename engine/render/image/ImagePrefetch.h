#pragma once
// Image files decoded on threads of their own, so that no SVG is rasterised
// on the main thread, and those the first screens show are ready when they
// are drawn. Texture::load takes a file from here when it was queued: at
// once when it is decoded, or after waiting while a thread decodes it; a
// file no thread has started yet goes to the front of the queue first.
//
// Decoded ahead of being asked for, one at a time under a budget of bytes:
// the art the last start showed first, in that order (a list in the cache
// folder), or, before there is such a list, the largest files first. The
// rest is kept as file bytes and decoded only when asked for, on any thread.
//
// A rasterised SVG is kept in a cache folder under the hash and size of its
// file, deflated, so a later start (of any data folder) reads its pixels
// instead of rasterising it again. A cache file that does not read back is
// rasterised anew.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

struct SDL_Surface;

namespace engine::image_prefetch {

// Pixels decoded ahead of being asked for, at most (and the file that crosses it).
inline constexpr std::size_t kAheadBytes = std::size_t{24} << 20;

// Queues every image (.svg, .png) under folder for a few threads to decode;
// cache is the folder of rasterised SVGs and of the list of what was shown
// (none when empty). A folder already queued is not queued again.
void start(const std::filesystem::path& folder, const std::filesystem::path& cache = {},
           std::size_t ahead_bytes = kAheadBytes);
// The user's cache folder for rasterised art: TALLOWIN_ART_CACHE when set
// (empty: none), else tallowin/art under XDG_CACHE_HOME or ~/.cache.
std::filesystem::path default_cache_folder();
// Stops the threads and frees what was decoded and never taken.
void stop();

// The decoded file, the caller's to free; null when it was never queued, was
// taken already, or could not be decoded (queued then says whether it was).
// key is the normal form of the path, as Texture::load spells it.
SDL_Surface* take(const std::string& key, bool* queued = nullptr);
// The same for a file read elsewhere (an atlas's image), found by its bytes.
SDL_Surface* take_content(std::span<const std::uint8_t> bytes);
// Decodes the file here, an SVG through the cache of the last start(): for
// art shown again after its first copy was let go. Null when it does not
// decode (IMG_GetError says why).
SDL_Surface* decode_file(const std::string& key);
// The same for an SVG's bytes; null when they are no SVG or no cache is set.
SDL_Surface* decode_svg_bytes(std::span<const std::uint8_t> bytes);
// Files queued or decoded and not taken yet.
int waiting();
// Of those, the ones decoded (or being decoded); and whether one of them is.
int decoded();
bool decoded(const std::string& key);

}  // namespace engine::image_prefetch
