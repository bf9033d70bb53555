/*
 * Carries HTTP requests from the main thread to request threads and brings their results back.
 * send records a job in m_jobs and queues it; a thread takes it in thread_main, runs one attempt
 * in perform and leaves a Result in m_done; poll then schedules a retry or runs the callback.
 * m_mutex guards the queue and the results, while m_jobs and m_waiting are touched without it, so
 * send, cancel, progress and poll belong on one thread. Cancelling and progress cross threads
 * through the job's atomics.
 */
#include "engine/net/WebClient.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <system_error>

#include <curl/curl.h>

#include "engine/net/Gzip.h"
#include "engine/platform/LogSink.h"
#include "engine/platform/WorkerJobs.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Case.h"

namespace engine {
namespace {

std::string lower(std::string_view text) { return ascii_lower(text); }

// Counts a NUL as a break too: the address and the header lines go to libcurl as C strings, which
// would end there.
bool has_line_break(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos || text.find('\0') != std::string_view::npos;
}

// Why the request cannot be sent as given; empty when it can.
std::string check_request(const WebRequest& request) {
    static const char* const kMethods[] = {"GET", "POST", "PUT", "PATCH", "DELETE", "HEAD"};
    if (std::none_of(std::begin(kMethods), std::end(kMethods), [&](const char* m) { return request.method == m; }))
        return "method not allowed: " + request.method;
    std::string url = lower(request.url.substr(0, 8));
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
        return "only http and https addresses are allowed";
    if (has_line_break(request.url) || request.url.find(' ') != std::string::npos) return "malformed address";
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || has_line_break(name) || name.find(':') != std::string::npos || has_line_break(value))
            return "malformed header";
    }
    if (has_line_break(request.content_type)) return "malformed content type";
    if (request.range_from < 0) return "negative range";
    if (request.secure_only && !is_secure_or_loopback_url(request.url))
        return "plain http is allowed only to a loopback host";
    return {};
}

// Lists failures of the connection; anything else, such as a failed certificate check or an abort
// from a callback, is final. The method plays no part, so a POST with retries set can reach the
// server more than once.
bool is_retryable(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return true;
        default: return false;
    }
}

// curl_global_init has to come before other libcurl use, and the flag is shared by all clients in
// the process; start_thread_if_needed calls this before it creates a thread.
void global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The state of one attempt, on perform's stack and passed to the libcurl callbacks as their user
// pointer. libcurl reports a stop from on_body or on_header as a plain write error, so the flags
// tell perform the real reason.
struct Transfer {
    CURL* curl = nullptr;
    WebResponse* response = nullptr;
    std::FILE* file = nullptr;
    WebBodySink* sink = nullptr;
    std::uint64_t max_body = 0;
    // Counts bytes as on_body gets them, after any decoding by libcurl, so a packed reply is
    // measured by its unpacked size.
    std::uint64_t body_bytes = 0;
    bool file_failed = false;
    bool too_large = false;
    bool sink_stopped = false;
    bool reply_announced = false;
    const std::atomic<bool>* cancelled = nullptr;
    const std::atomic<bool>* abort_all = nullptr;
    std::atomic<std::int64_t>* received = nullptr;
    std::atomic<std::int64_t>* total = nullptr;
};

bool is_2xx(long status) { return status >= 200 && status < 300; }

// Tells the sink about the final reply, once; false when it wants no more.
bool announce_reply(Transfer* t) {
    if (t->reply_announced || !t->sink) return true;
    // Set before the status is looked at, so an error reply also counts as announced and later
    // calls return at once.
    t->reply_announced = true;
    long status = 0;
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    if (!is_2xx(status)) return true;
    if (!t->sink->on_reply(status, t->response->headers)) {
        t->sink_stopped = true;
        return false;
    }
    return true;
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    t->body_bytes += n;
    // With a limit of 10, pieces of 6 and 4 bytes pass and one further byte stops the transfer.
    if (t->max_body > 0 && t->body_bytes > t->max_body) {
        t->too_large = true;
        return 0;  // aborts the transfer
    }
    long status = 0;
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    // Only a 2xx body goes to the file or the sink; an error page stays in memory.
    if (t->sink && is_2xx(status)) {
        if (!announce_reply(t)) return 0;
        if (!t->sink->on_data(reinterpret_cast<const std::uint8_t*>(data), n)) {
            t->sink_stopped = true;
            return 0;
        }
        return n;
    }
    if (t->file && is_2xx(status)) {
        if (std::fwrite(data, 1, n, t->file) != n) {
            t->file_failed = true;
            return 0;
        }
        return n;
    }
    t->response->body.insert(t->response->body.end(), data, data + n);
    return n;
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.rfind("HTTP/", 0) == 0) {
        t->response->headers.clear();  // a new reply (after a redirect or a 100 Continue)
        return n;
    }
    if (line.empty()) {
        // The end of one reply's headers: the final one unless a redirect or an interim reply follows.
        long status = 0;
        curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
        // A 302 with a location waits for the next reply, while a 304 without one is final and
        // goes on to announce_reply.
        bool redirect = status >= 300 && status < 400 && !t->response->header("location").empty();
        if (status >= 200 && !redirect && !announce_reply(t)) return 0;
        return n;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return n;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    t->response->headers.emplace_back(lower(line.substr(0, colon)), std::string(value));
    return n;
}

