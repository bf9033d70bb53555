/*
 * Replaces files so that a reader finds either the old content or the new, never a half-written
 * mix. A write goes to a temporary file in the target's folder, is synced, renamed over the
 * target, and then the folder is synced. The temporary's name carries the process id, which the
 * cleanup later reads back to tell leftovers of ended processes from files in use. Damaged or
 * unwanted files can be moved aside under a time stamp, with the number of such copies kept in
 * bounds.
 */
#include "engine/platform/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Clock.h"

namespace engine {
namespace {

// The error number comes in as a value, so callers save errno before anything else can change it.
std::string errno_text(const char* what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

FileWriteResult failure(std::string text, int code = 0) { return {false, std::move(text), code}; }

// Shared by the code that builds temporary names and the code that recognises them; both must
// change together.
constexpr std::string_view kTempMark = ".tmp-";

// One write call may take only part of the data, so the loop moves on by what was accepted. A call
// interrupted by a signal is simply repeated. Empty input succeeds without a call.
bool write_all(int fd, const char* data, std::size_t size, int& error) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Some file systems cannot sync a folder; that is not a failure of the write.
bool sync_folder(const std::filesystem::path& folder, int& error) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    if (!ok) error = errno;
    ::close(fd);
    return ok;
}

// The pid in a temporary name of ours, or 0 when the name is not one.
pid_t temp_owner(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    // The last mark is the one that counts, because the target's own name may contain the same
    // text. ".save.json.tmp-4321-7" gives 4321.
    const std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string::npos || mark < 2) return 0;
    const std::string_view rest = std::string_view(name).substr(mark + kTempMark.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash + 1 >= rest.size()) return 0;
    long pid = 0;
    unsigned long long counter = 0;
    auto [p1, e1] = std::from_chars(rest.data(), rest.data() + dash, pid);
    auto [p2, e2] = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), counter);
    // Both numbers must fill their parts completely: "12x-3" is refused. This matters because a
    // match lets the cleanup delete the file.
    if (e1 != std::errc() || p1 != rest.data() + dash || e2 != std::errc() || p2 != rest.data() + rest.size() ||
        pid <= 0)
        return 0;
    return static_cast<pid_t>(pid);
}

// "20261230-103000-123-2" as numbers, for age order; empty when not of that form.
std::vector<unsigned long long> stamp_key(std::string_view text) {
    // Any part that is empty, not a plain number or too large makes the whole key empty, so files
    // that merely share the prefix are not counted as copies.
    std::vector<unsigned long long> key;
    while (!text.empty()) {
        const std::size_t dash = text.find('-');
        const std::string_view part = text.substr(0, dash);
        unsigned long long n = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return {};
        key.push_back(n);
        if (dash == std::string_view::npos) break;
        text.remove_prefix(dash + 1);
    }
    return key;
}

}  // namespace

// ".<name>.tmp-<pid>-<n>".
std::filesystem::path AtomicFile::temporary_beside(const std::filesystem::path& target) {
    // Keeps names apart between threads of this process, as the pid does between processes. Only
    // uniqueness is needed, so relaxed ordering is enough.
    static std::atomic<std::uint64_t> counter{0};
    std::string name(1, '.');
    name.append(target.filename().string()).append(kTempMark).append(std::to_string(::getpid())).append("-");
    name.append(std::to_string(counter.fetch_add(1, std::memory_order_relaxed)));
    // The same folder as the target, since a rename cannot cross file systems.
    return target.parent_path() / name;
}

FileWriteResult AtomicFile::write(const std::filesystem::path& path, std::string_view bytes) {
    if (path.empty() || !path.has_filename()) return failure("cannot write to '" + path.string() + "': no file name");

    // A replaced file keeps its permissions; a new one gets the usual ones.
    bool replacing = false;
    mode_t mode = 0644;
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        replacing = true;
        mode = existing.st_mode & 07777;
    }

    const std::filesystem::path temp = temporary_beside(path);
    // O_EXCL makes an existing file of that name an error instead of writing into it.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        const int code = errno;
        return failure(errno_text("cannot create", temp, code), code);
    }

    std::string error;
    int code = 0;
    auto failed = [&](const char* what, const std::filesystem::path& where) {
        // errno is read first, before building the message can overwrite it.
        code = errno;
        error = errno_text(what, where, code);
    };
    // The first failure ends the chain and its message is kept. The explicit fchmod is needed
    // because open applies the umask to the mode, which could take bits away from a replaced file.
    if (!write_all(fd, bytes.data(), bytes.size(), code))
        error = errno_text("cannot write", temp, code);
    else if (replacing && ::fchmod(fd, mode) != 0)
        failed("cannot set permissions of", temp);
    else if (::fsync(fd) != 0)
        failed("cannot sync", temp);
    // Closed on every path, but a close error is reported only when nothing failed earlier.
    if (::close(fd) != 0 && error.empty()) failed("cannot close", temp);
    // Comes after the sync, so the target's name is not given to content that has not yet been
    // flushed. Until this point the old file is untouched.
    if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0) failed("cannot replace", path);
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return failure(std::move(error), code);
    }

    // At this point the new content is already in place. The result still says failure, because
    // the rename itself may not survive a power loss.
    if (!sync_folder(path.parent_path(), code))
        return failure(errno_text("replaced, but cannot sync the folder of", path, code), code);
    return {true, {}};
}

