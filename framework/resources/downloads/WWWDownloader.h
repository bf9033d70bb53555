#pragma once
// Downloads one file at a time into memory, checks the bytes with an
// optional validity callback, writes them to the target and reports on the
// main thread. Results travel through a small event stack that the next
// frame's update acts on (only the top event counts). A download whose
// progress stands still for more than 10 s of real time fails with
// "TimeOut"; its request is cancelled, so nothing of it arrives later.
//
// The target is replaced through a temporary file renamed over it, so a
// rejected or failed download leaves the old file as it was.
#include <cstdint>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "engine/net/WebClient.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/resources/downloads/DownloadCallbacks.h"

namespace Morvik {

class IHttpDownloader {
public:
    virtual ~IHttpDownloader() = default;
    virtual bool AddDownloadTask(const std::string& uri, const std::string& localPath, int fileSize,
                                 OnDownloadProgress onProgress, OnDownloadError onError, OnDownloadFinished onFinshed,
                                 OnDownloadBegin onBegin, OnDownloadValidCheck validChecker, bool logError) = 0;
};

class WWWDownloader : public TMonoSingleton<WWWDownloader>, public IHttpDownloader {
public:
    static constexpr int TIME_OUT = 10;

    enum class DownloadEvent { Begin = 0, Error = 1, Progress = 2, Downloaded = 3, Finish = 4, DownloadOrExit = 5 };

    bool AddDownloadTask(const std::string& uri, const std::string& localPath, int fileSize,
                         OnDownloadProgress onProgress, OnDownloadError onError, OnDownloadFinished onFinshed,
                         OnDownloadBegin onBegin, OnDownloadValidCheck validChecker, bool logError) override;
    // Forgets the finished request and every callback; nothing while a download runs.
    void Clear();

    float alreadyDownloadProgress() const;
    int alreadyDownloadSize() const {
        return static_cast<int>(alreadyDownloadProgress() * static_cast<float>(m_FileSize));
    }
    const std::string& targetFile() const { return m_SaveFile; }
    bool isDownloading() const { return m_IsDownloading; }
    // Whole seconds of the runtime's real-time clock.
    std::int64_t currentTimeTick() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnResponse(const engine::WebResponse& response);
    void PushEvent(DownloadEvent event, std::string message);
    void HandleEvent();
    void SavaFileFromMemory();
    void DropRequest();

    std::string m_Uri;
    std::string m_SaveFile;
    bool m_IsDownloading = false;
    std::string m_EventMsg;
    std::stack<DownloadEvent> m_Event;
    OnDownloadFinished m_OnFinished;
    OnDownloadError m_OnError;
    OnDownloadProgress m_OnProgress;
    OnDownloadBegin m_OnDownloadBegin;
    OnDownloadValidCheck m_OnValidCheck;
    engine::WebClient::RequestId m_WWW = 0;
    std::optional<std::vector<std::uint8_t>> m_Bytes;  // the finished request's body
    float m_PreSize = 0;
    double m_LastChangeTime = 0;
    int m_FileSize = 0;
    bool m_LogError = false;
};

}  // namespace Morvik
