// The server as a ledger: an account answers only to the device that holds
// it, a WeChat login moves its account to the device it comes from, and a
// query overheard on one path is not taken on another.
#include <gtest/gtest.h>

#include "engine/net/UrlEncode.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "servers/credit/frame/EndpointHelpers.h"
#include "tests/servers/credit/CreditServerTestSupport.h"

namespace {

using credit_server_test::kKey;
using Morvik::CreditHttpApiPath;
using Morvik::CreditQuery;

class CreditLedgerTest : public credit_server_test::CreditServerFixture {
protected:
    const CreditQuery kRegistration = {{"installed_ts", "1767254400000"}, {"initial_coin", "0"}, {"is_risky", "0"}};

    nlohmann::json Register(const std::string& device) {
        return Body(m_Server->Serve(CreditHttpApiPath::REGISTER_GUEST, Query(kRegistration, kKey, device)));
    }
    std::string RegisterId(const std::string& device) { return Register(device)["data"].value("id", ""); }

    nlohmann::json Wechat(const std::string& device, const std::string& code) {
        CreditQuery own = kRegistration;
        own.insert(own.end(), {{"channel", "c"}, {"app_id", "wxapp"}, {"bind_code", code}});
        return Body(m_Server->Serve(CreditHttpApiPath::REGISTER_GUEST_WECHAT, Query(own, kKey, device)));
    }
    nlohmann::json Bind(const std::string& device, const std::string& id, const std::string& code) {
        return Body(m_Server->Serve(
            CreditHttpApiPath::BIND_SNS,
            Query({{"app_id", "wxapp"}, {"user_id", id}, {"bind_type", "wechat"}, {"bind_code", code}}, kKey, device)));
    }

    servers::UserRow User(const std::string& id) {
        auto work = m_Server->store().Begin();
        std::optional<servers::UserRow> user = work->UserById(std::stoll(id));
        EXPECT_TRUE(user) << id;
        return user.value_or(servers::UserRow{});
    }
    int InfoCode(const std::string& device, const std::string& id) {
        Advance(0.001);
        return CodeOf(m_Server->Serve(CreditHttpApiPath::GET_USER_INFO, Query({{"user_id", id}}, kKey, device)));
    }
    std::int64_t MissionRecords(const std::string& id) {
        auto work = m_Server->store().Begin();
        return work->CountMissionRecords(std::stoll(id), "", 0);
    }

