#pragma once
// Unpacks a zip archive file into a folder. Archives come from downloads,
// so the whole archive is checked before anything is written: every entry
// must stay inside the folder (no "..", no absolute path, no backslash), no
// entry may be a symbolic link, and entry sizes and their sum are capped. A
// refused archive writes nothing. Each file is written whole through a
// temporary file beside it.
#include <cstdint>
#include <string>

#include "framework/core/events/Run.h"

namespace Morvik {

class ZipMgr {
public:
    static constexpr std::uint64_t kMaxEntryBytes = 256ull * 1024 * 1024;
    static constexpr std::uint64_t kMaxTotalBytes = 1024ull * 1024 * 1024;
    static constexpr std::int64_t kMaxEntries = 100000;

    // Calls finished or error (with the reason) before it returns; progress
    // gets the share of entries written (0 to 1). True on success.
    static bool UnZip(const std::string& zipFilePath, const std::string& outDirPath, Run<> finished = Run<>(),
                      Run<std::string> error = Run<std::string>(), Run<float> progress = Run<float>());
};

}  // namespace Morvik
