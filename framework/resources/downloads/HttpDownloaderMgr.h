#pragma once
// Downloads one file at a time straight to disk, resuming from the partial
// file ("<target>.temp") a broken download left behind, and reports begin,
// progress, finish and error on the main thread.
//
// The body arrives on a request thread, which writes the partial file and
// queues events under the channel's lock; the per-frame update delivers one
// event at a time. Each task has a generation: when a task ends (finished,
// failed, timed out) its channel is closed, so late events of its request
// are dropped and never reach the next task.
//
// The partial file is renamed over the target only when the whole body has
// arrived; an error keeps the partial file for a later resume and never
// touches the target. Silence is measured on the runtime's real-time clock
// (monotonic; a manual clock in tests): the request thread only counts signs
// of life, and the update notes the time it sees a new one.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/net/WebClient.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/resources/downloads/DownloadCallbacks.h"

namespace Morvik {

class HttpDownloaderMgr : public TMonoSingleton<HttpDownloaderMgr> {
public:
    static constexpr int BUFFER_SIZE = 204800;
    static constexpr int TIME_OUT = 10;
    static constexpr const char* TimeOutError = "Time-Out";
    static constexpr std::int64_t MOBILE_DATA_LIMIT = 1048576;

    enum class DownloadEvent { Begin = 0, Error = 1, Progress = 2, Finish = 3, DownloadOrExit = 4 };

    HttpDownloaderMgr();
    ~HttpDownloaderMgr() override;

    bool AddDownloadTask(const std::string& uri, const std::string& localPath, OnDownloadProgress onProgress,
                         OnDownloadError onError, OnDownloadFinished onFinshed, OnDownloadBegin onBegin);

    void AddFinishListener(const OnDownloadFinished& listener) { m_OnFinished += listener; }
    void RemoveFinishListener(const OnDownloadFinished& listener) { m_OnFinished -= listener; }
    void AddErrorListener(const OnDownloadError& listener) { m_OnError += listener; }
    void RemoveErrorListener(const OnDownloadError& listener) { m_OnError -= listener; }
    void AddProgressListener(const OnDownloadProgress& listener) { m_OnProgress += listener; }
    void RemoveProgressListener(const OnDownloadProgress& listener) { m_OnProgress -= listener; }
    void AddBeginListener(const OnDownloadBegin& listener) { m_OnDownloadBegin += listener; }
    void RemoveBeginListener(const OnDownloadBegin& listener) { m_OnDownloadBegin -= listener; }

    int alreadyDownloadByte() const;
    const std::string& targetFile() const { return m_SaveFile; }
    bool isDownloading() const { return m_IsDownloading; }
    bool isWaitDownloadOrExit() const { return m_IsWaitDownloadOrExit; }
    int taskCount() const { return m_TaskCount; }
    void WorkForground() { m_IsWaitDownloadOrExit = false; }
    void ShowDownloadOrExitPanel() { m_IsWaitDownloadOrExit = false; }

    // Shared with the request thread of one task.
    struct Channel;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void DeliverEvent();
    void AsyncDownfile();
    bool CheckLocalFile();
    void StartHttpWebRequest();
    void OnRequestDone(const std::shared_ptr<Channel>& channel, const engine::WebResponse& response);
    void HandleError(const std::string& message);
    void StopRequest();

    std::string m_Uri;
    std::string m_SaveFile;
    std::string m_TmpFile;
    OnDownloadFinished m_OnFinished;
    OnDownloadError m_OnError;
    OnDownloadProgress m_OnProgress;
    OnDownloadBegin m_OnDownloadBegin;
    std::shared_ptr<Channel> m_Channel;
    engine::WebClient::RequestId m_Request = 0;
    std::int64_t m_StartPosition = 0;
    bool m_IsDownloading = false;
    bool m_UseWifi = true;
    int m_TaskCount = 0;
    double m_LastResponseTime = 0;  // runtime real time of the last sign of life
    std::uint64_t m_SeenActivity = 0;
    bool m_IsWaitDownloadOrExit = false;
};

}  // namespace Morvik
