/*
 * Builds the application's folder paths on top of ApplicationPaths and adds recursive name
 * searches and string cuts on paths. The folder getters pass on what ApplicationPaths returns,
 * while GetPersistentPath joins and creates its folder itself. Both public searches run through
 * one recursive helper that differs only in the kind of entry wanted. File system failures are
 * logged or answered with a fallback, not thrown through the error_code calls.
 */
#include "framework/resources/files/FilePath.h"

#include <filesystem>

#include "framework/core/app/ApplicationPaths.h"
#include "framework/core/log/Log.h"

namespace fs = std::filesystem;

namespace Morvik {
namespace {

// Creates missing parents too, and a folder that already exists is no error. A failure is only
// logged, so GetPersistentPath still returns the path.
void MakeFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Log::e("FilePath: cannot create {0}: {1}", path, ec.message());
}

enum class EntryKind { File, Folder };

// Appends the matches of one folder before those of its subfolders. Subfolders are gathered first
// and entered after the listing ends, so no directory handle stays open during the recursion.
void Search(const fs::path& dir, const std::string& name, EntryKind kind, std::vector<std::string>& out) {
    std::error_code ec;
    std::vector<fs::path> folders;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code inner;
        bool is_folder = it->is_directory(inner);
        // A folder that matches by name is still entered, so "x/x" yields both folders.
        if (is_folder) folders.push_back(it->path());
        bool wanted = kind == EntryKind::Folder ? is_folder : (!is_folder && it->is_regular_file(inner));
        if (wanted && it->path().filename() == name) out.push_back(it->path().string());
    }
    // A failed listing skips this folder's subfolders, but matches already appended stay and the
    // caller goes on with the sibling folders.
    if (ec) {
        Log::e("FilePath: cannot list {0}: {1}", dir.string(), ec.message());
        return;
    }
    for (const fs::path& folder : folders) Search(folder, name, kind, out);
}

}  // namespace

std::string FilePath::persistentDataPath() { return ApplicationPaths::Persistent(); }
std::string FilePath::streamingAssetsPath() { return ApplicationPaths::Streaming(); }
std::string FilePath::persistentDataPath4Res() { return ApplicationPaths::PersistentSubFolder("Res/"); }
std::string FilePath::persistentDataPath4Photo() { return ApplicationPaths::PersistentSubFolder("Photos\\"); }
std::string FilePath::persistentDownloadCachePath() { return ApplicationPaths::PersistentSubFolder("Download/"); }

std::string FilePath::GetPersistentPath(const std::string& subFolder) {
    // The empty string is let through first because IsSafeRelativePath refuses it; here it stands
    // for the data folder itself.
    if (!subFolder.empty() && !PathHelper::IsSafeRelativePath(subFolder)) return {};
    // No slash is added at the end: "Saves" gives a path ending in "Saves", "Saves/" one ready for
    // a file name.
    std::string path = persistentDataPath() + subFolder;
    MakeFolder(path);
    return path;
}

std::string FilePath::GetResPathInPersistentOrStream(const std::string& relativePath) {
    if (!PathHelper::IsSafeRelativePath(relativePath)) return {};
    std::string downloaded = persistentDataPath4Res() + relativePath;
    std::error_code ec;
    if (fs::is_regular_file(downloaded, ec)) return downloaded;
    return streamingAssetsPath() + relativePath;
}

std::string FilePath::GetParentDir(const std::string& dir, int floor) {
    std::string result = dir;
    // "a/b/c" with floor 2 becomes "a/b", then "a". An ending slash uses up one step: "a/b/" with
    // floor 1 is "a/b". The loop stops early once no slash is left, and a floor of 0 or less
    // returns dir unchanged.
    for (int i = 0; i < floor; ++i) {
        auto slash = result.rfind('/');
        if (slash == std::string::npos) break;
        result.resize(slash);
    }
    return result;
}

void FilePath::GetFileInFolder(const std::string& dirName, const std::string& fileName,
                               std::vector<std::string>* outResult) {
    if (!outResult) return;
    Search(dirName, fileName, EntryKind::File, *outResult);
}

void FilePath::GetFolderInFolder(const std::string& dirName, const std::string& fileName,
                                 std::vector<std::string>* outResult) {
    if (!outResult) return;
    Search(dirName, fileName, EntryKind::Folder, *outResult);
}

std::string PathHelper::FileNameWithoutSuffix(const std::string& name) {
    auto dot = name.rfind('.');
    // "a.tar.gz" gives "a.tar", while ".cfg" keeps its name because its only dot is at 0.
    if (dot == std::string::npos || dot == 0) return name;
    return name.substr(0, dot);
}

std::string PathHelper::FullAssetPath2Name(const std::string& fullPath) {
    // "ui/icons/ok.png" becomes "ui/icons/ok" here and "ok" after the cut below; "/ok.png" stops
    // at "/ok" because its slash is at 0.
    std::string bare = FileNameWithoutSuffix(fullPath);
    auto slash = bare.rfind('/');
    if (slash == std::string::npos || slash == 0) return bare;
    return bare.substr(slash + 1);
}

std::string PathHelper::GetFolderPath(const std::string& filePath) {
    std::error_code ec;
    // A relative path is completed from the current working directory; if that fails, the path is
    // used as given.
    fs::path full = fs::absolute(filePath, ec);
    if (ec) full = filePath;
    return full.parent_path().string() + "/";
}

bool PathHelper::IsSafeRelativePath(const std::string& relativePath) {
    return ApplicationPaths::IsSafeRelativePath(relativePath);
}

}  // namespace Morvik
