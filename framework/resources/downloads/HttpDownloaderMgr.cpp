/*
 * Runs one download as a small state machine on the main thread, fed by a request thread through a
 * shared Channel. Update first delivers one queued event, then watches for silence, or starts an
 * accepted task when idle. Starting opens the partial file and requests the bytes it lacks, which
 * the channel writes as they arrive. OnRequestDone cuts the file to length, closes it and renames
 * it before queuing Finish. Failures go through Channel::Fail, which leaves a single Error event,
 * and callbacks run with the channel's lock released.
 */
#include "framework/resources/downloads/HttpDownloaderMgr.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"

namespace Morvik {

namespace {

double Now() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->clock().realtime_since_startup() : 0.0;
}

// Gives -1 for empty text or a non-digit. The cap is tested after each digit, so a long number
// cannot overflow: "300000000" comes back as 268435457, one above the limit.
std::int64_t ParseLength(const std::string& text) {
    if (text.empty()) return -1;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
        if (value > DownloadLimits::kMaxDownloadBytes) return DownloadLimits::kMaxDownloadBytes + 1;
    }
    return value;
}

// The first byte of "bytes N-M/T"; -1 when it is not that form.
std::int64_t RangeStart(const std::string& contentRange) {
    if (contentRange.rfind("bytes ", 0) != 0) return -1;
    auto dash = contentRange.find('-', 6);
    if (dash == std::string::npos) return -1;
    // In "bytes 499-999/1000" the dash is at index 9, so three characters from index 6 give 499.
    return ParseLength(contentRange.substr(6, dash - 6));
}

}  // namespace

// Held by the manager, the request and its completion callback together, so it lives until the
// last of them lets go. The three counters are atomic because the main thread reads them without
// the lock.
struct HttpDownloaderMgr::Channel final : engine::WebBodySink {
    // The event lock: the queue, the message, the file and the flags below.
    std::mutex lock;
    std::deque<DownloadEvent> events;
    std::string errorMsg;
    // The task is over for the request thread: it writes and queues nothing more.
    bool closed = false;
    bool replied = false;
    bool stoppedForDecision = false;
    bool useWifi = true;
    std::FILE* file = nullptr;
    // The file offset where this request's body begins; it drops to 0 when the server ignores the
    // range.
    std::int64_t startPosition = 0;

    std::atomic<std::int64_t> fileLength{0};
    std::atomic<std::int64_t> downloaded{0};
    std::atomic<std::uint64_t> activity{0};

    ~Channel() override { CloseFile(); }

    void CloseFile() {
        if (file) std::fclose(file);
        file = nullptr;
    }

    // The caller must already hold the lock. Pending events are dropped so that the error is
    // delivered next, and closing makes later on_reply and on_data calls return false.
    void Fail(const std::string& message) {
        events.clear();
        events.push_back(DownloadEvent::Error);
        errorMsg = message;
        closed = true;
    }

    bool on_reply(long status, const engine::WebHeaders& headers) override {
        std::lock_guard guard(lock);
        if (closed) return false;
        replied = true;
        std::string length, range;
        for (const auto& [name, value] : headers) {
            // Names are matched in lower case only, and a repeated header keeps its last value.
            if (name == "content-length") length = value;
            if (name == "content-range") range = value;
        }
        if (startPosition > 0 && status != 206) {
            // The server sent the whole file: start over rather than append it.
            if (std::fseek(file, 0, SEEK_SET) != 0 || ::ftruncate(fileno(file), 0) != 0) {
                Fail(std::string("#OnResponeCallback") + std::strerror(errno));
                return false;
            }
            // The length and progress figures below must now count from the start of the file.
            startPosition = 0;
        } else if (status == 206 && RangeStart(range) != startPosition) {
            Fail("#OnResponeCallbackunexpected range: " + range);
            return false;
        }
        const std::int64_t content = ParseLength(length);
        // The length header covers only the part being sent, so the offset is added: 501 bytes
        // from offset 499 make a file of 1000. An unknown length counts as 0, which leaves the
        // total equal to the offset.
        fileLength = (content < 0 ? 0 : content) + startPosition;
        downloaded = startPosition;
        // A length that ParseLength capped is still one above the limit, so it is caught here.
        if (fileLength > DownloadLimits::kMaxDownloadBytes) {
            Fail("#OnResponeCallbackfile too large");
            return false;
        }
        ++activity;
        events.push_back(DownloadEvent::Begin);
        // Begin is already queued, so the caller learns the size before the stop. The whole file's
        // size is compared, including bytes already on disk, and exactly 1048576 bytes still
        // passes.
        if (!useWifi && fileLength > MOBILE_DATA_LIMIT) {
            events.push_back(DownloadEvent::DownloadOrExit);
            stoppedForDecision = true;
            closed = true;
            return false;
        }
        return true;
    }

