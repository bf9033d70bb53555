// Ladders through the facade against the loopback server: missions that fill
// a packet up to full (then -625), the progress and its change check, the
// ladder record filled from a progress list, and a full packet's withdrawal
// within the day's limit, one at a time and paid once.
#include <algorithm>

#include <gtest/gtest.h>

#include "framework/credit/core/CreditLadderCache.h"
#include "framework/credit/core/ports/CreditPlayerPort.h"
#include "tests/servers/credit/CreditFamilyTestSupport.h"

namespace {

using namespace credit_family_test;

// Plays one ladder from the first mission to the payout. The fixture installs a player that counts
// withdrawals, and its helpers move the clock and then call the facade. Submit and Progress settle
// before they return, while Withdraw returns with the request still open, so that a test can look
// at the state in between or tap again. The tests fill the first packet with three submissions
// where they need it full, then compare callbacks, events, pop-ups and the server's own records.
constexpr const char* kLadder = "Level_Red_Reward";
constexpr const char* kFirst = "level_red_1";  // 0.3 yuan, filled by 3 completions

// Keeps the day's withdrawals in memory. The fields are public so that a test can put the count at
// or above the limit without making ten withdrawals.
struct Player : Morvik::ICreditPlayer {
    int count = 0;
    int limit = 10;
    int WithdrawCount() override { return count; }
    int WithdrawLimit() override { return limit; }
    void AddWithdrawCount() override { ++count; }
    std::string ProductName() override { return "晴禾小筑"; }
    void SetPanelPopShowing(bool) override {}
};

class CreditLadderTest : public CreditFamilyFixture {
protected:
    // m_Count is declared last but already exists here, since member initialisers run before the
    // constructor's body.
    CreditLadderTest() { Morvik::CreditPlayerSlot::Install(m_Count); }
    // Runs while m_Count is still alive, as members are destroyed after this body, and keeps this
    // test's player from staying installed for the next one.
    ~CreditLadderTest() override { Morvik::CreditPlayerSlot::Uninstall(m_Count.get()); }

    // Submits the mission once; the data on success, else the fail code in failCode.
    std::optional<P::Ladder_Mission_Submit::SubData> Submit(const std::string& packet, int* failCode = nullptr) {
        Advance(1);
        std::optional<P::Ladder_Mission_Submit::SubData> result;
        m_Credit->LadderMissionSubmit(
            kLadder, packet, "rewardvideo",
            Morvik::Run<const P::Ladder_Mission_Submit::SubData&>([&](const auto& data) { result = data; }),
            Morvik::Run<int>([&](int code) {
                // The code is optional: a caller that only wants to know whether data came passes
                // no pointer.
                if (failCode) *failCode = code;
            }),
            0);
        // The callbacks write to locals of this method by reference, so they have to run before it
        // returns.
        EXPECT_TRUE(Settle());
        return result;
    }
    // Returns the whole answer and not only its list, because the checksum is in the ladder part.
    // It is empty if the callback was not called.
    std::optional<P::Get_Ladder_Packet_Progress::DataReceive> Progress() {
        Advance(1);
        std::optional<P::Get_Ladder_Packet_Progress::DataReceive> answer;
        m_Credit->LadderPrgoressGet(kLadder, Morvik::Run<const P::Get_Ladder_Packet_Progress::DataReceive&>(
                                                 [&](const auto& a) { answer = a; }));
        EXPECT_TRUE(Settle());
        return answer;
    }
    // The pointer is kept in the callback, so the caller's counter must live until the request has
    // settled.
    void Withdraw(int* paid) {
        Advance(1);
        m_Credit->LadderWithdrawRequest(kFirst, kLadder, 1, "云阶问心阶梯提现", Morvik::Run<>([paid] { ++*paid; }), "",
                                        "", "", "", "");
    }

