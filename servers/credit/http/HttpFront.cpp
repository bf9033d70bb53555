#include "servers/credit/http/HttpFront.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace servers {
namespace {

using Clock = std::chrono::steady_clock;

// The loop's own keys in epoll; connections count from kFirstConnection.
constexpr std::uint64_t kListenKey = 1;
constexpr std::uint64_t kWakeKey = 2;
constexpr std::uint64_t kFirstConnection = 16;
// How often the loop looks for connections past their deadline.
constexpr auto kSweepEvery = std::chrono::milliseconds(50);
// A cut answer announces this many bytes at least and sends none.
constexpr std::size_t kCutLength = 64;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Lower(x) == Lower(y);
           });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool IsToken(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.' || c == '!' || c == '#' || c == '$' || c == '%' || c == '&' || c == '\'' || c == '*' ||
               c == '+' || c == '^' || c == '`' || c == '|' || c == '~';
    });
}

const char* StatusText(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 413: return "Payload Too Large";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        case 505: return "HTTP Version Not Supported";
        default: return "Status";
    }
}

}  // namespace

HttpHead ParseHttpHead(std::string_view bytes, const HttpLimits& limits) {
    HttpHead head;
    auto bad = [&head](int status) {
        head.state = HttpHead::State::Bad;
        head.status = status;
        return head;
    };
    const std::size_t end = bytes.find("\r\n\r\n");
    if (end == std::string_view::npos) {
        if (bytes.size() > limits.maxHeadBytes) return bad(431);
        return head;
    }
    if (end + 4 > limits.maxHeadBytes) return bad(431);
    const std::string_view text = bytes.substr(0, end);

    const std::size_t lineEnd = std::min(text.find("\r\n"), text.size());
    const std::string_view line = text.substr(0, lineEnd);
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos) return bad(400);
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    if (!IsToken(method) || target.empty() ||
        std::any_of(target.begin(), target.end(), [](char c) { return c <= ' ' || c == 0x7f; }))
        return bad(400);
    if (version == "HTTP/1.1")
        head.keepAlive = true;
    else if (version == "HTTP/1.0")
        head.keepAlive = false;
    else
        return bad(version.rfind("HTTP/", 0) == 0 ? 505 : 400);

    bool sawLength = false;
    std::size_t at = lineEnd + 2;
    while (at < text.size() + 2 && lineEnd < text.size()) {
        const std::size_t next = std::min(text.find("\r\n", at), text.size());
        const std::string_view header = text.substr(at, next - at);
        at = next + 2;
        const std::size_t colon = header.find(':');
        if (colon == std::string_view::npos || !IsToken(header.substr(0, colon))) return bad(400);
        const std::string_view name = header.substr(0, colon);
        const std::string_view value = Trim(header.substr(colon + 1));
        if (SameNoCase(name, "Content-Length")) {
            if (value.empty() || value.size() > 18 ||
                !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return bad(400);
            std::size_t length = 0;
            for (char c : value) length = length * 10 + static_cast<std::size_t>(c - '0');
            if (sawLength && length != head.bodyBytes) return bad(400);
            if (length > limits.maxBodyBytes) return bad(413);
            head.bodyBytes = length;
            sawLength = true;
        } else if (SameNoCase(name, "Transfer-Encoding")) {
            return bad(501);
        } else if (SameNoCase(name, "Connection")) {
            std::string_view rest = value;
            while (!rest.empty()) {
                const std::size_t comma = std::min(rest.find(','), rest.size());
                const std::string_view option = Trim(rest.substr(0, comma));
                if (SameNoCase(option, "close")) head.keepAlive = false;
                if (SameNoCase(option, "keep-alive")) head.keepAlive = true;
                rest.remove_prefix(std::min(comma + 1, rest.size()));
            }
        }
        if (next >= text.size()) break;
    }
    head.method = method;
    head.target = target;
    head.headBytes = end + 4;
    head.state = HttpHead::State::Complete;
    return head;
}

