// The floating cash reward end to end: its video pays through the
// server-coin steps, which submit the step's mission to the loopback credit
// server.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/features/servercoin/ServerCoinStep.h"
#include "tests/game/ui/rewards/RewardsTestSupport.h"

namespace {

using namespace rewards_test;
using Morvik::CreditHttpApiPath;
using testing_support::CreditLoopback;

// Binds one step with a fixed base and installs the real submits, so a reward's payment travels to
// the loopback server.
class FlowCashPaysTest : public RewardsTest {
protected:
    FlowCashPaysTest() {
        // A fresh manager is needed because it keeps the first data bound to it; steps left by an
        // earlier test would otherwise win.
        ServerCoinStepMgr* steps = ServerCoinStepMgr::ResetInstance();
        ServerCoinStepData data;
        EXPECT_TRUE(ServerCoinStepData::FromJson(
            R"({"items":[{"minReward":40,"maxReward":40,"mulOtherHB":"0.5","missionID":"Red_7"}]})", data));
        steps->BindData(data);
        ServerCoinSubmitsSlot::Install(submits);
    }
    ~FlowCashPaysTest() override { ServerCoinSubmitsSlot::Uninstall(submits.get()); }

    // The one submission the server received: mission id, bonus, multiple.
    std::vector<std::string> Sent() {
        // When the count is not one, the count itself is returned as text, so the comparison fails
        // with a message that tells how many requests came.
        const auto requests = creditServer->Received(CreditHttpApiPath::MISSION_SUBMIT);
        if (requests.size() != 1) return {"requests: " + std::to_string(requests.size())};
        return {CreditLoopback::Value(requests[0], "mission_id").value_or(""),
                CreditLoopback::Value(requests[0], "bonus").value_or(""),
                CreditLoopback::Value(requests[0], "multiple").value_or("")};
    }

    // Member initialisers run before the constructor's body, so this is ready when the body
    // installs it.
    std::shared_ptr<IServerCoinSubmits> submits = MakeServerCoinSubmits();
};

TEST_F(FlowCashPaysTest, AFloatingCashRewardPaysTheCashStepAfterItsVideo) {
    const std::string id = LogInToCreditServer();
    LoadRewardLayer();
    FlowFactory_Cash cash;
    flow->ShowFlow(cash);
    advance(5);
    Click(View()->btnBg.get());
    step();
    // Settling first gives an early submission the time to arrive, so the zero below really means
    // that none was sent.
    ASSERT_TRUE(creditServer->Settle());
    EXPECT_EQ(creditServer->Submits(), 0) << "nothing before the video ends";
    ASSERT_TRUE(ads->CloseNext(true));
    step();
    ASSERT_TRUE(creditServer->Settle());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Red_7", "20", "1"})) << "40 times 0.5";
    // The client's figure and the server's account are checked separately, since the first comes
    // from the answer and the second from the server's own books.
    EXPECT_EQ(Morvik::CreditLocalInfoMgr::S()->ServerCoin(), 20);
    EXPECT_EQ(creditServer->Balance(id), 20);
}

}  // namespace
