/*
 * Checks how a balance selects a reward step, how steps are read from JSON and which bonus a
 * submission carries. The selection tests set the balance and ask the manager for its step; the
 * data tests use the plain structures alone. The submission tests run against a loopback credit
 * server and read the bonus from the request it received. The manager keeps the first data bound
 * to it, so the fixture renews it for each test, and a test binds its own steps before submitting.
 */
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "game/features/servercoin/ServerCoinStep.h"
#include "tests/support/CreditLoopback.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditLocalInfoMgr;
using Tallowin::Game::ServerCoinItem;
using Tallowin::Game::ServerCoinStepData;
using Tallowin::Game::ServerCoinStepMgr;

// Renews the account and the manager together, because the step chosen depends on the balance of
// the one and the steps bound to the other.
class ServerCoinStepTest : public testing_support::RuntimeTest {
protected:
    ServerCoinStepTest() {
        CreditLocalInfoMgr::ResetInstance();
        m_Mgr = ServerCoinStepMgr::ResetInstance();
    }
    ~ServerCoinStepTest() override { CreditLocalInfoMgr::Unload(); }

    // Sets the balance and returns the step by value, so a result kept by a test does not change
    // with later calls.
    ServerCoinItem StepAt(int balance) {
        CreditLocalInfoMgr::S()->SetPtCount(balance);
        return m_Mgr->GetCoinStepItem();
    }

    ServerCoinStepMgr* m_Mgr = nullptr;
};

// The first step whose bound is greater than the balance is taken, without sorting. At 2000 both
// step_b (5000) and step_c (3000) would fit, and step_b wins by standing earlier; at 5000 no bound
// is greater, so the default applies.
TEST_F(ServerCoinStepTest, TheBalanceTakesTheFirstStepBelowItsBoundElseTheDefault) {
    ServerCoinStepData data;
    ASSERT_TRUE(ServerCoinStepData::FromJson(
        R"({"items":[{"stepMaxValue":1000,"missionID":"step_a","minReward":30},
                     {"stepMaxValue":5000,"missionID":"step_b"},
                     {"stepMaxValue":3000,"missionID":"step_c"}]})",
        data));
    EXPECT_EQ(StepAt(0).missionID, "Red_7");  // nothing bound yet
    m_Mgr->BindData(data);
    EXPECT_EQ(StepAt(999).missionID, "step_a");
    EXPECT_EQ(StepAt(999).minReward, 30);
    EXPECT_EQ(StepAt(1000).missionID, "step_b");  // equal to the bound: the next step
    EXPECT_EQ(StepAt(2000).missionID, "step_b");  // the list is walked as it stands
    const ServerCoinItem past = StepAt(5000);
    EXPECT_EQ(past.missionID, "Red_7");  // above every step: the default, not the last
    EXPECT_EQ(past.minReward, 1);
}

// The second binding is ignored without an error, so data that arrives later cannot change the
// rewards in the middle of a run.
TEST_F(ServerCoinStepTest, ARecordBoundOnceStaysForTheRun) {
    ServerCoinStepData first, later;
    ASSERT_TRUE(ServerCoinStepData::FromJson(R"({"items":[{"missionID":"first"}]})", first));
    ASSERT_TRUE(ServerCoinStepData::FromJson(R"({"items":[{"missionID":"later"}]})", later));
    m_Mgr->BindData(first);
    m_Mgr->BindData(later);
    EXPECT_EQ(StepAt(0).missionID, "first");
}

// A key that is absent leaves its field at the default, and an absent list gives one default item,
// not an empty list. Text that is not JSON is reported by a false return.
TEST(ServerCoinStepDataTest, MissingKeysKeepTheirDefaults) {
    ServerCoinStepData data;
    ASSERT_TRUE(ServerCoinStepData::FromJson(R"({"items":[{"maxReward":8,"mulSignHB":2}]})", data));
    ASSERT_EQ(data.items.size(), 1u);
    EXPECT_EQ(data.items[0].maxReward, 8);
    EXPECT_EQ(data.items[0].mulSignHB, "2");  // a number reads as its text
    EXPECT_EQ(data.items[0].mulTaskHB, "0.5");
    EXPECT_EQ(data.items[0].stepMaxValue, 1000000);

    ServerCoinStepData none;
    ASSERT_TRUE(ServerCoinStepData::FromJson("{}", none));
    ASSERT_EQ(none.items.size(), 1u);  // no "items": the one default item
    EXPECT_EQ(none.items[0].missionID, "Red_7");
    EXPECT_FALSE(ServerCoinStepData::FromJson("not json", none));

    ServerCoinStepData back;
    // Reading the written text back and writing it again must give the same text, so no field is
    // lost on the way, defaults included.
    ASSERT_TRUE(ServerCoinStepData::FromJson(data.ToJson(), back));
    EXPECT_EQ(back.ToJson(), data.ToJson());
}

// The upper bound is left out: 5 to 8 gives 5, 6 or 7. When the upper bound is equal to the lower
// one or under it, the lower one is returned. The 200 rounds are there because the value is drawn
// at random.
TEST(ServerCoinItemTest, TheBaseIsDrawnBelowTheUpperBound) {
    ServerCoinItem same{.minReward = 5, .maxReward = 5};
    ServerCoinItem below{.minReward = 5, .maxReward = 3};
    ServerCoinItem range{.minReward = 5, .maxReward = 8};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(same.GetRewardValue(), 5);
        EXPECT_EQ(below.GetRewardValue(), 5);
        const int value = range.GetRewardValue();
        EXPECT_GE(value, 5);
        EXPECT_LT(value, 8);
    }
}