std::string HttpReplyBytes(const HttpReply& reply, bool keepAlive) {
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) + "\r\n";
    if (!reply.contentType.empty()) out += "Content-Type: " + reply.contentType + "\r\n";
    const std::size_t length = reply.cutBeforeBody ? std::max(reply.body.size(), kCutLength) : reply.body.size();
    out += "Content-Length: " + std::to_string(length) + "\r\n";
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    out += keepAlive && !reply.cutBeforeBody ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    if (!reply.cutBeforeBody) out += reply.body;
    return out;
}

struct HttpFront::Connection {
    enum class State { Reading, Serving, Writing };
    std::uint64_t id = 0;
    int fd = -1;
    State state = State::Reading;
    std::string in;
    std::string out;
    std::size_t sent = 0;
    bool closeAfterWrite = false;
    bool started = false;   // a byte of the request it waits for has come
    bool peerDone = false;  // the client will send nothing more
    Clock::time_point waitingSince;
    Clock::time_point deadline;
};

HttpFront::HttpFront(Handler handler, HttpLimits limits) : m_Handler(std::move(handler)), m_Limits(limits) {
    if (m_Limits.workers < 1) m_Limits.workers = 1;
    if (m_Limits.maxConnections < 1) m_Limits.maxConnections = 1;
}

HttpFront::~HttpFront() { Stop(); }

bool HttpFront::Listen(const std::string& host, int port, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "the credit server cannot listen on " + host + ":" + std::to_string(port) + ": " + why;
        return false;
    };
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (port < 0 || port > 65535 || ::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
        return fail("not an address");
    m_Listen = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_Listen < 0) return fail(std::strerror(errno));
    const int on = 1;
    ::setsockopt(m_Listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(m_Listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_Listen, SOMAXCONN) != 0)
        return fail(std::strerror(errno));
    socklen_t length = sizeof address;
    ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&address), &length);
    m_Port = ntohs(address.sin_port);

    m_Epoll = ::epoll_create1(EPOLL_CLOEXEC);
    m_Wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_Epoll < 0 || m_Wake < 0) return fail(std::strerror(errno));
    epoll_event listenEvent{};
    listenEvent.events = EPOLLIN;
    listenEvent.data.u64 = kListenKey;
    epoll_event wakeEvent{};
    wakeEvent.events = EPOLLIN;
    wakeEvent.data.u64 = kWakeKey;
    if (::epoll_ctl(m_Epoll, EPOLL_CTL_ADD, m_Listen, &listenEvent) != 0 ||
        ::epoll_ctl(m_Epoll, EPOLL_CTL_ADD, m_Wake, &wakeEvent) != 0)
        return fail(std::strerror(errno));

    m_NextId = kFirstConnection;
    m_Loop = std::thread([this] { Loop(); });
    for (int i = 0; i < m_Limits.workers; ++i) m_Workers.emplace_back([this] { Work(); });
    return true;
}

void HttpFront::Stop() {
    m_Stopping.store(true);
    if (m_Wake >= 0) Wake();
    if (m_Loop.joinable()) m_Loop.join();
    m_JobsWake.notify_all();
    for (std::thread& worker : m_Workers)
        if (worker.joinable()) worker.join();
    m_Workers.clear();
    for (int* fd : {&m_Listen, &m_Epoll, &m_Wake}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

HttpFront::Counts HttpFront::counts() const {
    std::lock_guard lock(m_CountsMutex);
    return m_Counts;
}

void HttpFront::Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_Wake, &one, sizeof one);
}

