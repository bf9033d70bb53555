/*
 * Gates a new download: the conditions are tried in a fixed order, the first one that fails is
 * logged as the only refusal, and the caller gets false.
 */
#include "framework/resources/downloads/DownloadCallbacks.h"

#include "framework/core/log/Log.h"

namespace Morvik {

bool AcceptDownloadTask(bool busy, const std::string& uri, const std::string& localPath, bool hasOnError,
                        bool hasOnFinished) {
    const char* refusal = nullptr;
    if (busy) {
        refusal = "HttpDownloaderMgr is busy!";
    } else if (uri.empty()) {
        refusal = "uri is empty";
    } else if (localPath.empty()) {
        refusal = "LocalPath is empty";
    } else if (!hasOnError || !hasOnFinished) {
        // Both callbacks are required, so lacking either one is enough to refuse.
        refusal = "onError & onFinshed should not be null!";
    }
    if (refusal) Log::e(refusal);
    return refusal == nullptr;
}

}  // namespace Morvik
