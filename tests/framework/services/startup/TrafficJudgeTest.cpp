// The install report's pieces: the time stamp, the signature, the channel
// numbers, the user-agent table, the address check and the body.
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "framework/core/app/Settings.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/startup/DefineUA.h"
#include "framework/services/startup/IPManager.h"
#include "framework/services/startup/TrafficJudge.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::TrafficJudge;

TEST(TrafficJudgeTest, HttpDatesReadAsUtc) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> seconds;
    };
    const Case cases[] = {
        {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
        {"Tue, 15 Dec 2026 08:00:00 GMT", 1797321600},
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
        {"Sun, 06 Nov 1994 08:49:37 CET", std::nullopt},
        {"Sun, 06 Foo 1994 08:49:37 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 25:49:37 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37 GMT trailing", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TrafficJudge::ParseHttpDate(c.text), c.seconds) << c.text;
}

class TrafficJudgeRuntimeTest : public testing_support::RuntimeTest {};

TEST_F(TrafficJudgeRuntimeTest, TimeStampIsTheServersUtcLessThreeOrTheDeviceClock) {
    // The zone of the device does not matter: the header is UTC.
    for (int offset : {0, 8 * 3600, -5 * 3600}) {
        clock().set_fixed_utc_offset(offset);
        EXPECT_EQ(TrafficJudge::GetTimeStamp("Tue, 15 Dec 2026 08:00:00 GMT"), 1797321600 - 3);
    }
    clock().set_utc_now_ms(1797321600999);
    EXPECT_EQ(TrafficJudge::GetTimeStamp(""), 1797321600);
    EXPECT_EQ(TrafficJudge::GetTimeStamp("not a date"), std::nullopt);
}

TEST(TrafficJudgeTest, SignatureIsLowerCaseHexSha1OfTheAsciiText) {
    EXPECT_EQ(TrafficJudge::Sha1Sign("abc", TrafficJudge::Encoding::ASCII), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(TrafficJudge::Sha1Sign("", TrafficJudge::Encoding::ASCII), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // Each character past ASCII counts as one "?".
    EXPECT_EQ(TrafficJudge::Sha1Sign("\xC3\xA9t\xE5\xAE\xA2", TrafficJudge::Encoding::ASCII),
              TrafficJudge::Sha1Sign("?t?", TrafficJudge::Encoding::ASCII));
    EXPECT_NE(TrafficJudge::Sha1Sign("\xC3\xA9", TrafficJudge::Encoding::UTF8),
              TrafficJudge::Sha1Sign("?", TrafficJudge::Encoding::UTF8));
}

TEST(TrafficJudgeTest, ChannelNumbersMatchTheExactText) {
    const std::pair<const char*, int> cases[] = {
        {"bytedance", 1}, {"kuaishou", 2}, {"oppo", 3}, {"vivo", 4}, {"ysdk", 5},  {"xiaomi", 6},
        {"m4399", 7},     {"taptap", 8},   {"Vivo", 9}, {"", 9},     {"vivo ", 9},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(TrafficJudge::GetChannelID(text), number) << text;
}

TEST(TrafficJudgeTest, UserAgentTableHas107DistinctAndroidTexts) {
    const auto& list = Morvik::DefineUA::UAANDROID();
    ASSERT_EQ(list.size(), 107u);
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 107u);
    for (const std::string& ua : list) {
        EXPECT_GE(ua.size(), 154u) << ua;
        EXPECT_LE(ua.size(), 248u) << ua;
        EXPECT_EQ(ua.rfind("Mozilla/5.0 (Linux; ", 0), 0u) << ua;
    }
    EXPECT_EQ(list[0],
              "Mozilla/5.0 (Linux; U; Android 6.0.1; zh-cn; MI 5 Build/MXB48T) AppleWebKit/534.30 (KHTML, like Gecko) "
              "Version/4.0 UCBrowser/1.0.0.100 U3/0.8.0 Mobile Safari/534.30 AliApp(TB/6.5.2) WindVane/8.0.0 "
              "1080X1920 GCanvas/1.4.2.21");
    EXPECT_EQ(list[2],
              "Mozilla/5.0 (Linux; Android 5.1.1; vivo Y51A Build/LMY47V) AppleWebKit/537.36 (KHTML, like Gecko) "
              "Version/4.0 Chrome/35.0.1916.138 Mobile Safari/537.36 T7/7.4 baiduboxapp/8.3.1 (Baidu; P1 5.1.1)");
    EXPECT_EQ(Morvik::DefineUA::UAIOS().size(), 3u);
}

TEST(TrafficJudgeTest, OnlyAnAddressIsTakenFromTheEcho) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"203.0.113.7\n", "203.0.113.7"},
        {"2001:db8::1", "2001:db8::1"},
        {"203.0.113.256", std::nullopt},
        {"<html>203.0.113.7</html>", std::nullopt},
        {"203.0.113.7\", \"x\": \"y", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, ip] : cases) EXPECT_EQ(Morvik::IPManager::ParseAddress(text), ip) << text;
    // The local IPv4 address is never the loopback one.
    EXPECT_NE(Morvik::IPManager::GetIP(Morvik::ADDRESSFAM::IPv4), std::optional<std::string>("127.0.0.1"));
}

TEST_F(TrafficJudgeRuntimeTest, BodyCarriesTheSignedFieldsAndEveryNonce) {
    std::ofstream(data_dir() / "deploy.json") << R"({"traffic_secure_key": "k-1"})";
    Morvik::Settings::SetFile(data_dir() / "deploy.json");
    Morvik::SDKConfig::Reset();
    auto& traffic = Morvik::SDKConfig::S()->dataAnalysisConfig.trafficConfig;
    traffic.user_id = 5000000000;
    traffic.appid_Android = 77;

    std::set<int> nonces;
    for (int i = 0; i < 3000; ++i) {
        auto body = TrafficJudge::S()->GetPOSTData(1700000000);
        ASSERT_TRUE(body);
        int nonce = (*body)["nonce"].get<int>();
        nonces.insert(nonce);
        if (i == 0) {
            EXPECT_EQ((*body)["sign"],
                      *TrafficJudge::Sha1Sign("k-1" + std::string("1700000000") + std::to_string(nonce),
                                              TrafficJudge::Encoding::ASCII));
            EXPECT_EQ((*body)["user_id"], 5000000000);
            EXPECT_EQ((*body)["app_id"], 77);
            EXPECT_EQ((*body)["timestamp"], 1700000000);
            EXPECT_EQ((*body)["channel"], 9);
            EXPECT_EQ((*body)["device"]["os"], 1);
            EXPECT_TRUE((*body)["device"]["imei"].is_null());
        }
    }
    EXPECT_EQ(*nonces.begin(), 0);
    EXPECT_EQ(*nonces.rbegin(), 255);
    Morvik::SDKConfig::Reset();
    Morvik::Settings::SetFile({});
}

}  // namespace
