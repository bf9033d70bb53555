#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "framework/cash_reward/RichOXMgr.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/startup/HostActivityMgr.h"
#include "tests/bridges/cash_reward/CashRewardFixture.h"
#include "tests/support/AnalyticsHubFill.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/RecordingAnalyticsAdapter.h"

namespace {

using Morvik::OXEventID;
using Morvik::OXMissionResult;
using Morvik::OXRespond;
using testing_support::EventRecorder;

// The recorder takes plain ints, and a scoped enum does not convert to one by itself.
constexpr int Key(OXEventID id) { return static_cast<int>(id); }

class RichOXMgrTest : public testing_support::CashRewardTest {};

TEST_F(RichOXMgrTest, DisabledInitTouchesNothingAndASecondInitDoesNothing) {
    Morvik::SDKConfig::S()->richOXConfig.isEnable = false;
    Ox()->Init();
    EXPECT_FALSE(m_Sdk->started());
    // A disabled Init must not mark the manager as started, or the Init after enabling would be
    // skipped as a repeat.
    EXPECT_FALSE(Ox()->inited());

    Morvik::SDKConfig::S()->richOXConfig.isEnable = true;
    Morvik::SDKConfig::S()->richOXConfig.debug = true;
    Ox()->Init();
    Ox()->Init();
    Deliver();
    EXPECT_TRUE(m_Sdk->started());
    EXPECT_TRUE(m_Sdk->testMode());
    // The app id is the one the fixture put into the ads configuration, not a field of the
    // cash-reward settings.
    EXPECT_EQ(m_Sdk->startParams().appId, "ox-app-7");
    EXPECT_EQ(m_Sdk->startParams().deviceId, "desktop-device");
    EXPECT_EQ(m_log.count("ox_init:"), 1);
    // Without a stored user nothing is asked for.
    EXPECT_TRUE(m_Sdk->requests().empty());
}

TEST_F(RichOXMgrTest, AStoredUserStartsTheUserStrategyAndAssetsWithOneReadyEvent) {
    StartAs("credit-41");  // the first run stores the SDK user id
    // Saved before Restart, because the new manager has to find the user id in the stored data.
    Morvik::RichOXSaveDataHandler::Save(true);
    Restart();

    // Created after the restart, so the events of the first run are not counted.
    EventRecorder events({Key(OXEventID::OnRichOXReady), Key(OXEventID::OnUserAssetInfoUpdate),
                          Key(OXEventID::OnUserInfoRefresh), Key(OXEventID::OnNormalStrategyFetched)});
    // No SetUserId this time: the stored id alone must set off all three requests.
    Ox()->Init();
    Deliver(4);
    EXPECT_EQ(Ox()->storedUserId(), "credit-41");
    EXPECT_EQ(Requests("GetUserInfo"), 1);
    EXPECT_EQ(Requests("FetchAppNormalStrategy"), 1);
    EXPECT_EQ(Requests("QueryAssetInfo"), 1);
    EXPECT_EQ(events.count(Key(OXEventID::OnUserInfoRefresh)), 1);
    EXPECT_EQ(events.count(Key(OXEventID::OnNormalStrategyFetched)), 1);
    EXPECT_EQ(events.count(Key(OXEventID::OnRichOXReady)), 1);
    EXPECT_EQ(events.count(Key(OXEventID::OnUserAssetInfoUpdate)), 1);

    // A later asset report is no second ready.
    Ox()->PiggyBankWithdraw(1030, nullptr);
    Ox()->DoMission("jinbi", nullptr);
    Deliver(4);
    Ox()->PiggyBankWithdraw(1030, nullptr);
    Deliver(4);
    EXPECT_EQ(events.count(Key(OXEventID::OnRichOXReady)), 1);
    // At least two: one from the start and one or more from the later reports. The exact number is
    // left open, unlike that of the ready event.
    EXPECT_GE(events.count(Key(OXEventID::OnUserAssetInfoUpdate)), 2);
}

TEST_F(RichOXMgrTest, TheCreditLoginsUserIdStartsANewUser) {
    EventRecorder events({Key(OXEventID::OnRichOXReady)});
    Ox()->Init();
    EXPECT_TRUE(Ox()->storedUserId().empty());
    Ox()->SetUserId("");  // nothing
    Deliver();
    // Init alone, and then an empty id, must send nothing; the first real id is what starts the
    // requests.
    EXPECT_TRUE(m_Sdk->requests().empty());
    Ox()->SetUserId("credit-42");
    Deliver(4);
    EXPECT_EQ(m_Sdk->userId(), "credit-42");
    EXPECT_EQ(Ox()->storedUserId(), "credit-42");
    EXPECT_EQ(Requests("FetchAppNormalStrategy"), 1);
    EXPECT_EQ(events.count(Key(OXEventID::OnRichOXReady)), 1);
    // A known user: the id goes to the SDK, no second fetch.
    Ox()->SetUserId("credit-42");
    Deliver();
    // Still the single request from the first login, so the repeated id caused no new one.
    EXPECT_EQ(Requests("GetUserInfo"), 1);
}

TEST_F(RichOXMgrTest, BalanceQueriesAnswerFromTheCache) {
    EXPECT_EQ(Ox()->GetAssetCount("金币"), 0);
    // The rate falls back to 1 rather than 0, so a caller may divide by it before the strategy
    // arrives.
    EXPECT_EQ(Ox()->GetExchageRate("金币"), 1);  // no strategy yet
    StartAs("credit-43");
    struct Case {
        const char* asset;
        double count;
        double rate;
    };
    // Two assets with a rate of their own, then a name and an empty string that get the fallback
    // of 1 even with the strategy loaded.
    for (const Case& c : {Case{"金币", 0, 10000}, Case{"红包币", 0, 100}, Case{"银币", 0, 1}, Case{"", 0, 1}}) {
        EXPECT_EQ(Ox()->GetAssetCount(c.asset), c.count) << c.asset;
        EXPECT_EQ(Ox()->GetExchageRate(c.asset), c.rate) << c.asset;
    }
    Ox()->DoVariableMission("jinbi", 25000, nullptr);
    Deliver();
    EXPECT_EQ(Ox()->GetCoinCount(), 25000);
    // 25000 coins at a rate of 10000 make 2.5.
    EXPECT_DOUBLE_EQ(Ox()->GetMoney(), 2.5);
    EXPECT_EQ(Ox()->GetWithdrawTask("tx_1")->rewardAmount, 1);
    EXPECT_FALSE(Ox()->GetMissionTask("nope"));
}

TEST_F(RichOXMgrTest, AMissionBeforeTheStrategyNeverAnswers) {
    // Started without a user, so no strategy is ever fetched and the calls below have nothing to
    // work with.
    Ox()->Init();
    int answers = 0;
    Ox()->DoMission("huafei0", [&](const OXRespond<OXMissionResult>&) { ++answers; });
    Ox()->QueryAssetInfo([&](const auto&) { ++answers; });
    Ox()->ExtremeWithdraw("tx_1", [&](const auto&) { ++answers; });
    Deliver();
    // The calls are dropped inside the manager: no request goes out and no failure comes back, so
    // a caller must not wait for an answer here.
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(m_Sdk->requests().empty());
}

TEST_F(RichOXMgrTest, AMissionCallsBackOnTheOldAssetsThenRefreshes) {
    StartAs("credit-44");
    std::vector<std::string> order;
    EventRecorder events({Key(OXEventID::OnMissionComplete)});
    // The callback runs between the SDK's answer and the asset refresh. It sees the 1.5 gained in
    // the result, but the cached balance is still 0 and the event has not been sent.
    Ox()->DoMission("xinshou_day1", [&](const OXRespond<OXMissionResult>& r) {
        EXPECT_TRUE(r.success);
        EXPECT_EQ(r.result.prizeDelta, 1.5);
        EXPECT_EQ(Ox()->GetAssetCount("任务现金"), 0);  // still the cached list
        EXPECT_EQ(events.count(Key(OXEventID::OnMissionComplete)), 0);
        order.push_back("callback");
    });
    Deliver();
    EXPECT_EQ(Ox()->GetAssetCount("任务现金"), 1.5);
    ASSERT_EQ(events.count(Key(OXEventID::OnMissionComplete)), 1);
    // The event carries the whole response in a std::any, so the cast must name exactly this type
    // or it throws.
    const auto& sent = std::any_cast<const OXRespond<OXMissionResult>&>(events.heard()[0].params.at(0));
    EXPECT_EQ(sent.result.missionId, "xinshou_day1");

    // The variable mission refreshes first, then calls back.
    Ox()->DoVariableMission("hongbao", 0.7, [&](const OXRespond<OXMissionResult>&) {
        EXPECT_DOUBLE_EQ(Ox()->GetAssetCount("红包币"), 0.7);
        // The count is 2 already inside the callback: one from the first mission, and one for this
        // mission, sent before the callback runs.
        EXPECT_EQ(events.count(Key(OXEventID::OnMissionComplete)), 2);
        order.push_back("variable");
    });
    Deliver();
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "variable"}));
}