    const int kNotTheDevices = Morvik::ToInt(servers::kCodeNotTheDevicesAccount);
};

TEST_F(CreditLedgerTest, AnotherDevicesSignedRequestIsRefusedAndChangesNothing) {
    const std::string a = RegisterId("device-a");
    const std::string b = RegisterId("device-b");
    ASSERT_EQ(kNotTheDevices, -611);
    struct Case {
        const char* path;
        CreditQuery own;
    };
    const Case cases[] = {
        {CreditHttpApiPath::GET_USER_INFO, {{"user_id", b}}},
        {CreditHttpApiPath::STORE_DATA, {{"user_id", b}, {"key", "k"}, {"value", "from a"}}},
        {CreditHttpApiPath::RETRIEVE_DATA, {{"user_id", b}, {"key", "k"}}},
        {CreditHttpApiPath::MISSION_SUBMIT,
         {{"user_id", b}, {"mission_id", "order1"}, {"multiple", "1"}, {"cost", "0"}, {"bonus", "100"}, {"channel", ""}}},
        {CreditHttpApiPath::GET_WITHDRAW_INFO, {{"user_id", b}}},
        {CreditHttpApiPath::TONG_STAR_TRANSFORM, {{"user_id", b}}},
        {CreditHttpApiPath::GET_TONG_STAR, {{"master_uid", b}}},
        {CreditHttpApiPath::USER_CANCEL, {{"user_id", b}}},
    };
    for (const Case& c : cases) {
        Advance(0.001);
        const auto answer = m_Server->Serve(c.path, Query(c.own, kKey, "device-a"));
        EXPECT_EQ(CodeOf(answer), kNotTheDevices) << c.path;
        EXPECT_EQ(Body(answer).value("msg", ""), engine::percent_encode("该账号已在其他设备登录")) << c.path;
        EXPECT_FALSE(Body(answer).contains("data")) << c.path;
    }
    const servers::UserRow after = User(b);
    EXPECT_EQ(after.coin, 0);
    EXPECT_TRUE(after.enabled);
    EXPECT_EQ(MissionRecords(b), 0);
    Advance(0.001);
    const auto own = m_Server->Serve(CreditHttpApiPath::RETRIEVE_DATA, Query({{"user_id", b}, {"key", "k"}}, kKey,
                                                                              "device-b"));
    EXPECT_EQ(Body(own)["data"].value("value", "?"), "");

    // Each device still acts on its own account, and an id of nobody is still "no such account".
    EXPECT_EQ(InfoCode("device-a", a), 0);
    EXPECT_EQ(InfoCode("device-b", b), 0);
    EXPECT_EQ(InfoCode("device-a", "99999999"), -1);
}

TEST_F(CreditLedgerTest, AWechatLoginMovesItsAccountToTheDeviceItComesFrom) {
    // Device A's account with WeChat "w".
    const std::string x = RegisterId("device-a");
    ASSERT_EQ(Bind("device-a", x, "w").value("code", 1), 0);
    // Device B plays as a guest first, then logs in with the same WeChat.
    const std::string guest = RegisterId("device-b");
    Advance(0.001);
    const nlohmann::json moved = Wechat("device-b", "w");
    EXPECT_EQ(moved.value("code", 1), 0);
    EXPECT_EQ(moved["data"].value("id", ""), x);
    EXPECT_EQ(moved["data"].value("device_id", ""), Morvik::EncryptUtil::Base64("device-b"));

    // B holds it now; A is refused, and B's guest account is closed, kept in the ledger, out of every device's reach.
    EXPECT_EQ(InfoCode("device-b", x), 0);
    EXPECT_EQ(InfoCode("device-a", x), kNotTheDevices);
    const servers::UserRow retired = User(guest);
    EXPECT_FALSE(retired.enabled);
    EXPECT_EQ(retired.device_id, "retired:" + guest);
    EXPECT_EQ(InfoCode("device-b", guest), kNotTheDevices);
    // A registering again is a new guest of its own.
    Advance(0.001);
    const std::string fresh = RegisterId("device-a");
    EXPECT_NE(fresh, x);
    EXPECT_NE(fresh, guest);

    // A binding that finds the WeChat's account moves it too: device C's guest gives the device up.
    const std::string other = RegisterId("device-c");
    Advance(0.001);
    const nlohmann::json bound = Bind("device-c", other, "w");
    EXPECT_EQ(bound.value("code", 1), 0);
    EXPECT_EQ(bound["data"].value("id", ""), x);
    EXPECT_EQ(InfoCode("device-c", x), 0);
    EXPECT_EQ(InfoCode("device-b", x), kNotTheDevices);
    EXPECT_FALSE(User(other).enabled);

    // An account bound to one WeChat does not take another; a guest with a WeChat of its own that gives its
    // device up stays open, for its WeChat still reaches it.
    Advance(0.001);
    EXPECT_EQ(Bind("device-c", x, "v").value("code", 1), -19);
    const std::string withOwn = RegisterId("device-d");
    ASSERT_EQ(Bind("device-d", withOwn, "d").value("code", 1), 0);
    Advance(0.001);
    EXPECT_EQ(Wechat("device-d", "w")["data"].value("id", ""), x);
    EXPECT_TRUE(User(withOwn).enabled);
    Advance(0.001);
    EXPECT_EQ(Wechat("device-e", "d")["data"].value("id", ""), withOwn);
}

TEST_F(CreditLedgerTest, AQueryTakenOnOnePathIsRefusedOnTheWritesItCouldBeReplayedOn) {
    const std::string id = RegisterId("device-a");
    Advance(0.001);
    const std::string info = Query({{"user_id", id}}, kKey, "device-a");
    ASSERT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::GET_USER_INFO, info)), 0);
    for (const char* path : {CreditHttpApiPath::USER_CANCEL, CreditHttpApiPath::TONG_STAR_TRANSFORM}) {
        EXPECT_EQ(CodeOf(m_Server->Serve(path, info)), -3) << path;
    }
    EXPECT_TRUE(User(id).enabled);
    // A read answers the same query again (a retry), and so does another read: the client sends the mission
    // information and the withdrawal offers together, often in one millisecond.
    EXPECT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::GET_USER_INFO, info)), 0);
    EXPECT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::GET_MISSION_INFO, info)), 0);
    EXPECT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::GET_WITHDRAW_INFO, info)), 0);

    // A cancel of its own is taken, and its retry is answered from the kept answer.
    Advance(0.001);
    const std::string cancel = Query({{"user_id", id}}, kKey, "device-a");
    const auto first = m_Server->Serve(CreditHttpApiPath::USER_CANCEL, cancel);
    EXPECT_EQ(CodeOf(first), 0);
    EXPECT_EQ(m_Server->Serve(CreditHttpApiPath::USER_CANCEL, cancel).body, first.body);
    EXPECT_FALSE(User(id).enabled);
}