// libcurl calls this during the transfer, also while no data arrives, which is how a cancel or a
// shutdown reaches a stalled request. A nonzero return ends it with CURLE_ABORTED_BY_CALLBACK,
// which is not retried.
int on_progress(void* user, curl_off_t download_total, curl_off_t download_now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    t->received->store(static_cast<std::int64_t>(download_now));
    t->total->store(download_total > 0 ? static_cast<std::int64_t>(download_total) : -1);
    return (t->cancelled->load() || t->abort_all->load()) ? 1 : 0;
}

// One attempt. Fills the response and answers whether a failure may be retried.
template <typename JobT>
bool perform(JobT& job, const std::atomic<bool>& abort_all, WebResponse& response) {
    // JobT is a template parameter because WebClient::Job is private and cannot be named here. The
    // calling thread holds the job by shared_ptr, so request stays valid even if cancel drops it
    // from m_jobs.
    const WebRequest& request = job.request;
    const std::uint64_t id = job.id;
    job.received = 0;
    job.total = -1;
    response.status = 0;
    response.error.clear();
    response.headers.clear();
    response.body.clear();
    response.file.clear();

    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the HTTP library could not start a request";
        return false;
    }
    Transfer transfer;
    transfer.curl = curl;
    transfer.response = &response;
    transfer.cancelled = &job.cancelled;
    transfer.abort_all = &abort_all;
    transfer.received = &job.received;
    transfer.total = &job.total;
    transfer.sink = request.sink.get();
    transfer.max_body = request.max_body_bytes;

    std::filesystem::path temp;
    if (!request.download_file.empty() && !request.sink) {
        std::error_code ec;
        if (request.download_file.has_parent_path())
            std::filesystem::create_directories(request.download_file.parent_path(), ec);
        // The id keeps two downloads to one file apart: request 7 for "a.bin" writes
        // "a.bin.download-7". Lying in the same directory, it can be renamed into place; "wb"
        // empties a leftover of the same name.
        temp = request.download_file;
        temp += ".download-" + std::to_string(id);
        transfer.file = std::fopen(temp.c_str(), "wb");
        if (!transfer.file) {
            curl_easy_cleanup(curl);
            response.error = "cannot write " + temp.string();
            return false;
        }
    }

    char error_text[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.secure_only ? "https" : "http,https");
    // Refuses early when the server states a length; on_body counts for replies that state none.
    if (request.max_body_bytes > 0)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.max_body_bytes));
    std::string range;
    if (request.range_from > 0) {
        range = std::to_string(request.range_from) + "-";
        curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.ca_file.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.ca_file.c_str());
    // Keeps libcurl from using signals for time-outs, which do not mix with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
    if (request.lenient_gzip)
        curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);  // unpacked below, when packed
    else if (is_loopback_url(request.url))
        // Packing costs more than it saves on this machine (brotli at its default quality took 80 ms for a
        // 26 KB answer); a packed answer all the same is still unpacked.
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "identity");
    else
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");  // whatever the library can decode
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &on_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &on_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &on_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (request.timeout_seconds > 0) {
        // libcurl reads 0 as no limit, so 0.0004 seconds, which truncates to 0 ms, is raised to 1
        // ms.
        long ms = std::max(1L, static_cast<long>(request.timeout_seconds * 1000.0));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, ms);
    }

    if (request.method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
    } else if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (request.method != "GET" && request.method != "HEAD") {
        // libcurl does not copy the body, which stays in the job until the attempt is over. The
        // explicit size lets it hold NUL bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    // libcurl keeps the pointer and not a copy, so the list is freed after curl_easy_perform.
    curl_slist* headers = nullptr;
    if (!request.content_type.empty())
        headers = curl_slist_append(headers, ("Content-Type: " + request.content_type).c_str());
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    bool retryable = false;
    // libcurl's own size check does not pass through on_body, so the flag is set here and both
    // ways give the same error.
    if (code == CURLE_FILESIZE_EXCEEDED) transfer.too_large = true;
    if (code == CURLE_OK && is_2xx(status) && transfer.sink && !announce_reply(&transfer)) code = CURLE_WRITE_ERROR;
    if (code != CURLE_OK) {
        // Goes back to 0 even if headers had arrived, so a broken transfer does not count as a
        // reply.
        response.status = 0;
        response.error = error_text[0] ? std::string(error_text) : std::string(curl_easy_strerror(code));
        if (transfer.file_failed) response.error = "cannot write " + temp.string();
        if (transfer.too_large) response.error = "reply too large";
        if (transfer.sink_stopped) response.error = "stopped by the receiver";
        retryable = is_retryable(code) && !transfer.file_failed && !transfer.too_large && !transfer.sink_stopped;
    } else {
        response.status = status;
        if (status >= 400) response.error = "HTTP " + std::to_string(status);
        // The label alone is not enough: the body must also start with the gzip bytes, else it is
        // kept as sent. An error page is unpacked too and keeps its error, such as "HTTP 404".
        // Without a limit in the request, 64 << 20 = 67108864 bytes apply.
        if (request.lenient_gzip && !transfer.file && !transfer.sink && looks_gzipped(response.body) &&
            lower(response.header("content-encoding")).find("gzip") != std::string::npos) {
            if (auto unpacked =
                    gzip_decompress(response.body, request.max_body_bytes ? request.max_body_bytes : (64u << 20)))
                response.body = std::move(*unpacked);
            else if (response.error.empty())
                response.error = "the gzip body does not unpack";
        }
    }

    if (transfer.file) {
        // fclose writes out what is still buffered, so a full disk may show up just here; the
        // rename depends on it.
        bool closed = std::fclose(transfer.file) == 0;
        std::error_code ec;
        if (response.ok() && closed) {
            std::filesystem::rename(temp, request.download_file, ec);
            if (ec) {
                response.error = "cannot write " + request.download_file.string() + ": " + ec.message();
            } else {
                response.file = request.download_file;
            }
        } else if (response.ok()) {
            response.error = "cannot write " + temp.string();
        }
        // Covers a failed transfer, an error status and a failed close or rename alike.
        if (!response.ok()) std::filesystem::remove(temp, ec);
    }
    return retryable;
}

}  // namespace