TEST_F(RichOXMgrTest, ThePhoneFeeSignPaysOnceAndTheBalanceSurvivesARestart) {
    StartAs("credit-45");
    std::vector<int> codes;
    // Folds an answer into one number, 0 for success and the error code otherwise, so both calls
    // can be compared as a list.
    auto keep = [&](const OXRespond<OXMissionResult>& r) { codes.push_back(r.success ? 0 : r.code); };
    Ox()->DoCustomRulesMission("huafei", keep);
    Deliver();
    Ox()->DoCustomRulesMission("huafei", keep);
    Deliver();
    // The first sign pays; the second is refused with code 5 and adds nothing, which leaves the
    // balance at 0.5.
    EXPECT_EQ(codes, (std::vector<int>{0, 5}));
    EXPECT_DOUBLE_EQ(Ox()->GetAssetCount("话费"), 0.5);

    // Only the state file carries over, so the balance found afterwards was read back from it.
    Restart();
    StartAs("credit-45");
    EXPECT_DOUBLE_EQ(Ox()->GetAssetCount("话费"), 0.5);
}

TEST_F(RichOXMgrTest, TheThirdWithdrawalOfATaskReportsItsOrdinal) {
    testing_support::AnalyticsHubFill hub;
    auto analytics = std::make_shared<Morvik::RecordingAnalyticsAdapter>();
    Morvik::DataAnalysisMgr::S()->RegisterAdapter(analytics);
    StartAs("credit-46");
    // 30000 coins at 10000 each turn into 3 of cash, enough for three withdrawals of 0.3.
    Ox()->DoVariableMission("jinbi", 30000, nullptr);
    Deliver();
    Ox()->Transform("coin2cash", nullptr);
    Deliver();
    ASSERT_DOUBLE_EQ(Ox()->GetCashCount(), 3);
    EventRecorder events({Key(OXEventID::OnWithdrawSuccess)});
    for (int i = 0; i < 3; ++i) {
        Ox()->ExtremeWithdraw("tx_0.3", nullptr);
        // Each withdrawal is completed before the next starts, so the ordinals come out as 1, 2
        // and 3.
        Deliver();
    }
    std::vector<Morvik::AnalyticsValue> ids;
    for (const auto& e : analytics->events())
        if (e.eventId == "w_withdraw") ids.push_back(e.params.at("item_id"));
    // The reported item is the task id, an underscore and the ordinal of that withdrawal.
    EXPECT_EQ(ids, (std::vector<Morvik::AnalyticsValue>{std::string("tx_0.3_1"), std::string("tx_0.3_2"),
                                                        std::string("tx_0.3_3")}));
    EXPECT_EQ(events.count(Key(OXEventID::OnWithdrawSuccess)), 3);
    EXPECT_EQ(Ox()->GetWithdrawRecords().size(), 3u);
    // 3 less three times 0.3 is 2.1; 0.3 has no exact binary form, hence the tolerance.
    EXPECT_NEAR(Ox()->GetCashCount(), 2.1, 1e-9);
    // A large withdrawal without the player's details fails and says so to the analytics.
    Ox()->Withdraw("tx_1", "", "", "", nullptr);
    Deliver();
    EXPECT_EQ(m_log.count("ox_respond_failed:Withdraw/code:8/msg:实名信息不完整"), 1);
}

