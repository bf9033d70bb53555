#pragma once
// A resource whose loading is the download of one file from an address to
// a local path, through the download queue. Named "HotUpdateRes:" + a name.
// The old file at the local path stays until the new one replaces it, so a
// failed download never costs the copy that was there.
#include <string>

#include "framework/resources/downloads/DownloadCallbacks.h"
#include "framework/resources/downloads/IDownloadTask.h"
#include "framework/resources/model/AbstractRes.h"

namespace Morvik {

class HotUpdateRes final : public AbstractRes, public IDownloadTask {
public:
    static constexpr const char* PREFIX_KEY = "HotUpdateRes:";

    static HotUpdateRes* Allocate(const std::string& name);
    // Must be called before the resource is loaded.
    void SetUpdateInfo(const std::string& localPath, const std::string& url, int fileSize,
                       OnDownloadValidCheck checker);

    std::string localResPath() const override { return m_LocalPath; }
    bool needDownload() const override { return refCount() > 0; }
    std::string url() const override { return m_Url; }
    int fileSize() const override { return m_FileSize; }
    bool logError() const override { return false; }
    void SetDownloadProgress(int totalSize, int download) override;
    void DeleteOldResFile() override {}
    void OnDownLoadResult(bool result) override;
    bool OnValidCheck(const std::vector<std::uint8_t>& raw) override;

    bool LoadSync() override { return false; }
    void LoadAsync() override;
    bool UnloadImage(bool) override { return false; }
    void Recycle2Cache() override;
    void OnCacheReset() override;

protected:
    float CalculateProgress() const override;
    void OnReleaseRes() override;

private:
    void DoLoadWork();

    std::string m_Url;
    std::string m_LocalPath;
    int m_FileSize = 0;
    OnDownloadValidCheck m_Checker;
    int m_TotalSize = 1;
    int m_DownloadSize = 0;
};

}  // namespace Morvik
