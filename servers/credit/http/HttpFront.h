#pragma once
// The credit server's HTTP/1.1 side. One thread reads every connection
// without blocking and hands a request to the serving threads only once it
// has arrived whole, so a client that sends a byte at a time, or nothing,
// holds a socket and a small buffer, never a serving thread.
//
// Bounds: a request (request line, headers and body) must arrive within
// requestDeadline of its first byte, a kept connection may wait idleTimeout
// for its next request, an answer must leave within writeDeadline, and at
// most maxConnections are open: a new one closes the connection that has
// waited longest for its request. Only GET is served; a request is handled
// after the one before it on its connection has been answered.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace servers {

struct HttpLimits {
    int workers = 16;
    std::size_t maxConnections = 512;
    std::chrono::milliseconds requestDeadline{5000};
    std::chrono::milliseconds idleTimeout{5000};
    std::chrono::milliseconds writeDeadline{5000};
    std::size_t maxHeadBytes = 32 * 1024;  // request line and headers
    std::size_t maxBodyBytes = 64 * 1024;
};

// What the parser made of the bytes at the start of a connection's buffer.
struct HttpHead {
    enum class State { Incomplete, Complete, Bad };
    State state = State::Incomplete;
    int status = 0;  // Bad: the status to answer before closing
    std::string method;
    std::string target;  // as sent: the path and the raw query
    bool keepAlive = true;
    std::size_t headBytes = 0;  // Complete: up to and with the empty line
    std::size_t bodyBytes = 0;  // Complete: the Content-Length that follows
};

// Reads a request head. Incomplete until the empty line has come (Bad once
// more than maxHeadBytes came without it); Bad for a malformed request line
// or header, a body over maxBodyBytes, or a chunked body.
HttpHead ParseHttpHead(std::string_view bytes, const HttpLimits& limits);

struct HttpRequest {
    std::string method;
    std::string target;
};

struct HttpReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // further ones
    // The status and headers go out (with a length), then the connection ends before the body.
    bool cutBeforeBody = false;
};

// The bytes of a reply on the wire.
std::string HttpReplyBytes(const HttpReply& reply, bool keepAlive);

class HttpFront {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    struct Counts {
        std::uint64_t accepted = 0;
        std::uint64_t served = 0;
        std::uint64_t timedOut = 0;  // closed for a deadline or an idle wait
        std::uint64_t evicted = 0;   // closed to make room for a new connection
        std::uint64_t refused = 0;   // new ones closed at once: every open one was being served
    };

    HttpFront(Handler handler, HttpLimits limits);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Listens on host:port (0: a free one) and starts serving; false with why.
    bool Listen(const std::string& host, int port, std::string& error);
    int port() const { return m_Port; }
    // Closes every connection and waits for the serving threads; a handler
    // still running is waited for.
    void Stop();
    Counts counts() const;
    std::size_t openConnections() const { return m_Open.load(); }

private:
    struct Connection;
    struct Job {
        std::uint64_t connection = 0;
        HttpRequest request;
        bool keepAlive = true;
    };
    struct Done {
        std::uint64_t connection = 0;
        std::string bytes;
        bool close = false;
    };

    void Loop();
    void Work();
    void Accept();
    void Read(Connection& c);
    void TakeRequest(Connection& c);
    void StartWrite(Connection& c, std::string bytes, bool close);
    void Write(Connection& c);
    void FinishedAnswer(Connection& c);
    void Sweep();
    void Watch(Connection& c, std::uint32_t events);
    void Close(std::uint64_t id);
    bool MakeRoom();
    void PauseListening(bool pause);
    void Wake();

    Handler m_Handler;
    HttpLimits m_Limits;
    int m_Listen = -1;
    int m_Epoll = -1;
    int m_Wake = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stopping{false};
    std::thread m_Loop;
    std::vector<std::thread> m_Workers;

    // The loop thread's own.
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> m_Connections;
    std::uint64_t m_NextId = 1;
    bool m_ListenPaused = false;
    std::atomic<std::size_t> m_Open{0};

    std::mutex m_JobsMutex;
    std::condition_variable m_JobsWake;
    std::deque<Job> m_Jobs;
    std::mutex m_DoneMutex;
    std::deque<Done> m_Done;

    mutable std::mutex m_CountsMutex;
    Counts m_Counts;
};

}  // namespace servers