bool is_secure_or_loopback_url(std::string_view url) {
    std::string scheme = lower(url.substr(0, 8));
    if (scheme.rfind("https://", 0) == 0) return true;
    return is_loopback_url(url);
}

// Cuts the host out of the URL and compares it whole, so "localhost.test" does not match.
bool is_loopback_url(std::string_view url) {
    std::string scheme = lower(url.substr(0, 8));
    std::size_t start = 0;
    if (scheme.rfind("https://", 0) == 0)
        start = 8;
    else if (scheme.rfind("http://", 0) == 0)
        start = 7;
    else
        return false;
    std::string_view authority = url.substr(start);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // What precedes the last "@" is user data: in "localhost@other" the host is "other".
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string host;
    if (authority.starts_with("[")) {
        auto close = authority.find(']');
        if (close == std::string_view::npos) return false;
        // The brackets stay, so "[::1]:8080" becomes "[::1]" and the colons inside are not taken
        // for the start of a port.
        host = lower(authority.substr(0, close + 1));
    } else {
        host = lower(authority.substr(0, authority.find(':')));
    }
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string WebResponse::header(std::string_view name) const {
    std::string wanted = lower(name);
    for (const auto& [n, v] : headers)
        if (n == wanted) return v;
    return {};
}

WebClient::WebClient(Runtime& runtime) : m_runtime(runtime) {
    m_hook = m_runtime.add_hook(Runtime::Phase::EarlyUpdate, [this] { poll(); });
}

WebClient::~WebClient() {
    // The hook's lambda holds this, so it goes before anything it uses is torn down.
    m_runtime.remove_hook(m_hook);
    {
        // m_stopping changes under the mutex so that a thread between testing its wait condition
        // and sleeping cannot miss the wake-up.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Balances the begin of jobs that no thread will take; a job already taken is ended by its
        // thread.
        for (std::size_t i = 0; i < m_queue.size(); ++i) worker_jobs::end();
        m_queue.clear();
    }
    // Makes on_progress stop running transfers, so the joins below do not wait for a long download
    // to finish.
    m_abort_all = true;
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        if (thread.joinable()) thread.join();
}

WebClient& WebClient::get() { return Runtime::get().service<WebClient>(); }

WebClient::RequestId WebClient::send(WebRequest request, Callback callback) {
    auto job = std::make_shared<Job>();
    job->id = m_next_id++;
    job->refusal = check_request(request);
    job->request = std::move(request);
    job->callback = std::move(callback);
    m_jobs.emplace(job->id, job);
    if (!job->refusal.empty()) {
        // Answered by the next poll, never inside send.
        std::lock_guard lock(m_mutex);
        Result result;
        result.job = job;
        result.response.error = "request refused: " + job->refusal;
        m_done.push_back(std::move(result));
        return job->id;
    }
    enqueue(job);
    return job->id;
}

WebClient::Progress WebClient::progress(RequestId id) const {
    auto it = m_jobs.find(id);
    if (it == m_jobs.end()) return Progress{0, -1};
    return Progress{it->second->received.load(), it->second->total.load()};
}

bool WebClient::cancel(RequestId id) {
    auto it = m_jobs.find(id);
    if (it == m_jobs.end()) return false;
    // This flag stops the job wherever it is: a queued one in thread_main, a running one in
    // on_progress, a finished one in poll. Those places hold their own shared_ptr, so erasing it
    // here does not free it under them.
    it->second->cancelled = true;
    std::erase(m_waiting, it->second);
    m_jobs.erase(it);
    return true;
}

void WebClient::enqueue(std::shared_ptr<Job> job) {
    {
        std::lock_guard lock(m_mutex);
        worker_jobs::begin();  // ends once a request thread is done with it
        m_queue.push_back(std::move(job));
    }
    start_thread_if_needed();
    m_wake.notify_one();
}

void WebClient::start_thread_if_needed() {
    {
        // A woken thread counts as idle until it has the lock, and its job is still queued, so the
        // two numbers match. With 2 queued, 1 idle and 2 threads, 1 >= 2 fails and a third thread
        // starts; at kMaxThreads the job waits for a thread to come free.
        std::lock_guard lock(m_mutex);
        // An idle thread will take the job; otherwise one more, up to the limit.
        if (m_idle_threads >= m_queue.size() || m_threads.size() >= kMaxThreads) return;
    }
    global_init();
    m_threads.emplace_back([this] { thread_main(); });
}

void WebClient::thread_main() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            ++m_idle_threads;
            // The condition is tested before sleeping, so a job queued while the thread was busy
            // is taken without a new wake-up.
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            --m_idle_threads;
            if (m_stopping) return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Ends the job on each way out of the pass, continue and return included. done is
        // destroyed after lock and result, so when a result was posted, worker_jobs::end runs with
        // it already in m_done and the mutex free.
        struct Done {
            ~Done() { worker_jobs::end(); }
        } done;
        if (job->cancelled) continue;
        Result result;
        result.job = job;
        result.retryable = perform(*job, m_abort_all, result.response);
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_done.push_back(std::move(result));
    }
}

