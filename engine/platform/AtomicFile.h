#pragma once
// Whole-file writes that never leave a half-written file behind.
//
// write() puts the bytes into a temporary file beside the target, flushes and
// syncs it, renames it over the target and syncs the folder, so after a crash
// the target holds either the old bytes or the new ones. On failure the old
// file is untouched and the temporary file is removed; the one exception is
// a failed sync of the folder after the rename, reported with the new bytes
// already in place. The folder must exist: creating folders is the caller's
// decision. A replaced file keeps its permissions.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct [[nodiscard]] FileWriteResult {
    bool ok = false;
    std::string error;  // empty when ok
    int code = 0;       // the errno of the failure, 0 when ok or not from the system

    explicit operator bool() const { return ok; }
};

class AtomicFile {
public:
    static FileWriteResult write(const std::filesystem::path& path, std::string_view bytes);
    static FileWriteResult write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    // The whole content of a regular file; null when it is missing or cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& path);
    // As read; error says why (empty when the file does not exist at all).
    static std::optional<std::string> read(const std::filesystem::path& path, std::string& error);

    // Moves a file that could not be used aside, to "<name>.<tag>-<UTC time>"
    // (a "-001" counter when the name is taken, so names sort by time), and removes older copies of
    // that tag beyond the last `keep`, always keeping the oldest one too.
    // Answers the new path, or empty with error set.
    static std::filesystem::path set_aside(const std::filesystem::path& path, std::string_view tag, std::int64_t utc_ms,
                                           std::size_t keep, std::string& error);

    // A temporary name beside target, unique within the process and across
    // processes sharing the folder, which remove_stale_temporaries knows.
    static std::filesystem::path temporary_beside(const std::filesystem::path& target);

    // Removes temporary files that writes of this program killed mid-way left
    // in folder: ours, of processes that no longer run. Answers how many went.
    static int remove_stale_temporaries(const std::filesystem::path& folder);
};

}  // namespace engine