TEST_F(CreditLedgerTest, AQueryFromBeforeARestartIsRefusedOnThoseWrites) {
    const std::string id = RegisterId("device-a");
    Advance(0.001);
    const std::string info = Query({{"user_id", id}}, kKey, "device-a");
    ASSERT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::GET_USER_INFO, info)), 0);
    // Stopped in order, the server keeps what it took for its next start.
    m_Server.reset();
    StartServer();
    Advance(1);
    EXPECT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::USER_CANCEL, info)), -3);

    // A run that ended without keeping its list does not know what it took: a query stamped more than a
    // minute before the next run's first request is refused there; a client a little behind still writes.
    Advance(0.001);
    const std::string older = Query({{"user_id", id}}, kKey, "device-a");
    ASSERT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::GET_USER_INFO, older)), 0);
    m_Server.reset();
    std::filesystem::remove(data_dir() / "credit.db.seen");
    StartServer();
    Advance(61);
    // This client's clock is half a minute behind the server's.
    const std::string behind = Query({{"user_id", id}}, kKey, "device-a");
    m_Server->clock().set_now_ms(clock().utc_now_ms() + 30 * 1000);
    EXPECT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::GET_USER_INFO, Query({{"user_id", id}}, kKey, "device-b"))),
              -611);
    EXPECT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::USER_CANCEL, older)), -3);
    EXPECT_TRUE(User(id).enabled);
    EXPECT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::USER_CANCEL, behind)), 0);
    EXPECT_FALSE(User(id).enabled);
}

TEST_F(CreditLedgerTest, TheWritesThatRefuseOtherPathsQueries) {
    const servers::EndpointTable& table = m_Server->endpoints();
    struct Case {
        const char* path;
        bool refuses;
    };
    const Case cases[] = {
        {CreditHttpApiPath::USER_CANCEL, true},           // its keys are user information's
        {CreditHttpApiPath::TONG_STAR_TRANSFORM, true},   // the same
        {CreditHttpApiPath::REQUEST_WX_WITHDRAW, true},   // a withdrawal's query carries its keys
        {CreditHttpApiPath::GET_USER_INFO, false},        // reads keep serving a query again
        {CreditHttpApiPath::GET_MISSION_INFO, false},
        {CreditHttpApiPath::GET_WITHDRAW_INFO, false},
        {CreditHttpApiPath::MISSION_SUBMIT, false},       // no other query carries its keys
        {CreditHttpApiPath::STORE_DATA, false},
    };
    for (const Case& c : cases) {
        const servers::Endpoint* endpoint = table.Find(c.path);
        ASSERT_TRUE(endpoint) << c.path;
        EXPECT_EQ(endpoint->refusesOtherPathsQueries, c.refuses) << c.path;
    }
}

}  // namespace
