// The account endpoints, client and server together over loopback HTTP.
#include <optional>

#include <gtest/gtest.h>

#include "engine/net/UrlEncode.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "tests/servers/credit/CreditServerTestSupport.h"

namespace {

using Morvik::CreditHttpApiPath;
using Morvik::CreditHttpHandler;
using P = Morvik::CreditHttpPortData;
using servers::Fault;
using servers::FaultKind;

// Sends the client's account requests to a loopback server and compares what the callbacks receive
// with what the server recorded. The callbacks write into locals by reference, so a test has to
// let its requests finish, with Settle or pump_until, before it reads those locals or leaves their
// scope. Tests that need an account get it from Register first and pass its id to the later calls.
// The starting balance test is the exception in its path: it opens servers of its own and calls
// Serve directly, without the client's handler.
class CreditAccountEndpointsTest : public credit_server_test::CreditServerFixture {
protected:
    // Registers the device as a guest and answers the account.
    P::UserData Register(CreditHttpHandler& handler) {
        // Empty means that the callback never ran; an answer without data still fills it. The two
        // cases stay apart in the check below.
        std::optional<P::UserDataReceive> got;
        handler.RegisterGuest([&](const P::UserDataReceive& answer) { got = answer; });
        EXPECT_TRUE(Settle());
        EXPECT_TRUE(got && got->data);
        // The expectations above don't stop the test, since a function that returns a value can't
        // use ASSERT. A failed registration therefore hands back a default record instead of
        // reading an empty optional.
        return got && got->data ? *got->data : P::UserData{};
    }

