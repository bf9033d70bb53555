#pragma once
// What the download queue needs of a task.
#include <cstdint>
#include <string>
#include <vector>

namespace Morvik {

class IDownloadTask {
public:
    virtual ~IDownloadTask() = default;
    // The local target; also the task's key in the queue.
    virtual std::string localResPath() const = 0;
    // The task is still wanted.
    virtual bool needDownload() const = 0;
    virtual std::string url() const = 0;
    virtual int fileSize() const = 0;
    virtual bool logError() const = 0;
    virtual void SetDownloadProgress(int totalSize, int download) = 0;
    // Called right after the task's download starts.
    virtual void DeleteOldResFile() = 0;
    virtual void OnDownLoadResult(bool result) = 0;
    virtual bool OnValidCheck(const std::vector<std::uint8_t>& raw) = 0;
};

}  // namespace Morvik
