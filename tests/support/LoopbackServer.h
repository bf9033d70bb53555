#pragma once
// A small HTTP server on 127.0.0.1 (an ephemeral port) for tests of web
// clients. It records every request it received and answers through a
// handler the test sets; without one it answers 404. A handler may hold its
// reply until the test releases it (for time-outs); stopping the server
// releases every held reply.
//
// Files served with serve_file() come first: they answer "Range: bytes=N-"
// with 206 and the rest of the file (unless told to ignore ranges), and can
// be slow (a pause before each chunk) or fail (the connection drops after
// some bytes).
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

struct LoopbackRequest {
    std::string method;
    std::string path;                            // as received, still percent-encoded
    std::string target;                          // path and query
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct LoopbackReply {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
};

// A reply of that status and body.
LoopbackReply loopback_reply(int status, std::string body, std::string content_type = "text/plain");

struct LoopbackFile {
    std::string body;
    std::string content_type = "application/octet-stream";
    bool ignore_range = false;                   // answer a range request with the whole file (200)
    std::size_t fail_after = std::string::npos;  // drop the connection after this many body bytes
    std::size_t chunk = 64 * 1024;               // bytes per write
    double chunk_delay_seconds = 0;              // real pause before each chunk
};

// A certificate and its key (PEM files) for a server that speaks https.
struct LoopbackTls {
    std::string cert_file;
    std::string key_file;
};

class LoopbackServer {
public:
    using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

    // Plain http, or https with that certificate.
    explicit LoopbackServer(const LoopbackTls* tls = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>" ("https://" with a certificate)
    std::string url() const;
    int port() const { return m_port; }
    bool running() const { return m_port > 0; }

    void set_handler(Handler handler);
    // Serves a file at that path (and "path" without its query); replaces an earlier one.
    void serve_file(const std::string& path, LoopbackFile file);
    void remove_file(const std::string& path);
    // How many requests reached that path.
    int count_path(const std::string& path) const;
    // Every reply waits until release() (or the server stops).
    void hold_replies(bool hold);
    void release();

    std::vector<LoopbackRequest> requests() const;
    int request_count() const;

    // An address on 127.0.0.1 where nothing listens (a port just freed).
    static std::string refused_url();

private:
    std::unique_ptr<httplib::Server> m_server;
    std::string m_scheme;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    Handler m_handler;
    std::map<std::string, std::shared_ptr<const LoopbackFile>> m_files;
    std::vector<LoopbackRequest> m_requests;
    bool m_hold = false;
    bool m_stopping = false;
    int m_release_generation = 0;
};

}  // namespace testing_support
