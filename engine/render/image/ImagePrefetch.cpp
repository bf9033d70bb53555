#include "engine/render/image/ImagePrefetch.h"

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

#include "engine/platform/AtomicFile.h"
#include "engine/text/Case.h"

namespace engine::image_prefetch {
namespace {

// The pixels follow as a raw deflate stream: its own structure and its exact
// length are the check that a file reads back whole, with no checksum to
// compute over every byte at each start.
constexpr char kMagic[8] = {'T', 'W', 'A', 'R', 'T', '2', 0, 0};
// In the cache folder: the art the last start showed first, in that order.
constexpr const char* kShownFirst = "shown_first.txt";
constexpr std::uint32_t kMaxSide = 16384;

std::optional<std::vector<std::uint8_t>> read_all(const std::filesystem::path& path) {
    std::optional<std::string> bytes = AtomicFile::read(path);
    if (!bytes || bytes->size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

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
    const std::size_t size = static_cast<std::size_t>(w) * h * 4;
    bool whole = false;
    z_stream z{};
    if (surface->pitch == static_cast<int>(w * 4) && inflateInit2(&z, -MAX_WBITS) == Z_OK) {
        z.next_in = const_cast<Bytef*>(bytes->data() + 16);
        z.avail_in = static_cast<uInt>(bytes->size() - 16);
        z.next_out = static_cast<Bytef*>(surface->pixels);
        z.avail_out = static_cast<uInt>(size);
        whole = inflate(&z, Z_FINISH) == Z_STREAM_END && z.total_out == size && z.avail_in == 0;
        inflateEnd(&z);
    }
    if (!whole) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

// Written beside its name and renamed, so a reader never sees half a file.
void write_whole(const std::filesystem::path& file, const void* data, std::size_t size) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temporary = file;
    // One temporary a writer: other processes may fill the same cache.
    temporary += ".tmp" + std::to_string(getpid()) + "-" +
                 std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!stream) {
            stream.close();
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) std::filesystem::remove(temporary, ec);
}

void write_cached(const std::filesystem::path& file, SDL_Surface* rgba) {
    if (rgba->pitch != rgba->w * 4) return;
    std::vector<std::uint8_t> out(kMagic, kMagic + 8);
    put_u32(out, static_cast<std::uint32_t>(rgba->w));
    put_u32(out, static_cast<std::uint32_t>(rgba->h));
    const uLong raw = static_cast<uLong>(rgba->w) * rgba->h * 4;
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    out.resize(16 + deflateBound(&z, raw));
    z.next_in = static_cast<Bytef*>(rgba->pixels);
    z.avail_in = static_cast<uInt>(raw);
    z.next_out = out.data() + 16;
    z.avail_out = static_cast<uInt>(out.size() - 16);
    const bool packed = deflate(&z, Z_FINISH) == Z_STREAM_END;
    out.resize(16 + z.total_out);
    deflateEnd(&z);
    if (!packed) return;
    write_whole(file, out.data(), out.size());
}

// The file's content as the cache names it: the hash and size of its bytes.
std::string content_key(std::span<const std::uint8_t> bytes) {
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
    const bool cached = svg && !cache.empty();
    // ".art" files of the format before this one are left to programs that still read them.
    const std::filesystem::path file = cached ? cache / (content + ".art2") : std::filesystem::path();
    if (cached)
        if (SDL_Surface* surface = read_cached(file)) return surface;
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded || !cached) return loaded;
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (rgba) write_cached(file, rgba);
    return rgba;
}

std::vector<std::string> read_lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

class Prefetch {
public:
    ~Prefetch() { stop(); }

