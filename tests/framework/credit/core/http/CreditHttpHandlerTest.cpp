/*
 * Drives the credit HTTP handler against a server on the loopback interface and checks what goes
 * out on the wire and what reaches the callbacks. The fixture writes a settings file naming that
 * server and the signing key; a test then calls the handler, steps frames until the answer has
 * been handled, and reads the requests the server recorded. The settings and the HTTP config are
 * shared by the whole process, so a rewrite of the file goes together with a config reset, and the
 * fixture clears both at its end. Some tests skip the network and check signing, record parsing or
 * link rewriting directly.
 */
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/UrlEncode.h"
#include "engine/net/WebClient.h"
#include "framework/core/app/Settings.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditRecordJson.h"
#include "framework/services/ports/HostBridges.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MarkedHost.h"
#include "tests/support/Md5Hex.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditHttpApiPath;
using Morvik::CreditHttpConfig;
using Morvik::CreditHttpHandler;
using Morvik::CreditQuery;
using P = Morvik::CreditHttpPortData;
using testing_support::LoopbackReply;
using testing_support::LoopbackRequest;

// Goes both into the settings file and into the expected signatures, so a signature matches only
// if the handler took the key from the settings. The log test also searches for this text.
constexpr const char* kKey = "Tk7qP2mX9aLs4VbN";

// The pairs of a request's query, decoded, in wire order.
CreditQuery PairsOf(const LoopbackRequest& request) {
    CreditQuery pairs;
    const std::size_t mark = request.target.find('?');
    // A target without "?" yields no pairs; ValueOf then reports the keys as absent instead of the
    // helper failing here.
    if (mark == std::string::npos) return pairs;
    std::string query = request.target.substr(mark + 1);
    std::size_t start = 0;
    // For "a=1&b=" (size 6) the ends are 3 and 6, so start runs 0, 4, 7 and the loop stops after
    // two pairs, the second with an empty value. Stepping one past the end of the last pair is
    // what ends the loop.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        // Splits at the first "=", so a further "=" inside the value stays part of the value.
        const std::size_t equals = pair.find('=');
        // The key is kept as it stood on the wire; only the value is decoded.
        pairs.emplace_back(pair.substr(0, equals), *engine::percent_decode(pair.substr(equals + 1)));
        start = end + 1;
    }
    return pairs;
}

// The first match wins. A missing key gives a text of its own rather than an empty string, so a
// failed comparison tells a dropped pair from a pair sent with an empty value.
std::string ValueOf(const CreditQuery& pairs, const std::string& key) {
    for (const auto& [k, v] : pairs)
        if (k == key) return v;
    return "(absent)";
}

// Gives each test its own server and handler. The usual order is WriteSettings if the defaults do
// not fit, set_handler if another answer is wanted, the call, then WaitForRequests before anything
// is read from the server.
class CreditHttpHandlerTest : public testing_support::RuntimeTest {
protected:
    CreditHttpHandlerTest() {
        // With a frame step of 0 the pumping of frames leaves the clock where it is, so a test can
        // rebuild a request's timestamp from utc_now_ms() after the answer has come.
        clock().set_frame_step(0);
        // A fixed zone eight hours ahead of UTC keeps the expected local install time independent
        // of the machine's own zone.
        clock().set_fixed_utc_offset(8 * 3600);
        // m_Handler is a member and so already exists when this runs: it has to read the base URL
        // and the key when it sends, not when it is built. Tests that rewrite the settings later
        // rely on the same.
        WriteSettings({{"credit_base_url", m_Server.url()}, {"credit_sign_key", kKey}});
        // The default answer, a success with a small user record, serves tests that look at the
        // request alone; the others replace it.
        m_Server.set_handler([](const LoopbackRequest&) {
            return testing_support::loopback_reply(200, R"({"code":0,"msg":"","data":{"id":"10000001"}})",
                                                   "application/json");
        });
    }
    ~CreditHttpHandlerTest() override {
        // Both are reached through static calls and outlive the fixture. Without this the next
        // test could start with the URL of a server that is gone.
        Morvik::Settings::SetFile({});
        CreditHttpConfig::Reset();
    }

