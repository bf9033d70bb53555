#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>

namespace testing_support {
namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>()) {
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        LoopbackRequest recorded;
        recorded.method = req.method;
        recorded.target = req.target;
        recorded.path = req.target.substr(0, req.target.find('?'));
        for (const auto& [name, value] : req.headers) recorded.headers[lower(name)] = value;
        recorded.body = req.body;

        Handler handler;
        {
            std::unique_lock lock(m_mutex);
            m_requests.push_back(recorded);
            handler = m_handler;
            if (m_hold) {
                int generation = m_release_generation;
                m_released.wait(lock, [&] { return m_stopping || m_release_generation != generation; });
            }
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
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_released.notify_all();
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string LoopbackServer::url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

void LoopbackServer::set_handler(Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

void LoopbackServer::hold_replies(bool hold) {
    {
        std::lock_guard lock(m_mutex);
        m_hold = hold;
        if (!hold) ++m_release_generation;
    }
    m_released.notify_all();
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(m_mutex);
        ++m_release_generation;
    }
    m_released.notify_all();
}

std::vector<LoopbackRequest> LoopbackServer::requests() const {
    std::lock_guard lock(m_mutex);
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
