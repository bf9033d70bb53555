// Coupons through the facade against the loopback server: a ticket taken
// within its period's rules, withdrawn once, and every answer handed to the
// caller as it came.
#include <gtest/gtest.h>

#include "tests/servers/credit/CreditFamilyTestSupport.h"

namespace {

using namespace credit_family_test;

// Runs coupon requests one after another and reads each answer as a returned value, which Ask
// makes out of the facade's callback. The order of steps in the first test carries meaning: the
// record id of the ticket taken is what the withdrawal names, and the withdrawal changes what the
// later lists hold. Beside the answers, the tests check the pairs the requests carried, the
// balance in the server's store and the pop-up recorder, which has to stay empty.
class CreditCouponTest : public CreditFamilyFixture {
protected:
    // An empty result means that the handler was never called. Callers assert on that first and
    // then on data, because a refusal may arrive with a code and no data.
    template <typename R>
    std::optional<R> Ask(const std::function<void(Morvik::Run<const R&>)>& send) {
        Advance(1);
        std::optional<R> answer;
        // The handler writes into a local of this function, so the request has to settle before
        // the return; a later answer would write to a variable that is gone.
        send(Morvik::Run<const R&>([&](const R& a) { answer = a; }));
        EXPECT_TRUE(Settle());
        return answer;
    }
};

TEST_F(CreditCouponTest, ATicketIsTakenWithinItsPeriodAndWithdrawnOnce) {
    using Tickets = P::Get_User_Coupon_Tickets::DataReceive;
    using Ticket = P::Request_Coupon_Ticket::DataReceive;
    using Paid = P::Coupon_Ticket_Withdraw::DataReceive;
    const std::string me = LoginAsGuest();

    auto info =
        Ask<P::Get_Coupon_Act_Info::DataReceive>([&](auto run) { m_Credit->GetCouponActInfo("tandelo_coin", run); });
    ASSERT_TRUE(info && info->data);
    ASSERT_EQ(info->data->size(), 1u);
    EXPECT_TRUE(info->data->front().is_current);
    auto offered = Ask<P::Get_Coupon_Act_Tickets::DataReceive>(
        [&](auto run) { m_Credit->GetCouponActTickets("tandelo_coin", "coin_2026", run); });
    ASSERT_TRUE(offered && offered->data);
    EXPECT_EQ(offered->data->front().order_no, 1);

    auto taken = Ask<Ticket>(
        [&](auto run) { m_Credit->RequestCouponTicket("tandelo_coin", "coin_2026", "coin_ticket_100", run); });
    ASSERT_TRUE(taken && taken->data);
    EXPECT_TRUE(taken->data->is_bingo);
    // The list of held tickets and both withdrawals are checked against this id.
    const int record = taken->data->ticket_info.record_id;
    auto again = Ask<Ticket>(
        [&](auto run) { m_Credit->RequestCouponTicket("tandelo_coin", "coin_2026", "coin_ticket_100", run); });
    ASSERT_TRUE(again);
    EXPECT_EQ(again->code, -1);  // one a day
    EXPECT_EQ(again->msg, "今天领券的次数已用完，明天再来吧");

    // The period of the cash tickets starts in July.
    auto early = Ask<Ticket>(
        [&](auto run) { m_Credit->RequestCouponTicket("tandelo_cash", "cash_2026_h2", "cash_ticket_03", run); });
    ASSERT_TRUE(early);
    EXPECT_EQ(early->code, -302);
    EXPECT_TRUE(m_Pops->opened.empty());  // coupon answers skip the common handling

    auto held = Ask<Tickets>([&](auto run) { m_Credit->GetUserCouponTickets("ignored", run, 0); });
    // The facade sends the id of the account logged in, whatever the caller passes, and a 0 in the
    // last argument leaves show_used out instead of sending it as 0.
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::GET_USER_COUPON_TICKETS), (Pairs{{"user_id", me}}));
    ASSERT_TRUE(held && held->data);
    ASSERT_EQ(held->data->size(), 1u);
    EXPECT_EQ(held->data->front().record_id, record);

    auto paid = Ask<Paid>(
        [&](auto run) { m_Credit->CouponTicketWithdraw("someone-else", "coupon", "", "", "金币券", record, run); });
    // Here too the caller's id gives way to the account's own. The empty name and card number are
    // still sent, as empty values.
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::COUPON_TICKET_WITHDRAW),
              (Pairs{{"user_id", me},
                     {"real_name", ""},
                     {"id_card", ""},
                     {"pay_remark", "金币券"},
                     {"mission_id", "coupon"},
                     {"ticket_record_id", std::to_string(record)}}));
    ASSERT_TRUE(paid && paid->data);
    EXPECT_DOUBLE_EQ(paid->data->coin_delta, 100);
    // The guest started with nothing, so the ticket's 100 is both the change and the whole
    // balance; the store is then asked for the same number.
    EXPECT_DOUBLE_EQ(paid->data->current_coin, 100);
    EXPECT_EQ(ServerUser(me).coin, 100);
    auto twice =
        Ask<Paid>([&](auto run) { m_Credit->CouponTicketWithdraw(me, "coupon", "", "", "金币券", record, run); });
    ASSERT_TRUE(twice);
    // A record that has been withdrawn is refused by its id, and the balance stays at 100.
    EXPECT_EQ(twice->code, -305);
    EXPECT_EQ(ServerUser(me).coin, 100);

    auto unused = Ask<Tickets>([&](auto run) { m_Credit->GetUserCouponTickets("", run, 0); });
    ASSERT_TRUE(unused && unused->data);
    EXPECT_TRUE(unused->data->empty());
    // The withdrawn ticket has not been deleted: it drops out of the default list and comes back,
    // marked as used, when the last argument is 1.
    auto all = Ask<Tickets>([&](auto run) { m_Credit->GetUserCouponTickets("", run, 1); });
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::GET_USER_COUPON_TICKETS), (Pairs{{"user_id", me}, {"show_used", "1"}}));
    ASSERT_TRUE(all && all->data);
    ASSERT_EQ(all->data->size(), 1u);
    EXPECT_TRUE(all->data->front().is_used);
}

TEST_F(CreditCouponTest, ARefusalReachesTheHandlerUnchanged) {
    LoginAsGuest();
    // The fault lasts for one request. A new guest could take this ticket, as the test above
    // shows, so the refusal comes from the fault alone.
    m_Server->faults().Set(CreditHttpApiPath::REQUEST_COUPON_TICKET, Fault::Code(-304, 1));
    auto answer = Ask<P::Request_Coupon_Ticket::DataReceive>(
        [&](auto run) { m_Credit->RequestCouponTicket("tandelo_coin", "coin_2026", "coin_ticket_100", run); });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->code, -304);
    EXPECT_EQ(answer->msg, "券已经被领完了");
    EXPECT_FALSE(answer->data);
    EXPECT_TRUE(m_Pops->opened.empty());
}

}  // namespace