void WebClient::poll() {
    double now = m_runtime.clock().realtime_since_startup();

    // Retries that are due go back to the request thread.
    if (!m_waiting.empty()) {
        std::vector<std::shared_ptr<Job>> due;
        std::erase_if(m_waiting, [&](const std::shared_ptr<Job>& job) {
            if (job->due > now) return false;
            due.push_back(job);
            return true;
        });
        for (auto& job : due) enqueue(std::move(job));
    }

    std::vector<Result> done;
    {
        std::lock_guard lock(m_mutex);
        if (m_done.empty()) return;
        // Taken out in one step so that callbacks run without the mutex and may call send; a
        // request refused there lands in the emptied m_done and is answered by a later poll.
        done.swap(m_done);
    }
    for (Result& result : done) {
        std::shared_ptr<Job> job = result.job;
        // An earlier callback in this batch may have cancelled it.
        if (job->cancelled) continue;
        if (job->refusal.empty()) ++job->attempts;
        // With retries = 2, attempts 1 and 2 are retried and the third is final. A refused request
        // stays at 0 attempts.
        if (result.retryable && job->attempts <= job->request.retries) {
            // A delay of 0 still waits for the next poll, since due retries were handled above.
            job->due = now + std::max(0.0, job->request.retry_delay_seconds);
            m_waiting.push_back(job);
            continue;
        }
        // Removed before the callback, which therefore no longer finds the request in pending and
        // gets false from cancel.
        m_jobs.erase(job->id);
        result.response.attempts = job->attempts;
        if (!job->callback) continue;
        // An exception ends here, so the rest of the batch still gets its answers.
        try {
            job->callback(result.response);
        } catch (const std::exception& e) {
            LogSink::write(LogKind::Exception, std::string("WebClient callback: ") + e.what());
        } catch (...) {
            LogSink::write(LogKind::Exception, "WebClient callback: unknown exception");
        }
    }
}

}  // namespace engine
