/*
 * Caches the folder texts taken from the running application and rebuilds them when its data or
 * package path differs from the cached one. A single mutex guards the cache; the methods that read
 * it take the lock first and return copies, so no reference to the cache leaves the lock.
 */
#include "framework/core/app/ApplicationPaths.h"

#include <filesystem>
#include <mutex>
#include <set>

#include "engine/platform/RelativePath.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"

namespace fs = std::filesystem;

namespace Morvik {
namespace {

struct Folders {
    fs::path data_source;
    fs::path package_source;
    std::string persistent;
    std::string streaming;
    std::set<std::string> made;
};

std::mutex& FoldersLock() {
    static std::mutex lock;
    return lock;
}

// Call with the lock held.
Folders& CurrentFolders() {
    static Folders folders;
    engine::Runtime& runtime = engine::Runtime::get();
    const fs::path& data = runtime.application().persistent_data_path();
    const fs::path& package = runtime.application().package_path();
    // persistent is empty only before the first fill, since it otherwise ends in a slash.
    if (folders.persistent.empty() || folders.data_source != data || folders.package_source != package) {
        // Starting afresh also empties made, so subfolders are created again below the new data
        // folder.
        folders = Folders{};
        folders.data_source = data;
        folders.package_source = package;
        folders.persistent = data.string() + "/";
        std::error_code ec;
        // A regular file is taken as an archive. With the error code the test does not throw, and
        // a path that cannot be examined counts as a folder.
        folders.streaming = fs::is_regular_file(package, ec) ? package.string() + "!/assets/" : package.string() + "/";
    }
    return folders;
}

}  // namespace

std::string ApplicationPaths::Persistent() {
    std::lock_guard lock(FoldersLock());
    return CurrentFolders().persistent;
}

std::string ApplicationPaths::Streaming() {
    std::lock_guard lock(FoldersLock());
    return CurrentFolders().streaming;
}

std::string ApplicationPaths::PersistentSubFolder(const char* name) {
    std::lock_guard lock(FoldersLock());
    Folders& folders = CurrentFolders();
    std::string path = folders.persistent + name;
    if (folders.made.insert(name).second) {
        std::error_code ec;
        fs::create_directories(path, ec);
        if (ec) {
            Log::e("Cannot create the folder {0}: {1}", path, ec.message());
            // Forgotten again so that the next call retries; the path is returned even when
            // creation failed.
            folders.made.erase(name);
        }
    }
    return path;
}

bool ApplicationPaths::IsSafeRelativePath(const std::string& relativePath) {
    // Our own names may hold "." parts ("./save.json"); ".." may not leave the folder either way.
    const auto fault = engine::relative_path_fault(relativePath, {.dot_parts = true});
    if (fault) Log::e("Refused the relative path \"{0}\": {1}", relativePath, *fault);
    return !fault;
}

}  // namespace Morvik
