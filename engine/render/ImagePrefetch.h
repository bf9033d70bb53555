#pragma once
// Image files decoded ahead on threads of their own, so that the frames that
// first show them find them ready, and no SVG is rasterised on the main
// thread. Texture::load takes a file from here when it was queued: at once
// when it is decoded, or after waiting while a thread decodes it; a file no
// thread has started yet goes to the front of the queue first.
//
// A rasterised SVG is kept in a cache folder under the hash and size of its
// file, deflated, so a later start (of any data folder) reads its pixels
// instead of rasterising it again. A cache file that does not read back is
// rasterised anew.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

struct SDL_Surface;

namespace engine::image_prefetch {

// Queues every image (.svg, .png) under folder, largest first, for a few
// threads to decode; cache is the folder of rasterised SVGs (none when empty).
// A folder already queued is not queued again.
void start(const std::filesystem::path& folder, const std::filesystem::path& cache = {});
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

}  // namespace engine::image_prefetch
