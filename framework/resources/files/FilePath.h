#pragma once
// The application's folders, and string operations on asset paths.
//
// Values are computed on first use and kept; they are computed again when
// the live runtime's folders change (each test runs its own runtime).
#include <string>
#include <vector>

namespace Morvik {

class FilePath {
public:
    // The persistent (writable) data folder, ending in "/".
    static std::string persistentDataPath();
    // The installed package's read-only data: "<folder>/" for a folder
    // package, "<archive>!/assets/" for a zip package.
    static std::string streamingAssetsPath();
    // persistentDataPath + "Res/" (created).
    static std::string persistentDataPath4Res();
    // persistentDataPath + "Photos\" (one backslash, no slash; created).
    static std::string persistentDataPath4Photo();
    // persistentDataPath + "Download/" (created).
    static std::string persistentDownloadCachePath();

    // persistentDataPath + subFolder, created. "" for an unsafe subFolder.
    static std::string GetPersistentPath(const std::string& subFolder);
    // The downloaded copy when it exists, else the packaged path (not checked).
    // "" for an unsafe relative path.
    static std::string GetResPathInPersistentOrStream(const std::string& relativePath);
    // dir cut floor times at its last "/".
    static std::string GetParentDir(const std::string& dir, int floor);
    // Recursive search; appends the full path of every file (folder) named fileName.
    static void GetFileInFolder(const std::string& dirName, const std::string& fileName,
                                std::vector<std::string>* outResult);
    static void GetFolderInFolder(const std::string& dirName, const std::string& fileName,
                                  std::vector<std::string>* outResult);
};

class PathHelper {
public:
    // Cut at the last "."; a name whose last "." is at 0 or absent stays whole.
    static std::string FileNameWithoutSuffix(const std::string& name);
    // Suffix removed, then what follows the last "/" (unless that is at 0 or absent).
    static std::string FullAssetPath2Name(const std::string& fullPath);
    // The file's folder followed by "/".
    static std::string GetFolderPath(const std::string& filePath);

    // A path relative to a resource root that stays below it: not empty, not
    // absolute, no ".." part, no NUL. Logs an error and answers false otherwise.
    static bool IsSafeRelativePath(const std::string& relativePath);
};

}  // namespace Morvik
