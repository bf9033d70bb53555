/*
 * Serves reads of resource paths from folders on disk first and from the installed package second.
 * Relative paths are checked by PathHelper::IsSafeRelativePath, then tried against m_SearchDirList
 * in order, then looked up in m_ZipFile with "assets/" put in front. OnSingletonInit fills the
 * list and opens the package, so before it runs a lookup sees just the folders added by hand.
 * m_SearchLock guards the folder list and m_StreamingAssetsPath, but not m_ZipFile, which is
 * assigned in OnSingletonInit alone.
 */
#include "framework/resources/files/FileMgr.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/SerializeHelper.h"
#include "framework/resources/files/FilePath.h"

namespace fs = std::filesystem;

namespace Morvik {
namespace {

// The error_code overload reports a missing or unreachable path as false where the plain one would
// throw.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// A failed read stays nullopt, so callers can tell it from a file with no bytes.
std::optional<FileMgr::Bytes> ReadWhole(const std::string& path) {
    std::optional<std::string> text = engine::AtomicFile::read(path);
    if (!text) return std::nullopt;
    return FileMgr::Bytes(text->begin(), text->end());
}

}  // namespace

void FileMgr::OnSingletonInit() {
    {
        std::unique_lock lock(m_SearchLock);
        m_SearchDirList.push_back(FilePath::persistentDataPath4Res());
        m_StreamingAssetsPath = FilePath::streamingAssetsPath();
    }
    // Opened outside the lock and only while none is held: a repeated call keeps the reader in
    // use, and a failed open leaves null, which the package lookups test for.
    if (!m_ZipFile) m_ZipFile = PackageReader::Open(engine::Runtime::get().application().package_path());
}

void FileMgr::AddSearchPath(const std::string& dir) {
    std::unique_lock lock(m_SearchLock);
    // Later folders rank lower: if both the "Res/" folder and an added one hold a.txt, the copy in
    // "Res/" is served.
    m_SearchDirList.push_back(dir);
}

void FileMgr::InitStreamingAssetPath() {
    // Computed before locking, so the exclusive lock covers just the assignment.
    std::string path = FilePath::streamingAssetsPath();
    std::unique_lock lock(m_SearchLock);
    m_StreamingAssetsPath = std::move(path);
}

std::vector<std::string> FileMgr::searchDirList() const {
    std::shared_lock lock(m_SearchLock);
    // The copy is made under the lock, so a caller can loop over it while another thread adds
    // folders.
    return m_SearchDirList;
}

std::optional<std::string> FileMgr::FindInSearchDirs(const std::string& relativePath) const {
    std::shared_lock lock(m_SearchLock);
    // The first hit wins, so list order is priority. The shared lock stays held during the disk
    // checks: other lookups run alongside, while AddSearchPath waits.
    for (const std::string& dir : m_SearchDirList) {
        std::string candidate = dir + "/" + relativePath;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool FileMgr::FileExists(const std::string& relativePath) const {
    if (!PathHelper::IsSafeRelativePath(relativePath)) return false;
    if (FindInSearchDirs(relativePath)) return true;
    // Ignores letter case as ReadSyncInternal does, so this check and the later read look for the
    // same entry.
    return m_ZipFile && m_ZipFile->HasEntry("assets/" + relativePath, NameCase::Insensitive);
}

bool FileMgr::FindResInAppInternal(const std::string& relativePath) const {
    if (!PathHelper::IsSafeRelativePath(relativePath)) return false;
    return m_ZipFile && m_ZipFile->HasEntry("assets/" + relativePath, NameCase::Sensitive);
}

std::optional<FileMgr::Bytes> FileMgr::ReadSync(const std::string& relativePath) const {
    if (!PathHelper::IsSafeRelativePath(relativePath)) return std::nullopt;
    if (std::optional<std::string> found = FindInSearchDirs(relativePath)) {
        // A file that is found on disk but cannot be read ends the lookup here; the packaged copy
        // is not served in its place, since it may differ from the one on disk.
        if (std::optional<Bytes> bytes = ReadWhole(*found)) return bytes;
        Log::e("Can't read file {0}", *found);
        return std::nullopt;
    }
    return ReadSyncInternal(relativePath);
}

// Search folders only. A miss returns nullopt without a log line, unlike ReadSync, which goes on
// to the package.
std::optional<FileMgr::Bytes> FileMgr::ReadSyncExtenal(const std::string& relativePath) const {
    if (!PathHelper::IsSafeRelativePath(relativePath)) return std::nullopt;
    std::optional<std::string> found = FindInSearchDirs(relativePath);
    if (!found) return std::nullopt;
    return ReadWhole(*found);
}

std::optional<FileMgr::Bytes> FileMgr::ReadSyncInternal(const std::string& relativePath) const {
    if (!PathHelper::IsSafeRelativePath(relativePath)) return std::nullopt;
    if (!m_ZipFile) {
        Log::e("can't open apk");
        return std::nullopt;
    }
    std::optional<Bytes> bytes = m_ZipFile->Read("assets/" + relativePath, NameCase::Insensitive);
    if (!bytes) Log::e("Can't Find File {0}", relativePath);
    return bytes;
}

// Takes the path as given: neither the relative-path check nor the search folders apply.
std::optional<FileMgr::Bytes> FileMgr::ReadSyncByAbsoluteFilePath(const std::string& path) const {
    if (!IsFile(path)) return std::nullopt;
    return ReadWhole(path);
}

std::optional<FileMgr::Bytes> FileMgr::ReadFile(const std::string& path) const {
    std::optional<Bytes> bytes = ReadWhole(path);
    if (!bytes) Log::e("Can't read file {0}", path);
    return bytes;
}

// Text before the marker is not compared with the open package; the entry is read from m_ZipFile
// whatever archive the path names.
std::unique_ptr<std::istream> FileMgr::OpenReadStream(const std::string& absFilePath) const {
    if (absFilePath.empty()) return nullptr;
    static constexpr std::string_view kMarker = "!/assets/";
    std::size_t marker = absFilePath.find(kMarker);
    if (marker == std::string::npos) {
        if (!IsFile(absFilePath)) return nullptr;
        auto stream = std::make_unique<std::ifstream>(absFilePath, std::ios::binary);
        if (!*stream) return nullptr;
        return stream;
    }
    // For "/a/base.apk!/assets/cfg/x.txt" the marker is at 11 and is 9 long, so the rest starts at
    // 20 and the entry is "assets/cfg/x.txt". Paths from GetFileInInner hold the same marker after
    // their extra slash, so they open here too.
    std::string entry = "assets/" + absFilePath.substr(marker + kMarker.size());
    std::optional<Bytes> bytes;
    if (m_ZipFile) bytes = m_ZipFile->Read(entry, NameCase::Insensitive);
    if (!bytes) {
        Log::e("Can't Find File {0}", absFilePath);
        return nullptr;
    }
    // The stream owns a copy of the whole entry, so it does not depend on the package reader, at
    // the cost of holding the content in memory.
    return std::make_unique<std::istringstream>(std::string(bytes->begin(), bytes->end()));
}

// Appends without clearing outResult. The match is on the end of the name, so "a.txt" also brings
// in "assets/data.txt"; pass "/a.txt" to match the whole file name.
void FileMgr::GetFileInInner(const std::string& fileName, std::vector<std::string>* outResult) const {
    if (!outResult || !m_ZipFile) return;
    for (const std::string& entry : m_ZipFile->EntriesEndingWith(fileName))
        outResult->push_back(m_ZipFile->path() + "/!/" + entry);
}

std::optional<std::string> FileMgr::FindFilePath(const std::string& file) const {
    if (!PathHelper::IsSafeRelativePath(file)) return std::nullopt;
    if (std::optional<std::string> found = FindInSearchDirs(file)) return found;
    return FindFilePathInternal(file);
}

std::string FileMgr::FindFilePathInExteral(const std::string& file) const {
    if (!PathHelper::IsSafeRelativePath(file)) return {};
    return FindInSearchDirs(file).value_or(std::string());
}

std::optional<std::string> FileMgr::FindFilePathInternal(const std::string& file) const {
    if (!PathHelper::IsSafeRelativePath(file)) return std::nullopt;
    std::string path;
    {
        std::shared_lock lock(m_SearchLock);
        // Nothing is put between the two parts, so the streaming path must bring its own ending
        // slash. For a zip package the result has the form "<archive>!/assets/x", which is no
        // plain file on disk, and the check below answers nullopt.
        path = m_StreamingAssetsPath + file;
    }
    if (!IsFile(path)) return std::nullopt;
    return path;
}

}  // namespace Morvik