void HttpFront::Loop() {
    epoll_event events[256];
    auto nextSweep = Clock::now() + kSweepEvery;
    while (!m_Stopping.load()) {
        const auto now = Clock::now();
        const int timeout = static_cast<int>(
            std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(nextSweep - now).count()));
        const int n = ::epoll_wait(m_Epoll, events, 256, timeout);
        if (n < 0 && errno != EINTR) break;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t key = events[i].data.u64;
            const std::uint32_t happened = events[i].events;
            if (key == kListenKey) {
                Accept();
                continue;
            }
            if (key == kWakeKey) {
                std::uint64_t count = 0;
                [[maybe_unused]] const ssize_t read = ::read(m_Wake, &count, sizeof count);
                std::deque<Done> done;
                {
                    std::lock_guard lock(m_DoneMutex);
                    done.swap(m_Done);
                }
                for (Done& d : done) {
                    auto it = m_Connections.find(d.connection);
                    if (it != m_Connections.end()) StartWrite(*it->second, std::move(d.bytes), d.close);
                }
                continue;
            }
            auto it = m_Connections.find(key);
            if (it == m_Connections.end()) continue;
            Connection& c = *it->second;
            if (happened & EPOLLERR) {
                Close(key);
            } else if (c.state == Connection::State::Reading && (happened & (EPOLLIN | EPOLLHUP | EPOLLRDHUP))) {
                Read(c);
            } else if (c.state == Connection::State::Writing && (happened & (EPOLLOUT | EPOLLHUP))) {
                Write(c);
            } else if (happened & EPOLLHUP) {
                Close(key);
            }
        }
        if (Clock::now() >= nextSweep) {
            Sweep();
            nextSweep = Clock::now() + kSweepEvery;
        }
    }
    std::vector<std::uint64_t> ids;
    for (const auto& [id, c] : m_Connections) ids.push_back(id);
    for (std::uint64_t id : ids) Close(id);
}

void HttpFront::Accept() {
    for (;;) {
        const int fd = ::accept4(m_Listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            if (errno == EMFILE || errno == ENFILE) {
                // Out of descriptors: the connection that waited longest makes room for the next try; with
                // every one being served, new ones wait in the backlog until one closes.
                if (MakeRoom()) continue;
                PauseListening(true);
            }
            return;
        }
        if (m_Connections.size() >= m_Limits.maxConnections && !MakeRoom()) {
            ::close(fd);
            std::lock_guard lock(m_CountsMutex);
            ++m_Counts.refused;
            continue;
        }
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        auto c = std::make_unique<Connection>();
        c->id = m_NextId++;
        c->fd = fd;
        c->waitingSince = Clock::now();
        c->deadline = c->waitingSince + m_Limits.idleTimeout;
        epoll_event event{};
        event.events = EPOLLIN | EPOLLRDHUP;
        event.data.u64 = c->id;
        if (::epoll_ctl(m_Epoll, EPOLL_CTL_ADD, fd, &event) != 0) {
            ::close(fd);
            continue;
        }
        m_Connections.emplace(c->id, std::move(c));
        m_Open.store(m_Connections.size());
        std::lock_guard lock(m_CountsMutex);
        ++m_Counts.accepted;
    }
}

bool HttpFront::MakeRoom() {
    Connection* oldest = nullptr;
    for (const auto& [id, c] : m_Connections)
        if (c->state == Connection::State::Reading && (!oldest || c->waitingSince < oldest->waitingSince))
            oldest = c.get();
    if (!oldest) return false;
    Close(oldest->id);
    std::lock_guard lock(m_CountsMutex);
    ++m_Counts.evicted;
    return true;
}

void HttpFront::Read(Connection& c) {
    char buffer[16 * 1024];
    // More than one whole request can never need.
    const std::size_t most = m_Limits.maxHeadBytes + m_Limits.maxBodyBytes + 1;
    while (c.in.size() < most) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            if (!c.started) {
                c.started = true;
                c.deadline = Clock::now() + m_Limits.requestDeadline;
            }
            c.in.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n == 0) {
            c.peerDone = true;
            break;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        Close(c.id);
        return;
    }
    const std::uint64_t id = c.id;
    TakeRequest(c);
    // A client that has ended its side is answered what it sent whole, then closed.
    auto it = m_Connections.find(id);
    if (it != m_Connections.end() && it->second->peerDone && it->second->state == Connection::State::Reading)
        Close(id);
}

void HttpFront::TakeRequest(Connection& c) {
    if (c.state != Connection::State::Reading || c.in.empty()) return;
    const HttpHead head = ParseHttpHead(c.in, m_Limits);
    if (head.state == HttpHead::State::Incomplete) return;
    if (head.state == HttpHead::State::Bad) {
        HttpReply reply;
        reply.status = head.status;
        reply.contentType = "text/plain";
        StartWrite(c, HttpReplyBytes(reply, false), true);
        return;
    }
    if (c.in.size() < head.headBytes + head.bodyBytes) return;  // the body is still coming
    c.in.erase(0, head.headBytes + head.bodyBytes);
    const bool keepAlive = head.keepAlive && !c.peerDone;
    if (head.method != "GET") {
        HttpReply reply;
        reply.status = 405;
        reply.contentType = "text/plain";
        reply.headers.emplace_back("Allow", "GET");
        StartWrite(c, HttpReplyBytes(reply, keepAlive), !keepAlive);
        return;
    }
    c.state = Connection::State::Serving;
    Watch(c, 0);
    {
        std::lock_guard lock(m_JobsMutex);
        m_Jobs.push_back({c.id, {head.method, head.target}, keepAlive});
    }
    m_JobsWake.notify_one();
}

