// Invitation codes through the facade against the loopback server: a
// binding pays the invitee once and shows the award, a refused or empty
// answer opens the pop-up with the server's message, and the counts reach
// the inviter's screens.
#include <gtest/gtest.h>

#include "framework/credit/core/http/CreditHttpHandler.h"
#include "tests/servers/credit/CreditFamilyTestSupport.h"

namespace {

using namespace credit_family_test;

// Drives the invitation calls of the credit facade from a guest's side. Each test logs in, makes a
// call, lets it finish with Settle and only then compares what was sent, what the player was shown
// and what the accounts hold. The fixture adds nothing of its own to the family fixture.
class CreditInvitationTest : public CreditFamilyFixture {};

TEST_F(CreditInvitationTest, ABindingPaysTheInviteeOnceAndTheInviterCountsIt) {
    const std::string inviter = OtherPlayer("dev-inviter");
    // The code is read from the inviter's row on the server, so the binding uses one that really
    // belongs to another player.
    const std::string code = ServerUser(inviter).invitation_code;
    const std::string me = LoginAsGuest();
    testing_support::EventRecorder heard(
        {Key(CreditEventID::OnCreditInviteAward), Key(CreditEventID::OnCreditInviteInfoFetched)});

    m_Credit->BindInviteCode(code);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::BIND_INVITE), (Pairs{{"user_id", me}, {"code", code}}));
    EXPECT_EQ(m_Toasts->shown, (std::vector<std::string>{"成功受邀,奖励500金币"}));
    // The client's copy of the balance and the server's row must both show the 500 coins the toast
    // announces.
    EXPECT_EQ(Account().ServerCoin, 500);
    EXPECT_EQ(ServerUser(me).coin, 500);
    EXPECT_EQ(ServerUser(me).inviter_id, inviter);
    EXPECT_EQ(heard.count(Key(CreditEventID::OnCreditInviteAward)), 1);
    EXPECT_TRUE(m_Pops->opened.empty());

    Advance(1);
    m_Credit->BindInviteCode(code);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Pops->opened, (std::vector<std::string>{"你已经填写过邀请码了"}));
    // The refusal leaves the balance at 500 rather than 1000, and the award event is not sent
    // again.
    EXPECT_EQ(ServerUser(me).coin, 500);
    EXPECT_EQ(heard.count(Key(CreditEventID::OnCreditInviteAward)), 1);

    // The inviter's side, from its own device.
    const nlohmann::json counts =
        Call(CreditHttpApiPath::GET_INVITE_RECORDS, {{"user_id", inviter}, {"with_detail", "1"}}, "dev-inviter");
    EXPECT_EQ(counts["data"]["total"], 1);
    // A fresh binding counts in the total at once but not yet as valid.
    EXPECT_EQ(counts["data"]["valid"], 0);
    ASSERT_EQ(counts["data"]["records"].size(), 1u);
    EXPECT_EQ(counts["data"]["records"][0]["invitee_id"], me);
}

TEST_F(CreditInvitationTest, ASuccessWithoutDataOpensThePopUpWithTheMessage) {
    LoginAsGuest();
    m_Server->faults().Set(CreditHttpApiPath::BIND_INVITE, Fault::Of(FaultKind::NoData, 1));
    m_Credit->BindInviteCode("ABCDEF");
    ASSERT_TRUE(Settle());
    // The message is the server's word for success, yet with no data there is no award to show: it
    // goes to the pop-up, not to a toast, and no coins are added.
    EXPECT_EQ(m_Pops->opened, (std::vector<std::string>{"成功"}));
    EXPECT_TRUE(m_Toasts->shown.empty());
    EXPECT_EQ(Account().ServerCoin, 0);
}

TEST_F(CreditInvitationTest, TheRecordRequestSendsOnlyTheKeysItHas) {
    const std::string me = LoginAsGuest();
    std::optional<P::Get_Invitation_Record::SubData> fetched;
    testing_support::EventRecorder heard({Key(CreditEventID::OnCreditInviteInfoFetched)});
    m_Credit->GetInviteRecord();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::GET_INVITE_RECORDS), (Pairs{{"user_id", me}, {"with_detail", "0"}}));
    // Fatal, because the next check reads the first recorded event, which must exist.
    ASSERT_EQ(heard.count(Key(CreditEventID::OnCreditInviteInfoFetched)), 1);
    EXPECT_EQ(std::any_cast<P::Get_Invitation_Record::SubData>(heard.heard()[0].params.at(0)).total, 0);

    Advance(1);
    // Called on the handler to reach arguments the facade call above doesn't pass. The day is
    // sent, while the 0 and the empty string after it add no key.
    m_Credit->httpHandler()->GetInviteRecord(me, true, nullptr, "2026-01-01", 0, "");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::GET_INVITE_RECORDS),
              (Pairs{{"user_id", me}, {"with_detail", "1"}, {"day", "2026-01-01"}}));
}

}  // namespace