    // Writes a flat JSON object by hand and escapes nothing, so names and values must not hold
    // quotes or backslashes. Values go out as text, numbers included, as with "0.2" for the
    // time-out. The file is replaced whole: a setting left out of the map is no longer set
    // afterwards.
    void WriteSettings(const std::map<std::string, std::string>& values) {
        const auto file = data_dir() / "settings.json";
        std::ofstream out(file);
        out << "{";
        bool first = true;
        for (const auto& [name, value] : values) {
            out << (first ? "" : ",") << "\"" << name << "\":\"" << value << "\"";
            first = false;
        }
        out << "}";
        // Closed before the settings are pointed at the file, so that the buffered text is on disk
        // when they read it.
        out.close();
        Morvik::Settings::SetFile(file);
        // Makes the next request work from the new file instead of the values taken from an
        // earlier one.
        CreditHttpConfig::Reset();
    }

    // Steps frames until the server saw that many requests and their answers were handled.
    bool WaitForRequests(int count) {
        // The count tells that the request arrived, pending() that the client is done with the
        // answer; with the count alone a test could look at its callback too early. The count runs
        // over the whole test, so callers pass the total so far, not the number of new requests.
        return pump_until([&] { return m_Server.request_count() >= count && engine::WebClient::get().pending() == 0; });
    }

    // Declared before the handler and therefore destroyed after it.
    testing_support::LoopbackServer m_Server;
    CreditHttpHandler m_Handler{"device-7f3c"};
};

// Two orders are at work. On the wire the five common pairs come first, then the endpoint's own,
// then the signature; the signed text holds the same pairs without the signature, sorted by name,
// with the signing key put in front without a separator.
TEST_F(CreditHttpHandlerTest, SignsTheSortedPairsAndSendsThemInWireOrder) {
    m_Handler.StoreUserData("10000001", "farm", "v1", nullptr);
    ASSERT_TRUE(WaitForRequests(1));
    const LoopbackRequest request = m_Server.requests().at(0);
    EXPECT_EQ(request.path, CreditHttpApiPath::STORE_DATA);
    const CreditQuery pairs = PairsOf(request);

    std::vector<std::string> keys;
    for (const auto& pair : pairs) keys.push_back(pair.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"device_id", "platform", "package_name", "version_code", "timestamp",
                                              "user_id", "key", "value", "sign"}));
    const std::string stamp = std::to_string(clock().utc_now_ms());
    EXPECT_EQ(ValueOf(pairs, "timestamp"), stamp);
    // The device id travels as Base64, and the signed text below uses that encoded form, not the
    // raw id.
    EXPECT_EQ(ValueOf(pairs, "device_id"), Morvik::EncryptUtil::Base64("device-7f3c"));
    EXPECT_EQ(ValueOf(pairs, "platform"), "a");
    EXPECT_EQ(ValueOf(pairs, "package_name"), "com.tallowin.farm");
    // version_code is copied from the request itself, so its place in the signed text is checked
    // here but not its value.
    const std::string signedText = std::string(kKey) + "device_id=" + ValueOf(pairs, "device_id") +
                                   "&key=farm&package_name=com.tallowin.farm&platform=a&timestamp=" + stamp +
                                   "&user_id=10000001&value=v1&version_code=" + ValueOf(pairs, "version_code");
    EXPECT_EQ(ValueOf(pairs, "sign"), testing_support::md5_hex(signedText));
}

