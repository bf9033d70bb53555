#pragma once
// The HTTP client: requests run on a few request threads (libcurl), up to
// kMaxThreads at once, so one slow download does not hold up the others; their
// results come back on the main thread, from a per-frame poll at the start of
// the frame. Each request's callback runs exactly once, in a
// later frame than the send, unless the request is cancelled first.
//
// Retries: a request may name a number of retries and a delay. Only failures
// without a reply are retried (no connection, name not resolved, time-out,
// connection broken); a reply is final whatever its status, and so are
// refused requests and certificate failures. The delay runs on the runtime's
// clock, so a test on a manual clock moves through it without waiting.
//
// Certificates are validated against the system's trusted roots, host names
// included; only http and https are allowed, also for redirects.
//
// A per-runtime service: the client stops its threads when the runtime ends,
// dropping what was not yet answered.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {

class Runtime;

class WebClient {
public:
    using Callback = std::function<void(const WebResponse&)>;
    using RequestId = std::uint64_t;
    static constexpr std::size_t kMaxThreads = 4;

    // Body bytes received so far and the expected total (-1 when unknown).
    struct Progress {
        std::int64_t received = 0;
        std::int64_t total = -1;
    };

    explicit WebClient(Runtime& runtime);
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // The current runtime's client.
    static WebClient& get();

    // Queues the request. A request that cannot be sent as given (a method
    // or scheme not allowed, a line break in a header) is answered with an
    // error in a later frame, like any other failure.
    RequestId send(WebRequest request, Callback callback);
    // Drops the request: its callback will not run. False when it was
    // already answered (or never known).
    bool cancel(RequestId id);
    // Requests sent and not yet answered or cancelled.
    std::size_t pending() const { return m_jobs.size(); }
    // Failed requests whose retry is not yet due (its delay counts from the
    // frame that took the failure).
    std::size_t waiting_retries() const { return m_waiting.size(); }
    // The running attempt's progress; zero for a request not (or no longer) known.
    Progress progress(RequestId id) const;

private:
    struct Job {
        RequestId id = 0;
        WebRequest request;
        Callback callback;
        int attempts = 0;
        double due = 0;       // runtime clock time of the next attempt
        std::string refusal;  // why it will not be sent, when not empty
        std::atomic<bool> cancelled{false};
        std::atomic<std::int64_t> received{0};
        std::atomic<std::int64_t> total{-1};
    };
    struct Result {
        std::shared_ptr<Job> job;
        WebResponse response;
        bool retryable = false;
    };

    void poll();
    void start_thread_if_needed();
    void thread_main();
    void enqueue(std::shared_ptr<Job> job);

    Runtime& m_runtime;
    int m_hook = 0;
    RequestId m_next_id = 1;
    // Main thread only.
    std::unordered_map<RequestId, std::shared_ptr<Job>> m_jobs;
    std::vector<std::shared_ptr<Job>> m_waiting;  // retries not yet due

    // Shared with the request thread, under m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_queue;
    std::vector<Result> m_done;
    bool m_stopping = false;
    std::size_t m_idle_threads = 0;
    std::atomic<bool> m_abort_all{false};
    std::vector<std::thread> m_threads;
};

}  // namespace engine