    std::shared_ptr<Player> m_Count = std::make_shared<Player>();
};

TEST_F(CreditLadderTest, MissionsFillAPacketUntilItIsFull) {
    const std::string id = LoginAsGuest();
    std::vector<double> percents;
    std::vector<double> bonuses;
    for (int i = 0; i < 3; ++i) {
        auto data = Submit(kFirst);
        ASSERT_TRUE(data);
        percents.push_back(data->percent);
        bonuses.push_back(data->record.bonus);
        EXPECT_EQ(data->packet_id, kFirst);
    }
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::LADDER_MISSION_SUBMIT), (Pairs{{"user_id", id},
                                                                         {"mission_id", "rewardvideo"},
                                                                         {"packet_id", kFirst},
                                                                         {"ladder_id", kLadder},
                                                                         {"bonus", "0"}}));
    // Three completions fill the packet, so each is worth a third, shown with two decimals. The
    // last one goes to exactly 100 and its bonus takes up the rest: 100 - 66.66 = 33.34.
    EXPECT_EQ(percents, (std::vector<double>{33.33, 66.66, 100}));
    EXPECT_EQ(bonuses, (std::vector<double>{33.33, 33.33, 33.34}));

    // Starts at 1, a code not expected here, so a failure callback that never ran cannot pass for
    // one that did. That matters most below, where the expected code is 0.
    int failCode = 1;
    EXPECT_FALSE(Submit(kFirst, &failCode));
    EXPECT_EQ(failCode, -625);

    m_Server->faults().Set(CreditHttpApiPath::LADDER_MISSION_SUBMIT, Fault::Of(FaultKind::NoData, 1));
    failCode = 1;
    EXPECT_FALSE(Submit("level_red_2", &failCode));
    // A success without data still reaches the failure callback, with the server's success code 0.
    EXPECT_EQ(failCode, 0);
}

TEST_F(CreditLadderTest, TheChecksumChangesWithProgressAndTheRecordTakesTheList) {
    LoginAsGuest();
    auto answer = Progress();
    ASSERT_TRUE(answer && answer->data && answer->ladder);
    ASSERT_EQ(answer->data->size(), 5u);
    EXPECT_EQ(answer->data->front().name, "0.3元");
    EXPECT_EQ(answer->data->front().detail, R"({"targetSum":3})");
    // Taken before any submission, and used for both checks below: the first finds nothing new,
    // the second comes after a mission has moved the first packet.
    const std::string checksum = answer->ladder->checksum;

    std::vector<bool> changed;
    testing_support::EventRecorder heard({Key(CreditEventID::OnLadderProgressChecked)});
    const Morvik::Run<bool> onChecked([&](bool c) { changed.push_back(c); });
    m_Credit->LadderUpdateCheck(kLadder, checksum, onChecked);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Submit(kFirst));
    m_Credit->LadderUpdateCheck(kLadder, checksum, onChecked);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(changed, (std::vector<bool>{false, true}));
    // The result went to the callback, and no event was sent beside it.
    EXPECT_TRUE(heard.heard().empty());

    // The record takes the list in seq order; an item whose id it already took adds nothing.
    Morvik::CreditLadderData& record = *Account().ladderData;
    auto items = Progress()->data;
    ASSERT_TRUE(items);
    // Reversed, the list has the first packet near its end, so finding it at index 0 shows that
    // the record sorts and doesn't just copy.
    std::reverse(items->begin(), items->end());
    auto twin = items->back();  // the first packet again, with other progress
    twin.percent = 99;
    items->push_back(twin);
    ASSERT_TRUE(Morvik::CacheLadderProgress(record, items));
    ASSERT_EQ(record.progressRecords->size(), 5u);
    EXPECT_EQ(record.GetRecordByIndex(0)->id, kFirst);
    // The twin comes later in the list with 99 percent. Keeping 33.33, and five records instead of
    // six, shows that the first item with an id wins.
    EXPECT_DOUBLE_EQ(record.GetRecordByIndex(0)->percent, 33.33);
    // Five records have the indexes 0 to 4; one past the end gives null.
    EXPECT_EQ(record.GetRecordByIndex(5), nullptr);

    // An empty list and a missing one are both turned down, and the five records already held
    // stay.
    EXPECT_FALSE(Morvik::CacheLadderProgress(record, Morvik::CreditLadderItems{}));
    EXPECT_FALSE(Morvik::CacheLadderProgress(record, std::nullopt));
    EXPECT_EQ(record.progressRecords->size(), 5u);
}