    void start(const std::filesystem::path& folder, const std::filesystem::path& cache, std::size_t ahead_bytes) {
        std::error_code ec;
        std::vector<std::pair<std::uintmax_t, std::string>> found;
        for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string ext = ascii_lower(it->path().extension().string());
            if (ext == ".svg" || ext == ".png")
                found.emplace_back(it->file_size(ec), it->path().lexically_normal().string());
        }
        // Without a list of what the last start showed: large files first, they take longest.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        const std::vector<std::string> shown =
            cache.empty() ? std::vector<std::string>() : read_lines(cache / kShownFirst);
        std::lock_guard lock(m_mutex);
        if (!m_folders.insert(folder.lexically_normal().string()).second) return;
        m_stopping = false;
        m_cache = cache;
        m_budget = ahead_bytes;
        std::vector<std::string> added;
        for (auto& [size, key] : found) {
            if (m_entries.contains(key)) continue;
            std::optional<std::vector<std::uint8_t>> bytes = read_all(key);
            if (!bytes || bytes->empty()) continue;
            Entry entry;
            entry.content = content_key(*bytes);
            entry.bytes = std::move(*bytes);
            m_by_content.try_emplace(entry.content, key);
            m_entries.emplace(key, std::move(entry));
            added.push_back(key);
        }
        // Decoded ahead: what the last start showed first, in its order; the rest waits until asked for.
        if (shown.empty()) {
            m_queue.insert(m_queue.end(), added.begin(), added.end());
        } else {
            for (const std::string& content : shown)
                if (auto it = m_by_content.find(content); it != m_by_content.end()) {
                    Entry& entry = m_entries.at(it->second);
                    if (entry.state == State::Queued && !entry.listed) {
                        entry.listed = true;
                        m_queue.push_back(it->second);
                    }
                }
        }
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
        if (m_shown_dirty) write_shown(nullptr);  // the threads are gone
        for (auto& [key, entry] : m_entries)
            if (entry.surface) SDL_FreeSurface(entry.surface);
        m_entries.clear();
        m_by_content.clear();
        m_folders.clear();
        m_shown.clear();
        m_shown_set.clear();
        m_shown_bytes = 0;
        m_shown_dirty = false;
        m_ahead_used = 0;
        m_ahead_busy = false;
        m_done.notify_all();  // a taker still waiting decodes for itself
    }

    SDL_Surface* take(const std::string& key, bool* queued) {
        std::unique_lock lock(m_mutex);
        auto it = m_entries.find(key);
        if (queued) *queued = it != m_entries.end();
        if (it == m_entries.end()) return nullptr;
        if (it->second.state == State::Queued) {
            if (m_stopping) {  // nothing will decode it
                forget(it);
                return nullptr;
            }
            // Asked for: decoded next, whatever the budget.
            if (auto at = std::find(m_queue.begin(), m_queue.end(), key); at != m_queue.end()) m_queue.erase(at);
            m_queue.push_front(key);
            it->second.wanted = true;
            m_wake.notify_all();
        }
        m_done.wait(lock, [&] {
            auto found = m_entries.find(key);
            return found == m_entries.end() || found->second.state == State::Done;
        });
        it = m_entries.find(key);
        if (it == m_entries.end()) return nullptr;
        SDL_Surface* surface = it->second.surface;
        if (surface) note_shown(it->second.content, static_cast<std::size_t>(surface->w) * surface->h * 4);
        forget(it);
        return surface;
    }

    SDL_Surface* take_content(std::span<const std::uint8_t> bytes) {
        std::string key;
        {
            std::lock_guard lock(m_mutex);
            if (m_entries.empty()) return nullptr;
            auto it = m_by_content.find(content_key(bytes));
            if (it == m_by_content.end()) return nullptr;
            key = it->second;
        }
        return take(key, nullptr);
    }