void HttpFront::StartWrite(Connection& c, std::string bytes, bool close) {
    c.out = std::move(bytes);
    c.sent = 0;
    c.closeAfterWrite = close;
    c.state = Connection::State::Writing;
    c.deadline = Clock::now() + m_Limits.writeDeadline;
    Write(c);
}

void HttpFront::Write(Connection& c) {
    while (c.sent < c.out.size()) {
        const ssize_t n = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
        if (n > 0) {
            c.sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            Watch(c, EPOLLOUT);
            return;
        }
        Close(c.id);
        return;
    }
    FinishedAnswer(c);
}

void HttpFront::FinishedAnswer(Connection& c) {
    if (c.closeAfterWrite) {
        Close(c.id);
        return;
    }
    c.out.clear();
    c.sent = 0;
    c.state = Connection::State::Reading;
    c.started = !c.in.empty();
    c.waitingSince = Clock::now();
    c.deadline = c.waitingSince + (c.started ? m_Limits.requestDeadline : m_Limits.idleTimeout);
    Watch(c, EPOLLIN | EPOLLRDHUP);
    // A request sent behind the last one is already here; its bytes raise no further event.
    if (c.started) {
        const std::uint64_t id = c.id;
        TakeRequest(c);
        auto it = m_Connections.find(id);
        if (it != m_Connections.end() && it->second->peerDone && it->second->state == Connection::State::Reading)
            Close(id);
    }
}

void HttpFront::Sweep() {
    const auto now = Clock::now();
    std::vector<std::uint64_t> late;
    for (const auto& [id, c] : m_Connections)
        if (c->state != Connection::State::Serving && now >= c->deadline) late.push_back(id);
    for (std::uint64_t id : late) Close(id);
    if (!late.empty()) {
        std::lock_guard lock(m_CountsMutex);
        m_Counts.timedOut += late.size();
    }
}

void HttpFront::Watch(Connection& c, std::uint32_t events) {
    epoll_event event{};
    event.events = events;
    event.data.u64 = c.id;
    ::epoll_ctl(m_Epoll, EPOLL_CTL_MOD, c.fd, &event);
}

void HttpFront::Close(std::uint64_t id) {
    auto it = m_Connections.find(id);
    if (it == m_Connections.end()) return;
    ::epoll_ctl(m_Epoll, EPOLL_CTL_DEL, it->second->fd, nullptr);
    ::close(it->second->fd);
    m_Connections.erase(it);
    m_Open.store(m_Connections.size());
    if (m_ListenPaused) PauseListening(false);
}

void HttpFront::PauseListening(bool pause) {
    epoll_event event{};
    event.events = pause ? 0u : static_cast<std::uint32_t>(EPOLLIN);
    event.data.u64 = kListenKey;
    ::epoll_ctl(m_Epoll, EPOLL_CTL_MOD, m_Listen, &event);
    m_ListenPaused = pause;
}

void HttpFront::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_JobsMutex);
            m_JobsWake.wait(lock, [this] { return m_Stopping.load() || !m_Jobs.empty(); });
            if (m_Stopping.load()) return;
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
        }
        HttpReply reply;
        try {
            reply = m_Handler(job.request);
        } catch (...) {
            reply = HttpReply{};
            reply.status = 500;
            reply.contentType = "text/plain";
        }
        const bool close = !job.keepAlive || reply.cutBeforeBody;
        Done done{job.connection, HttpReplyBytes(reply, !close), close};
        {
            std::lock_guard lock(m_DoneMutex);
            m_Done.push_back(std::move(done));
        }
        Wake();
        std::lock_guard lock(m_CountsMutex);
        ++m_Counts.served;
    }
}

}  // namespace servers
