/*
 * Runs remote configuration requests against a loopback HTTP server and checks which callback
 * fires, what goes over the wire and when a request is tried again. Each test sets a reply handler
 * or a settings file, then calls Fetch, which starts the request and steps frames until one
 * callback has run. Two clocks are involved: real time lets the loopback traffic through, while
 * the runtime clock, moved by hand, carries the retry delays. The server's request count shows
 * whether a try left the client at all.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/WebClient.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CustomExtensions;
using testing_support::LoopbackReply;
using testing_support::LoopbackRequest;
using testing_support::LoopbackServer;

LoopbackReply Json(int status, std::string body) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

class CustomExtensionsRemoteConfTest : public testing_support::RuntimeTest {
protected:
    // With a frame step of 0, stepping alone leaves the runtime clock where it is, so only the
    // clockStep passed to Fetch brings a retry closer.
    CustomExtensionsRemoteConfTest() { clock().set_frame_step(0); }

    // Counts both callbacks separately, so a test can tell one answer from a repeated or a mixed
    // one. An answeredAt of -1 means that neither has run.
    struct Outcome {
        int responses = 0;
        int failures = 0;
        std::string value;
        double answeredAt = -1;
        int total() const { return responses + failures; }
    };

    // Fetches and steps frames until a callback ran. Each real-time pause is
    // for loopback traffic; when clockStep is above 0 the runtime clock also
    // moves on by it per frame, which carries the retry delays.
    Outcome Fetch(const std::string& baseUrl, const std::string& app = "farm",
                  const std::string& key = "app_shop_check_key", const std::string& channel = "all",
                  double clockStep = 0) {
        // Shared with both callbacks, because the loop below can give up at its deadline while the
        // request is pending; a callback that came later would still have a live object to write
        // to.
        auto outcome = std::make_shared<Outcome>();
        CustomExtensions::FetchRemoteConfParams(
            app, key,
            [this, outcome](std::string value) {
                ++outcome->responses;
                outcome->value = value;
                outcome->answeredAt = clock().realtime_since_startup();
            },
            [this, outcome]() {
                ++outcome->failures;
                outcome->answeredAt = clock().realtime_since_startup();
            },
            channel, baseUrl, {{"Content-Encoding", "gzip"}});
        // Measured in real time, so a request that never answers ends the loop after 15 seconds
        // with a total of 0, whatever the runtime clock does.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (outcome->total() == 0 && std::chrono::steady_clock::now() < deadline) {
            if (clockStep > 0) clock().advance(clockStep);
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Nothing more arrives later.
        for (int i = 0; i < 5; ++i) step();
        return *outcome;
    }

    // The stream is closed when the function returns, so the file is complete for whatever reads
    // it next. Tests call this before they build a request.
    void WriteSettings(const std::string& json) {
        std::ofstream out(data_dir() / "settings.json");
        out << json;
    }

    // The framework builds a new fixture for each test, so the request counts start from zero
    // every time.
    LoopbackServer m_server;
};

TEST_F(CustomExtensionsRemoteConfTest, AValueComesBackThroughTheResponseCallback) {
    m_server.set_handler([](const LoopbackRequest&) {
        return Json(200,
                    R"({"success":true,"msg":"","data":{"app":"farm","ns":"all","k":"app_shop_check_key","v":"3"}})");
    });
    Outcome outcome = Fetch(m_server.url());
    EXPECT_EQ(outcome.responses, 1);
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_EQ(outcome.value, "3");

    auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The path puts the channel before the key, while Fetch takes the key first.
    EXPECT_EQ(requests[0].target, "/v1/kv/farm/all/app_shop_check_key");
    EXPECT_EQ(requests[0].headers["content-encoding"], "gzip");
    // Fetch passes only Content-Encoding; the JSON content type is added by the request code.
    EXPECT_EQ(requests[0].headers["content-type"], "application/json");
}

TEST_F(CustomExtensionsRemoteConfTest, AnswersWithoutAUsableValueFail) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        const char* errorLog;  // expected error line, or null for none
    };
    const Case cases[] = {
        {"empty value", 200, R"({"success":true,"data":{"v":""}})", nullptr},
        {"not found", 200, R"({"success":false,"msg":"no key","data":null})", nullptr},
        {"no data", 200, R"({"success":true})", nullptr},
        {"not json", 200, "<html>", nullptr},
        {"server error", 500, "oops", "500 >>> HTTP 500"},
        {"no content", 204, "", "204 >>> "},
    };
    for (const Case& c : cases) {
        // Cleared per case, so an error line from one case cannot satisfy or spoil the next.
        m_log.clear();
        // The reference is to an element of the array, not to a copy local to the iteration, so
        // the handler can go on using it.
        m_server.set_handler([&c](const LoopbackRequest&) { return Json(c.status, c.body); });
        Outcome outcome = Fetch(m_server.url());
        EXPECT_EQ(outcome.responses, 0) << c.name;
        EXPECT_EQ(outcome.failures, 1) << c.name;
        if (c.errorLog) {
            EXPECT_EQ(m_log.count(engine::LogKind::Error, c.errorLog), 1) << c.name;
        } else {
            EXPECT_EQ(m_log.errors(), 0) << c.name;
        }
    }
    // A reply is final: no case was retried.
    EXPECT_EQ(m_server.request_count(), 6);
}

TEST_F(CustomExtensionsRemoteConfTest, ARefusedConnectionIsRetriedThreeTimesFiveSecondsApart) {
    // Three waits of 5 seconds put the last try at 15 seconds or later. At 0.5 seconds per frame
    // that takes about 30 frames instead of 15 real seconds.
    Outcome outcome = Fetch(LoopbackServer::refused_url(), "farm", "real_name_params", "huawei", 0.5);
    EXPECT_EQ(outcome.responses, 0);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_GE(outcome.answeredAt, 15.0);
    EXPECT_EQ(m_log.errors(), 1);  // the transport's message, once
}

TEST_F(CustomExtensionsRemoteConfTest, TheTimeOutIsASetting) {
    // The setting is a text and is read as a number.
    WriteSettings(R"({"remote_conf_timeout_seconds": "0.2"})");
    auto request = CustomExtensions::GetRequestHelper_GetRemoteConf("farm", "k", "all", m_server.url(), {});
    ASSERT_TRUE(request);
    EXPECT_DOUBLE_EQ(request->timeout_seconds, 0.2);
    EXPECT_EQ(request->retries, 3);
    EXPECT_DOUBLE_EQ(request->retry_delay_seconds, 5);

    // The server takes each request but holds back the reply, so every try ends by its time-out.
    // The request built above was only inspected, never sent, and adds nothing to the count of 4.
    m_server.hold_replies(true);
    Outcome outcome = Fetch(m_server.url(), "farm", "embed_ab_params", "all", 0.5);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.responses, 0);
    EXPECT_EQ(m_server.request_count(), 4);  // the first try and three retries, each timed out
}

TEST_F(CustomExtensionsRemoteConfTest, TheTimeOutDefaultsToFifteenSeconds) {
    // A text that is no number gives the default of 15 and one warning.
    WriteSettings(R"({"remote_conf_timeout_seconds": "soon"})");
    auto request = CustomExtensions::GetRequestHelper_GetRemoteConf("farm", "k", "all", m_server.url(), {});
    ASSERT_TRUE(request);
    EXPECT_DOUBLE_EQ(request->timeout_seconds, 15);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "remote_conf_timeout_seconds"), 1);
}

TEST_F(CustomExtensionsRemoteConfTest, PathSegmentsAreEncodedAndTraversalIsRefused) {
    m_server.set_handler([](const LoopbackRequest&) { return Json(200, R"({"success":true,"data":{"v":"x"}})"); });
    // Spaces, ? and & would otherwise change the meaning of the URL. Other characters are encoded
    // byte by byte from UTF-8, so each of the two Chinese characters becomes three escapes.
    Outcome encoded = Fetch(m_server.url(), "my farm", "k?v=1&x", "渠道");
    EXPECT_EQ(encoded.responses, 1);
    ASSERT_EQ(m_server.request_count(), 1);
    EXPECT_EQ(m_server.requests()[0].target, "/v1/kv/my%20farm/%E6%B8%A0%E9%81%93/k%3Fv%3D1%26x");

    struct Case {
        const char* app;
        const char* key;
        const char* channel;
    };
    // A slash or two dots in any segment refuses the whole request, even inside a name such as
    // "a..b".
    const Case refused[] = {
        {"farm", "../admin", "all"}, {"farm", "k", "a/b"}, {"..", "k", "all"}, {"farm", "a..b", "all"}};
    for (const Case& c : refused) {
        m_log.clear();
        Outcome outcome = Fetch(m_server.url(), c.app, c.key, c.channel);
        EXPECT_EQ(outcome.failures, 1) << c.key << " " << c.channel;
        EXPECT_EQ(m_log.count(engine::LogKind::Error, "refused path segment"), 1);
    }
    // Still the one request from the encoded case: a refusal calls the failure callback without
    // contacting the server.
    EXPECT_EQ(m_server.request_count(), 1);
}

}  // namespace