    int waiting() {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_entries.size());
    }

    int decoded() {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                              [](const auto& e) { return e.second.state != State::Queued; }));
    }

    bool decoded(const std::string& key) {
        std::lock_guard lock(m_mutex);
        auto it = m_entries.find(key);
        return it != m_entries.end() && it->second.state != State::Queued;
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
        bool wanted = false;  // asked for: decoded before anything ahead
        bool listed = false;  // in the queue from the list of what was shown
    };

    void forget(std::unordered_map<std::string, Entry>::iterator it) {
        if (auto by = m_by_content.find(it->second.content); by != m_by_content.end() && by->second == it->first)
            m_by_content.erase(by);
        m_entries.erase(it);
    }

    // Art shown, in its order, until it fills the budget: the next start decodes it ahead.
    void note_shown(const std::string& content, std::size_t bytes) {
        if (m_cache.empty() || m_shown_bytes + bytes > m_budget || !m_shown_set.insert(content).second) return;
        m_shown.push_back(content);
        m_shown_bytes += bytes;
        m_shown_dirty = true;
        m_wake.notify_one();
    }

    // Writes the list of what was shown, with m_mutex held (released while writing when given).
    void write_shown(std::unique_lock<std::mutex>* release) {
        m_shown_dirty = false;
        std::string text;
        for (const std::string& content : m_shown) text += content + "\n";
        const std::filesystem::path file = m_cache / kShownFirst;
        if (release) release->unlock();
        write_whole(file, text.data(), text.size());
        if (release) release->lock();
    }

    // Whether the front of the queue is to be decoded now: asked for, or ahead while the budget lasts.
    bool front_due() {
        while (!m_queue.empty()) {
            auto it = m_entries.find(m_queue.front());
            if (it != m_entries.end() && it->second.state == State::Queued)
                return it->second.wanted || (!m_ahead_busy && m_ahead_used < m_budget);
            m_queue.pop_front();  // taken or started meanwhile
        }
        return false;
    }

    bool has_work() { return m_shown_dirty || front_due(); }

    void work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || has_work(); });
            if (m_stopping) return;
            if (!front_due()) {
                // Idle: the list of what was shown goes to the cache folder, off the main thread.
                lock.unlock();
                std::lock_guard writing(m_list_mutex);
                lock.lock();
                if (m_shown_dirty) write_shown(&lock);
                continue;
            }
            const std::string key = std::move(m_queue.front());
            m_queue.pop_front();
            Entry& started = m_entries.at(key);
            started.state = State::Decoding;
            const bool ahead = !started.wanted;
            if (ahead) m_ahead_busy = true;
            const std::vector<std::uint8_t> bytes = std::move(started.bytes);
            const std::string content = started.content;
            const std::filesystem::path cache = m_cache;
            lock.unlock();
            SDL_Surface* surface = decode(bytes, is_svg(key), content, cache);
            lock.lock();
            if (ahead) {
                if (surface) m_ahead_used += static_cast<std::size_t>(surface->w) * surface->h * 4;
                m_ahead_busy = false;
                m_wake.notify_all();
            }
            // Only a stop takes entries that are being decoded, and it waits for this thread first.
            Entry& entry = m_entries.at(key);
            entry.state = State::Done;
            entry.surface = surface;
            m_done.notify_all();
        }
    }

    std::mutex m_mutex;
    std::mutex m_list_mutex;  // one writer of the list at a time, taken before m_mutex
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<std::string> m_queue;
    std::unordered_map<std::string, Entry> m_entries;
    std::unordered_map<std::string, std::string> m_by_content;  // content key to a file queued with it
    std::set<std::string> m_folders;
    std::filesystem::path m_cache;
    std::vector<std::thread> m_threads;
    std::size_t m_budget = kAheadBytes;
    std::size_t m_ahead_used = 0;  // bytes decoded ahead of being asked for
    bool m_ahead_busy = false;     // one thread decodes ahead at a time, so the budget is known before the next
    std::vector<std::string> m_shown;
    std::set<std::string> m_shown_set;
    std::size_t m_shown_bytes = 0;
    bool m_shown_dirty = false;
    bool m_stopping = false;
};

Prefetch& prefetch() {
    static Prefetch p;
    return p;
}

}  // namespace

void start(const std::filesystem::path& folder, const std::filesystem::path& cache, std::size_t ahead_bytes) {
    prefetch().start(folder, cache, ahead_bytes);
}
void stop() { prefetch().stop(); }

std::filesystem::path default_cache_folder() {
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
int decoded() { return prefetch().decoded(); }
bool decoded(const std::string& key) { return prefetch().decoded(key); }

SDL_Surface* decode_file(const std::string& key) {
    const std::filesystem::path cache = prefetch().cache();
    if (cache.empty() || !is_svg(key)) return IMG_Load(key.c_str());
    const std::optional<std::vector<std::uint8_t>> bytes = read_all(key);
    if (!bytes || bytes->empty() || bytes->size() > static_cast<std::size_t>(INT32_MAX)) {
        SDL_SetError("cannot read the file");
        return nullptr;
    }
    return decode(*bytes, true, content_key(*bytes), cache);
}

SDL_Surface* decode_svg_bytes(std::span<const std::uint8_t> bytes) {
    const std::filesystem::path cache = prefetch().cache();
    if (cache.empty() || bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool svg = rw && IMG_isSVG(rw);
    if (rw) SDL_RWclose(rw);
    if (!svg) return nullptr;
    return decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), true, content_key(bytes), cache);
}

}  // namespace engine::image_prefetch
