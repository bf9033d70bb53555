#pragma once
// Reads files by a path relative to the resource root: first from the
// writable search folders (the persistent "Res/" folder by default), then
// from the installed package (entries under "assets/").
//
// ReadSync is called from the table-loading thread while the main thread
// uses the manager too: the search list is guarded and the package reader
// serialises its own access. Relative paths that are absolute or hold ".."
// are refused with an error line.
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

#include "framework/core/ports/RelativeFileReader.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/resources/files/PackageReader.h"

namespace Morvik {

class FileMgr : public TSingleton<FileMgr> {
public:
    using Bytes = std::vector<std::uint8_t>;

    void OnSingletonInit() override;

    void AddSearchPath(const std::string& dir);
    void InitStreamingAssetPath();

    bool FileExists(const std::string& relativePath) const;
    // Package only, letter case counts.
    bool FindResInAppInternal(const std::string& relativePath) const;
    std::optional<Bytes> ReadSync(const std::string& relativePath) const;
    std::optional<Bytes> ReadSyncExtenal(const std::string& relativePath) const;
    std::optional<Bytes> ReadSyncInternal(const std::string& relativePath) const;
    std::optional<Bytes> ReadSyncByAbsoluteFilePath(const std::string& path) const;
    std::optional<Bytes> ReadFile(const std::string& path) const;
    // A plain file, or a package entry named "<package>/!/assets/<entry>"
    // (anything holding "!/assets/"); null when absent.
    std::unique_ptr<std::istream> OpenReadStream(const std::string& absFilePath) const;
    // "<package>/!/<entry>" for every package entry ending with fileName.
    void GetFileInInner(const std::string& fileName, std::vector<std::string>* outResult) const;
    std::optional<std::string> FindFilePath(const std::string& file) const;
    std::string FindFilePathInExteral(const std::string& file) const;
    std::optional<std::string> FindFilePathInternal(const std::string& file) const;

    std::vector<std::string> searchDirList() const;
    bool hasPackage() const { return m_ZipFile != nullptr; }

private:
    std::optional<std::string> FindInSearchDirs(const std::string& relativePath) const;

    mutable std::shared_mutex m_SearchLock;
    std::vector<std::string> m_SearchDirList;
    std::string m_StreamingAssetsPath;
    std::unique_ptr<PackageReader> m_ZipFile;
};

// The core's relative reads, through the file manager.
class FileMgrReader final : public IRelativeFileReader {
public:
    std::optional<std::vector<std::uint8_t>> ReadRelative(const std::string& path) override {
        return FileMgr::S()->ReadSync(path);
    }
};

}  // namespace Morvik
