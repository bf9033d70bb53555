#include "tests/support/SmtpLoopbackServer.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {
namespace {

std::string Base64Decode(const std::string& text) {
    std::string out(text.size(), '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return {};
    std::size_t pad = 0;
    for (auto it = text.rbegin(); it != text.rend() && *it == '='; ++it) ++pad;
    out.resize(static_cast<std::size_t>(n) - std::min<std::size_t>(pad, static_cast<std::size_t>(n)));
    return out;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// One connection: reads and writes lines over the socket, or over TLS once started.
class Connection {
public:
    explicit Connection(int fd) : m_fd(fd) {}
    ~Connection() {
        if (m_ssl) {
            SSL_shutdown(m_ssl);
            SSL_free(m_ssl);
        }
        ::close(m_fd);
    }
    bool StartTls(SSL_CTX* ctx) {
        m_ssl = SSL_new(ctx);
        SSL_set_fd(m_ssl, m_fd);
        m_buffer.clear();
        return SSL_accept(m_ssl) == 1;
    }
    bool tls() const { return m_ssl != nullptr; }
    void Send(const std::string& line) {
        std::string text = line + "\r\n";
        if (m_ssl) {
            SSL_write(m_ssl, text.data(), static_cast<int>(text.size()));
        } else {
            (void)::send(m_fd, text.data(), text.size(), MSG_NOSIGNAL);
        }
    }
    std::optional<std::string> ReadLine() {
        for (;;) {
            if (auto end = m_buffer.find("\r\n"); end != std::string::npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 2);
                return line;
            }
            char chunk[4096];
            pollfd p{m_fd, POLLIN, 0};
            if (!m_ssl || SSL_pending(m_ssl) == 0) {
                if (::poll(&p, 1, 10000) <= 0) return std::nullopt;
            }
            int n =
                m_ssl ? SSL_read(m_ssl, chunk, sizeof chunk) : static_cast<int>(::recv(m_fd, chunk, sizeof chunk, 0));
            if (n <= 0) return std::nullopt;
            m_buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }

private:
    int m_fd;
    SSL* m_ssl = nullptr;
    std::string m_buffer;
};

}  // namespace

SmtpLoopbackServer::SmtpLoopbackServer(const std::filesystem::path& cert_file, const std::filesystem::path& key_file,
                                       bool offer_starttls)
    : m_offer_starttls(offer_starttls) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate_file(ctx, cert_file.c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_use_PrivateKey_file(ctx, key_file.c_str(), SSL_FILETYPE_PEM);
    m_ctx = ctx;

    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 4) != 0) return;
    socklen_t length = sizeof addr;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &length);
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { Loop(); });
}

SmtpLoopbackServer::~SmtpLoopbackServer() {
    m_stopping = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_listen >= 0) ::close(m_listen);
    SSL_CTX_free(static_cast<SSL_CTX*>(m_ctx));
}

std::vector<SmtpMail> SmtpLoopbackServer::mails() const {
    std::lock_guard lock(m_mutex);
    return m_mails;
}

void SmtpLoopbackServer::Loop() {
    while (!m_stopping) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0) continue;
        ++m_connections;
        Serve(fd);
    }
}

void SmtpLoopbackServer::Serve(int fd) {
    Connection c(fd);
    SmtpMail mail;
    auto capabilities = [&] {
        c.Send("250-loopback");
        if (!c.tls() && m_offer_starttls) c.Send("250-STARTTLS");
        // Logins are offered only where the password cannot be read on the way.
        if (c.tls()) c.Send("250-AUTH PLAIN LOGIN");
        c.Send("250 8BITMIME");
    };
    c.Send("220 loopback ESMTP");
    while (auto line = c.ReadLine()) {
        std::string verb = Upper(line->substr(0, line->find(' ')));
        std::string rest = line->find(' ') == std::string::npos ? "" : line->substr(line->find(' ') + 1);
        if (verb == "EHLO" || verb == "HELO") {
            capabilities();
        } else if (verb == "STARTTLS" && m_offer_starttls && !c.tls()) {
            c.Send("220 go ahead");
            if (!c.StartTls(static_cast<SSL_CTX*>(m_ctx))) return;
            mail = SmtpMail{};
        } else if (verb == "AUTH") {
            if (!c.tls()) {
                m_plain_login = true;
                c.Send("530 must issue STARTTLS first");
                continue;
            }
            std::string mech = Upper(rest.substr(0, rest.find(' ')));
            std::string initial = rest.find(' ') == std::string::npos ? "" : rest.substr(rest.find(' ') + 1);
            if (mech == "PLAIN") {
                if (initial.empty()) {
                    c.Send("334 ");
                    auto answer = c.ReadLine();
                    if (!answer) return;
                    initial = *answer;
                }
                std::string decoded = Base64Decode(initial);  // authzid \0 user \0 password
                std::size_t a = decoded.find('\0');
                std::size_t b = a == std::string::npos ? a : decoded.find('\0', a + 1);
                if (b == std::string::npos) {
                    c.Send("501 bad credentials");
                    continue;
                }
                mail.user = decoded.substr(a + 1, b - a - 1);
                mail.password = decoded.substr(b + 1);
            } else if (mech == "LOGIN") {
                c.Send("334 VXNlcm5hbWU6");
                auto user = c.ReadLine();
                c.Send("334 UGFzc3dvcmQ6");
                auto password = c.ReadLine();
                if (!user || !password) return;
                mail.user = Base64Decode(*user);
                mail.password = Base64Decode(*password);
            } else {
                c.Send("504 unknown mechanism");
                continue;
            }
            c.Send("235 accepted");
        } else if (verb == "MAIL") {
            if (mail.user.empty()) {
                c.Send("530 authentication required");
                continue;
            }
            mail.from = rest;
            c.Send("250 ok");
        } else if (verb == "RCPT") {
            mail.to.push_back(rest);
            c.Send("250 ok");
        } else if (verb == "DATA") {
            c.Send("354 end with a dot");
            std::string data;
            while (auto part = c.ReadLine()) {
                if (*part == ".") break;
                data += (part->rfind("..", 0) == 0 ? part->substr(1) : *part) + "\r\n";
            }
            mail.data = data;
            mail.tls = c.tls();
            {
                std::lock_guard lock(m_mutex);
                m_mails.push_back(mail);
            }
            c.Send("250 queued");
        } else if (verb == "RSET" || verb == "NOOP") {
            c.Send("250 ok");
        } else if (verb == "QUIT") {
            c.Send("221 bye");
            return;
        } else {
            c.Send("502 not implemented");
        }
    }
}

}  // namespace testing_support
