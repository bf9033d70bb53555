/*
 * These tests drive the web client against a small HTTP server on the loopback address, run by the
 * fixture. A request is sent, its transfer goes on outside the frame loop, and its callback runs
 * while frames are pumped, so each test steps the runtime until an answer is in. The runtime clock
 * stands still unless a test advances it, which separates waits on that clock, such as retry
 * delays, from waits in real time. Besides the final response, the tests look at what the server
 * saw, which shows whether a request went out and how.
 */
#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/Gzip.h"
#include "engine/net/WebClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::WebClient;
using engine::WebRequest;
using engine::WebResponse;
using testing_support::LoopbackReply;
using testing_support::LoopbackRequest;
using testing_support::LoopbackServer;

// Shortens the handlers below, which mostly need just a status and a body.
LoopbackReply Reply(int status, std::string body, std::string type = "text/plain") {
    return testing_support::loopback_reply(status, std::move(body), std::move(type));
}

class NetWebClientTest : public testing_support::RuntimeTest {
protected:
    NetWebClientTest() { clock().set_frame_step(0); }

    // Sends the request and steps frames until the callback has stored its response. If none comes
    // in time the expectation fails and the result is empty, so callers assert on it before
    // reading it.
    std::optional<WebResponse> fetch(WebRequest request) {
        std::optional<WebResponse> result;
        WebClient::get().send(std::move(request), [&](const WebResponse& r) { result = r; });
        EXPECT_TRUE(pump_until([&] { return result.has_value(); }));
        return result;
    }

    LoopbackServer m_server;
};

TEST_F(NetWebClientTest, SendsMethodHeadersAndBodyAndReadsTheReply) {
    ASSERT_TRUE(m_server.running());
    m_server.set_handler([](const LoopbackRequest& request) {
        LoopbackReply reply;
        reply.body = request.method + ":" + request.body;
        reply.headers = {{"X-Answer", "42"}};
        return reply;
    });

    WebRequest request;
    request.method = "POST";
    request.url = m_server.url() + "/v1/items?x=1";
    request.content_type = "application/json";
    request.headers = {{"X-Token", "abc"}};
    request.body = "{\"a\":1}";
    auto response = fetch(request);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok());
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->text(), "POST:{\"a\":1}");
    // Header names are matched without regard to case: the server sends X-Answer and the client
    // finds it as x-answer. The request headers recorded by the server have lower-case names too.
    EXPECT_EQ(response->header("x-answer"), "42");
    EXPECT_EQ(response->attempts, 1);

    auto seen = m_server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].target, "/v1/items?x=1");
    EXPECT_EQ(seen[0].headers["x-token"], "abc");
    EXPECT_EQ(seen[0].headers["content-type"], "application/json");
}

// Packing an answer costs more than it saves on this machine: a loopback
// server is asked for plain answers, and one packed all the same is unpacked.
TEST_F(NetWebClientTest, ALoopbackServerIsAskedForPlainAnswers) {
    const std::string text(4000, 'x');
    m_server.set_handler([&](const LoopbackRequest& request) {
        // Any other path gets the text as it is. For /packed the server ignores what the client
        // accepts and packs anyway, so the client has to go by the Content-Encoding of the reply.
        if (request.target != "/packed") return Reply(200, text);
        const std::vector<std::uint8_t> packed = engine::gzip_compress(text);
        LoopbackReply reply = Reply(200, std::string(packed.begin(), packed.end()));
        reply.headers = {{"Content-Encoding", "gzip"}};
        return reply;
    });
    for (const char* path : {"/plain", "/packed"}) {
        WebRequest request;
        request.url = m_server.url() + path;
        auto response = fetch(request);
        ASSERT_TRUE(response && response->ok()) << path;
        EXPECT_EQ(response->text(), text) << path;
    }
    for (const LoopbackRequest& seen : m_server.requests()) {
        // at() throws when the header is absent, so a request that leaves it out fails here too.
        EXPECT_EQ(seen.headers.at("accept-encoding"), "identity") << seen.target;
    }
}

