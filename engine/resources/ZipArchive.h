#pragma once
// Read-only zip archives (libzip), from a file or from bytes in memory.
// Entries are only ever read into memory by name, never extracted, so an
// entry name cannot reach outside the archive. One archive may be read from
// several threads; reads are serialised.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace engine {

class ZipArchive {
public:
    // Entries larger than this are refused rather than read.
    static constexpr std::uint64_t kMaxEntrySize = 256ull * 1024 * 1024;

    // Null (logged) when the archive cannot be opened.
    static std::unique_ptr<ZipArchive> open_file(const std::filesystem::path& path);
    static std::unique_ptr<ZipArchive> open_memory(std::string name, std::vector<std::uint8_t> bytes);

    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::string& name() const { return m_name; }
    // File entries (not folders), in archive order.
    const std::vector<std::string>& entries() const { return m_entries; }
    bool has_entry(std::string_view entry, bool ignore_case = false) const;
    // The stored name of an entry (its letter case), when present.
    std::optional<std::string> find_entry(std::string_view entry, bool ignore_case) const;
    // The whole entry; null (logged) when absent, too large or damaged.
    std::optional<std::vector<std::uint8_t>> read(std::string_view entry, bool ignore_case = false) const;

private:
    ZipArchive(std::string name, ::zip* archive, std::vector<std::uint8_t> bytes);

    std::string m_name;
    ::zip* m_archive;
    std::vector<std::uint8_t> m_bytes;  // the archive's bytes when opened from memory
    std::vector<std::string> m_entries;
    // Entry positions by name, and by name in lower case (the first of equals).
    std::unordered_map<std::string, std::size_t> m_by_name;
    std::unordered_map<std::string, std::size_t> m_by_lower_name;
    mutable std::mutex m_mutex;
};

}  // namespace engine