    bool on_data(const std::uint8_t* data, std::size_t size) override {
        std::lock_guard guard(lock);
        if (closed || !file) return false;
        if (std::fwrite(data, 1, size, file) != size) {
            Fail(std::string("#OnReadCallback:") + std::strerror(errno));
            return false;
        }
        downloaded += static_cast<std::int64_t>(size);
        ++activity;
        // One progress event is kept at most, so a fast body cannot fill the queue while Update
        // takes one event per frame. DeliverEvent reads the counters at delivery, so the surviving
        // event reports the latest figures.
        std::erase(events, DownloadEvent::Progress);
        events.push_back(DownloadEvent::Progress);
        return true;
    }
};

HttpDownloaderMgr::HttpDownloaderMgr() = default;
HttpDownloaderMgr::~HttpDownloaderMgr() = default;

bool HttpDownloaderMgr::AddDownloadTask(const std::string& uri, const std::string& localPath,
                                        OnDownloadProgress onProgress, OnDownloadError onError,
                                        OnDownloadFinished onFinshed, OnDownloadBegin onBegin) {
    // A task accepted and not yet started counts as busy, so its parameters stay its own.
    const bool busy = m_IsDownloading || m_TaskCount > 0;
    if (!AcceptDownloadTask(busy, uri, localPath, !onError.empty(), !onFinshed.empty())) return false;
    m_Uri = uri;
    m_SaveFile = localPath;
    // These assignments replace the listeners left from earlier tasks, so extra listeners for this
    // task must be added after this call.
    m_OnProgress = std::move(onProgress);
    m_OnError = std::move(onError);
    m_OnFinished = std::move(onFinshed);
    m_OnDownloadBegin = std::move(onBegin);
    ++m_TaskCount;
    return true;
}

// Includes the resumed part once the server has replied; before that, or without a channel, it is
// 0.
int HttpDownloaderMgr::alreadyDownloadByte() const {
    return m_Channel ? static_cast<int>(m_Channel->downloaded.load()) : 0;
}

void HttpDownloaderMgr::Update() {
    // Delivery comes first so that a queued Finish or Error ends the task before the silence check
    // below can replace it with a time-out.
    DeliverEvent();
    if (m_IsDownloading) {
        const double now = Now();
        const std::uint64_t activity = m_Channel ? m_Channel->activity.load() : 0;
        if (activity != m_SeenActivity) {
            m_SeenActivity = activity;
            m_LastResponseTime = now;
        }
        // A silence of exactly 10 is tolerated. The error is only queued here, and the next Update
        // delivers it.
        if (now - m_LastResponseTime > TIME_OUT) HandleError(TimeOutError);
        return;
    }
    if (m_TaskCount > 0) {
        m_IsDownloading = true;
        --m_TaskCount;
        // The old channel is closed before a new one takes its place, because an earlier request
        // may still hold it.
        StopRequest();
        m_Channel = std::make_shared<Channel>();
        m_SeenActivity = 0;
        m_LastResponseTime = 0;
        m_StartPosition = 0;
        m_TmpFile.clear();
        m_IsWaitDownloadOrExit = false;
        AsyncDownfile();
    }
}