TEST_F(NetWebClientTest, AnswersInALaterFrameNeverInsideSend) {
    m_server.set_handler([](const LoopbackRequest&) { return Reply(200, "ok"); });
    bool called = false;
    WebRequest request;
    request.url = m_server.url() + "/";
    WebClient::get().send(request, [&](const WebResponse&) { called = true; });
    // However quickly the server replies, the callback waits for a later frame, so a caller can
    // finish its own setup after send() returns. The request counts as pending until then.
    EXPECT_FALSE(called);
    EXPECT_EQ(WebClient::get().pending(), 1u);
    ASSERT_TRUE(pump_until([&] { return called; }));
    EXPECT_EQ(WebClient::get().pending(), 0u);
}

TEST_F(NetWebClientTest, AnErrorStatusIsFinalAndNotRetried) {
    m_server.set_handler([](const LoopbackRequest&) { return Reply(500, "broken"); });
    WebRequest request;
    request.url = m_server.url() + "/fail";
    request.retries = 3;
    // The clock does not move in this test, so a wrongly scheduled retry would never come due and
    // fetch() would run into its own limit.
    request.retry_delay_seconds = 5;
    auto response = fetch(request);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok());
    EXPECT_EQ(response->status, 500);
    EXPECT_EQ(response->error, "HTTP 500");
    EXPECT_EQ(response->text(), "broken");
    EXPECT_EQ(response->attempts, 1);
    EXPECT_EQ(m_server.request_count(), 1);
}

// A connection that fails brings no HTTP status, and that is what retries are for. With retries =
// 3 there are 1 + 3 = 4 attempts with a 5 s delay before each of the last three, so the answer
// cannot come before 15 s on the runtime clock.
TEST_F(NetWebClientTest, ARefusedConnectionIsRetriedAfterDelaysOnTheRuntimeClock) {
    WebRequest request;
    request.url = LoopbackServer::refused_url() + "/";
    request.retries = 3;
    request.retry_delay_seconds = 5;
    std::optional<WebResponse> result;
    double answered_at = -1;
    WebClient::get().send(request, [&](const WebResponse& r) {
        result = r;
        answered_at = clock().realtime_since_startup();
    });

    // Without clock time passing, the first failure waits for its retry.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The sleep gives the first attempt real time to fail. The 20 frames then add no clock time,
    // so the 5 s delay cannot run out and no answer may arrive.
    for (int i = 0; i < 20; ++i) step();
    EXPECT_FALSE(result);

    // The loop moves the clock by 1 s a round and pauses briefly so that the attempts can fail in
    // real time. The deadline uses the real clock, so a client that never answers fails the test
    // and does not hang it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!result && std::chrono::steady_clock::now() < deadline) {
        clock().advance(1.0);
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 0);
    EXPECT_FALSE(result->error.empty());
    EXPECT_EQ(result->attempts, 4);
    EXPECT_GE(answered_at, 15.0);  // three delays of 5 s
}

TEST_F(NetWebClientTest, ATimeOutEndsTheAttempt) {
    m_server.hold_replies(true);
    WebRequest request;
    request.url = m_server.url() + "/slow";
    // The runtime clock stands still while fetch() waits, so this limit has to be measured in real
    // time.
    request.timeout_seconds = 0.2;
    auto response = fetch(request);
    // The held reply is let go before the first assertion, which could otherwise leave the test
    // with the server still holding it.
    m_server.release();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 0);
    EXPECT_FALSE(response->error.empty());
    EXPECT_EQ(response->attempts, 1);
}

