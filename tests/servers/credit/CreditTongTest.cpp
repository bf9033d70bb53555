// The apprentice network through the facade against the loopback server:
// the keys each request carries, what a failed request raises and shows,
// and the network itself: binding, stars made and collected, a conversion
// that pays its step once, and an invite award claimed once.
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/servers/credit/CreditFamilyTestSupport.h"

namespace {

using namespace credit_family_test;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class CreditTongTest : public CreditFamilyFixture {};

// Sends requests before and after a login and compares what the server logged. The order matters:
// the two calls above LoginAsGuest show what happens with no account, and nothing after it could
// show that again.
TEST_F(CreditTongTest, EachRequestCarriesItsKeysInWireOrder) {
    // The settings need no account: the common keys and the signature alone.
    m_Credit->GetTongSettings(nullptr, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::GET_TONG_SETTINGS), Pairs{});
    // The code is the server's own answer, so 0 shows that it took the request without a user, not
    // merely that the request arrived.
    EXPECT_EQ(m_Server->requests().Requests(CreditHttpApiPath::GET_TONG_SETTINGS).back().code, 0);

    m_Credit->GetTongInfo(nullptr, nullptr);  // no account: nothing goes out
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::GET_TONG_INFO), 0);

    const std::string id = LoginAsGuest();
    // An empty last argument adds no pair of its own: the expected list below holds master_uid
    // alone. These calls go out together and share one Settle, which works because each path's log
    // is read separately.
    m_Credit->GetTongStar(nullptr, nullptr, "");
    m_Credit->GenTongStar(nullptr, nullptr);
    m_Credit->GetTongStudents(1, nullptr, nullptr, 200, 0);
    m_Credit->BindTongInviter("", nullptr, nullptr);  // no inviter: nothing goes out
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::GET_TONG_STAR), (Pairs{{"master_uid", id}}));
    // The test passes no action; the facade adds the "0" itself.
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::GEN_TONG_STAR), (Pairs{{"user_id", id}, {"action", "0"}}));
    // The callbacks stand in the middle of the argument list, so 1 is the level, 200 the page size
    // and 0 the page.
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::GET_TONG_STUDENTS),
              (Pairs{{"user_id", id}, {"level", "1"}, {"page_size", "200"}, {"cur_page", "0"}}));
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::BIND_TONG_INVITER), 0);
}

TEST_F(CreditTongTest, AFailedRequestRaisesTheServerErrorAndCallsNothing) {
    // The short time-out matters for the second half, where the server holds its answer for 1.0
    // second. No delay between attempts keeps the test quick.
    WriteSettings({{"credit_timeout_seconds", "0.2"}, {"credit_retry_delay_seconds", "0"}});
    LoginAsGuest();
    testing_support::EventRecorder heard({Key(CreditEventID::OnCreditServerError)});
    // Both callbacks raise the same counter, so a final 0 proves that neither the success nor the
    // failure one ran.
    int called = 0;
    const Morvik::Run<const P::Get_Tong_Info::SubData&> onSucc([&](const P::Get_Tong_Info::SubData&) { ++called; });
    const Morvik::Run<> onFail([&] { ++called; });

    // The count of 2 covers the first attempt and its retry. With 1, the retry would get a normal
    // answer and onSucc would run. Two failed attempts still raise one event and one toast.
    m_Server->faults().Set(CreditHttpApiPath::GET_TONG_INFO, Fault::Status(502, 2));
    m_Credit->GetTongInfo(onSucc, onFail);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(heard.heard().size(), 1u);
    EXPECT_EQ(std::any_cast<int>(heard.heard()[0].params.at(0)), 502);
    EXPECT_EQ(m_Toasts->shown, (std::vector<std::string>{"服务器异常，请联系客服"}));

    // No answer at all: both attempts wait past the client's time-out.
    m_Server->faults().Set(CreditHttpApiPath::GET_TONG_INFO, Fault::Delay(1.0, 2));
    m_Credit->GetTongInfo(onSucc, onFail);
    // Waits for the web client alone to run dry. Two attempts of 0.2 seconds give up after about
    // 0.4, while the server is still holding its 1.0 second delay.
    ASSERT_TRUE(pump_until([] { return engine::WebClient::get().pending() == 0; }, 10, 0.05));
    ASSERT_EQ(heard.heard().size(), 2u);
    // The recorder keeps the first event, so this one is at index 1. With no HTTP status to pass
    // on, the parameter is -1, and the toast differs from the one for a 502.
    EXPECT_EQ(std::any_cast<int>(heard.heard()[1].params.at(0)), -1);
    EXPECT_EQ(m_Toasts->shown.back(), "服务器拒绝访问，请联系客服");
    EXPECT_EQ(called, 0);
}

