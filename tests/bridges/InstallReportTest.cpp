// The install activation report against loopback servers: an https endpoint
// that checks the signature, an https "Date" server and a plain IP echo.
#include <algorithm>
#include <fstream>
#include <mutex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "bridges/telephony/DesktopTelephony.h"
#include "engine/scene/Preferences.h"
#include "framework/core/app/Settings.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/startup/DefineUA.h"
#include "framework/services/startup/IPManager.h"
#include "framework/services/startup/TrafficJudge.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestCertificate.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Morvik;
using testing_support::LoopbackReply;
using testing_support::LoopbackRequest;
using testing_support::LoopbackServer;

constexpr const char* kKey = "s3cret-signing-key";
constexpr const char* kDate = "Tue, 15 Dec 2026 08:00:00 GMT";
constexpr std::int64_t kDateSeconds = 1797321600;

std::string Sha1Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(text.data(), text.size(), digest, &n, EVP_sha1(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < n; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

LoopbackReply Reply(int status, std::string body, std::string type = "application/json") {
    return testing_support::loopback_reply(status, std::move(body), std::move(type));
}

class InstallReportTest : public testing_support::RuntimeTest {
protected:
    InstallReportTest()
        : m_Cert(testing_support::TestCertificate::Make(data_dir())),
          m_Tls{m_Cert.cert_file.string(), m_Cert.key_file.string()},
          m_Report(&m_Tls),
          m_Time(&m_Tls) {
        m_Report.set_handler([](const LoopbackRequest& request) {
            auto body = nlohmann::json::parse(request.body, nullptr, false);
            LoopbackReply reply;
            if (!body.is_object() || !body.contains("sign")) return Reply(400, "{}");
            std::string expected = Sha1Hex(std::string(kKey) + std::to_string(body["timestamp"].get<std::int64_t>()) +
                                           std::to_string(body["nonce"].get<int>()));
            reply.status = body["sign"] == expected ? 200 : 403;
            reply.body = R"({"code":0})";
            return reply;
        });
        m_Time.set_handler([](const LoopbackRequest&) {
            LoopbackReply reply;
            reply.body = "ok";
            reply.headers = {{"Date", kDate}};
            return reply;
        });
        m_Echo.set_handler([this](const LoopbackRequest&) {
            std::lock_guard lock(m_EchoMutex);
            return Reply(200, m_EchoBody, "text/plain");
        });
        m_Telephony->SetDeviceId("860000000000001");
        TelephonySlot::Install(m_Telephony);
        WriteSettings(true, true);
    }
    ~InstallReportTest() override {
        TelephonySlot::Uninstall(m_Telephony.get());
        SDKConfig::Reset();
        Settings::SetFile({});
    }
    void WriteSettings(bool trusted, bool withKey, std::int64_t userId = 1234) {
        nlohmann::json s = {{"traffic_post_host", m_Report.url()},
                            {"traffic_time_host", m_Time.url()},
                            {"traffic_ip_host", m_Echo.url()}};
        if (trusted) s["tls_ca_file"] = m_Cert.ca_file.string();
        if (withKey) s["traffic_secure_key"] = kKey;
        std::ofstream(data_dir() / "deploy.json") << s.dump();
        Settings::SetFile(data_dir() / "deploy.json");
        SDKConfig::Reset();
        SDKConfig::S()->dataAnalysisConfig.trafficConfig.user_id = userId;
        SDKConfig::S()->dataAnalysisConfig.trafficConfig.appid_Android = 9001;
    }
    bool RunReport() {
        TrafficJudge::S()->Init();
        return pump_until([] { return TrafficJudge::S()->finished(); });
    }
    int Posts() const { return m_Report.count_path("/api/ad/union/activate_event"); }

    testing_support::TestCertificate m_Cert;
    testing_support::LoopbackTls m_Tls;
    LoopbackServer m_Report;
    LoopbackServer m_Time;
    LoopbackServer m_Echo;
    std::mutex m_EchoMutex;
    std::string m_EchoBody = "203.0.113.7\n";
    std::shared_ptr<bridges::DesktopTelephony> m_Telephony = std::make_shared<bridges::DesktopTelephony>();
};

TEST_F(InstallReportTest, ReachesTheEndpointOncePerInstallSignedAndStampedInUtc) {
    ASSERT_TRUE(m_Cert.ok);
    clock().set_fixed_utc_offset(8 * 3600);
    ASSERT_TRUE(RunReport());
    ASSERT_EQ(Posts(), 1);
    EXPECT_EQ(TrafficJudge::S()->lastStatus(), 200);  // the endpoint accepted the signature

    LoopbackRequest post = m_Report.requests().back();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.headers["content-type"], "application/json");
    auto body = nlohmann::json::parse(post.body);
    EXPECT_EQ(body["timestamp"], kDateSeconds - 3);
    EXPECT_EQ(body["user_id"], 1234);
    EXPECT_EQ(body["app_id"], 9001);
    EXPECT_EQ(body["channel"], 9);
    EXPECT_EQ(body["device"]["ip"], "203.0.113.7");
    EXPECT_EQ(body["device"]["imei"], "860000000000001");
    const auto& agents = DefineUA::UAANDROID();
    EXPECT_NE(std::find(agents.begin(), agents.end(), body["device"]["ua"].get<std::string>()), agents.end());
    EXPECT_EQ(engine::Preferences::get_int("traffic_judge_key", -1), 100);

    // Only that it went and how: no body, signature, key, telephony id or address.
    EXPECT_EQ(m_log.count("install report sent, status 200"), 1);
    for (const std::string& secret : {std::string(kKey), body["sign"].get<std::string>(),
                                      std::string("860000000000001"), std::string("203.0.113.7")})
        EXPECT_EQ(m_log.count(secret), 0) << secret;

    // The next start does nothing.
    engine::GameObject::destroy(TrafficJudge::S()->game_object());
    step();
    TrafficJudge::S()->Init();
    advance(1);
    EXPECT_FALSE(TrafficJudge::S()->finished());
    EXPECT_EQ(Posts(), 1);
    EXPECT_EQ(m_Time.request_count(), 1);
}

TEST_F(InstallReportTest, AnEchoThatIsNotAnAddressGivesTheLocalOne) {
    {
        std::lock_guard lock(m_EchoMutex);
        m_EchoBody = "<html>blocked</html>";
    }
    m_Telephony->SetDeviceId(std::nullopt);
    ASSERT_TRUE(RunReport());
    ASSERT_EQ(Posts(), 1);
    auto body = nlohmann::json::parse(m_Report.requests().back().body);
    ASSERT_TRUE(body["device"].contains("ip"));
    EXPECT_NE(body["device"]["ip"], "<html>blocked</html>");
    if (body["device"]["ip"].is_string()) {
        std::string ip = body["device"]["ip"];
        EXPECT_TRUE(ip.empty() || IPManager::ParseAddress(ip)) << ip;
    }
    EXPECT_TRUE(body["device"]["imei"].is_null());
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "ipgeterror:"), 1);
}