void HttpDownloaderMgr::AsyncDownfile() {
    engine::Runtime* runtime = engine::Runtime::current();
    // Anything but carrier data counts as Wi-Fi, and so does having no runtime; the mobile data
    // limit then does not apply.
    m_UseWifi = !runtime ||
                runtime->application().internet_reachability() != engine::NetworkReachability::ViaCarrierDataNetwork;
    m_TmpFile = m_SaveFile + ".temp";
    if (!CheckLocalFile()) {
        // The task stays marked as downloading until the next Update delivers this error.
        HandleError("CheckLocalFile fail");
        return;
    }
    // The silence clock starts before the request goes out, so a server that never answers also
    // times out.
    m_LastResponseTime = Now();
    StartHttpWebRequest();
}

bool HttpDownloaderMgr::CheckLocalFile() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::FILE* file = nullptr;
    auto fail = [&](const std::string& why) {
        if (file) std::fclose(file);
        Log::e("CheckLocalFile error:" + why);
        m_StartPosition = -1;
        return false;
    };
    const fs::path path(m_TmpFile);
    if (fs::exists(path, ec)) {
        // This mode keeps the existing bytes and allows writing at an offset, whereas "w+b" below
        // empties a file and so serves only for a new one.
        file = std::fopen(m_TmpFile.c_str(), "r+b");
        if (!file) return fail(std::strerror(errno));
        // A partial file of 500 bytes resumes at 499 and an empty one at 0. Stepping back one byte
        // keeps the range inside the file even when the partial copy is already complete.
        const auto length = static_cast<std::int64_t>(fs::file_size(path, ec));
        if (ec) return fail(ec.message());
        // The last byte on disk is fetched again.
        m_StartPosition = length > 0 ? length - 1 : 0;
    } else {
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
        if (ec) return fail(ec.message());
        file = std::fopen(m_TmpFile.c_str(), "w+b");
        if (!file) return fail(std::strerror(errno));
        m_StartPosition = 0;
    }
    if (std::fseek(file, static_cast<long>(m_StartPosition), SEEK_SET) != 0) return fail(std::strerror(errno));
    std::lock_guard guard(m_Channel->lock);
    // From here the channel owns the file and closes it, so the fail helper must not be used after
    // this point.
    m_Channel->file = file;
    m_Channel->startPosition = m_StartPosition;
    m_Channel->useWifi = m_UseWifi;
    return true;
}

void HttpDownloaderMgr::StartHttpWebRequest() {
    if (!m_IsDownloading) return;
    engine::WebRequest request;
    request.url = m_Uri;
    request.secure_only = DownloadLimits::kSecureOnly;
    request.max_body_bytes = static_cast<std::uint64_t>(DownloadLimits::kMaxDownloadBytes);
    request.headers = {{"Connection", "close"}};
    // At offset 0 no range is set, and the whole file is requested.
    if (m_StartPosition >= 1) request.range_from = m_StartPosition;
    request.sink = m_Channel;
    // The callback keeps this task's own channel, so that OnRequestDone can compare it with
    // m_Channel and notice that another task has taken over.
    std::shared_ptr<Channel> channel = m_Channel;
    engine::Ref<HttpDownloaderMgr> self(this);
    m_Request = engine::WebClient::get().send(std::move(request), [self, channel](const engine::WebResponse& response) {
        if (HttpDownloaderMgr* mgr = self.get()) mgr->OnRequestDone(channel, response);
    });
}

