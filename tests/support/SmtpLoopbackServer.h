#pragma once
// A tiny SMTP server on 127.0.0.1 for tests of the mail client: it offers
// STARTTLS (with the test certificate) unless told not to, takes AUTH PLAIN
// or LOGIN only after TLS, and records every mail it accepted. One
// connection at a time, on its own thread.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct SmtpMail {
    bool tls = false;  // the mail came after a completed STARTTLS
    std::string user;
    std::string password;
    std::string from;
    std::vector<std::string> to;
    std::string data;  // the message as received, dot-stuffing undone
};

class SmtpLoopbackServer {
public:
    // offer_starttls false: a server that only speaks plain text.
    SmtpLoopbackServer(const std::filesystem::path& cert_file, const std::filesystem::path& key_file,
                       bool offer_starttls = true);
    ~SmtpLoopbackServer();
    SmtpLoopbackServer(const SmtpLoopbackServer&) = delete;
    SmtpLoopbackServer& operator=(const SmtpLoopbackServer&) = delete;

    int port() const { return m_port; }
    std::vector<SmtpMail> mails() const;
    int connections() const { return m_connections; }
    // Whether a login was tried over a connection without TLS.
    bool plain_login_seen() const { return m_plain_login; }

private:
    void Loop();
    void Serve(int fd);

    void* m_ctx = nullptr;  // SSL_CTX
    bool m_offer_starttls;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0};
    std::atomic<bool> m_plain_login{false};
    mutable std::mutex m_mutex;
    std::vector<SmtpMail> m_mails;
    std::thread m_thread;
};

}  // namespace testing_support