TEST_F(CreditLadderTest, AFullPacketIsWithdrawnOnceWithFiveKeys) {
    const std::string id = LoginAsGuest();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Submit(kFirst));
    testing_support::EventRecorder heard(
        {Key(CreditEventID::OnAddWithdrawProgressed), Key(CreditEventID::OnCreditWithdrawError)});
    int paid = 0;
    Withdraw(&paid);
    // A second tap while the first waits goes nowhere.
    m_Credit->LadderWithdrawRequest(kFirst, kLadder, 1, "云阶问心阶梯提现", Morvik::Run<>([&] { ++paid; }), "", "", "",
                                    "", "");
    EXPECT_TRUE(m_Credit->ladderWithdrawInFlight());
    ASSERT_TRUE(Settle());
    // Two taps, one request: the second was dropped on the client and not refused by the server.
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REQUEST_LADDER_WITHDRAW), 1);
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::REQUEST_LADDER_WITHDRAW), (Pairs{{"user_id", id},
                                                                           {"packet_id", kFirst},
                                                                           {"ladder_id", kLadder},
                                                                           {"user_degree", "1"},
                                                                           {"pay_remark", "云阶问心阶梯提现"}}));
    // Both taps carry a callback that raises the same counter, so 1 means that the dropped tap's
    // callback never ran.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(m_Count->count, 1);
    EXPECT_EQ(heard.count(Key(CreditEventID::OnAddWithdrawProgressed)), 1);

    // Nothing is in flight now, so this attempt does reach the server, which refuses it. The day's
    // count stays at 1: a refused withdrawal uses up none of the limit.
    Withdraw(&paid);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(m_Count->count, 1);
    ASSERT_EQ(heard.count(Key(CreditEventID::OnCreditWithdrawError)), 1);
    EXPECT_EQ(std::any_cast<std::string>(heard.heard().back().params.at(0)), "这个红包已经提现过了");
    // The server's table agrees: one withdrawal is recorded for this player.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ladder_withdrawals WHERE user_id = ?", {std::stoll(id)}), 1);
    EXPECT_TRUE(ServerUser(id).has_withdrawn);
    EXPECT_FALSE(m_Credit->ladderWithdrawInFlight());
}

TEST_F(CreditLadderTest, TheDaysLimitStopsAWithdrawalAtAndAboveIt) {
    // The limit is checked first: even a player not yet logged in is told.
    m_Count->count = 10;
    int early = 0;
    Withdraw(&early);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(early, 0);
    LoginAsGuest();
    // 10 is the limit itself and 11 lies above it, so a check for equality alone would let the
    // second through.
    for (int count : {10, 11}) {
        m_Count->count = count;
        int paid = 0;
        Withdraw(&paid);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(paid, 0);
    }
    // All three attempts, the one before the login included, ended on the client, each with its
    // own pop-up.
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REQUEST_LADDER_WITHDRAW), 0);
    EXPECT_EQ(m_Pops->opened,
              (std::vector<std::string>(3, "非常抱歉，由于服务器压力，今日您的提现次数已达最大，请明日再来！")));
}

TEST_F(CreditLadderTest, ASubmissionThatTimesOutIsCountedAndCallsNothing) {
    WriteSettings({{"credit_timeout_seconds", "0.2"}, {"credit_retry_delay_seconds", "0"}});
    LoginAsGuest();
    // The answer is held back for a full second against a timeout of 0.2 seconds, so the client
    // gives up first.
    m_Server->faults().Set(CreditHttpApiPath::LADDER_MISSION_SUBMIT, Fault::Delay(1.0, 2));
    int called = 0;
    m_Credit->LadderMissionSubmit(kLadder, kFirst, "rewardvideo",
                                  Morvik::Run<const P::Ladder_Mission_Submit::SubData&>([&](const auto&) { ++called; }),
                                  Morvik::Run<int>([&](int) { ++called; }), 0);
    // Waits until the web client has no request left, so a late callback would have had its chance
    // to raise the counter.
    ASSERT_TRUE(pump_until([] { return engine::WebClient::get().pending() == 0; }, 10, 0.05));
    EXPECT_EQ(called, 0);
    // The timeout shows only in the analytics event and the log, once in each, as neither callback
    // is called.
    EXPECT_EQ(std::count(m_Analytics->events.begin(), m_Analytics->events.end(), "LadderMissionsSubmitTimeOut"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "missionID: rewardvideo"), 1);
}

TEST_F(CreditLadderTest, AWithdrawalWithoutAnAnswerLetsTheNextOneGo) {
    LoginAsGuest();
    m_Server->faults().Set(CreditHttpApiPath::REQUEST_LADDER_WITHDRAW, Fault::Status(503, 1));
    int paid = 0;
    Withdraw(&paid);
    ASSERT_TRUE(Settle());
    // A failed request must clear this flag too; if it stayed set, the next withdrawal would be
    // dropped like a second tap.
    EXPECT_FALSE(m_Credit->ladderWithdrawInFlight());
    Withdraw(&paid);  // not full yet: the server refuses it, and it reached the server
    ASSERT_TRUE(Settle());
    // The request answered with 503 is counted as well, so 2 means that the second one really went
    // out.
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REQUEST_LADDER_WITHDRAW), 2);
    EXPECT_EQ(paid, 0);
}

}  // namespace
