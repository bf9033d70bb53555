// The harvest's single submission against the loopback credit server: what
// goes out, what the answer stores, and what a failed one leaves alone.
#include <gtest/gtest.h>

#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "tests/support/CreditLoopback.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditEventID;
using Morvik::CreditHttpApiPath;
using Morvik::CreditServerMgr;
using servers::Fault;
using servers::FaultKind;
using Loopback = testing_support::CreditLoopback;

class CreditServerMgrTest : public testing_support::RuntimeTest {
protected:
    // The loopback is built before this body runs; then the account is reset, and the server
    // manager after it.
    CreditServerMgrTest() {
        Morvik::CreditLocalInfoMgr::ResetInstance();
        credit = CreditServerMgr::ResetInstance();
    }
    // Outstanding answers write to the account, so they are waited for before it is unloaded.
    ~CreditServerMgrTest() override {
        loop.Settle();
        Morvik::CreditLocalInfoMgr::Unload();
    }
    int Balance() { return Morvik::CreditLocalInfoMgr::S()->ServerCoin(); }

    Loopback loop{runtime(), data_dir()};
    CreditServerMgr* credit = nullptr;
};

TEST_F(CreditServerMgrTest, SingleSubmitGoesOutOnlyWithAUserAndStoresAPaidBalance) {
    credit->MissionSingleSubmit("shouhuo_red", true);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.Submits(), 0) << "no credit user: nothing is sent";

    const std::string id = loop.RegisterGuest();
    ASSERT_FALSE(id.empty());
    // Created after the registration, so events raised by that are not counted.
    testing_support::EventRecorder heard(
        {static_cast<int>(CreditEventID::OnCreditPtUpdate), static_cast<int>(CreditEventID::OnCreditMissionVerified)});
    credit->MissionSingleSubmit("shouhuo_red", true);
    ASSERT_TRUE(loop.Settle());
    // The 5 coins are the bonus sent with the request, and client and server must agree on them.
    EXPECT_EQ(Balance(), 5);
    EXPECT_EQ(loop.Balance(id), 5);
    EXPECT_EQ(heard.count(static_cast<int>(CreditEventID::OnCreditPtUpdate)), 1);
    EXPECT_EQ(heard.count(static_cast<int>(CreditEventID::OnCreditMissionVerified)), 0) << "no event of its own";
    // The submission without a user never went out, so this is the log's entry for the paid one.
    const servers::ReceivedRequest sent = loop.Received(CreditHttpApiPath::MISSION_SUBMIT).back();
    EXPECT_EQ(Loopback::Value(sent, "user_id"), id);
    EXPECT_EQ(Loopback::Value(sent, "mission_id"), "shouhuo_red");
    EXPECT_EQ(Loopback::Value(sent, "multiple"), "1");
    EXPECT_EQ(Loopback::Value(sent, "cost"), "0");
    EXPECT_EQ(Loopback::Value(sent, "bonus"), "5");
    // Just the presence of a channel is checked, not its value.
    EXPECT_TRUE(Loopback::Value(sent, "channel"));

    // Whatever else the answer is, the balance stays: an error code, code 0
    // without data, no answer at all, a body that is not a record.
    for (const Fault& fault : {Fault::Code(-3, 1), Fault::Of(FaultKind::NoData, 1), Fault::Status(502, 1),
                               Fault::Of(FaultKind::NotJson, 1), Fault::Of(FaultKind::Null, 1)}) {
        // Set again on each pass, so that each submission of the loop meets its own kind of
        // failure.
        loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, fault);
        credit->MissionSingleSubmit("shouhuo_red", false);
        ASSERT_TRUE(loop.Settle());
        EXPECT_EQ(Balance(), 5) << static_cast<int>(fault.kind);
    }
    // Still the one update of the paid submission: none of the five failures raised another.
    EXPECT_EQ(heard.count(static_cast<int>(CreditEventID::OnCreditPtUpdate)), 1);
    EXPECT_EQ(loop.Balance(id), 5);
}