// A refused request is still answered through its callback, with status 0 and no attempt counted,
// so callers need no separate path for it. Two of the cases point at the running server, and its
// request count of 0 shows that nothing was sent.
TEST_F(NetWebClientTest, RequestsThatCannotBeSentAreAnsweredWithAnError) {
    struct Case {
        const char* name;
        WebRequest request;
    };
    WebRequest file;
    file.url = "file:///etc/passwd";
    WebRequest method;
    method.url = m_server.url() + "/";
    method.method = "TRACE";
    WebRequest header;
    header.url = m_server.url() + "/";
    // The line break in the value would end this header and begin a second one in the request, so
    // the whole request is refused.
    header.headers = {{"X-A", "1\r\nX-Injected: 2"}};
    WebRequest scheme;
    scheme.url = "gopher://127.0.0.1/";
    const Case cases[] = {{"file scheme", file}, {"method", method}, {"header line break", header}, {"gopher", scheme}};
    for (const Case& c : cases) {
        auto response = fetch(c.request);
        ASSERT_TRUE(response) << c.name;
        EXPECT_EQ(response->status, 0) << c.name;
        EXPECT_NE(response->error.find("request refused"), std::string::npos) << c.name;
        EXPECT_EQ(response->attempts, 0) << c.name;
    }
    EXPECT_EQ(m_server.request_count(), 0);
}

TEST_F(NetWebClientTest, DownloadsToAFileOnlyOnSuccess) {
    // The body contains a zero byte, so its length of 4 is given explicitly; built from the
    // literal alone, the string would end after two bytes.
    m_server.set_handler([](const LoopbackRequest& request) {
        if (request.path == "/file.bin")
            return Reply(200, std::string("\x01\x02\x00\x03", 4), "application/octet-stream");
        return Reply(404, "missing");
    });
    // Nothing here creates the downloads folder, so the client has to do it.
    auto target = data_dir() / "downloads" / "file.bin";

    WebRequest ok;
    ok.url = m_server.url() + "/file.bin";
    ok.download_file = target;
    auto response = fetch(ok);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok());
    EXPECT_EQ(response->file, target);
    // The bytes went to the file, so the response carries the path and an empty body. For the 404
    // below it is the other way round: the error text is in the body and the path is empty.
    EXPECT_TRUE(response->body.empty());
    std::ifstream in(target, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, std::string("\x01\x02\x00\x03", 4));

    WebRequest missing;
    missing.url = m_server.url() + "/nothing.bin";
    missing.download_file = data_dir() / "downloads" / "nothing.bin";
    response = fetch(missing);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 404);
    EXPECT_EQ(response->text(), "missing");
    EXPECT_TRUE(response->file.empty());
    // Neither the target nor a partial file is left behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data_dir() / "downloads")) {
        (void)entry;
        ++files;
    }
    // The one file is file.bin from the first request.
    EXPECT_EQ(files, 1);
}

TEST_F(NetWebClientTest, ACancelledRequestNeverCallsBack) {
    m_server.hold_replies(true);
    bool called = false;
    WebRequest request;
    request.url = m_server.url() + "/held";
    auto id = WebClient::get().send(request, [&](const WebResponse&) { called = true; });
    // Waiting until the server has the request makes sure that the cancel hits a transfer under
    // way and not one still to be started.
    ASSERT_TRUE(pump_until([&] { return m_server.request_count() == 1; }));
    EXPECT_TRUE(WebClient::get().cancel(id));
    // The first cancel forgets the id, so a second one finds nothing to cancel.
    EXPECT_FALSE(WebClient::get().cancel(id));
    m_server.release();
    // At least 100 ms of real time and 50 frames give the released reply every chance to reach the
    // callback by mistake.
    for (int i = 0; i < 50; ++i) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(WebClient::get().pending(), 0u);
}

