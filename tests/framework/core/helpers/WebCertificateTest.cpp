// The framework's web requests accept a server only when the normal
// certificate checks do: an unknown authority fails the request as any
// failure does, the deployment's own authority is accepted.
#include <gtest/gtest.h>

#include "engine/net/WebClient.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestCertificate.h"
#include "tests/support/TestSupport.h"

namespace {

using testing_support::LoopbackReply;
using testing_support::LoopbackRequest;

// The fixture runs an HTTPS server on the loopback address whose certificate is made anew under
// the test's data folder. Its handler gives the same JSON reply to every request.
class WebCertificateTest : public testing_support::RuntimeTest {
protected:
    WebCertificateTest()
        : m_Cert(testing_support::TestCertificate::Make(data_dir())),
          m_Tls{m_Cert.cert_file.string(), m_Cert.key_file.string()},
          m_Server(&m_Tls) {
        m_Server.set_handler([](const LoopbackRequest&) {
            LoopbackReply reply;
            reply.body = R"({"code":0,"msg":"ok","data":{"k":"app_shop_check_key","v":"{}"}})";
            return reply;
        });
    }
    // Sends the request and then steps frames until the callback has run, which turns the
    // asynchronous client into a plain call. An empty ca names no extra authority, so only the
    // usual roots count.
    engine::WebResponse Get(const std::string& url, std::filesystem::path ca) {
        engine::WebRequest request;
        request.url = url;
        request.ca_file = std::move(ca);
        request.timeout_seconds = 5;
        engine::WebResponse answer;
        bool done = false;
        engine::WebClient::get().send(request, [&](const engine::WebResponse& r) {
            answer = r;
            done = true;
        });
        EXPECT_TRUE(pump_until([&] { return done; }));
        return answer;
    }

    // The order of these three members matters: m_Tls takes its paths from m_Cert and m_Server
    // takes a pointer to m_Tls, so each must be built before the next and outlive it.
    testing_support::TestCertificate m_Cert;
    testing_support::LoopbackTls m_Tls;
    testing_support::LoopbackServer m_Server;
};

TEST_F(WebCertificateTest, OnlyAServerTheTrustedRootsVouchForIsAnswered) {
    ASSERT_TRUE(m_Cert.ok);
    engine::WebResponse untrusted = Get(m_Server.url() + "/", {});
    EXPECT_FALSE(untrusted.has_reply());
    EXPECT_FALSE(untrusted.error.empty());

    engine::WebResponse trusted = Get(m_Server.url() + "/", m_Cert.ca_file);
    EXPECT_TRUE(trusted.ok()) << trusted.error;
    // The certificate names 127.0.0.1 and localhost; the check covers the host name too.
    EXPECT_TRUE(Get("https://localhost:" + std::to_string(m_Server.port()) + "/", m_Cert.ca_file).ok());
    // Three requests were sent but only two counted: the refused one ended in the handshake,
    // before the server had read any request.
    EXPECT_EQ(m_Server.request_count(), 2);
}

TEST_F(WebCertificateTest, RemoteParametersFromAnUntrustedServerFail) {
    int responses = 0, failures = 0;
    Morvik::CustomExtensions::FetchRemoteConfParams(
        "farm", "app_shop_check_key", [&](std::string) { ++responses; }, [&]() { ++failures; }, "all", m_Server.url(),
        {});
    // Waits for either callback, so a wrong success ends the wait too and shows up in the counts
    // below.
    ASSERT_TRUE(pump_until([&] { return responses + failures > 0; }, 10, 5));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(responses, 0);
    EXPECT_EQ(m_Server.request_count(), 0);
}

}  // namespace