TEST_F(InstallReportTest, WithoutNetworkTimeTheDeviceClockIsUsedAsIs) {
    m_Time.set_handler([](const LoopbackRequest&) { return Reply(503, "busy"); });
    const std::int64_t before = clock().utc_now_ms() / 1000;
    ASSERT_TRUE(RunReport());
    ASSERT_EQ(Posts(), 1);
    auto body = nlohmann::json::parse(m_Report.requests().back().body);
    // The device's seconds when the time server had answered, not reduced by 3.
    EXPECT_GE(body["timestamp"].get<std::int64_t>(), before);
    EXPECT_LE(body["timestamp"].get<std::int64_t>(), clock().utc_now_ms() / 1000);
}

TEST_F(InstallReportTest, ADateThatDoesNotParseEndsTheAttemptWithoutAPost) {
    m_Time.set_handler([](const LoopbackRequest&) {
        LoopbackReply reply;
        reply.headers = {{"Date", "someday soon"}};
        return reply;
    });
    ASSERT_TRUE(RunReport());
    EXPECT_EQ(Posts(), 0);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "the network time does not parse"), 1);
}

TEST_F(InstallReportTest, AnUntrustedCertificateFailsTheRequests) {
    WriteSettings(false, true);
    ASSERT_TRUE(RunReport());
    EXPECT_EQ(Posts(), 0);
    EXPECT_EQ(m_Report.request_count(), 0);
    EXPECT_EQ(TrafficJudge::S()->lastStatus(), 0);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "install report failed"), 1);
}

TEST_F(InstallReportTest, MissingKeyOrUserIdKeepsTheReportOffAndItIsNotTriedAgain) {
    WriteSettings(true, false);
    TrafficJudge::S()->Init();
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "the setting traffic_secure_key is not set"), 1);
    WriteSettings(true, true);
    TrafficJudge::S()->Init();  // the install already had its try
    advance(1);
    EXPECT_EQ(m_Time.request_count() + m_Report.request_count() + m_Echo.request_count(), 0);

    engine::Preferences::delete_key("traffic_judge_key");
    WriteSettings(true, true, 0);
    TrafficJudge::S()->Init();
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "PLZ CheckAllConfigRight"), 1);
    EXPECT_EQ(engine::Preferences::get_int("traffic_judge_key", -1), 100);
    advance(1);
    EXPECT_EQ(m_Report.request_count(), 0);
}

}  // namespace
