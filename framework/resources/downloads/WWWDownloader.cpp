#include "framework/resources/downloads/WWWDownloader.h"

#include <cmath>
#include <filesystem>

#include "engine/platform/AtomicFile.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"

namespace Morvik {

namespace {
double Now() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->clock().realtime_since_startup() : 0.0;
}
}  // namespace

bool WWWDownloader::AddDownloadTask(const std::string& uri, const std::string& localPath, int fileSize,
                                    OnDownloadProgress onProgress, OnDownloadError onError,
                                    OnDownloadFinished onFinshed, OnDownloadBegin onBegin,
                                    OnDownloadValidCheck validChecker, bool logError) {
    if (!AcceptDownloadTask(m_IsDownloading, uri, localPath, !onError.empty(), !onFinshed.empty())) return false;
    Clear();
    m_FileSize = fileSize;
    m_LogError = logError;
    m_OnProgress = std::move(onProgress);
    m_OnError = std::move(onError);
    m_OnFinished = std::move(onFinshed);
    m_OnDownloadBegin = std::move(onBegin);
    m_OnValidCheck = std::move(validChecker);
    m_Uri = uri;
    m_SaveFile = localPath;
    m_IsDownloading = true;
    m_PreSize = 0;
    m_LastChangeTime = Now();

    engine::WebRequest request;
    request.url = uri;
    request.secure_only = DownloadLimits::kSecureOnly;
    request.max_body_bytes = static_cast<std::uint64_t>(DownloadLimits::kMaxDownloadBytes);
    engine::Ref<WWWDownloader> self(this);
    m_WWW = engine::WebClient::get().send(std::move(request), [self](const engine::WebResponse& response) {
        if (WWWDownloader* downloader = self.get()) downloader->OnResponse(response);
    });
    return true;
}

void WWWDownloader::OnResponse(const engine::WebResponse& response) {
    m_WWW = 0;
    if (!response.ok()) {
        std::string message;
        const std::string error = response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
        if (m_LogError) {
            message = Format("WWWDownload :{0}, WWW Errors:{1}", m_Uri, error);
            Log::e(message);
        }
        PushEvent(DownloadEvent::Error, message);
        m_IsDownloading = false;
        return;
    }
    m_Bytes = response.body;
    PushEvent(DownloadEvent::Downloaded, "");
}

void WWWDownloader::DropRequest() {
    if (m_WWW != 0 && engine::Runtime::current()) engine::WebClient::get().cancel(m_WWW);
    m_WWW = 0;
}

void WWWDownloader::Clear() {
    if (m_IsDownloading) return;
    DropRequest();
    m_Bytes.reset();
    m_PreSize = 0;
    m_LastChangeTime = 0;
    while (!m_Event.empty()) m_Event.pop();
    m_OnFinished = OnDownloadFinished();
    m_OnError = OnDownloadError();
    m_OnProgress = OnDownloadProgress();
    m_OnDownloadBegin = OnDownloadBegin();
    m_OnValidCheck = nullptr;
}

float WWWDownloader::alreadyDownloadProgress() const {
    if (m_Bytes) return 1.0f;
    if (m_WWW == 0 || !engine::Runtime::current()) return 0.0f;
    const engine::WebClient::Progress progress = engine::WebClient::get().progress(m_WWW);
    if (progress.total <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(progress.received) / static_cast<double>(progress.total));
}

std::int64_t WWWDownloader::currentTimeTick() const { return static_cast<std::int64_t>(std::floor(Now())); }

void WWWDownloader::PushEvent(DownloadEvent event, std::string message) {
    m_Event.push(event);
    m_EventMsg = std::move(message);
}

void WWWDownloader::Update() {
    HandleEvent();
    if (!m_IsDownloading) return;
    const float progress = alreadyDownloadProgress();
    const double now = Now();
    if (progress == m_PreSize) {
        if (now - m_LastChangeTime > TIME_OUT) {
            // The stalled request is dropped now, so its late answer cannot land on the next task.
            DropRequest();
            m_IsDownloading = false;
            PushEvent(DownloadEvent::Error, "TimeOut");
        }
    } else {
        m_PreSize = progress;
        m_LastChangeTime = now;
    }
}

void WWWDownloader::HandleEvent() {
    if (m_Event.empty()) return;
    const DownloadEvent event = m_Event.top();
    while (!m_Event.empty()) m_Event.pop();
    switch (event) {
        case DownloadEvent::Error: {
            m_IsDownloading = false;
            OnDownloadError onError = m_OnError;
            const std::string message = m_EventMsg;
            Clear();
            onError(message);
            break;
        }
        case DownloadEvent::Finish: {
            OnDownloadFinished onFinished = m_OnFinished;
            const std::string target = m_SaveFile;
            Clear();
            onFinished(target, 0, 0);
            break;
        }
        case DownloadEvent::Downloaded: SavaFileFromMemory(); break;
        default: break;
    }
}

void WWWDownloader::SavaFileFromMemory() {
    if (!m_Bytes) {
        PushEvent(DownloadEvent::Error, "SavaFileFromMemory Error");
        return;
    }
    m_IsDownloading = false;
    const std::vector<std::uint8_t>& bytes = *m_Bytes;
    if (m_OnValidCheck && !m_OnValidCheck(bytes)) {
        PushEvent(DownloadEvent::Error, "Raw Data Invalid.");
        return;
    }
    std::error_code ec;
    const std::filesystem::path target(m_SaveFile);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    engine::FileWriteResult written = ec ? engine::FileWriteResult{false, ec.message()}
                                         : engine::AtomicFile::write(target, std::span<const std::uint8_t>(bytes));
    if (!written) {
        Log::e(written.error);
        PushEvent(DownloadEvent::Error, "## Write WWW Download Data in File Error:" + m_SaveFile);
        return;
    }
    PushEvent(DownloadEvent::Finish, "");
}

void WWWDownloader::OnDestroy() {
    m_IsDownloading = false;
    DropRequest();
}

}  // namespace Morvik