TEST_F(CreditTongTest, ASuccessWithoutDataIsAFailure) {
    LoginAsGuest();
    // Set for one answer only: if the client retried here, the second answer would carry data and
    // made would change. So the test also shows that such a success is not retried.
    m_Server->faults().Set(CreditHttpApiPath::GEN_TONG_STAR, Fault::Of(FaultKind::NoData, 1));
    // Starts at -1 because 0 is a real result: it is what a video past the day's actions makes.
    int made = -1;
    int failed = 0;
    m_Credit->GenTongStar(Morvik::Run<int>([&](int star) { made = star; }), Morvik::Run<>([&] { ++failed; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(made, -1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "gentongstar: a success without data"), 1);
}

TEST_F(CreditTongTest, BindingAMasterSucceedsOnceAndARefusalPassesTheMessage) {
    LoginAsGuest();
    const std::string master = OtherPlayer("dev-master");
    int bound = 0;
    std::vector<std::string> refusals;
    const Morvik::Run<> onSucc([&] { ++bound; });
    const Morvik::Run<std::string> onFail([&](std::string msg) { refusals.push_back(msg); });
    m_Credit->BindTongInviter(master, onSucc, onFail);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::BIND_TONG_INVITER),
              (Pairs{{"user_id", Account().userId}, {"inviter_uid", master}}));

    // A request like an earlier one in the same millisecond is its retry; these are new ones.
    Advance(1);
    m_Credit->BindTongInviter(master, onSucc, onFail);
    ASSERT_TRUE(Settle());
    // The inviter differs from the earlier requests, so this cannot pass for a retry and the clock
    // need not move.
    m_Credit->BindTongInviter(Account().userId, onSucc, onFail);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(bound, 1);
    // The player already has a master when asking to be their own, yet gets the second message:
    // the server tests for oneself before it tests for an existing master.
    EXPECT_EQ(refusals, (std::vector<std::string>{"你已经有师傅了", "不能拜自己为师"}));
    EXPECT_EQ(m_log.count("master bind failed"), 2);
    // A refused bind is handed to onFail only; showing it is left to the caller.
    EXPECT_TRUE(m_Toasts->shown.empty());
}

