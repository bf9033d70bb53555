#pragma once
// The callback types every downloader uses, and the limits that apply to
// everything downloaded.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/events/Run.h"

namespace Morvik {

using OnDownloadBegin = Run<int>;                       // totalLength
using OnDownloadProgress = Run<int, int>;               // download, totalFileLenght
using OnDownloadFinished = Run<std::string, int, int>;  // fileName, download, totalFileLenght
using OnDownloadError = Run<std::string>;               // errorMsg
// True when the downloaded bytes are acceptable.
using OnDownloadValidCheck = std::function<bool(const std::vector<std::uint8_t>& rawData)>;

class DownloadLimits {
public:
    // The largest body any downloader accepts (in memory or on disk).
    static constexpr std::int64_t kMaxDownloadBytes = 256ll * 1024 * 1024;
    // Downloads go over https; plain http only to a loopback host (local servers, tests).
    static constexpr bool kSecureOnly = true;
};

// The checks every downloader makes before it takes a task, each refusal
// logged: busy, no address, no target, no error or finish callback.
bool AcceptDownloadTask(bool busy, const std::string& uri, const std::string& localPath, bool hasOnError,
                        bool hasOnFinished);

}  // namespace Morvik