TEST_F(RichOXMgrTest, ACallbackThatThrowsKeepsTheManagersBookkeeping) {
    StartAs("credit-47");
    EventRecorder events({Key(OXEventID::OnMissionComplete)});
    // The exception must stop at the manager. The coins are still refreshed and the event still
    // sent, so a broken panel cannot leave the cache behind.
    Ox()->DoMission("jinbi", [](const OXRespond<OXMissionResult>&) { throw std::runtime_error("panel gone"); });
    Deliver();
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "ox_callback_error:DoMission/panel gone"), 1);
    EXPECT_EQ(Ox()->GetCoinCount(), 100);
    EXPECT_EQ(events.count(Key(OXEventID::OnMissionComplete)), 1);
    // The success line is left out when the callback throws; the error line above takes its place.
    EXPECT_EQ(m_log.count("ox success DoMission"), 0);
}

TEST_F(RichOXMgrTest, NoRecordOfThePlayerReachesTheLog) {
    // Both switches are set before the start, so the whole run is logged with debug on and a
    // custom device id in use.
    Morvik::SDKConfig::S()->richOXConfig.debug = true;
    Morvik::SDKConfig::S()->richOXConfig.customDeviceID = true;
    StartAs("credit-48");
    std::string token;
    Ox()->GetUserToken([&](const OXRespond<Morvik::OXUserToken>& r) { token = r.result.token; });
    Deliver();
    // An empty token would be found in every record, since searching for an empty string succeeds
    // at position 0, and the loop below would fail for the wrong reason.
    ASSERT_FALSE(token.empty());
    // A large withdrawal carries the payee's legal name, card and phone: refused once, then paid.
    const std::string name = "林晓禾", card = "110101199003077719", phone = "13912345678";
    int paid = 0;
    auto count = [&](const OXRespond<bool>& r) { paid += r.success ? 1 : 0; };
    // Refused because nothing has been earned yet; the same details go through once 30000 coins
    // have become 3 of cash.
    Ox()->Withdraw("tx_1", name, card, phone, count);
    Deliver();
    Ox()->DoVariableMission("jinbi", 30000, nullptr);
    Deliver();
    Ox()->Transform("coin2cash", nullptr);
    Deliver();
    Ox()->Withdraw("tx_1", name, card, phone, count);
    Deliver(4);
    // Makes sure that both the refused and the paid path were logged before the log is searched.
    ASSERT_EQ(paid, 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "ox_respond_failed:Withdraw/code:"), 1);
    EXPECT_GE(m_log.count("ox success GetUserInfo/code:0"), 1);
    EXPECT_EQ(m_log.count("ox success Withdraw/code:0"), 1);
    // Every record is searched for every personal value, whatever its log kind, so a new log line
    // that prints one of them fails here.
    for (const auto& record : m_log.records()) {
        for (const std::string& personal : {token, std::string("农场主"), Morvik::DeviceID::Get(), name, card, phone})
            EXPECT_EQ(record.text.find(personal), std::string::npos) << record.text;
    }
}