FileWriteResult AtomicFile::write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path) {
    std::string error;
    return read(path, error);
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path, std::string& error) {
    error.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file gives nullopt with an empty error, so callers can tell "not there yet"
        // from a real failure.
        if (errno != ENOENT) error = errno_text("cannot open", path, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "cannot read " + path.string() + ": not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    // The size is only a hint to save reallocations; the loop reads until the end, so a file that
    // grows or shrinks meanwhile is still handled.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno_text("cannot read", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

// Renames the file to "<name>.<tag>-<stamp>" in the same folder, then thins out the older copies.
// Returns the new path, or an empty one with error filled in when the rename fails.
std::filesystem::path AtomicFile::set_aside(const std::filesystem::path& path, std::string_view tag,
                                            std::int64_t utc_ms, std::size_t keep, std::string& error) {
    namespace fs = std::filesystem;
    const DateTime t = to_utc_date_time(utc_ms);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d-%03d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.millisecond);
    const fs::path folder = path.parent_path();
    const std::string prefix = path.filename().string() + "." + std::string(tag) + "-";
    using Copy = std::pair<std::vector<unsigned long long>, fs::path>;
    std::vector<Copy> copies;
    std::error_code ec;
    // If the folder cannot be listed the loop ends and the move is still tried; only the counter
    // and the thinning then lack the older copies.
    for (auto it = fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        auto key = stamp_key(std::string_view(name).substr(prefix.size()));
        if (!key.empty()) copies.emplace_back(std::move(key), it->path());
    }

    // A taken name gets a counter past every one in use, so names keep the
    // order of time even after older copies were removed.
    fs::path target = folder / (prefix + stamp);
    std::vector<unsigned long long> key = stamp_key(stamp);
    const std::size_t stamp_parts = key.size();
    // symlink_status looks at the name itself, so a link that points nowhere also counts as taken.
    bool taken = fs::exists(fs::symlink_status(target, ec));
    unsigned long long counter = 0;
    for (const auto& [other, file] : copies) {
        // Matches copies of the same millisecond that already carry a counter. With "-001" and
        // "-002" present the new one becomes "-003", even when the plain stamp is free again.
        if (other.size() == stamp_parts + 1 && std::equal(key.begin(), key.end(), other.begin())) {
            counter = std::max(counter, other.back());
            taken = true;
        }
    }
    if (taken) {
        key.push_back(counter + 1);
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, "-%03llu", counter + 1);  // padded: names sort as they are numbered
        target = folder / (prefix + stamp + suffix);
    }
    fs::rename(path, target, ec);
    if (ec) {
        error = "cannot move " + path.string() + " aside: " + ec.message();
        return {};
    }
    // The new copy joins the list, so it counts among the last ones when thinning. Its key has the
    // counter, if any, and sorts after the plain stamp.
    copies.emplace_back(std::move(key), target);

    // Oldest first, by the numbers of the stamp (a "-10" counter comes after "-9").
    std::sort(copies.begin(), copies.end());
    // The oldest copy is what the player had before the first trouble; keep it with the last ones.
    for (std::size_t i = 1; i + keep < copies.size(); ++i) {
        // Index 0 and the last keep entries stay. With 6 copies and keep 3, indexes 1 and 2 go. A
        // failed removal is ignored, as the move itself has succeeded.
        std::error_code removal;
        fs::remove(copies[i].second, removal);
    }
    return target;
}

int AtomicFile::remove_stale_temporaries(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const pid_t owner = temp_owner(it->path().filename().string());
        // Files of this process are skipped because another thread may be writing one right now.
        // For other owners, signal 0 sends nothing and only asks whether the process exists; any
        // answer but ESRCH, such as a lack of permission, leaves the file alone.
        if (owner == 0 || owner == ::getpid()) continue;
        // A live writer (another copy of the game) keeps its file.
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        std::error_code status_error;
        // A folder or other entry with a matching name is left in place.
        if (!it->is_regular_file(status_error)) continue;
        std::error_code removal;
        // Counts only files really deleted, so one that another process removed first does not add
        // to the result.
        if (fs::remove(it->path(), removal)) ++removed;
    }
    return removed;
}

}  // namespace engine
