/*
 * Decodes the SVG and PNG files of a folder on worker threads before they are asked for, and keeps
 * rasterised SVGs in a disk cache. start() reads the files and queues them by path; workers decode
 * them outside the lock; take() hands a finished surface to the caller, waiting if need be, and
 * drops the entry. One process-wide object behind one mutex holds the queue, the entries and the
 * cache folder. The functions at the end decode directly for callers whose picture was not queued,
 * and use the same cache.
 */
#include "engine/render/ImagePrefetch.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_thread.h>
#include <unistd.h>
#include <zlib.h>

#include "engine/text/Case.h"

namespace engine::image_prefetch {
namespace {

// A cache file is these 8 bytes, width and height at 8 and 12, and a zlib stream of the pixels
// from 16 on. A file that starts otherwise counts as missing, so changing these bytes whenever the
// layout changes makes old files be rebuilt.
constexpr char kMagic[8] = {'T', 'W', 'A', 'R', 'T', '1', 0, 0};
// Bounds the sizes a cache file may claim before memory is allocated for them: 16384 x 16384 x 4
// is 2^30 bytes, which still fits 32 bits.
constexpr std::uint32_t kMaxSide = 16384;

std::optional<std::vector<std::uint8_t>> read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Lowest byte first whatever the machine, so 258 is stored as 2, 1, 0, 0; get_u32() is the
// inverse.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift : {0, 8, 16, 24}) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t get_u32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

// The cached pixels (RGBA32), or null when there are none that read back whole.
SDL_Surface* read_cached(const std::filesystem::path& file) {
    const std::optional<std::vector<std::uint8_t>> bytes = read_all(file);
    if (!bytes || bytes->size() < 16 || std::memcmp(bytes->data(), kMagic, 8) != 0) return nullptr;
    const std::uint32_t w = get_u32(bytes->data() + 8), h = get_u32(bytes->data() + 12);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    uLongf size = static_cast<uLongf>(w) * h * 4;
    // The pixels are unpacked straight into the surface, so its rows must have no padding. A
    // stream that is too long makes uncompress fail, and one that is too short shows in size.
    const bool whole = surface->pitch == static_cast<int>(w * 4) &&
                       uncompress(static_cast<Bytef*>(surface->pixels), &size, bytes->data() + 16,
                                  static_cast<uLong>(bytes->size() - 16)) == Z_OK &&
                       size == static_cast<uLongf>(w) * h * 4;
    if (!whole) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

// Written beside its name and renamed, so a reader never sees half a file.
void write_cached(const std::filesystem::path& file, SDL_Surface* rgba) {
    // The format has no room for row padding, so a padded surface is simply not cached.
    if (rgba->pitch != rgba->w * 4) return;
    std::vector<std::uint8_t> out(kMagic, kMagic + 8);
    put_u32(out, static_cast<std::uint32_t>(rgba->w));
    put_u32(out, static_cast<std::uint32_t>(rgba->h));
    const uLong raw = static_cast<uLong>(rgba->w) * rgba->h * 4;
    // The buffer is sized for the worst case, then cut to what compress2 really wrote. Level 1
    // favours speed over size.
    uLongf packed = compressBound(raw);
    out.resize(16 + packed);
    if (compress2(out.data() + 16, &packed, static_cast<const Bytef*>(rgba->pixels), raw, 1) != Z_OK) return;
    out.resize(16 + packed);
    std::error_code ec;
    // An error here needs no check of its own: without the folder the temporary can't be opened
    // and the function gives up below.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temporary = file;
    // One temporary a writer: other processes may fill the same cache.
    temporary += ".tmp" + std::to_string(getpid()) + "-" +
                 std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        if (!stream) {
            stream.close();
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    // The block above has closed the stream by now, so the whole file is on its way under the
    // final name. Failing to cache is silent, as the picture itself is already decoded.
    std::filesystem::rename(temporary, file, ec);
    if (ec) std::filesystem::remove(temporary, ec);
}

// The file's content as the cache names it: the hash and size of its bytes.
std::string content_key(std::span<const std::uint8_t> bytes) {
    // Eight hex digits, a dash, at most 20 digits and the end mark make 30 characters, so 48 is
    // enough.
    char name[48];
    std::snprintf(name, sizeof name, "%08lx-%zu", crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())),
                  bytes.size());
    return name;
}

bool is_svg(const std::string& key) {
    return equals_ignore_case(std::filesystem::path(key).extension().string(), ".svg");
}

// An SVG from the cache when it was rasterised before, else rasterised and
// kept there; other images decoded as they are.
SDL_Surface* decode(const std::vector<std::uint8_t>& bytes, bool svg, const std::string& content,
                    const std::filesystem::path& cache) {
    if (bytes.empty()) return nullptr;
    // Only SVGs use the cache, and only when a folder is set; for others content is not used. The
    // caller owns the surface returned.
    const bool cached = svg && !cache.empty();
    const std::filesystem::path file = cached ? cache / (content + ".art") : std::filesystem::path();
    if (cached)
        if (SDL_Surface* surface = read_cached(file)) return surface;
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded || !cached) return loaded;
    // The cache holds RGBA32 alone, so other formats are converted first. If that fails the answer
    // is null, and the loaded surface is freed either way.
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (rgba) write_cached(file, rgba);
    return rgba;
}

// An entry goes from Queued through Decoding to Done and leaves the map when it is taken. The
// mutex guards the fields, except that stop() joins and clears m_threads without it, so start()
// and stop() must not run at the same time.
class Prefetch {
public:
    // Destroying a thread that is still joinable would end the program, so the workers are joined
    // first.
    ~Prefetch() { stop(); }