    CreditHttpHandler m_Handler{"device-a"};
};

TEST_F(CreditAccountEndpointsTest, AGuestRegistersAndReadsItsAccount) {
    // A fixed offset keeps the installation time below independent of the time zone of the machine
    // that runs the test.
    clock().set_fixed_utc_offset(8 * 3600);
    const P::UserData user = Register(m_Handler);
    EXPECT_TRUE(user.is_new);
    EXPECT_TRUE(user.is_enabled);
    EXPECT_EQ(user.coin, 0);
    EXPECT_EQ(user.invitation_code.size(), 6u);
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // name is free.
    EXPECT_EQ(user.name.rfind("农场主", 0), 0u) << user.name;
    // The time is text in milliseconds, shifted from UTC by the offset set above: 8 * 3600 * 1000
    // adds 28800000. The match is exact, so the clock must still read what it did at the
    // registration.
    EXPECT_EQ(user.installed_at, std::to_string(clock().utc_now_ms() + 8 * 3600 * 1000LL));
    EXPECT_EQ(user.device_id, Morvik::EncryptUtil::Base64("device-a"));

    std::optional<P::UserDataReceive> info;
    m_Handler.GetUserInfo(user.id, [&](const P::UserDataReceive& answer) { info = answer; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(info && info->data);
    EXPECT_EQ(info->code, 0);
    EXPECT_EQ(info->data->id, user.id);
    // Only the registration that made the account reports it as new; reading the same account
    // afterwards does not.
    EXPECT_FALSE(info->data->is_new);
}

// A new account takes the starting balance its registration names only
// when it is made, and never above the server's bound (the
// game's own server has none: it carries an older save's balance).
TEST_F(CreditAccountEndpointsTest, AStartingBalanceIsTakenOnceAndNeverAboveTheBound) {
    // An empty bound and a bound of 0 are different cases: without a bound 1234 is taken whole,
    // while 0 turns 1000000 into 0. Otherwise the smaller number wins, so 300 stays 300 under 500
    // and 1000000 becomes 500.
    const struct {
        const char* what;
        std::optional<std::int64_t> most;
        std::int64_t named;
        std::int64_t starts;
    } cases[] = {
        {"no bound", std::nullopt, 1234, 1234},
        {"a bound of 0", 0, 1000000, 0},
        {"within the bound", 500, 300, 300},
        {"above the bound", 500, 1000000, 500},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        servers::CreditServerOptions options = Options();
        // Each case needs its own file, bounded1.db to bounded4.db, because they all register the
        // same device. In a shared file the second case would find the first one's account and its
        // balance.
        options.database = data_dir() / ("bounded" + std::to_string(++n) + ".db");
        options.initialCoinMax = c.most;
        std::string error;
        std::unique_ptr<servers::CreditServer> server = servers::CreditServer::Open(options, error);
        ASSERT_TRUE(server) << error;
        server->clock().set_now_ms(clock().utc_now_ms());
        auto registerWith = [&](std::int64_t coin) {
            return Body(
                server->Serve(CreditHttpApiPath::REGISTER_GUEST,
                              Query({{"installed_ts", "0"}, {"initial_coin", std::to_string(coin)}, {"is_risky", "0"}},
                                    credit_server_test::kKey, "dev-bounded")));
        };
        // Cleared after the server has opened, so that the counts below cover this case's
        // registration alone.
        m_log.clear();
        const nlohmann::json made = registerWith(c.named);
        // The fallback values are ones the check would reject, so a missing field fails here
        // instead of passing by accident.
        ASSERT_EQ(made.value("code", -999), 0);
        EXPECT_EQ(made["data"].value("coin", -1), c.starts);
        EXPECT_TRUE(made["data"].value("is_new", false));
        // True for the second and fourth cases only. With no bound the comparison is not reached,
        // and a balance equal to the bound would not count as above it.
        const bool bounded = c.most && c.named > *c.most;
        EXPECT_EQ(
            m_log.count(engine::LogKind::Warning, "credit server: a new account's starting balance is above the bound"),
            bounded ? 1 : 0);
        EXPECT_EQ(m_log.count(std::to_string(c.named)), 0) << "the request's value is not logged";
        // The device's next registration finds its account: nothing more is carried in.
        const nlohmann::json again = registerWith(c.named + 700);
        // In the third case this request names 1000 after 300, and the account still holds 300.
        EXPECT_EQ(again["data"].value("coin", -1), c.starts);
        EXPECT_FALSE(again["data"].value("is_new", true));
        server->Stop();
    }
}

TEST_F(CreditAccountEndpointsTest, KeyValueDataRoundTripsThroughTheWire) {
    const P::UserData user = Register(m_Handler);
    std::vector<bool> overwritten;
    for (const char* value : {"a b+c 农场", "second"}) {
        m_Handler.StoreUserData(user.id, "note", value,
                                [&](const P::Store_Data::DataReceive& a) { overwritten.push_back(a.overwritten); });
        // Each store is answered before the next is sent, which fixes the order of the two
        // entries: the key is new at first and replaced the second time.
        ASSERT_TRUE(Settle());
        Advance(0.01);
    }
    EXPECT_EQ(overwritten, (std::vector<bool>{false, true}));
    std::optional<P::Retrieve_Data::DataReceive> got;
    m_Handler.RetrieveUserData(user.id, "note", [&](const P::Retrieve_Data::DataReceive& a) { got = a; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(got && got->data);
    EXPECT_EQ(got->data->value, "second");
}

TEST_F(CreditAccountEndpointsTest, WechatBindsOnceAndRefusesASecondWechatOrAnotherNetwork) {
    const P::UserData first = Register(m_Handler);
    std::vector<int> codes;
    std::string openId;
    auto record = [&](const P::UserDataReceive& a) {
        codes.push_back(a.code);
        // Only an answer with data replaces the id, so a refusal without data leaves the one from
        // the first binding in place.
        if (a.data) openId = a.data->wechat_openid;
    };
    m_Handler.BindSocial("wxapp", first.id, "code-1", "wechat", record);
    ASSERT_TRUE(Settle());
    Advance(0.01);
    m_Handler.BindSocial("wxapp", first.id, "code-2", "wechat", record);  // another WeChat
    ASSERT_TRUE(Settle());
    m_Handler.BindSocial("wxapp", first.id, "code-2", "qq", record);
    ASSERT_TRUE(Settle());
    // In order: the first binding succeeds, a second WeChat account is refused with -19, and
    // another network is refused with -20.
    EXPECT_EQ(codes, (std::vector<int>{0, -19, -20}));
    EXPECT_FALSE(openId.empty());
    // The stored id must not carry the login code in its text.
    EXPECT_EQ(openId.find("code-1"), std::string::npos);
    CreditHttpHandler other("device-b");
    const P::UserData second = Register(other);

    // Registering by that WeChat on a new device finds the bound account (and moves it there).
    std::optional<P::UserDataReceive> found;
    CreditHttpHandler third("device-c");
    third.RegisterGuest("wxapp", "code-1", [&](const P::UserDataReceive& a) { found = a; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(found && found->data);
    EXPECT_EQ(found->data->id, first.id);

    std::optional<P::Get_User_Basic_Info::DataReceive> names;
    // The ids travel as one comma-separated string. 999 belongs to no account here and is left out
    // of the answer, so three ids give two items and the second account sits at index 1.
    m_Handler.GetUserBasicInfo(first.id + "," + second.id + ",999",
                               [&](const P::Get_User_Basic_Info::DataReceive& a) { names = a; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(names && names->data);
    ASSERT_EQ(names->data->items.size(), 2u);
    EXPECT_EQ(names->data->items[1].user_id, second.id);
}

TEST_F(CreditAccountEndpointsTest, HealthCheckAnswersTheServersSeconds) {
    std::string text;
    m_Handler.HealthCheck([&](std::string t) { text = t; }, nullptr);
    ASSERT_TRUE(Settle());
    // Whole seconds: the division drops the milliseconds, so 1999 ms would read as 1.
    EXPECT_EQ(text, std::to_string(clock().utc_now_ms() / 1000));
    EXPECT_TRUE(m_Server->requests().Requests(CreditHttpApiPath::HEALTH_CHECK).at(0).pairs.empty());
}

TEST_F(CreditAccountEndpointsTest, FaultyAnswersReachNoCallback) {
    const P::UserData user = Register(m_Handler);
    struct Case {
        const char* what;
        Fault fault;
        bool reaches;
    };
    // What decides is whether a record can be read from the answer. Bad statuses, a dropped
    // connection and unreadable bodies end before the callback, while a refusal code or a record
    // without data is passed on for the caller to judge.
    const Case cases[] = {
        {"502", Fault::Status(502), false},
        {"503", Fault::Status(503), false},
        {"504", Fault::Status(504), false},
        {"200 then a closed connection", Fault::Of(FaultKind::CloseConnection), false},
        {"not json", Fault::Of(FaultKind::NotJson), false},
        {"null", Fault::Of(FaultKind::Null), false},
        {"a code", Fault::Code(-8), true},
        {"no data", Fault::Of(FaultKind::NoData), true},
    };
    for (const Case& c : cases) {
        // The fault must still hold when the closed connection is retried, otherwise the retry
        // would reach the callback.
        m_Server->faults().Set(CreditHttpApiPath::GET_USER_INFO, c.fault);
        std::optional<P::UserDataReceive> got;
        m_Handler.GetUserInfo(user.id, [&](const P::UserDataReceive& a) { got = a; });
        // A closed connection is retried after the delay: let the clock run through it.
        ASSERT_TRUE(pump_until([] { return engine::WebClient::get().pending() == 0; }, 10, 0.05)) << c.what;
        // Waiting in steps has moved the client's clock, and the server keeps its own, so the two
        // are set level before the next case.
        m_Server->clock().set_now_ms(clock().utc_now_ms());
        EXPECT_EQ(got.has_value(), c.reaches) << c.what;
        if (got) {
            // Either half may fail: the refusal has a code other than 0, and the other answer has
            // no data.
            EXPECT_FALSE(got->code == 0 && got->data) << c.what;
        }
    }
    m_Server->faults().ClearAll();
}

TEST_F(CreditAccountEndpointsTest, ADelayPastTheTimeOutIsRetriedOnceAndPaysOnce) {
    WriteSettings({{"credit_timeout_seconds", "0.2"}});
    const P::UserData user = Register(m_Handler);
    // The delay of 0.5 s outlasts the time-out of 0.2 s, and the count of 1 leaves the retry
    // undelayed.
    m_Server->faults().Set(CreditHttpApiPath::STORE_DATA, Fault::Delay(0.5, 1));
    std::vector<bool> answers;
    m_Handler.StoreUserData(user.id, "k", "v",
                            [&](const P::Store_Data::DataReceive& a) { answers.push_back(a.overwritten); });
    // The time-out runs in real time; the served (late) first attempt is kept.
    ASSERT_TRUE(pump_until([&] { return m_Server->requests().Count(CreditHttpApiPath::STORE_DATA) == 1; }));
    // The condition is never true, so this simply pumps for 0.1 s of real time. Its result is
    // ignored because it is expected to give up.
    pump_until([] { return false; }, 0.1);
    // 2.9 s stays short of the 3 s retry delay, so the count below must still be 1; the next step
    // brings the total to 3.05 s.
    Advance(2.9);
    pump_until([] { return false; }, 0.1);
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::STORE_DATA), 1);
    Advance(0.15);  // past the 3 s, whatever the rounding of the steps
    ASSERT_TRUE(pump_until([&] { return !answers.empty(); }));
    // One answer, and it says the key was new. Had the retry stored the value again, the key would
    // already have existed and the answer would be true.
    EXPECT_EQ(answers, std::vector<bool>{false});
    const auto received = m_Server->requests().Requests(CreditHttpApiPath::STORE_DATA);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[0].replayed);
    EXPECT_TRUE(received[1].replayed);
}

}  // namespace