// Percent-escaping belongs to the wire alone; the signature is taken over the raw values. A space
// becomes %20 and a plus sign %2B, so the two stay distinct for the receiver.
TEST_F(CreditHttpHandlerTest, ValuesAreEscapedOnTheWireAndSignedAsTheyAre) {
    struct Case {
        std::string value;
        std::string wire;        // the value's text in the query
        std::string signedTail;  // how the signed text ends
    };
    const Case cases[] = {
        {"a b+c 农场", "a%20b%2Bc%20%E5%86%9C%E5%9C%BA", "value=a b+c 农场"},
        {"", "", "value="},
        {"x&&", "x%26%26", "value=x"},  // trailing "&" leave the signed text, also the value's own
    };
    for (const Case& c : cases) {
        const CreditQuery query = {{"key", "k"}, {"value", c.value}};
        EXPECT_EQ(CreditHttpHandler::WireQuery(query), "key=k&value=" + c.wire) << c.value;
        // For "x&&" the joined text "key=k&value=x&&" loses both trailing "&" and the signed text
        // becomes the key followed by "key=k&value=x", while the wire still carries them as
        // %26%26.
        const std::string text = CreditHttpHandler::SignedText(query, kKey);
        EXPECT_EQ(text, std::string(kKey) + "key=k&" + c.signedTail) << c.value;
        EXPECT_EQ(CreditHttpHandler::GetSign(query, kKey), testing_support::md5_hex(text));
    }
}

TEST_F(CreditHttpHandlerTest, GuestRegistrationSendsLocalInstallTimeAndTextZeros) {
    m_Handler.RegisterGuest(nullptr);
    ASSERT_TRUE(WaitForRequests(1));
    const CreditQuery pairs = PairsOf(m_Server.requests().at(0));
    // The install time is the UTC time moved by the zone offset: 8 * 3600 * 1000 = 28800000 ms
    // ahead of the timestamp, which stays in UTC.
    EXPECT_EQ(ValueOf(pairs, "installed_ts"), std::to_string(clock().utc_now_ms() + 8 * 3600 * 1000LL));
    EXPECT_EQ(ValueOf(pairs, "timestamp"), std::to_string(clock().utc_now_ms()));
    // The comparison is on text: a dropped pair would read "(absent)", and a word such as "false"
    // would fail as well.
    EXPECT_EQ(ValueOf(pairs, "initial_coin"), "0");
    EXPECT_EQ(ValueOf(pairs, "is_risky"), "0");
}