TEST_F(NetWebClientTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    m_server.set_handler([](const LoopbackRequest&) { return Reply(200, "ok"); });
    WebRequest request;
    request.url = m_server.url() + "/";
    int calls = 0;
    WebClient::get().send(request, [&](const WebResponse&) {
        // Counting before the throw lets the count reach 2 only when both callbacks have run.
        ++calls;
        throw std::runtime_error("boom");
    });
    WebClient::get().send(request, [&](const WebResponse&) { ++calls; });
    ASSERT_TRUE(pump_until([&] { return calls == 2; }));
    EXPECT_EQ(m_log.count(engine::LogKind::Exception, "boom"), 1);
}

// Collects what a sink is given, as a request thread hands it over.
class RecordingSink : public engine::WebBodySink {
public:
    // Keeps the status and the content-range, whose name arrives in lower case. Returning true
    // lets the body follow.
    bool on_reply(long status, const engine::WebHeaders& headers) override {
        std::lock_guard lock(m_mutex);
        m_status = status;
        for (const auto& [name, value] : headers)
            if (name == "content-range") m_content_range = value;
        return true;
    }
    // Adds the piece first and then decides, so the piece that reaches the limit is kept. With a
    // limit of 5000 the transfer goes on while fewer than 5000 bytes are held; returning false
    // ends it.
    bool on_data(const std::uint8_t* data, std::size_t size) override {
        std::lock_guard lock(m_mutex);
        m_body.append(reinterpret_cast<const char*>(data), size);
        return m_body.size() < m_stop_after;
    }
    // The getters return copies made under the lock, so the test can read them while a request
    // thread is still writing.
    std::string body() const {
        std::lock_guard lock(m_mutex);
        return m_body;
    }
    long status() const {
        std::lock_guard lock(m_mutex);
        return m_status;
    }
    std::string content_range() const {
        std::lock_guard lock(m_mutex);
        return m_content_range;
    }
    // The default lets any body through. on_data reads this on the request thread, so a test sets
    // it before sending.
    std::size_t m_stop_after = std::string::npos;

private:
    // Mutable so that the const getters can lock it.
    mutable std::mutex m_mutex;
    long m_status = 0;
    std::string m_body;
    std::string m_content_range;
};

TEST_F(NetWebClientTest, ARangeRequestStreamsTheRestToASink) {
    testing_support::LoopbackFile file;
    file.body = "0123456789";
    m_server.serve_file("/data.bin", file);
    WebRequest request;
    request.url = m_server.url() + "/data.bin";
    // Starting at byte 7 of 10 leaves bytes 7 to 9, "789". The server confirms the part with
    // status 206 and names it in content-range.
    request.range_from = 7;
    auto sink = std::make_shared<RecordingSink>();
    request.sink = sink;
    auto response = fetch(request);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok());
    EXPECT_EQ(response->status, 206);
    EXPECT_TRUE(response->body.empty());  // the sink had it
    EXPECT_EQ(sink->body(), "789");
    EXPECT_EQ(sink->status(), 206);
    EXPECT_EQ(sink->content_range(), "bytes 7-9/10");
    EXPECT_EQ(m_server.requests()[0].headers["range"], "bytes=7-");

    // A server that ignores the range sends everything with 200.
    file.ignore_range = true;
    m_server.serve_file("/data.bin", file);
    // A fresh sink is needed, as the first one still holds "789". The status is how a receiver
    // tells the two cases apart: 206 continues at the offset, 200 starts again from byte 0.
    sink = std::make_shared<RecordingSink>();
    request.sink = sink;
    response = fetch(request);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(sink->body(), "0123456789");
}

TEST_F(NetWebClientTest, ASinkOrASizeLimitCanStopTheTransfer) {
    testing_support::LoopbackFile file;
    file.body = std::string(300000, 'x');
    file.chunk = 1000;
    m_server.serve_file("/big.bin", file);
    WebRequest request;
    request.url = m_server.url() + "/big.bin";
    auto sink = std::make_shared<RecordingSink>();
    // The body is 300000 bytes in chunks of 1000, so the sink gives up long before the end, and a
    // transfer ended that way is not ok.
    sink->m_stop_after = 5000;
    request.sink = sink;
    auto response = fetch(request);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok());
    EXPECT_EQ(response->error, "stopped by the receiver");

    WebRequest capped;
    capped.url = m_server.url() + "/big.bin";
    capped.max_body_bytes = 1000;
    capped.retries = 2;
    response = fetch(capped);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->error, "reply too large");
    // The same reply would be too large again, so the two retries allowed are not used.
    EXPECT_EQ(response->attempts, 1);  // not worth another try
    EXPECT_TRUE(response->body.empty() || response->body.size() <= 1000);
}

