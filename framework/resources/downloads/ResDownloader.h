#pragma once
// The download queue: tasks keyed by their local path, fed one at a time to
// the memory downloader, the task added last first. A task nobody wants any
// more when its turn comes fails without a download. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "framework/core/singletons/TSingleton.h"
#include "framework/resources/downloads/IDownloadTask.h"

namespace Morvik {

class ResDownloader : public TSingleton<ResDownloader> {
public:
    bool HasDownloadTask(IDownloadTask* res) const;
    // An absent task is ignored; a local path already queued is an error and queues nothing.
    void AddDownloadTask(IDownloadTask* res);
    // Always true; a running task's download goes on, but its outcome is no longer reported.
    bool RemoveDownloadTask(IDownloadTask* res);

    IDownloadTask* downloadingTask() const { return m_DownloadingTask; }
    int waitingCount() const { return static_cast<int>(m_WaitDownloadList.size()); }
    // Forgets every task without reporting (a runtime ends).
    void Reset();

private:
    void TryStartNextTask();
    void HandleProgress(int download, int total);
    void HandleError(std::string message);
    void HandleFinish(std::string fileName, int download, int total);

    std::map<std::string, IDownloadTask*> m_AllDownloadTaskMap;
    std::vector<IDownloadTask*> m_WaitDownloadList;
    IDownloadTask* m_DownloadingTask = nullptr;
    bool m_AbandonedRunning = false;  // the running task was removed; its answer is awaited
};

}  // namespace Morvik
