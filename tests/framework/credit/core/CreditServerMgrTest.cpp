#include "framework/credit/core/CreditServerMgr.h"

#include <gtest/gtest.h>

#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditServerMgr;

class CreditServerMgrTest : public testing_support::RuntimeTest {
protected:
    CreditServerMgrTest() { Morvik::CreditLocalInfoMgr::ResetInstance(); }
    ~CreditServerMgrTest() override { Morvik::CreditLocalInfoMgr::Unload(); }
};

TEST_F(CreditServerMgrTest, SingleSubmitGoesOutOnlyWithAUserAndStoresAPaidBalance) {
    CreditServerMgr* credit = CreditServerMgr::ResetInstance();
    credit->MissionSingleSubmit("shouhuo_red", true);
    ASSERT_EQ(credit->Calls().size(), 1u);
    EXPECT_FALSE(credit->Calls()[0].sent);

    credit->set_userId("u1");
    credit->ScriptAnswer({0, 1234});
    credit->ScriptAnswer({-3, 99});  // an error code changes nothing
    credit->ScriptAnswer({0, -5});   // a negative balance is stored as 0
    credit->MissionSingleSubmit("shouhuo_red", true);
    EXPECT_EQ(credit->serverCoin(), 1234);
    credit->MissionSingleSubmit("shouhuo_red", true);
    EXPECT_EQ(credit->serverCoin(), 1234);
    credit->MissionSingleSubmit("shouhuo_red", false);
    EXPECT_EQ(credit->serverCoin(), 0);

    const auto& call = credit->Calls()[1];
    EXPECT_TRUE(call.sent);
    EXPECT_EQ(call.missionId, "shouhuo_red");
    EXPECT_EQ(call.bonus, 5);
    EXPECT_EQ(call.cost, 0);
    EXPECT_EQ(call.multiple, 1);

    // The plain form sends zeros and ignores its answer.
    credit->ScriptAnswer({0, 777});
    credit->MissionSingleSubmit("sign_in");
    EXPECT_EQ(credit->Calls().back().bonus, 0);
    EXPECT_EQ(credit->Calls().back().multiple, 0);
    EXPECT_EQ(credit->serverCoin(), 0);
}

}  // namespace
