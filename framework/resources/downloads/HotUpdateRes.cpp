/*
 * Drives a single file download as a resource load: a pooled object gets its name, then its
 * addresses and checker, and LoadAsync marks it as loading and hands it to ResDownloader. Results
 * come back through the IDownloadTask methods, and OnDownLoadResult ends the load. Release and
 * recycling both take the task out of the queue.
 */
#include "framework/resources/downloads/HotUpdateRes.h"

#include "framework/resources/downloads/ResDownloader.h"

namespace Morvik {

HotUpdateRes* HotUpdateRes::Allocate(const std::string& name) {
    HotUpdateRes* res = ObjectPool<HotUpdateRes>::S()->Allocate();
    if (res) res->set_name(name);
    return res;
}

void HotUpdateRes::SetUpdateInfo(const std::string& localPath, const std::string& url, int fileSize,
                                 OnDownloadValidCheck checker) {
    m_LocalPath = localPath;
    m_Url = url;
    m_FileSize = fileSize;
    m_Checker = std::move(checker);
}

void HotUpdateRes::SetDownloadProgress(int totalSize, int download) {
    // The extra one keeps the divisor above zero while the total is 0. With a total of 99, all 99
    // bytes give 99/100, or 0.99.
    m_TotalSize = totalSize + 1;
    m_DownloadSize = download;
}

float HotUpdateRes::CalculateProgress() const {
    return m_TotalSize == 0 ? 0.0f : static_cast<float>(m_DownloadSize) / static_cast<float>(m_TotalSize);
}

void HotUpdateRes::LoadAsync() {
    if (!CheckLoadAble() || m_Url.empty() || m_LocalPath.empty()) return;
    DoLoadWork();
}

void HotUpdateRes::DoLoadWork() {
    m_ResState = eResState::kLoading;
    m_TotalSize = 1;
    m_DownloadSize = 0;
    ResDownloader::S()->AddDownloadTask(this);
}

void HotUpdateRes::OnDownLoadResult(bool result) {
    if (!AcceptDownloadResult(result)) return;
    OnResLoadSuccess();
}

bool HotUpdateRes::OnValidCheck(const std::vector<std::uint8_t>& raw) { return !m_Checker || m_Checker(raw); }

void HotUpdateRes::OnReleaseRes() { ResDownloader::S()->RemoveDownloadTask(this); }

void HotUpdateRes::Recycle2Cache() {
    // Never leave the queue pointing at a pooled object.
    ResDownloader::S()->RemoveDownloadTask(this);
    ObjectPool<HotUpdateRes>::S()->Recycle(this);
}

void HotUpdateRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    // The object will be handed out again, so neither the addresses nor the checker may reach its
    // next user.
    m_Url.clear();
    m_LocalPath.clear();
    m_Checker = nullptr;
    m_FileSize = 0;
    m_TotalSize = 1;
    m_DownloadSize = 0;
}

}  // namespace Morvik