// What the steps submit, as the credit server receives it

class ServerCoinSubmitTest : public ServerCoinStepTest {
protected:
    // Lets requests still under way finish before the members are destroyed.
    ~ServerCoinSubmitTest() override { loop.Settle(); }
    // Runs one submission (a new request each time) and gives the bonus the
    // server received under the mission; nullopt when nothing went out.
    std::optional<std::string> Submitted(const std::function<void()>& submit, const std::string& mission = "Red_7") {
        clock().advance(1);
        // The server's count is compared before and after, so nullopt means that nothing was sent,
        // which differs from a bonus of "0".
        const int before = loop.Submits();
        submit();
        EXPECT_TRUE(loop.Settle());
        if (loop.Submits() == before) return std::nullopt;
        const servers::ReceivedRequest sent = loop.Received(Morvik::CreditHttpApiPath::MISSION_SUBMIT).back();
        EXPECT_EQ(testing_support::CreditLoopback::Value(sent, "mission_id"), mission);
        EXPECT_EQ(testing_support::CreditLoopback::Value(sent, "multiple"), "1");
        EXPECT_EQ(testing_support::CreditLoopback::Value(sent, "cost"), "0");
        return testing_support::CreditLoopback::Value(sent, "bonus");
    }

    testing_support::CreditLoopback loop{runtime(), data_dir()};
};

// The default base is 1, so a multiplier of 0.5 is cut to 0, and the request still goes out with
// that bonus. For OnlineCashSubmit(2) the cut comes before the multiple: 0 x 2 stays 0, where
// cutting last would give 1.
TEST_F(ServerCoinSubmitTest, TheDefaultStepSubmitsItsMultipliersTimesOne) {
    ASSERT_FALSE(loop.RegisterGuest().empty());
    const struct {
        const char* source;
        std::function<void()> submit;
        const char* bonus;
    } cases[] = {
        {"TaskSubmit", [this] { m_Mgr->TaskSubmit(); }, "0"},  // 0.5 x 1, truncated
        {"SignSubmit(1)", [this] { m_Mgr->SignSubmit(1); }, "1"},
        {"SignSubmit(3)", [this] { m_Mgr->SignSubmit(3); }, "3"},
        {"LevelUpSubmit", [this] { m_Mgr->LevelUpSubmit(); }, "1"},
        {"WheelSubmit", [this] { m_Mgr->WheelSubmit(); }, "0"},
        {"OnlineCashSubmit(2)", [this] { m_Mgr->OnlineCashSubmit(2); }, "0"},
        {"FlowCashSubmit", [this] { m_Mgr->FlowCashSubmit(); }, "0"},
        {"OtherHBSubmit", [this] { m_Mgr->OtherHBSubmit(); }, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Submitted(c.submit), c.bonus) << c.source;
    // The three sign and level-up bonuses make 5; the submissions with 0 add nothing.
    EXPECT_EQ(CreditLocalInfoMgr::S()->ServerCoin(), 1 + 3 + 1) << "the server paid what was submitted";
}

TEST_F(ServerCoinSubmitTest, AStepsBaseTimesTheSourcesMultiplierTimesTheMultipleIsPaidByTheServer) {
    const std::string id = loop.RegisterGuest();
    // No stepMaxValue is given, so it stays at 1000000 and the same step still applies after the
    // first payment has raised the balance.
    ServerCoinStepData data;
    ASSERT_TRUE(ServerCoinStepData::FromJson(
        R"({"items":[{"minReward":3,"maxReward":3,"mulOnlineHB":"0.5","mulOtherHB":"0.5","missionID":"Red_7"}]})",
        data));
    m_Mgr->BindData(data);
    testing_support::EventRecorder heard({static_cast<int>(Morvik::CreditEventID::OnCreditMissionVerified)});
    // Cutting after the multiple would give 3 here, so the 2 fixes the order of the two
    // operations.
    EXPECT_EQ(Submitted([this] { m_Mgr->OnlineCashSubmit(2); }), "2") << "0.5 x 3 = 1.5, truncated, x 2";
    EXPECT_EQ(Submitted([this] { m_Mgr->OtherHBSubmit(); }), "1");
    EXPECT_EQ(heard.count(static_cast<int>(Morvik::CreditEventID::OnCreditMissionVerified)), 2);
    // 2 from the first submission and 1 from the second, in the client's figure and in the
    // server's account.
    EXPECT_EQ(CreditLocalInfoMgr::S()->ServerCoin(), 3);
    EXPECT_EQ(loop.Balance(id), 3);
}

// The two reasons are tested apart: the user is registered before the second half, so there the
// multiplier alone stops the submission. It is refused with a log line and is not taken as 0,
// which would still have sent a request.
TEST_F(ServerCoinSubmitTest, NothingGoesOutWithoutACreditUserOrWithAMultiplierThatIsNoNumber) {
    EXPECT_EQ(Submitted([this] { m_Mgr->OtherHBSubmit(); }), std::nullopt);
    ASSERT_FALSE(loop.RegisterGuest().empty());
    ServerCoinStepData data;
    ASSERT_TRUE(ServerCoinStepData::FromJson(R"({"items":[{"mulOtherHB":"half"}]})", data));
    m_Mgr->BindData(data);
    EXPECT_EQ(Submitted([this] { m_Mgr->OtherHBSubmit(); }), std::nullopt);
    EXPECT_EQ(m_log.count("OtherHBSubmit: the step's multiplier is not a number: half"), 1);
}

}  // namespace
