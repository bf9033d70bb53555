// The credit server's HTTP side: what it reads as a request head, and over
// real sockets that slow, silent and surplus connections are closed by their
// deadlines and bounds while a normal request is served beside them.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "servers/credit/http/HttpFront.h"
#include "tests/servers/credit/CreditServerTestSupport.h"

namespace {

using servers::HttpFront;
using servers::HttpHead;
using servers::HttpLimits;
using servers::HttpReply;
using servers::HttpRequest;
using State = HttpHead::State;

// Checks the HTTP front at three depths. A table of byte strings goes straight into ParseHttpHead,
// with no socket involved. Then an HttpFront with very small limits listens on a loopback port,
// and raw sockets send it pipelined, partial or missing requests that an ordinary HTTP client
// would not produce. Its handler echoes the target, so the bytes read back tell which request was
// answered and in what order. Last, a whole credit server faces a crowd of idle connections while
// a real HTTP client asks it for something.
TEST(HttpHeadTest, ReadsWhatARequestHeadSays) {
    HttpLimits limits;
    // Small bounds keep the oversized rows short: a target of 1100 letters overruns 1024 head
    // bytes whether or not the head ends, and a Content-Length of 101 is one more than the body
    // may have.
    limits.maxHeadBytes = 1024;
    limits.maxBodyBytes = 100;
    // Rows are filled by position, so one that sets keepAlive has to give a status of 0 first. A
    // field is compared only in the state noted beside it, and its default in other rows means
    // nothing.
    struct Case {
        const char* what;
        std::string bytes;
        State state;
        int status = 0;            // Bad
        bool keepAlive = true;     // Complete
        std::size_t bodyBytes = 0;  // Complete
    };
    const Case cases[] = {
        {"a GET", "GET /a?b=1 HTTP/1.1\r\nHost: x\r\n\r\n", State::Complete},
        {"no headers", "GET / HTTP/1.1\r\n\r\n", State::Complete},
        {"the empty line still to come", "GET /a HTTP/1.1\r\nHost: x\r\n", State::Incomplete},
        {"HTTP/1.0 closes", "GET / HTTP/1.0\r\n\r\n", State::Complete, 0, false},
        {"HTTP/1.0 kept alive", "GET / HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", State::Complete, 0, true},
        {"asked to close", "GET / HTTP/1.1\r\nconnection: upgrade, close\r\n\r\n", State::Complete, 0, false},
        {"a body", "GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", State::Complete, 0, true, 5},
        {"a body too long", "GET / HTTP/1.1\r\nContent-Length: 101\r\n\r\n", State::Bad, 413},
        {"two lengths", "GET / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", State::Bad, 400},
        {"a negative length", "GET / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", State::Bad, 400},
        {"a chunked body", "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", State::Bad, 501},
        {"two blanks", "GET  / HTTP/1.1\r\n\r\n", State::Bad, 400},
        {"a blank in the target", "GET /a b HTTP/1.1\r\n\r\n", State::Bad, 400},
        {"HTTP/2", "GET / HTTP/2.0\r\n\r\n", State::Bad, 505},
        {"not HTTP", "GET / FTP\r\n\r\n", State::Bad, 400},
        {"a header without a colon", "GET / HTTP/1.1\r\nHost\r\n\r\n", State::Bad, 400},
        {"a folded header", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", State::Bad, 400},
        {"a head too long, unfinished", "GET /" + std::string(1100, 'a'), State::Bad, 431},
        {"a head too long", "GET /" + std::string(1100, 'a') + " HTTP/1.1\r\n\r\n", State::Bad, 431},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HttpHead head = servers::ParseHttpHead(c.bytes, limits);
        EXPECT_EQ(head.state, c.state);
        if (c.state == State::Bad) {
            EXPECT_EQ(head.status, c.status);
        }
        // Only a complete head is checked for method, lengths and keep-alive; the other two states
        // promise nothing about them here.
        if (c.state != State::Complete) continue;
        EXPECT_EQ(head.method, "GET");
        EXPECT_EQ(head.keepAlive, c.keepAlive);
        EXPECT_EQ(head.bodyBytes, c.bodyBytes);
        // The head counts its closing empty line but not the body. In the row "a body" the text
        // has 42 bytes, 5 of them "hello", so headBytes must be 37.
        EXPECT_EQ(head.headBytes, c.bytes.size() - c.bodyBytes);
    }
    // The table doesn't compare targets, so this shows that the query string stays part of the
    // target.
    EXPECT_EQ(servers::ParseHttpHead("GET /a?b=1 HTTP/1.1\r\n\r\n", limits).target, "/a?b=1");
}

// A raw client connection.
class Socket {
public:
    // A failed connect is only recorded, since a constructor cannot return it; a test that depends
    // on the connection asks connected().
    explicit Socket(int port) : m_Fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_Connected = ::connect(m_Fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Socket() { ::close(m_Fd); }
    // The object owns its descriptor, and a copy would close the same number a second time.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    bool connected() const { return m_Connected; }
    // The server may have closed this connection already. MSG_NOSIGNAL turns the SIGPIPE that
    // would end the test process into an error result, which is ignored.
    void Send(const std::string& bytes) { (void)::send(m_Fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // What arrives until the server closes (true) or nothing more came for the wait (false).
    bool ReadUntilClosed(std::string& got, std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        for (;;) {
            pollfd p{m_Fd, POLLIN, 0};
            // The wait starts again with each arrival, so it limits the silence between two pieces
            // and not the whole read.
            if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
            char buffer[4096];
            const ssize_t n = ::recv(m_Fd, buffer, sizeof buffer, 0);
            // Zero is an orderly close and a negative result an error such as a reset; both count
            // as closed, because a server that drops a connection with unread bytes may cause
            // either.
            if (n <= 0) return true;
            got.append(buffer, static_cast<std::size_t>(n));
        }
    }

private:
    int m_Fd;
    bool m_Connected = false;
};

// Each test gets its own front with limits small enough to reach: four connections, and deadlines
// of 300 ms, far below the 10 seconds a client socket waits by default.
class HttpFrontTest : public ::testing::Test {
protected:
    HttpFrontTest() {
        m_Limits.workers = 2;
        m_Limits.maxConnections = 4;
        m_Limits.requestDeadline = std::chrono::milliseconds(300);
        m_Limits.idleTimeout = std::chrono::milliseconds(300);
        m_Front = std::make_unique<HttpFront>(
            [](const HttpRequest& request) {
                HttpReply reply;
                reply.contentType = "text/plain";
                reply.body = "you asked " + request.target;
                reply.cutBeforeBody = request.target == "/cut";
                return reply;
            },
            m_Limits);
        std::string error;
        // Port 0 lets the system choose a free port, which the tests then read from port(). EXPECT
        // is used because the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(m_Front->Listen("127.0.0.1", 0, error)) << error;
    }

    HttpLimits m_Limits;
    std::unique_ptr<HttpFront> m_Front;
};

// Five requests go out in one write, so the front must keep what follows the first head and work
// through it. The refused POST doesn't end the connection; the "Connection: close" on /four does,
// and /never stays unanswered.
TEST_F(HttpFrontTest, RequestsOnOneConnectionAreAnsweredInTurnAndCloseWhenAsked) {
    Socket client(m_Front->port());
    ASSERT_TRUE(client.connected());
    client.Send("GET /one HTTP/1.1\r\n\r\nGET /two HTTP/1.1\r\n\r\nPOST /three HTTP/1.1\r\n\r\n"
                "GET /four HTTP/1.1\r\nConnection: close\r\n\r\nGET /never HTTP/1.1\r\n\r\n");
    std::string got;
    EXPECT_TRUE(client.ReadUntilClosed(got));
    const std::size_t one = got.find("you asked /one");
    const std::size_t two = got.find("you asked /two");
    const std::size_t three = got.find("HTTP/1.1 405 Method Not Allowed");
    const std::size_t four = got.find("you asked /four");
    ASSERT_NE(one, std::string::npos) << got;
    // npos is the largest value, so an answer that is missing breaks this chain or the check on
    // four after it; together they prove that all four came, in order.
    EXPECT_LT(one, two);
    EXPECT_LT(two, three);
    EXPECT_LT(three, four);
    EXPECT_NE(four, std::string::npos) << got;
    EXPECT_EQ(got.find("/never"), std::string::npos);
    // "you asked /one" is 10 + 4 = 14 bytes.
    EXPECT_NE(got.find("Content-Length: 14\r\n"), std::string::npos);
}

TEST_F(HttpFrontTest, AnAnswerCutBeforeItsBodyEndsTheConnection) {
    Socket client(m_Front->port());
    client.Send("GET /cut HTTP/1.1\r\n\r\n");
    std::string got;
    EXPECT_TRUE(client.ReadUntilClosed(got));
    // Searching backwards from position 0 can match only at 0, so this tests how the answer
    // begins.
    EXPECT_EQ(got.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << got;
    EXPECT_NE(got.find("Content-Length: 64\r\n"), std::string::npos) << got;
    EXPECT_EQ(got.substr(got.size() - 4), "\r\n\r\n") << "no byte of the body";
}

TEST_F(HttpFrontTest, SilentSlowAndSurplusConnectionsAreClosedWhileARequestIsServed) {
    // A silent one and a slow one are closed by their deadlines, without an answer.
    Socket silent(m_Front->port());
    Socket slow(m_Front->port());
    slow.Send("GET /sl");
    std::string got;
    EXPECT_TRUE(silent.ReadUntilClosed(got));
    EXPECT_TRUE(slow.ReadUntilClosed(got));
    // Both reads append to the same string, so one comparison shows that neither connection was
    // sent anything.
    EXPECT_EQ(got, "");
    EXPECT_GE(m_Front->counts().timedOut, 2u);

    // Four are open, all waiting: a fifth makes room by closing the one that waited longest.
    std::vector<std::unique_ptr<Socket>> waiting;
    for (int i = 0; i < 4; ++i) {
        waiting.push_back(std::make_unique<Socket>(m_Front->port()));
        waiting.back()->Send("GET /w");
        // The pause gives the four a clear order of arrival, with front() the oldest. About 20 ms
        // in all, it stays well within the 300 ms deadline.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Socket normal(m_Front->port());
    normal.Send("GET /normal HTTP/1.1\r\nConnection: close\r\n\r\n");
    got.clear();
    EXPECT_TRUE(normal.ReadUntilClosed(got));
    EXPECT_NE(got.find("you asked /normal"), std::string::npos) << got;
    std::string none;
    EXPECT_TRUE(waiting.front()->ReadUntilClosed(none));
    // The first socket would also be closed once its deadline passed, so the count is what shows
    // that one was closed to make room.
    EXPECT_GE(m_Front->counts().evicted, 1u);
    EXPECT_LE(m_Front->openConnections(), m_Limits.maxConnections);
}

class CreditSlowClientsTest : public credit_server_test::CreditServerFixture {};

// Two hundred connections that send a byte now and then or nothing at all
// hold no serving thread: a signed request is answered beside them.
TEST_F(CreditSlowClientsTest, TwoHundredSlowOrSilentConnectionsLeaveARequestServed) {
    std::vector<std::unique_ptr<Socket>> crowd;
    for (int i = 0; i < 200; ++i) {
        crowd.push_back(std::make_unique<Socket>(m_Server->port()));
        if (i % 2 == 0) crowd.back()->Send("G");
    }
    // The even-numbered half now has "GE" sent, still no complete head, and the other half has
    // sent nothing.
    for (int i = 0; i < 200; i += 2) crowd[i]->Send("E");
    httplib::Client client("127.0.0.1", m_Server->port());
    client.set_read_timeout(10, 0);
    const auto answer = client.Get(
        (std::string(Morvik::CreditHttpApiPath::REGISTER_GUEST) + "?" +
         Query({{"installed_ts", "1767254400000"}, {"initial_coin", "0"}, {"is_risky", "0"}}))
            .c_str());
    // The result is empty if no response came, so a request starved by the crowd fails here after
    // the 10-second read timeout.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_NE(answer->body.find("\"code\":0"), std::string::npos) << answer->body;
}

}  // namespace