TEST_F(RichOXMgrTest, APiggyBankDrawsOnAnotherCalendarDay) {
    engine::ManualClock& time = clock();
    // The 5th of a month at noon, local time.
    time.set_utc_now_ms(engine::utc_ms_from_local_date(2026, 3, 5, 12));
    StartAs("credit-49");
    // An unknown id is answered with false and an error in the log, not with a crash.
    EXPECT_FALSE(Ox()->CheckPiggyBankCanDraw(77));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "piggy info is null"), 1);
    ASSERT_NE(Ox()->GetPiggyBankById(1030), nullptr);
    EXPECT_FALSE(Ox()->CheckPiggyBankCanDraw(1030));  // never filled
    Ox()->DoMission("jinbi", nullptr);
    Deliver(4);
    EXPECT_FALSE(Ox()->CheckPiggyBankCanDraw(1030));                      // filled today
    // The same day number a month later: comparing only the day of the month would take 5 April
    // for 5 March and refuse the draw.
    time.set_utc_now_ms(engine::utc_ms_from_local_date(2026, 4, 5, 12));  // the 5th of the next month
    EXPECT_TRUE(Ox()->CheckPiggyBankCanDraw(1030));
    EventRecorder events({Key(OXEventID::OnPiggyBankDraw)});
    Ox()->PiggyBankWithdraw(1030, nullptr);
    Deliver(4);
    EXPECT_EQ(events.count(Key(OXEventID::OnPiggyBankDraw)), 1);
    EXPECT_DOUBLE_EQ(Ox()->GetCashCount(), 0.01);
}

class RichOXMgrThreadTest : public testing_support::CashRewardTest {
protected:
    RichOXMgrThreadTest() : CashRewardTest(Answering::OwnThread) {}
};

TEST_F(RichOXMgrThreadTest, AFailureIsLoggedOnTheSdkThreadAndReachesTheCallerOnceOnTheMainThread) {
    StartAs("credit-50");
    m_Sdk->FailNext("DoMission", 7, "服务繁忙");
    int answers = 0;
    std::thread::id answeredOn;
    Ox()->DoMission("jinbi", [&](const OXRespond<OXMissionResult>& r) {
        ++answers;
        answeredOn = std::this_thread::get_id();
        EXPECT_FALSE(r.success);
        EXPECT_EQ(r.code, 7);
        EXPECT_EQ(r.msg, "服务繁忙");
    });
    // Flush without a step: the SDK thread finishes its answer, but no frame runs to carry it to
    // the main thread.
    m_Sdk->Flush();
    // Logged where the SDK answered, before any frame ran.
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "ox_respond_failed:DoMission/code:7/msg:服务繁忙"), 1);
    EXPECT_EQ(answers, 0);
    Deliver(3);
    EXPECT_EQ(answers, 1);
    // The callback ran on the test's own thread, which is also why the plain int and string checks
    // need no lock.
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(Ox()->GetCoinCount(), 0);

    // No answer at all: nothing arrives.
    m_Sdk->DropNext("DoMission");
    Ox()->DoMission("jinbi", [&](const OXRespond<OXMissionResult>&) { ++answers; });
    Deliver(3);
    // A dropped answer counts as neither success nor failure: the manager has no timeout that
    // answers within these frames.
    EXPECT_EQ(answers, 1);
}

}  // namespace