    void start(const std::filesystem::path& folder, const std::filesystem::path& cache) {
        std::error_code ec;
        std::vector<std::pair<std::uintmax_t, std::string>> found;
        // A missing or unreadable folder sets ec and yields no files rather than an exception.
        for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string ext = ascii_lower(it->path().extension().string());
            if (ext == ".svg" || ext == ".png")
                found.emplace_back(it->file_size(ec), it->path().lexically_normal().string());
        }
        // Large files first: they take longest, and full-screen art is wanted early.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::lock_guard lock(m_mutex);
        // A folder is taken once until stop() clears the set; a repeated call returns here and
        // leaves the cache folder unchanged.
        if (!m_folders.insert(folder.lexically_normal().string()).second) return;
        m_stopping = false;
        m_cache = cache;
        for (auto& [size, key] : found) {
            if (m_entries.contains(key)) continue;
            std::optional<std::vector<std::uint8_t>> bytes = read_all(key);
            // SDL_RWFromConstMem takes its size as an int, so larger files are left out.
            if (!bytes || bytes->empty() || bytes->size() > static_cast<std::size_t>(INT32_MAX)) continue;
            Entry entry;
            entry.content = content_key(*bytes);
            entry.bytes = std::move(*bytes);
            // Of several files with equal content the first keeps the content key; the others can
            // be taken by path only.
            m_by_content.try_emplace(entry.content, key);
            m_entries.emplace(key, std::move(entry));
            m_queue.push_back(key);
        }
        // hardware_concurrency() may answer 0. Up to 2 cores give one worker, 3 give two, and 4 or
        // more give three.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        const std::size_t threads = std::min<std::size_t>(3, cores - 1);
        // SDL keeps an error buffer per thread that touched it; threads it did not make must free theirs.
        while (m_threads.size() < threads)
            m_threads.emplace_back([this] {
                work();
                SDL_TLSCleanup();
            });
        m_wake.notify_all();
    }

    // The order matters: the flag is set and the queue emptied first, then the workers are joined
    // without the lock, since one in the middle of a decode needs it to store its result. Only
    // then can no thread touch the entries, and their surfaces are freed. Surfaces already taken
    // belong to their takers and are untouched.
    void stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_queue.clear();
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads) t.join();
        m_threads.clear();
        std::lock_guard lock(m_mutex);
        for (auto& [key, entry] : m_entries)
            if (entry.surface) SDL_FreeSurface(entry.surface);
        m_entries.clear();
        m_by_content.clear();
        m_folders.clear();
        m_done.notify_all();  // a taker still waiting decodes for itself
    }

    // The caller owns the surface, and a second take of the same key finds nothing. Null with
    // queued true means the decode failed or stop() came in between; null with queued false means
    // the key was not there. The key must be spelled as start() stored it, lexically normal:
    // "art/./a.svg" is kept as "art/a.svg".
    SDL_Surface* take(const std::string& key, bool* queued) {
        std::unique_lock lock(m_mutex);
        auto it = m_entries.find(key);
        if (queued) *queued = it != m_entries.end();
        if (it == m_entries.end()) return nullptr;
        if (it->second.state == State::Queued) {
            auto at = std::find(m_queue.begin(), m_queue.end(), key);
            if (at == m_queue.end()) {  // stopped: nothing will decode it
                forget(it);
                return nullptr;
            }
            // Moved to the front, so the next free worker decodes the picture someone is waiting
            // for.
            m_queue.erase(at);
            m_queue.push_front(key);
            m_wake.notify_one();
        }
        m_done.wait(lock, [&] {
            auto found = m_entries.find(key);
            return found == m_entries.end() || found->second.state == State::Done;
        });
        // Looked up again because the lock was released during the wait, and a change to the map
        // may have made the iterator invalid.
        it = m_entries.find(key);
        if (it == m_entries.end()) return nullptr;
        SDL_Surface* surface = it->second.surface;
        forget(it);
        return surface;
    }

    SDL_Surface* take_content(std::span<const std::uint8_t> bytes) {
        std::string key;
        {
            std::lock_guard lock(m_mutex);
            // Saves hashing the bytes when there is nothing to find.
            if (m_entries.empty()) return nullptr;
            auto it = m_by_content.find(content_key(bytes));
            if (it == m_by_content.end()) return nullptr;
            key = it->second;
        }
        // Called after the lock is released, as take() locks the same mutex. If another thread
        // takes the entry in between, the answer is null.
        return take(key, nullptr);
    }

    // Counts the entries nobody has taken yet, decoded ones included.
    int waiting() {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_entries.size());
    }

    std::filesystem::path cache() {
        std::lock_guard lock(m_mutex);
        return m_cache;
    }