TEST_F(CreditHttpHandlerTest, EachAccountEndpointSendsItsOwnKeysInOrderAfterTheCommonOnes) {
    struct Case {
        std::string path;
        // A callable per case, because the endpoints differ in method, overload and arguments.
        std::function<void(CreditHttpHandler&)> send;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> registration = {"installed_ts", "initial_coin", "is_risky"};
    // Takes the keys by value, so the shared registration list stays as it is and the next case
    // can extend it afresh.
    auto with = [](std::vector<std::string> keys, std::initializer_list<std::string> more) {
        keys.insert(keys.end(), more);
        return keys;
    };
    const Case cases[] = {
        {CreditHttpApiPath::REGISTER_GUEST, [](CreditHttpHandler& h) { h.RegisterGuest(nullptr); }, registration},
        {CreditHttpApiPath::REGISTER_GUEST_WECHAT, [](CreditHttpHandler& h) { h.RegisterGuest("wx1", "", nullptr); },
         with(registration, {"channel", "app_id", "bind_code"})},
        {CreditHttpApiPath::REGISTER_GUEST_SNS,
         [](CreditHttpHandler& h) { h.RegisterGuest("wx1", "c", "wechat", nullptr); },
         with(registration, {"channel", "app_id", "bind_type", "bind_code"})},
        {CreditHttpApiPath::GET_USER_INFO, [](CreditHttpHandler& h) { h.GetUserInfo("1", nullptr); }, {"user_id"}},
        {CreditHttpApiPath::BIND_SNS,
         [](CreditHttpHandler& h) { h.BindSocial("wx1", "1", "c", "wechat", nullptr); },
         {"app_id", "user_id", "bind_type", "bind_code"}},
        {CreditHttpApiPath::BIND_SNS_CHECK,
         [](CreditHttpHandler& h) { h.BindSocialCheck_Wechat("wx1", "1", "c", "wechat", nullptr); },
         {"app_id", "user_id", "bind_type", "bind_code"}},
        {CreditHttpApiPath::USER_CANCEL, [](CreditHttpHandler& h) { h.RequestUserCancel("1", nullptr); }, {"user_id"}},
        {CreditHttpApiPath::GET_USER_BASIC_INFO,
         [](CreditHttpHandler& h) { h.GetUserBasicInfo("1,2", nullptr); },
         {"target_user_ids"}},
        {CreditHttpApiPath::STORE_DATA,
         [](CreditHttpHandler& h) { h.StoreUserData("1", "k", "v", nullptr); },
         {"user_id", "key", "value"}},
        {CreditHttpApiPath::RETRIEVE_DATA,
         [](CreditHttpHandler& h) { h.RetrieveUserData("1", "k", nullptr); },
         {"user_id", "key"}},
    };
    for (const Case& c : cases) {
        // The server keeps the requests of the earlier passes, so the wait is for one more than it
        // has now.
        const int before = m_Server.request_count();
        c.send(m_Handler);
        ASSERT_TRUE(WaitForRequests(before + 1)) << c.path;
        // Requests go out one at a time and are waited for, so the last one recorded belongs to
        // this case.
        const LoopbackRequest request = m_Server.requests().back();
        EXPECT_EQ(request.path, c.path);
        std::vector<std::string> keys;
        for (const auto& pair : PairsOf(request)) keys.push_back(pair.first);
        std::vector<std::string> expected = {"device_id", "platform", "package_name", "version_code", "timestamp"};
        expected.insert(expected.end(), c.keys.begin(), c.keys.end());
        expected.push_back("sign");
        EXPECT_EQ(keys, expected) << c.path;
    }
    // An empty WeChat code still goes out, as its key and "=".
    EXPECT_NE(m_Server.requests().at(1).target.find("&bind_code=&sign="), std::string::npos);
}

// An answer is passed on if it has status 200 and is a JSON object with an integer code. A
// negative code still goes through, while a code of 0 under status 502 does not.
TEST_F(CreditHttpHandlerTest, OnlyAWholeAnswerReachesTheCallback) {
    struct Case {
        int status;
        std::string body;
        bool reaches;
    };
    const Case cases[] = {
        {200, R"({"code":0,"msg":"","data":{"id":"1"}})", true},
        {200, R"({"code":-611,"msg":"x"})", true},  // codes are the facade's to judge
        {200, "not json", false},
        {200, "null", false},
        {200, R"({"msg":"no code"})", false},
        {502, R"({"code":0})", false},
        {503, "", false},
        {404, "", false},
    };
    for (const Case& c : cases) {
        m_Server.set_handler([&](const LoopbackRequest&) { return testing_support::loopback_reply(c.status, c.body); });
        int reached = 0;
        const int before = m_Server.request_count();
        m_Handler.GetUserInfo("10000001", [&](const P::UserDataReceive&) { ++reached; });
        ASSERT_TRUE(WaitForRequests(before + 1));
        // Read after pending() fell to 0, so a count of 0 means the answer was held back, not that
        // it is still under way.
        EXPECT_EQ(reached, c.reaches ? 1 : 0) << c.status << " " << c.body;
    }
    // Six of the eight cases are held back and each is expected to leave an error line; further
    // lines are allowed.
    EXPECT_GE(m_log.errors(), 6);
}

TEST_F(CreditHttpHandlerTest, AccountReadsIsEnabledAsTrueWhenAbsent) {
    // The second record carries a refusal code and still has its data read: parsing does not
    // depend on the code's value.
    const std::pair<std::string, bool> cases[] = {
        {R"({"code":0,"msg":"","data":{"id":"5","coin":150}})", true},
        {R"({"code":-611,"msg":"","data":{"id":"5","is_enabled":false}})", false},
    };
    for (const auto& [body, enabled] : cases) {
        std::string text;
        auto answer = Morvik::credit_json::ParseRecord<P::UserDataReceive>(body, text);
        ASSERT_TRUE(answer && answer->data) << body;
        EXPECT_EQ(answer->data->is_enabled, enabled);
        EXPECT_EQ(answer->data->id, "5");
    }
    std::string why;
    // A field of the wrong type does not fail the record. The coin reads as 0 and one warning
    // names the field by its path, whereas a bad code fails the whole answer, as the next test
    // shows.
    auto wrongType = Morvik::credit_json::ParseRecord<P::UserDataReceive>(R"({"code":0,"data":{"coin":"lots"}})", why);
    ASSERT_TRUE(wrongType && wrongType->data);
    EXPECT_EQ(wrongType->data->coin, 0);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "data.coin"), 1);
}

