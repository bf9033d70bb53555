#include "framework/resources/downloads/ResDownloader.h"

#include <algorithm>

#include "framework/core/log/Log.h"
#include "framework/resources/downloads/WWWDownloader.h"

namespace Morvik {

bool ResDownloader::HasDownloadTask(IDownloadTask* res) const {
    return res && m_AllDownloadTaskMap.contains(res->localResPath());
}

void ResDownloader::AddDownloadTask(IDownloadTask* res) {
    if (!res) return;
    const std::string key = res->localResPath();
    if (m_AllDownloadTaskMap.contains(key)) {
        Log::e("ResDownloader: Task Already Added:" + key);
        return;
    }
    m_AllDownloadTaskMap.emplace(key, res);
    m_WaitDownloadList.push_back(res);
    TryStartNextTask();
}

bool ResDownloader::RemoveDownloadTask(IDownloadTask* res) {
    if (!res) return true;
    auto it = m_AllDownloadTaskMap.find(res->localResPath());
    if (it == m_AllDownloadTaskMap.end()) return true;
    IDownloadTask* registered = it->second;
    m_AllDownloadTaskMap.erase(it);
    std::erase(m_WaitDownloadList, registered);
    if (m_DownloadingTask == registered) {
        // Its download goes on; the answer only frees the slot (the task may be gone by then).
        m_DownloadingTask = nullptr;
        m_AbandonedRunning = true;
    }
    return true;
}

void ResDownloader::Reset() {
    m_AllDownloadTaskMap.clear();
    m_WaitDownloadList.clear();
    m_DownloadingTask = nullptr;
    m_AbandonedRunning = false;
}

void ResDownloader::TryStartNextTask() {
    WWWDownloader* downloader = WWWDownloader::S();
    if (m_DownloadingTask || m_WaitDownloadList.empty() || !downloader) {
        if (downloader) downloader->Clear();
        return;
    }
    // A task removed while running leaves the downloader busy until its answer.
    if (downloader->isDownloading()) return;
    m_AbandonedRunning = false;  // no answer is on its way any more
    IDownloadTask* next = nullptr;
    while (!m_WaitDownloadList.empty()) {
        IDownloadTask* task = m_WaitDownloadList.back();
        m_WaitDownloadList.pop_back();
        if (task->needDownload()) {
            next = task;
            break;
        }
        m_AllDownloadTaskMap.erase(task->localResPath());
        task->OnDownLoadResult(false);
    }
    if (!next) {
        downloader->Clear();
        return;
    }
    m_DownloadingTask = next;
    const bool started = downloader->AddDownloadTask(
        next->url(), next->localResPath(), next->fileSize(), OnDownloadProgress(this, &ResDownloader::HandleProgress),
        OnDownloadError(this, &ResDownloader::HandleError), OnDownloadFinished(this, &ResDownloader::HandleFinish),
        OnDownloadBegin(), [next](const std::vector<std::uint8_t>& raw) { return next->OnValidCheck(raw); },
        next->logError());
    if (!started) {
        // Refused (an empty address or path): fail it now rather than waiting for an answer that never comes.
        m_DownloadingTask = nullptr;
        m_AllDownloadTaskMap.erase(next->localResPath());
        next->OnDownLoadResult(false);
        TryStartNextTask();
        return;
    }
    next->DeleteOldResFile();
}

void ResDownloader::HandleProgress(int download, int total) {
    if (m_DownloadingTask) m_DownloadingTask->SetDownloadProgress(total, download);
}

void ResDownloader::HandleError(std::string message) {
    if (m_AbandonedRunning) {
        m_AbandonedRunning = false;
    } else if (IDownloadTask* task = m_DownloadingTask) {
        Log::i("ResDownloader: Downloading Error:" + message);
        m_AllDownloadTaskMap.erase(task->localResPath());
        m_DownloadingTask = nullptr;
        task->OnDownLoadResult(false);
    }
    TryStartNextTask();
}

void ResDownloader::HandleFinish(std::string fileName, int, int) {
    if (m_AbandonedRunning) {
        m_AbandonedRunning = false;
    } else if (!m_DownloadingTask) {
        Log::e("ResDownloader: Error, Current Res Begin Download Is Null...");
    } else if (fileName == m_DownloadingTask->localResPath()) {
        IDownloadTask* task = m_DownloadingTask;
        m_AllDownloadTaskMap.erase(task->localResPath());
        m_DownloadingTask = nullptr;
        task->OnDownLoadResult(true);
    } else {
        Log::e("ResDownloader: Error, Not Current Res Begin Download...");
        m_DownloadingTask = nullptr;
    }
    TryStartNextTask();
}

}  // namespace Morvik
