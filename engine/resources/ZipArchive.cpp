/*
 * Opens a zip through libzip, indexes its file names once, and then reads whole entries into
 * memory on request. Both open functions end in the private constructor, which builds the name
 * list and two lookup maps. Those never change afterwards, so lookups take no lock; only read,
 * which uses the shared libzip handle, holds the mutex.
 */
#include "engine/resources/ZipArchive.h"

#include <cctype>

#include <zip.h>

#include "engine/platform/LogSink.h"
#include "engine/text/Case.h"

namespace engine {

ZipArchive::ZipArchive(std::string name, ::zip* archive, std::vector<std::uint8_t> bytes)
    : m_name(std::move(name)), m_archive(archive), m_bytes(std::move(bytes)) {
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(m_archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!entry) continue;
        std::string text(entry);
        // Zip folders are stored as names ending in a slash. Skipping them means positions count
        // kept files, not zip indices: with "img/" then "img/a.png", the file gets position 0.
        if (text.empty() || text.back() == '/') continue;
        // emplace leaves an existing key alone, so the first of equal names wins. For "A.png" then
        // "a.png", the lower-case key "a.png" maps to 0 while the exact name "a.png" maps to 1.
        // The position is the list's size, so both inserts must precede the push_back.
        m_by_name.emplace(text, m_entries.size());
        m_by_lower_name.emplace(ascii_lower(text), m_entries.size());
        m_entries.push_back(std::move(text));
    }
}

ZipArchive::~ZipArchive() {
    // Closes the handle without writing anything. This runs before the members are destroyed, so
    // m_bytes is still there while libzip lets go of it.
    if (m_archive) zip_discard(m_archive);
}

std::unique_ptr<ZipArchive> ZipArchive::open_file(const std::filesystem::path& path) {
    int error = 0;
    ::zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        zip_error_t details;
        // zip_open reports a bare code, which has to be wrapped in a zip_error_t to get readable
        // text.
        zip_error_init_with_code(&details, error);
        LogSink::write(LogKind::Error, "Cannot open archive '" + path.string() + "': " + zip_error_strerror(&details));
        zip_error_fini(&details);
        return nullptr;
    }
    return std::unique_ptr<ZipArchive>(new ZipArchive(path.string(), archive, {}));
}

std::unique_ptr<ZipArchive> ZipArchive::open_memory(std::string name, std::vector<std::uint8_t> bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The source reads the vector's buffer in place; moving a vector keeps its buffer.
    zip_source_t* source = zip_source_buffer_create(bytes.empty() ? nullptr : bytes.data(), bytes.size(), 0, &error);
    ::zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // A successful zip_open_from_source takes over the source, but a failed one leaves it with
        // the caller, so it is freed only here.
        if (source) zip_source_free(source);
        LogSink::write(LogKind::Error, "Cannot open archive '" + name + "': " + zip_error_strerror(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(name), archive, std::move(bytes)));
}

std::optional<std::string> ZipArchive::find_entry(std::string_view entry, bool ignore_case) const {
    // An exact match is tried first even when case is ignored, so a name that differs only in case
    // cannot hide it.
    if (auto it = m_by_name.find(std::string(entry)); it != m_by_name.end()) return m_entries[it->second];
    if (ignore_case)
        if (auto it = m_by_lower_name.find(ascii_lower(entry)); it != m_by_lower_name.end())
            return m_entries[it->second];
    return std::nullopt;
}

bool ZipArchive::has_entry(std::string_view entry, bool ignore_case) const {
    return find_entry(entry, ignore_case).has_value();
}

std::optional<std::vector<std::uint8_t>> ZipArchive::read(std::string_view entry, bool ignore_case) const {
    std::optional<std::string> stored = find_entry(entry, ignore_case);
    if (!stored) return std::nullopt;
    // Held until the function returns, because a libzip handle must not be used by two threads at
    // once.
    std::lock_guard lock(m_mutex);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_archive, stored->c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        LogSink::write(LogKind::Error, "Archive '" + m_name + "': cannot read entry '" + *stored + "'");
        return std::nullopt;
    }
    // Tested before the buffer is allocated, so a huge declared size costs no memory. Exactly
    // kMaxEntrySize still passes.
    if (stat.size > kMaxEntrySize) {
        LogSink::write(LogKind::Error, "Archive '" + m_name + "': entry '" + *stored + "' is too large");
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(m_archive, stored->c_str(), 0);
    if (!file) {
        LogSink::write(LogKind::Error, "Archive '" + m_name + "': cannot open entry '" + *stored + "'");
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
    zip_uint64_t done = 0;
    bool ok = true;
    // zip_fread may deliver less than asked: an entry of 100 bytes can arrive as 60 and then 40.
    // Zero or a negative result before the declared size is reached means damage. An empty entry
    // skips the loop and returns an empty vector, not null.
    while (done < stat.size) {
        zip_int64_t got = zip_fread(file, bytes.data() + done, stat.size - done);
        if (got <= 0) {
            ok = false;
            break;
        }
        done += static_cast<zip_uint64_t>(got);
    }
    // Closed before ok is examined, so both outcomes release the entry.
    zip_fclose(file);
    if (!ok) {
        LogSink::write(LogKind::Error, "Archive '" + m_name + "': entry '" + *stored + "' is damaged");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
