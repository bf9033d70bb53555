/*
 * Finds the install's device id, or makes and stores one when there is no file yet. A stored id is
 * checked before use; a file that is unreadable or holds something else is left untouched, and the
 * run gets a fresh id together with an error. The choice for a new file depends on the credit
 * account record, whose path this code also works out for others.
 */
#include "app/DesktopDevice.h"

#include <openssl/rand.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/AtomicFile.h"
#include "framework/core/persistence/DataClassFiles.h"
#include "framework/core/persistence/SerializeHelper.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"

namespace Tallowin::App {
namespace {

constexpr const char* kFile = "device_id";
constexpr const char* kShared = "desktop";  // of the installs before ids were made per install
constexpr std::size_t kBytes = 16;

// Takes the shared id or exactly 32 lower-case hex digits; upper-case digits are refused.
bool IsIdentifier(const std::string& id) {
    if (id == kShared) return true;
    if (id.size() != 2 * kBytes) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Each byte gives two digits, high half first: 0xA7 becomes "a7".
std::string NewIdentifier() {
    unsigned char bytes[kBytes];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        id.push_back(kDigits[b >> 4]);
        id.push_back(kDigits[b & 15]);
    }
    return id;
}

// Whether the folder's credit account record names an account.
bool HoldsCreditAccount(const std::filesystem::path& dataDir) {
    const Morvik::JsonFileResult<Morvik::CreditLocalData> read =
        Morvik::SerializeHelper::ReadJsonFile<Morvik::CreditLocalData>(credit_account_file(dataDir).string(), true);
    return read.object && !read.object->userId.empty();
}

// Written beside the file with user-only permissions from the start, synced, then renamed over it.
bool KeepPrivately(const std::filesystem::path& file, const std::string& text) {
    // In the same folder, so the rename stays within one file system and replaces the file in one
    // step.
    const std::string temporary = file.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    // Synced before the rename, so the final name never stands for text that is not yet on disk.
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    std::error_code ec;
    if (written) std::filesystem::rename(temporary, file, ec);
    if (!written || ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

// The file name is the decimal hash of the type name, so changing TYPE_NAME or the hash moves the
// record.
std::filesystem::path credit_account_file(const std::filesystem::path& dataDir) {
    return dataDir / "cache" / std::to_string(Morvik::DataClassFiles::GetStringHash(Morvik::CreditLocalData::TYPE_NAME));
}

std::string desktop_device_identifier(const std::filesystem::path& dataDir, std::string& error) {
    const std::filesystem::path file = dataDir / kFile;
    std::string readError;
    if (std::optional<std::string> kept = engine::AtomicFile::read(file, readError)) {
        // Without a newline, find gives npos and the whole text is taken.
        std::string id = kept->substr(0, kept->find('\n'));
        if (IsIdentifier(id)) return id;
        error = "the device id file " + file.string() + " does not hold a device id";
        return NewIdentifier();
    }
    // Nothing read and no error means there is no file, and only then is one made.
    if (!readError.empty()) {
        error = "cannot read the device id file " + file.string() + ": " + readError;
        return NewIdentifier();
    }
    const std::string id = HoldsCreditAccount(dataDir) ? std::string(kShared) : NewIdentifier();
    // The id is returned even when it could not be stored.
    if (!KeepPrivately(file, id + "\n")) error = "cannot write the device id file " + file.string();
    return id;
}

}  // namespace Tallowin::App