// Builds a chain of second, first and me, then follows the stars through it: 10 + 5 pending, 15
// collected, 90 more from my own videos, 100 converted, 5 left.
TEST_F(CreditTongTest, StarsAreMadeCollectedAndConvertedAtTheSettingsSteps) {
    const std::string me = LoginAsGuest();
    // One friend bound to me, and one bound to that friend.
    const std::string first = OtherPlayer("dev-first");
    const std::string second = OtherPlayer("dev-second");
    // The friends' requests go straight to the server under their own device names, since the
    // facade holds only my account. They are asserted because every figure below rests on them.
    ASSERT_EQ(
        Call(CreditHttpApiPath::BIND_TONG_INVITER, {{"user_id", first}, {"inviter_uid", me}}, "dev-first")["code"], 0);
    ASSERT_EQ(
        Call(CreditHttpApiPath::BIND_TONG_INVITER, {{"user_id", second}, {"inviter_uid", first}}, "dev-second")["code"],
        0);
    ASSERT_EQ(Call(CreditHttpApiPath::GEN_TONG_STAR, {{"user_id", first}, {"action", "0"}}, "dev-first")["code"], 0);
    ASSERT_EQ(Call(CreditHttpApiPath::GEN_TONG_STAR, {{"user_id", second}, {"action", "0"}}, "dev-second")["code"], 0);

    std::optional<P::Get_Tong_Info::SubData> info;
    testing_support::EventRecorder heard({Key(CreditEventID::OnCreditTongInfoFetched)});
    m_Credit->GetTongInfo(Morvik::Run<const P::Get_Tong_Info::SubData&>([&](const auto& data) { info = data; }),
                          nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(info);
    EXPECT_EQ(heard.count(Key(CreditEventID::OnCreditTongInfoFetched)), 1);
    EXPECT_EQ(info->students.at("1").total, 1);
    EXPECT_EQ(info->students.at("2").total, 1);
    // Asserted, not expected: the lines below index into the list.
    ASSERT_EQ(info->students.at("1").items.size(), 1u);
    EXPECT_EQ(info->students.at("1").items[0].student_uid, first);
    EXPECT_EQ(info->students.at("1").items[0].star, 10);  // a friend's video leaves 10 for me
    EXPECT_EQ(info->students.at("2").items[0].star, 5);   // its friend's leaves 5

    // Collected once: a second collection finds nothing.
    std::vector<std::pair<int, int>> collected;
    // Each pair is the balance after the call and what the call added, so {15, 15} followed by
    // {15, 0} means the balance stayed and nothing was paid twice.
    const Morvik::Run<int, int> onStarGet([&](int star, int delta) { collected.emplace_back(star, delta); });
    m_Credit->GetTongStar(onStarGet, nullptr, "");
    ASSERT_TRUE(Settle());
    Advance(1);
    // Naming one friend finds nothing either, because the call with an empty name had already
    // collected the stars from both levels.
    m_Credit->GetTongStar(onStarGet, nullptr, first);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(collected, (std::vector<std::pair<int, int>>{{15, 15}, {15, 0}}));

    // My own videos: 10 stars each; 100 convert at the first step for 0.3 yuan.
    for (int i = 0; i < 9; ++i) {
        // Without the step of the clock, identical requests in one millisecond would count as
        // retries and make fewer stars.
        Advance(1);
        m_Credit->GenTongStar(nullptr, nullptr);
        ASSERT_TRUE(Settle());
    }
    std::vector<P::Tong_Star_Transform::SubData> converted;
    std::vector<std::string> refusals;
    const Morvik::Run<const P::Tong_Star_Transform::SubData&> onConverted(
        [&](const auto& data) { converted.push_back(data); });
    const Morvik::Run<std::string> onRefused([&](std::string msg) { refusals.push_back(msg); });
    m_Credit->TongStarTransform(onConverted, onRefused);
    ASSERT_TRUE(Settle());
    Advance(1);
    m_Credit->TongStarTransform(onConverted, onRefused);  // the second step needs 300
    ASSERT_TRUE(Settle());
    // Nine videos give 90, which with the 15 collected makes 105. The first step takes 100 and
    // leaves the 5 checked below, far short of the second.
    ASSERT_EQ(converted.size(), 1u);
    EXPECT_EQ(converted[0].transform_count, 1);
    EXPECT_EQ(converted[0].star, 5);
    EXPECT_DOUBLE_EQ(converted[0].cash_delta, 0.3);
    EXPECT_EQ(refusals, (std::vector<std::string>{"贡献星还不够兑换哦"}));
    // The server keeps cash in hundredths of a yuan, so 0.3 is stored as 30.
    EXPECT_EQ(ServerUser(me).cash, 30);
}

// Every rewarded video asks for a star: past the day's actions the answer
// is a success of no stars, so the player is told of no failure.
TEST_F(CreditTongTest, VideosPastTheDaysActionsMakeNoStarsAndSayNothing) {
    LoginAsGuest();
    std::vector<int> made;
    int failed = 0;
    // One more than the 30 actions the seed allows in a day, so only the last call is past the
    // limit.
    for (int i = 0; i < 31; ++i) {
        Advance(1);
        m_Credit->GenTongStar(Morvik::Run<int>([&](int star) { made.push_back(star); }),
                              Morvik::Run<>([&] { ++failed; }));
        ASSERT_TRUE(Settle());
    }
    ASSERT_EQ(made.size(), 31u);
    EXPECT_EQ(std::count(made.begin(), made.end(), 10), 30) << "the seed's 30 actions of 10 stars";
    EXPECT_EQ(made.back(), 0);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(m_Toasts->shown.empty());
    // Reads the table itself: 30 videos of 10 stars are 300, and the 31st added none.
    EXPECT_EQ(Count("SELECT star FROM tong_members WHERE user_id = ?", {std::stoll(Account().userId)}), 300);
}

// The panel shows no reward past the last step: the server pays none there.
TEST_F(CreditTongTest, NoTransformIsPaidPastTheLastStep) {
    const std::string me = LoginAsGuest();
    {
        // The unit of work holds the store while it lives. The braces end it before the facade's
        // request needs the store.
        auto work = m_Server->store().Begin();
        // Starts the player at five conversions done, so the next is the last. OR REPLACE makes
        // the insert work whether or not the player already has a row.
        work->Run(
            "INSERT OR REPLACE INTO tong_members (user_id, teacher_id, star, transform_count, pending_star, "
            "pending_grand_star, total_star, bound_ms) VALUES (?, 0, 5000, 5, 0, 0, 5000, 0)",
            {std::stoll(me)});
        work->Commit();
    }
    std::vector<double> paid;
    std::vector<std::string> refusals;
    const Morvik::Run<const P::Tong_Star_Transform::SubData&> onConverted(
        [&](const auto& data) { paid.push_back(data.cash_delta); });
    const Morvik::Run<std::string> onRefused([&](std::string msg) { refusals.push_back(msg); });
    m_Credit->TongStarTransform(onConverted, onRefused);  // the sixth and last step
    ASSERT_TRUE(Settle());
    Advance(1);
    // The last step cost 2500 of the 5000 stars, so as many are left. The refusal therefore comes
    // from having no steps left, not from a lack of stars, and its message says so.
    m_Credit->TongStarTransform(onConverted, onRefused);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(paid, (std::vector<double>{10.0}));
    EXPECT_EQ(refusals, (std::vector<std::string>{"贡献星已经全部兑换完啦"}));
    EXPECT_EQ(ServerUser(me).cash, 1000);
    EXPECT_EQ(Count("SELECT star FROM tong_members WHERE user_id = ?", {std::stoll(me)}), 2500);
}

// Asks for the same award three times: refused while the friend is unverified, paid once the
// friend has a WeChat id, then refused as claimed.
TEST_F(CreditTongTest, AnInviteAwardNeedsVerifiedFriendsAndIsClaimedOnce) {
    const std::string me = LoginAsGuest();
    const std::string friendId = OtherPlayer("dev-friend");
    ASSERT_EQ(
        Call(CreditHttpApiPath::BIND_TONG_INVITER, {{"user_id", friendId}, {"inviter_uid", me}}, "dev-friend")["code"],
        0);
    std::vector<P::Get_Tong_Invite_Award::SubData> awards;
    std::vector<std::string> refusals;
    const Morvik::Run<const P::Get_Tong_Invite_Award::SubData&> onAward([&](const auto& a) { awards.push_back(a); });
    const Morvik::Run<std::string> onRefused([&](std::string msg) { refusals.push_back(msg); });

    m_Credit->GetTongInviteAward(1, onAward, onRefused);  // the friend has no WeChat account yet
    ASSERT_TRUE(Settle());
    // Changes only the openid in the row as read and writes the whole row back, so the friend's
    // other fields stay as they were.
    servers::UserRow row = ServerUser(friendId);
    row.wechat_openid = "openid-friend";
    UpdateServerUser(row);
    Advance(1);
    m_Credit->GetTongInviteAward(1, onAward, onRefused);
    ASSERT_TRUE(Settle());
    Advance(1);
    m_Credit->GetTongInviteAward(1, onAward, onRefused);
    ASSERT_TRUE(Settle());

    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].award_type, 0);
    EXPECT_DOUBLE_EQ(awards[0].value_delta, 200);
    EXPECT_EQ(awards[0].star, 200);
    EXPECT_EQ(refusals, (std::vector<std::string>{"邀请的好友还不够哦", "这个奖励已经领取过了哦"}));
    // Both refusals reach the callback, but only the second is also shown as a toast. The
    // callbacks here show nothing themselves.
    EXPECT_EQ(m_Toasts->shown, (std::vector<std::string>{"这个奖励已经领取过了哦"}));

    std::optional<P::Get_Tong_Settings::SubData> settings;
    m_Credit->GetTongSettings(
        Morvik::Run<const P::Get_Tong_Settings::SubData&>([&](const auto& data) { settings = data; }), nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->transform_star_steps.size(), 6u);
    // The same 300 that the second conversion falls short of in the test of the steps.
    EXPECT_EQ(settings->transform_star_steps[1].transform_star, 300);
    EXPECT_DOUBLE_EQ(settings->invite_awards.at("3").value, 1.0);
}

}  // namespace