TEST_F(CreditHttpHandlerTest, ACodeBeyond32BitsIsNoAnswerRatherThanASuccess) {
    // 4294967296 is 2^32 and would become 0, a success, if cut to 32 bits; -4294967297 would
    // become -1. Both must be refused before such a cut.
    for (const char* body : {R"({"code":4294967296,"msg":""})", R"({"code":-4294967297,"msg":""})"}) {
        std::string why;
        EXPECT_FALSE(Morvik::credit_json::ParseRecord<P::UserDataReceive>(body, why)) << body;
        EXPECT_EQ(why, "the answer has no integer code") << body;
    }
}

TEST_F(CreditHttpHandlerTest, HealthCheckGoesBareAndAnswersThroughOneCallback) {
    m_Server.set_handler([](const LoopbackRequest&) { return testing_support::loopback_reply(200, "1767225600"); });
    std::string time;
    int failed = 0;
    m_Handler.HealthCheck([&](std::string text) { time = text; }, [&] { ++failed; });
    ASSERT_TRUE(WaitForRequests(1));
    // Compares the whole target, not just the path, so a query with the common pairs or a
    // signature would fail here. The body is plain text and arrives as it is, without JSON
    // parsing.
    EXPECT_EQ(m_Server.requests().at(0).target, CreditHttpApiPath::HEALTH_CHECK);
    EXPECT_EQ(time, "1767225600");
    EXPECT_EQ(failed, 0);

    m_Server.set_handler([](const LoopbackRequest&) { return testing_support::loopback_reply(503, "busy"); });
    // The "called " prefix would show in the text if the success callback ran for the 503; the old
    // value must stay and the failure count go to 1.
    m_Handler.HealthCheck([&](std::string text) { time = "called " + text; }, [&] { ++failed; });
    ASSERT_TRUE(WaitForRequests(2));
    EXPECT_EQ(time, "1767225600");
    EXPECT_EQ(failed, 1);
}

// The clock moves about 3 s between the attempts, so the equal targets at the end also show that
// the retry keeps the first timestamp instead of building the request anew.
TEST_F(CreditHttpHandlerTest, ATimedOutRequestIsSentOnceMoreThreeSecondsLaterOnTheClock) {
    // 0.2 s is well below the server's 600 ms delay, so the first attempt is sure to time out.
    WriteSettings({{"credit_base_url", m_Server.url()}, {"credit_sign_key", kKey}, {"credit_timeout_seconds", "0.2"}});
    // The handler sleeps while the test goes on pumping frames, so it runs on another thread;
    // hence the atomic.
    std::atomic<int> served{0};
    m_Server.set_handler([&](const LoopbackRequest&) {
        // The first answer comes too late for the client.
        if (served++ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(600));
        return testing_support::loopback_reply(200, R"({"code":0,"msg":""})", "application/json");
    });
    int answers = 0;
    m_Handler.RequestUserCancel("10000001", [&](const P::User_Cancel::DataReceive&) { ++answers; });
    // Waits for the arrival alone. WaitForRequests would also wait for the client to finish, and
    // this request must still be open here.
    ASSERT_TRUE(pump_until([&] { return m_Server.request_count() == 1; }));
    // The time-out is the transport's, in real time; then the retry waits on the clock.
    pump_until([] { return false; }, 0.4);
    // Just short of the 3 s delay; together with the 0.15 s further down the clock has moved 3.05
    // s.
    advance(2.9);
    // Leaves a retry sent too early 0.1 s of real time to reach the server before the count is
    // read.
    pump_until([] { return false; }, 0.1);
    EXPECT_EQ(m_Server.request_count(), 1);
    EXPECT_EQ(answers, 0);
    advance(0.15);  // past the 3 s, whatever the rounding of the steps
    ASSERT_TRUE(pump_until([&] { return answers == 1; }));
    EXPECT_EQ(m_Server.request_count(), 2);
    // Both attempts are the same request, signature and all.
    EXPECT_EQ(m_Server.requests().at(0).target, m_Server.requests().at(1).target);
}

