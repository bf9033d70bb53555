#include <gtest/gtest.h>

#include <string>

#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "game/features/servercoin/ServerCoinStep.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditLocalInfoMgr;
using Tallowin::Game::ServerCoinItem;
using Tallowin::Game::ServerCoinStepData;
using Tallowin::Game::ServerCoinStepMgr;

class ServerCoinStepTest : public testing_support::RuntimeTest {
protected:
    ServerCoinStepTest() {
        CreditLocalInfoMgr::ResetInstance();
        m_Mgr = ServerCoinStepMgr::ResetInstance();
    }
    ~ServerCoinStepTest() override { CreditLocalInfoMgr::Unload(); }

    ServerCoinItem StepAt(int balance) {
        CreditLocalInfoMgr::S()->SetPtCount(balance);
        return m_Mgr->GetCoinStepItem();
    }

    ServerCoinStepMgr* m_Mgr = nullptr;
};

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

TEST_F(ServerCoinStepTest, ARecordBoundOnceStaysForTheRun) {
    ServerCoinStepData first, later;
    ASSERT_TRUE(ServerCoinStepData::FromJson(R"({"items":[{"missionID":"first"}]})", first));
    ASSERT_TRUE(ServerCoinStepData::FromJson(R"({"items":[{"missionID":"later"}]})", later));
    m_Mgr->BindData(first);
    m_Mgr->BindData(later);
    EXPECT_EQ(StepAt(0).missionID, "first");
}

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
    ASSERT_TRUE(ServerCoinStepData::FromJson(data.ToJson(), back));
    EXPECT_EQ(back.ToJson(), data.ToJson());
}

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

}  // namespace