void HttpDownloaderMgr::OnRequestDone(const std::shared_ptr<Channel>& channel, const engine::WebResponse& response) {
    m_Request = 0;
    {
        std::lock_guard guard(channel->lock);
        // A task that already ended (timed out, failed, stopped for the decision) ignores its request's end.
        if (channel != m_Channel || channel->closed) return;
    }
    // The lock was released with the block above; HandleError takes the same lock and would
    // deadlock otherwise.
    if (!response.ok()) {
        if (response.has_reply()) {
            Log::e("StatusCode=" + std::to_string(response.status) + ", desc=" + response.error);
            HandleError(response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error);
        } else {
            HandleError((channel->replied ? "#OnReadCallback:" : "#StartHttpWebRequest:") + response.error);
        }
        return;
    }
    std::string failure;
    {
        std::lock_guard guard(channel->lock);
        if (!channel->replied) {
            // An empty body: the reply had nothing to write.
            channel->fileLength = channel->startPosition;
            channel->downloaded = channel->startPosition;
        }
        // A partial file longer than the new body (the file changed on the server) is cut to it.
        if (channel->file && (std::fflush(channel->file) != 0 ||
                              ::ftruncate(fileno(channel->file), static_cast<off_t>(channel->downloaded.load())) != 0))
            failure = std::strerror(errno);
        // Closed only after the flush and the cut, and before the rename, so the target name never
        // refers to a file still being written.
        channel->CloseFile();
    }
    std::error_code ec;
    if (failure.empty()) std::filesystem::rename(m_TmpFile, m_SaveFile, ec);
    if (ec) failure = ec.message();
    if (!failure.empty()) {
        HandleError("#OnReadCallback:" + failure);
        return;
    }
    std::lock_guard guard(channel->lock);
    // Events not yet delivered are dropped, Begin included, so a short download may report nothing
    // but Finish.
    channel->events.clear();
    channel->events.push_back(DownloadEvent::Finish);
    channel->closed = true;
}

void HttpDownloaderMgr::HandleError(const std::string& message) {
    // An error raised before any channel exists still needs a queue to be delivered from.
    if (!m_Channel) m_Channel = std::make_shared<Channel>();
    std::lock_guard guard(m_Channel->lock);
    m_Channel->Fail(message);
}

// Repeated calls change nothing further, since the request id and the file pointer are cleared.
// Queued events are left in place.
void HttpDownloaderMgr::StopRequest() {
    if (m_Request != 0) {
        if (engine::Runtime::current()) engine::WebClient::get().cancel(m_Request);
        m_Request = 0;
    }
    if (!m_Channel) return;
    std::lock_guard guard(m_Channel->lock);
    m_Channel->closed = true;
    m_Channel->CloseFile();
}

void HttpDownloaderMgr::DeliverEvent() {
    if (!m_Channel) return;
    DownloadEvent event;
    std::string message;
    {
        // The event and message are copied out under the lock, which is dropped before the switch
        // because StopRequest takes it again and callbacks may re-enter the manager.
        std::lock_guard guard(m_Channel->lock);
        if (m_Channel->events.empty()) return;
        event = m_Channel->events.front();
        m_Channel->events.pop_front();
        message = m_Channel->errorMsg;
    }
    const int length = static_cast<int>(m_Channel->fileLength.load());
    const int downloaded = static_cast<int>(m_Channel->downloaded.load());
    switch (event) {
        case DownloadEvent::Begin: {
            // Moved out before the call, so the begin listeners are used once per task.
            OnDownloadBegin begin = std::move(m_OnDownloadBegin);
            m_OnDownloadBegin = OnDownloadBegin();
            begin(length);
            break;
        }
        case DownloadEvent::Error: {
            message += "," + m_Uri;
            Log::e(message);
            // The flag is cleared and the request stopped before the callback, so that a task
            // added from inside it is not refused as busy.
            m_IsDownloading = false;
            StopRequest();
            m_OnError(message);
            break;
        }
        case DownloadEvent::Progress: m_OnProgress(downloaded, length); break;
        case DownloadEvent::Finish:
            m_IsDownloading = false;
            StopRequest();
            m_OnFinished(m_SaveFile, downloaded, length);
            break;
        case DownloadEvent::DownloadOrExit: {
            // The caller hears of the stop as an error, so it is not left waiting; the partial file stays.
            m_IsWaitDownloadOrExit = true;
            m_IsDownloading = false;
            StopRequest();
            const std::string text = "DownloadOrExit," + m_Uri;
            Log::w(text);
            m_OnError(text);
            break;
        }
    }
}

void HttpDownloaderMgr::OnDestroy() {
    m_IsDownloading = false;
    // Closes the channel and its file, so the request thread writes nothing more.
    StopRequest();
    if (m_Channel) HandleError("App Quit");
}

}  // namespace Morvik