TEST_F(CreditServerMgrTest, AHarvestsBalanceSurvivesARestart) {
    const std::string id = loop.RegisterGuest();
    credit->MissionSingleSubmit("shouhuo_red", true);
    ASSERT_TRUE(loop.Settle());
    ASSERT_EQ(Balance(), 5);
    // A new start: the account read back from its file.
    ASSERT_TRUE(Morvik::CreditLocalInfoMgr::Save(true));
    // Drops the instance in memory, so that the id and the balance below can come just from what
    // Save wrote.
    Morvik::CreditLocalInfoMgr::ResetInstance();
    EXPECT_EQ(Morvik::CreditLocalInfoMgr::S()->localData().userId, id);
    EXPECT_EQ(Balance(), 5);
}

TEST_F(CreditServerMgrTest, AHarvestWhoseAnswerIsLostAndRetriedPaysOnce) {
    // The numbers belong together: the client gives up after 0.3 seconds, well before the answer
    // delayed by 1.0 second, and the retry delay of 0 sends the second attempt at once.
    loop.WriteSettings({{"credit_timeout_seconds", "0.3"}, {"credit_retry_delay_seconds", "0"}});
    const std::string id = loop.RegisterGuest();
    // The first attempt is answered after the client gave up on it; the retry is the same request.
    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Delay(1.0, 1));
    credit->MissionSingleSubmit("shouhuo_red", true);
    ASSERT_TRUE(loop.Settle());
    // Settle can return once the retry is answered, while the delayed first attempt is not yet in
    // the server's log. Waiting for two entries keeps front() and back() below from being the same
    // request.
    ASSERT_TRUE(loop.Pump([&] { return loop.Submits() >= 2; }));
    EXPECT_EQ(Balance(), 5);
    EXPECT_EQ(loop.Balance(id), 5) << "paid once";
    // Which attempt the server handles first is not fixed, so either one may be the replay.
    EXPECT_TRUE(loop.Received(CreditHttpApiPath::MISSION_SUBMIT).back().replayed ||
                loop.Received(CreditHttpApiPath::MISSION_SUBMIT).front().replayed);
}

TEST_F(CreditServerMgrTest, ANegativeCurrentCoinIsStoredAsZero) {
    loop.RegisterGuest();
    // Starts from 40, so that the 0 at the end is a stored result and not the value the account
    // began with. With a delta of -43 the server's answer is 40 - 43 = -3.
    Morvik::CreditLocalInfoMgr::S()->SetPtCount(40);
    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT,
                      Fault::Body(R"({"code":0,"msg":"","data":{"coin_delta":-43,"current_coin":-3}})", 1));
    credit->MissionSingleSubmit("shouhuo_red", true);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(Balance(), 0);
}

TEST_F(CreditServerMgrTest, ThePlainSingleSubmitSendsZerosAndIgnoresItsAnswer) {
    const std::string id = loop.RegisterGuest();
    // This overload sends a multiple of 0, where the one with a flag sends 1.
    credit->MissionSingleSubmit("daily_roulette");
    ASSERT_TRUE(loop.Settle());
    ASSERT_EQ(loop.Submits(), 1);
    const servers::ReceivedRequest sent = loop.Received(CreditHttpApiPath::MISSION_SUBMIT).back();
    EXPECT_EQ(Loopback::Value(sent, "mission_id"), "daily_roulette");
    EXPECT_EQ(Loopback::Value(sent, "bonus"), "0");
    EXPECT_EQ(Loopback::Value(sent, "cost"), "0");
    EXPECT_EQ(Loopback::Value(sent, "multiple"), "0");
    // The code is the server's verdict on the request, so the balance of 0 below is not the result
    // of a refusal.
    EXPECT_EQ(sent.code, 0) << "the server took it";
    EXPECT_EQ(Balance(), 0);
}

}  // namespace