private:
    enum class State { Queued, Decoding, Done };
    struct Entry {
        State state = State::Queued;
        std::string content;
        std::vector<std::uint8_t> bytes;  // until decoded
        SDL_Surface* surface = nullptr;
    };

    // Doesn't free the surface; take() has already picked it up. The content key is erased only if
    // it points at this file, since a file with equal content may own it.
    void forget(std::unordered_map<std::string, Entry>::iterator it) {
        if (auto by = m_by_content.find(it->second.content); by != m_by_content.end() && by->second == it->first)
            m_by_content.erase(by);
        m_entries.erase(it);
    }

    void work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            // All that decode() needs is moved or copied out under the lock, so that decoding, the
            // slow part, can run without it.
            const std::string key = std::move(m_queue.front());
            m_queue.pop_front();
            Entry& started = m_entries[key];
            started.state = State::Decoding;
            const std::vector<std::uint8_t> bytes = std::move(started.bytes);
            const std::string content = started.content;
            const std::filesystem::path cache = m_cache;
            lock.unlock();
            SDL_Surface* surface = decode(bytes, is_svg(key), content, cache);
            lock.lock();
            // The entry is still there: take() waits for Done before it forgets one, and stop()
            // joins the workers before it clears the map.
            Entry& entry = m_entries[key];
            entry.state = State::Done;
            entry.surface = surface;
            // Wakes all takers, as they share one condition and each waits for its own key.
            m_done.notify_all();
        }
    }

    std::mutex m_mutex;
    // m_wake tells the workers of new queue items or a stop; m_done tells takers that an entry is
    // finished or gone.
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<std::string> m_queue;
    std::unordered_map<std::string, Entry> m_entries;
    std::unordered_map<std::string, std::string> m_by_content;  // content key to a file queued with it
    std::set<std::string> m_folders;
    std::filesystem::path m_cache;
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
};

Prefetch& prefetch() {
    static Prefetch p;
    return p;
}

}  // namespace

void start(const std::filesystem::path& folder, const std::filesystem::path& cache) { prefetch().start(folder, cache); }
void stop() { prefetch().stop(); }

std::filesystem::path default_cache_folder() {
    // Unlike the two variables below, this one counts even when set to nothing: the folder is then
    // empty, which turns the cache off.
    if (const char* set = std::getenv("TALLOWIN_ART_CACHE")) return set;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tallowin" / "art";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "tallowin" / "art";
    return {};
}
SDL_Surface* take(const std::string& key, bool* queued) { return prefetch().take(key, queued); }
SDL_Surface* take_content(std::span<const std::uint8_t> bytes) { return prefetch().take_content(bytes); }
int waiting() { return prefetch().waiting(); }

SDL_Surface* decode_file(const std::string& key) {
    // The folder given to the last start() that was not a repeat. stop() leaves it set, so caching
    // goes on afterwards.
    const std::filesystem::path cache = prefetch().cache();
    if (cache.empty() || !is_svg(key)) return IMG_Load(key.c_str());
    const std::optional<std::vector<std::uint8_t>> bytes = read_all(key);
    if (!bytes || bytes->empty() || bytes->size() > static_cast<std::size_t>(INT32_MAX)) {
        // Leaves a reason for a caller that asks SDL for the error, as a failed IMG_Load would.
        SDL_SetError("cannot read the file");
        return nullptr;
    }
    return decode(*bytes, true, content_key(*bytes), cache);
}

SDL_Surface* decode_svg_bytes(std::span<const std::uint8_t> bytes) {
    const std::filesystem::path cache = prefetch().cache();
    // Null does not have to mean broken data: it is also the answer without a cache folder or for
    // bytes that are not SVG, so the caller needs another way to decode.
    if (cache.empty() || bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // There is no file name to judge by here, so SDL_image looks at the content itself.
    const bool svg = rw && IMG_isSVG(rw);
    if (rw) SDL_RWclose(rw);
    if (!svg) return nullptr;
    return decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), true, content_key(bytes), cache);
}

}  // namespace engine::image_prefetch
