#pragma once
// The application's folders as text paths, computed from the live runtime
// and kept until its folders change (each test runs its own runtime). The
// resource layer's FilePath presents these; the core uses them directly.
// Safe from any thread.
#include <string>

namespace Morvik {

class ApplicationPaths {
public:
    // The persistent (writable) data folder, ending in "/".
    static std::string Persistent();
    // The installed package's read-only data: "<folder>/" for a folder
    // package, "<archive>!/assets/" for a zip package.
    static std::string Streaming();
    // Persistent() + name, created the first time it is asked for.
    static std::string PersistentSubFolder(const char* name);

    // A path relative to a root that stays below it: not empty, not absolute,
    // no ".." part, no NUL. Logs an error and answers false otherwise.
    static bool IsSafeRelativePath(const std::string& relativePath);
};

}  // namespace Morvik
