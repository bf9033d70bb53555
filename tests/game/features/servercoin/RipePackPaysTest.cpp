// The ripe red packet end to end: its video pays through the server-coin
// steps, which submit the step's mission to the loopback credit server.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/features/servercoin/ServerCoinStep.h"
#include "game/tips/TipsOffers.h"
#include "tests/game/tips/GameTipsTestSupport.h"
#include "tests/support/CreditLoopback.h"

namespace {

using namespace tips_test;
using Morvik::CreditHttpApiPath;
using testing_support::CreditLoopback;

// Equal bounds of 40 take the chance out of the drawn base, and 0.5 makes the bonus 20 in each
// run.
class RipePackPaysTest : public GameTipsTest {
protected:
    RipePackPaysTest() {
        ServerCoinStepMgr* steps = ServerCoinStepMgr::ResetInstance();
        ServerCoinStepData data;
        EXPECT_TRUE(ServerCoinStepData::FromJson(
            R"({"items":[{"minReward":40,"maxReward":40,"mulOtherHB":"0.5","missionID":"Red_7"}]})", data));
        steps->BindData(data);
        ServerCoinSubmitsSlot::Install(submits);
    }
    // Requests still under way are finished while the submits are installed, and only then is the
    // slot emptied.
    ~RipePackPaysTest() override {
        loop.Settle();
        ServerCoinSubmitsSlot::Uninstall(submits.get());
    }

    // Declared before the submits, so it is built earlier and destroyed later than they are.
    CreditLoopback loop{runtime(), data_dir()};
    std::shared_ptr<IServerCoinSubmits> submits = MakeServerCoinSubmits();
};

// The video is watched twice, first without a credit user and then with one. The counts cover the
// whole test, so one request at the end also shows that the first video was not paid late, once
// the user existed.
TEST_F(RipePackPaysTest, TheVideoPaysTheCashStepOnceAndOnlyWithACreditUser) {
    Show({TipsType::RipePack});
    Click(Last<TipsRipePack>()->m_BtnAds);
    WatchVideo();
    Settle();
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.Submits(), 0) << "without a credit user nothing goes out";

    const std::string id = loop.RegisterGuest();
    // The first pack has been used, so a new one is shown for the registered user.
    Show({TipsType::RipePack});
    Click(Last<TipsRipePack>()->m_BtnAds);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.Submits(), 0) << "nothing before the video ends";
    WatchVideo();
    Settle();
    ASSERT_TRUE(loop.Settle());
    const auto sent = loop.Received(CreditHttpApiPath::MISSION_SUBMIT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(CreditLoopback::Value(sent[0], "mission_id"), "Red_7");
    EXPECT_EQ(CreditLoopback::Value(sent[0], "bonus"), "20") << "40 times 0.5";
    EXPECT_EQ(CreditLoopback::Value(sent[0], "multiple"), "1");
    EXPECT_EQ(Morvik::CreditLocalInfoMgr::S()->ServerCoin(), 20);
    EXPECT_EQ(loop.Balance(id), 20);
}

}  // namespace
