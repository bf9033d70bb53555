/*
 * Runs an HTTP or HTTPS server on a loopback port for tests, with httplib listening on a thread of
 * its own. A request is recorded first, may then wait while replies are held, and is answered by
 * the file registered for its path, else by the handler, else with 404. Files, handler, request
 * log and hold state share one mutex, since tests change them while requests are being served.
 * Held replies and slow file chunks wait on one condition variable, which the destructor also
 * signals so that shutdown does not hang on them.
 */
#include "tests/support/LoopbackServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {
namespace {

// Header names are stored in lower case so that lookups such as "range" work however the client
// wrote them. The cast to unsigned char matters because tolower is undefined for negative values.
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

LoopbackReply loopback_reply(int status, std::string body, std::string content_type) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.content_type = std::move(content_type);
    return reply;
}

LoopbackServer::LoopbackServer(const LoopbackTls* tls)
    : m_server(tls ? std::make_unique<httplib::SSLServer>(tls->cert_file.c_str(), tls->key_file.c_str())
                   : std::make_unique<httplib::Server>()),
      m_scheme(tls ? "https" : "http") {
    // Ranges are answered here, not by the library, so a file can also ignore them.
    auto serve_file_reply = [this](const httplib::Request& req, httplib::Response& res,
                                   std::shared_ptr<const LoopbackFile> file, const LoopbackRequest& recorded) {
        // httplib has parsed the range already and would apply it again to a body that is cut
        // here. The header text is still in recorded.
        const_cast<httplib::Request&>(req).ranges.clear();
        std::size_t from = 0;
        auto range = recorded.headers.find("range");
        if (range != recorded.headers.end() && !file->ignore_range) {
            const std::string& value = range->second;
            // Only an open-ended range moves the start: "bytes=100-" gives 100, as stoul stops at
            // the dash.
            if (value.rfind("bytes=", 0) == 0 && value.back() == '-') from = std::stoul(value.substr(6));
            // A start at or past the end has nothing to send: resuming a 250-byte file from 250
            // gets 416.
            if (from >= file->body.size() && !file->body.empty()) {
                res.status = 416;
                res.set_content("", "text/plain");
                return;
            }
            // For a 250-byte file resumed from 100 the header reads "bytes 100-249/250", and 150
            // bytes follow.
            res.status = 206;
            res.set_header("Content-Range", "bytes " + std::to_string(from) + "-" +
                                                std::to_string(file->body.size() - 1) + "/" +
                                                std::to_string(file->body.size()));
        } else {
            res.status = 200;
        }
        const std::size_t length = file->body.size() - from;
        if (length == 0) {
            // A provider of no bytes is never asked to write, and the reply would never end.
            res.set_content("", file->content_type);
            return;
        }
        // The captured shared pointer keeps the file alive until the transfer ends, even if the
        // path is replaced or removed meanwhile.
        res.set_content_provider(
            length, file->content_type,
            [this, file, from](std::size_t offset, std::size_t wanted, httplib::DataSink& sink) {
                std::size_t at = from + offset;
                // fail_after is a position in the whole file, not in the part sent. Returning
                // false breaks the transfer off short of the announced length.
                if (at >= file->fail_after) return false;
                // The chunk is raised to at least 1, since writing 0 bytes would make no progress.
                // With 150 wanted, a chunk of 64, fail_after 120 and at 100, 20 bytes go out and
                // the next call fails.
                std::size_t n = std::min({wanted, std::max<std::size_t>(file->chunk, 1), file->fail_after - at});
                if (file->chunk_delay_seconds > 0) {
                    std::unique_lock lock(m_mutex);
                    // The predicate looks only at m_stopping, so a release of held replies does
                    // not shorten the delay, while the destructor ends it at once.
                    m_released.wait_for(lock, std::chrono::duration<double>(file->chunk_delay_seconds),
                                        [&] { return m_stopping; });
                    if (m_stopping) return false;
                }
                return sink.write(file->body.data() + at, n);
            });
    };
    auto serve = [this, reply_file = serve_file_reply](const httplib::Request& req, httplib::Response& res) {
        LoopbackRequest recorded;
        recorded.method = req.method;
        recorded.target = req.target;
        // Files and counts go by the path without its query: "/a?x=1" is kept as "/a". Without a
        // question mark the whole target is taken.
        recorded.path = req.target.substr(0, req.target.find('?'));
        for (const auto& [name, value] : req.headers) recorded.headers[lower(name)] = value;
        recorded.body = req.body;

        Handler handler;
        std::shared_ptr<const LoopbackFile> file;
        {
            std::unique_lock lock(m_mutex);
            // Logged before any hold, so a test can see that a request has arrived while its reply
            // is still held back.
            m_requests.push_back(recorded);
            // Handler and file are copied under the lock and used after it is released, so a
            // handler may call back into this server. A held request keeps the pair it found on
            // arrival.
            handler = m_handler;
            if (auto it = m_files.find(recorded.path); it != m_files.end()) file = it->second;
            if (m_hold) {
                // A request waits for the generation to move on from the one it met. If it met 3,
                // a release makes it 4 and lets it go, while a request arriving afterwards
                // remembers 4 and waits for the next release.
                int generation = m_release_generation;
                m_released.wait(lock, [&] { return m_stopping || m_release_generation != generation; });
            }
        }
        if (file) {
            reply_file(req, res, std::move(file), recorded);
            return;
        }
        LoopbackReply reply;
        if (handler) {
            reply = handler(recorded);
        } else {
            reply.status = 404;
            reply.body = "not found";
            reply.content_type = "text/plain";
        }
        res.status = reply.status;
        for (const auto& [name, value] : reply.headers) res.set_header(name, value);
        res.set_content(reply.body, reply.content_type.c_str());
    };
    m_server->Get(".*", serve);
    m_server->Post(".*", serve);
    m_server->Put(".*", serve);
    m_server->Patch(".*", serve);
    m_server->Delete(".*", serve);

    // Bound before the thread starts, so the port is known when the constructor returns. On
    // failure the port is 0 and no thread exists, hence the joinable check in the destructor.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        m_port = 0;
        return;
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop() before the loop runs would be missed and the loop would never
    // end, so wait until it serves.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag is set under the lock so that no waiter can miss it between its check and its
        // sleep. Waiters are woken before stop and join, which would otherwise wait for requests
        // that are still held.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_released.notify_all();
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string LoopbackServer::url() const { return m_scheme + "://127.0.0.1:" + std::to_string(m_port); }

void LoopbackServer::set_handler(Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

void LoopbackServer::serve_file(const std::string& path, LoopbackFile file) {
    std::lock_guard lock(m_mutex);
    // Replaces the whole entry instead of changing it, so a transfer under way goes on with the
    // old file.
    m_files[path] = std::make_shared<const LoopbackFile>(std::move(file));
}

void LoopbackServer::remove_file(const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_files.erase(path);
}

int LoopbackServer::count_path(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const auto& request : m_requests) n += request.path == path ? 1 : 0;
    return n;
}

void LoopbackServer::hold_replies(bool hold) {
    {
        std::lock_guard lock(m_mutex);
        m_hold = hold;
        // Ending the hold also frees the replies already waiting, which look at the generation and
        // not at m_hold.
        if (!hold) ++m_release_generation;
    }
    m_released.notify_all();
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(m_mutex);
        // Frees the replies held now but leaves m_hold as it is, so later requests are held again.
        ++m_release_generation;
    }
    m_released.notify_all();
}

std::vector<LoopbackRequest> LoopbackServer::requests() const {
    std::lock_guard lock(m_mutex);
    // Returns a copy, which the caller can read without the lock while more requests arrive.
    return m_requests;
}

int LoopbackServer::request_count() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_requests.size());
}

std::string LoopbackServer::refused_url() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return "http://127.0.0.1:9";
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back. If a step
    // fails, the preset port stays.
    address.sin_port = 0;
    int port = 9;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        socklen_t length = sizeof(address);
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) port = ntohs(address.sin_port);
    }
    ::close(fd);  // bound but never listening: connections to it are refused
    return "http://127.0.0.1:" + std::to_string(port);
}

}  // namespace testing_support