TEST_F(CreditHttpHandlerTest, NothingGoesOutWithoutAKeyOrToAPlainRemoteHost) {
    // The first entry lacks the signing key; the second has one but names a host over plain http
    // that is not the loopback interface.
    const std::map<std::string, std::string> settings[] = {
        {{"credit_base_url", m_Server.url()}},
        {{"credit_base_url", "http://example.com"}, {"credit_sign_key", kKey}},
    };
    // The word expected in the error line for the settings at the same index; the two arrays must
    // be kept in step.
    const char* lines[] = {"credit_sign_key", "loopback"};
    for (int i = 0; i < 2; ++i) {
        WriteSettings(settings[i]);
        m_log.clear();
        // Called twice on purpose: the count of 1 below shows that repeating the same refusal adds
        // no second line.
        m_Handler.GetUserInfo("10000001", nullptr);
        m_Handler.GetUserInfo("10000001", nullptr);
        step(3);
        EXPECT_EQ(m_Server.request_count(), 0);
        EXPECT_EQ(m_log.count(engine::LogKind::Error, lines[i]), 1) << lines[i];
    }
    // The log was cleared in the second pass, so these are the lines written while a key was set.
    for (const auto& record : m_log.records()) EXPECT_EQ(record.text.find(kKey), std::string::npos) << record.text;
}

TEST_F(CreditHttpHandlerTest, NoLogLineHoldsTheQuery) {
    m_Server.set_handler([](const LoopbackRequest&) { return testing_support::loopback_reply(502, "bad gateway"); });
    m_Handler.StoreUserData("10000001", "phone", "13800138000", nullptr);
    ASSERT_TRUE(WaitForRequests(1));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "credit /app_login/api/v1/store_data: 502 >>> HTTP 502"), 1);
    // The sent value stands for personal data; "sign=" would reveal a logged query even if the
    // value had been left out.
    for (const auto& record : m_log.records()) {
        EXPECT_EQ(record.text.find("13800138000"), std::string::npos) << record.text;
        EXPECT_EQ(record.text.find("sign="), std::string::npos) << record.text;
    }
}

TEST_F(CreditHttpHandlerTest, LinksOfTheStoreChannelAreRewrittenForItsBuilds) {
    struct Case {
        std::string mark;
        std::string link;
        std::string expected;
    };
    const Case cases[] = {
        {"rir", "https://lumaros.vettel.dale/a?x=lumaros.vettel.dale",
         "https://com.tallowin.farm-yyb/a?x=com.tallowin.farm-yyb"},
        {"rir", "https://example.com/a", "https://example.com/a"},
        {"other", "https://lumaros.vettel.dale/a", "https://lumaros.vettel.dale/a"},
        {"", "https://lumaros.vettel.dale/a", "https://lumaros.vettel.dale/a"},
    };
    // With the mark "rir" both occurrences in the first link are replaced, in the host and in the
    // query. A link without that host stays as it is, and so does the same link under another mark
    // or an empty one.
    for (const Case& c : cases) {
        auto host = std::make_shared<testing_support::MarkedHost>(c.mark);
        // The host is looked up through a global slot, so it is installed for one lookup and taken
        // out before the next case.
        Morvik::HostActivitySlot::Install(host);
        EXPECT_EQ(CreditHttpConfig::GetCorrectLink(c.link), c.expected) << c.mark;
        Morvik::HostActivitySlot::Uninstall(host.get());
    }
    ASSERT_NE(CreditHttpConfig::S(), nullptr);
    // m_BaseUrl is empty although the settings name a base URL, so this field does not tell where
    // requests go.
    EXPECT_TRUE(CreditHttpConfig::S()->m_BaseUrl.empty());
}

}  // namespace
