#include "engine/platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string errno_text(const char* what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

FileWriteResult failure(std::string text) { return {false, std::move(text)}; }

// Unique within the process and across processes sharing the folder.
std::filesystem::path temp_path_for(const std::filesystem::path& target) {
    static std::atomic<std::uint64_t> counter{0};
    std::string name(1, '.');
    name.append(target.filename().string()).append(".tmp-").append(std::to_string(::getpid())).append("-");
    name.append(std::to_string(counter.fetch_add(1, std::memory_order_relaxed)));
    return target.parent_path() / name;
}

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

}  // namespace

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

    const std::filesystem::path temp = temp_path_for(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return failure(errno_text("cannot create", temp, errno));

    std::string error;
    int code = 0;
    if (!write_all(fd, bytes.data(), bytes.size(), code)) error = errno_text("cannot write", temp, code);
    else if (replacing && ::fchmod(fd, mode) != 0) error = errno_text("cannot set permissions of", temp, errno);
    else if (::fsync(fd) != 0) error = errno_text("cannot sync", temp, errno);
    if (::close(fd) != 0 && error.empty()) error = errno_text("cannot close", temp, errno);
    if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0) error = errno_text("cannot replace", path, errno);
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return failure(std::move(error));
    }

    if (!sync_folder(path.parent_path(), code))
        return failure(errno_text("replaced, but cannot sync the folder of", path, code));
    return {true, {}};
}

FileWriteResult AtomicFile::write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

}  // namespace engine