TEST_F(NetWebClientTest, SecureOnlyAllowsHttpsAndLoopbackHttp) {
    const struct {
        const char* url;
        bool allowed, loopback;
    } cases[] = {
        {"https://example.org/a", true, false},
        {"http://127.0.0.1:8080/a", true, true},
        {"http://localhost/a", true, true},
        {"https://LOCALHOST:443/a", true, true},
        {"http://[::1]:99/", true, true},
        {"http://example.org/a", false, false},
        {"http://127.0.0.1@example.org/a", false, false},
        {"http://127.0.0.1.example.org/", false, false},
        {"ftp://127.0.0.1/", false, false},
    };
    // The refused cases turn on what the host really is: text before an @ is user information, and
    // 127.0.0.1.example.org is an ordinary name that merely begins like the address. The ftp case
    // has a loopback host but is neither HTTP nor HTTPS, so both functions say no.
    for (const auto& c : cases) {
        EXPECT_EQ(engine::is_secure_or_loopback_url(c.url), c.allowed) << c.url;
        EXPECT_EQ(engine::is_loopback_url(c.url), c.loopback) << c.url;
    }

    WebRequest request;
    request.url = "http://example.org/a";
    // The same rule applied to a whole request: plain HTTP to another host is refused, and the
    // callback receives the error.
    request.secure_only = true;
    auto response = fetch(request);
    ASSERT_TRUE(response);
    EXPECT_NE(response->error.find("request refused"), std::string::npos);
}

TEST_F(NetWebClientTest, ASlowDownloadDoesNotHoldUpOtherRequestsAndReportsProgress) {
    testing_support::LoopbackFile slow;
    slow.body = std::string(4000, 's');
    slow.chunk = 1000;
    // Four chunks with 0.3 s delays keep this download going for roughly a second, the window in
    // which the quick request has to finish.
    slow.chunk_delay_seconds = 0.3;
    m_server.serve_file("/slow.bin", slow);
    m_server.set_handler([](const LoopbackRequest&) { return Reply(200, "quick"); });

    std::optional<WebResponse> slow_result, quick_result;
    WebRequest slow_request;
    slow_request.url = m_server.url() + "/slow.bin";
    auto slow_id = WebClient::get().send(slow_request, [&](const WebResponse& r) { slow_result = r; });
    // Having 1000 bytes in proves that the slow transfer is running before the quick one is sent.
    // The total is known already, long before all 4000 bytes have arrived.
    ASSERT_TRUE(pump_until([&] { return WebClient::get().progress(slow_id).received >= 1000; }));
    EXPECT_EQ(WebClient::get().progress(slow_id).total, 4000);

    WebRequest quick;
    quick.url = m_server.url() + "/quick";
    WebClient::get().send(quick, [&](const WebResponse& r) { quick_result = r; });
    ASSERT_TRUE(pump_until([&] { return quick_result.has_value(); }));
    // The quick answer has come first, so the two transfers ran side by side and were not queued.
    EXPECT_FALSE(slow_result.has_value());
    ASSERT_TRUE(pump_until([&] { return slow_result.has_value(); }));
    EXPECT_EQ(slow_result->body.size(), 4000u);
    // Once a request is answered its id is dropped, and asking for its progress gives zero.
    EXPECT_EQ(WebClient::get().progress(slow_id).received, 0);  // no longer known
}

}  // namespace
