// Which answers may set the balance: alone they may; answers that were in
// flight together, a resent request's and one after a lost answer wait for
// the re-read, which starts once nothing is in flight.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/credit/core/http/CreditAnswerOrder.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"

namespace {

using Morvik::CreditAnswerOrder;
using Ticket = CreditAnswerOrder::Ticket;

class CreditAnswerOrderTest : public ::testing::Test {
protected:
    CreditAnswerOrderTest() {
        // The re-read is just counted here. A test that wants it to happen plays it itself with
        // another Begin and Answer.
        order.set_reread([this] { ++rereads; });
    }
    // The answer of ticket read: whether its balance may be stored.
    bool Answer(const Ticket& ticket, bool answered = true) {
        order.Arrived(ticket);
        const bool applies = answered && order.MayApply();
        order.Done(ticket, answered);
        return applies;
    }

    CreditAnswerOrder order;
    int rereads = 0;
};

TEST_F(CreditAnswerOrderTest, AnswersOneAtATimeEachSetTheBalance) {
    // Each ticket is answered before the next one begins, so no two are in flight together.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Answer(order.Begin()));
    EXPECT_EQ(rereads, 0);
    EXPECT_FALSE(order.rereadOwed());
    EXPECT_TRUE(order.MayApply()) << "outside an answer nothing is in doubt";
}

TEST_F(CreditAnswerOrderTest, AnswersInFlightTogetherAreHeldUntilTheReReadAloneAnswers) {
    // Both tickets are open before either is answered; this overlap alone puts both balances in
    // doubt.
    const Ticket first = order.Begin();
    const Ticket second = order.Begin();
    // Crossed: the second's answer comes first; neither order says which committed last.
    EXPECT_FALSE(Answer(second));
    EXPECT_EQ(rereads, 0) << "the first is still in flight";
    // The last answer in flight is held as well, but its Done leaves nothing outstanding and so
    // starts the one re-read.
    EXPECT_FALSE(Answer(first));
    EXPECT_EQ(rereads, 1);
    EXPECT_TRUE(Answer(order.Begin())) << "the re-read, alone, gives the balance";
    EXPECT_EQ(rereads, 1);
}

TEST_F(CreditAnswerOrderTest, AReReadOverlappedByAnotherRequestIsReadAgain) {
    const Ticket a = order.Begin();
    const Ticket b = order.Begin();
    EXPECT_FALSE(Answer(a));
    EXPECT_FALSE(Answer(b));
    ASSERT_EQ(rereads, 1);
    // The re-read itself now shares its flight with a harvest, so its balance is as doubtful as
    // the first two. The second re-read starts after both are answered, and it is alone.
    const Ticket reread = order.Begin();
    const Ticket harvest = order.Begin();
    EXPECT_FALSE(Answer(reread));
    EXPECT_FALSE(Answer(harvest));
    EXPECT_EQ(rereads, 2);
    EXPECT_TRUE(Answer(order.Begin()));
}

TEST_F(CreditAnswerOrderTest, AResentRequestIsHeldEvenAlone) {
    // The flag marks the ticket as a resend. No other request overlaps it, yet its balance is held
    // and a re-read starts right after it.
    EXPECT_FALSE(Answer(order.Begin(true)));
    EXPECT_EQ(rereads, 1);
}

TEST_F(CreditAnswerOrderTest, ALostAnswerOwesAReReadThatTheNextAnswerStarts) {
    // The false stands for a request that got no answer: it stores nothing and leaves a re-read
    // owed instead of starting one.
    EXPECT_FALSE(Answer(order.Begin(), false));
    EXPECT_TRUE(order.rereadOwed());
    EXPECT_EQ(rereads, 0) << "nothing answered: the server may still be away";
    // This answer does two things: its own balance may be stored, and its arrival starts the
    // re-read owed since the loss.
    EXPECT_TRUE(Answer(order.Begin())) << "alone, and sent after the loss: newer than it";
    EXPECT_EQ(rereads, 1);
    EXPECT_FALSE(order.rereadOwed());
}

TEST(CreditAnswerOrderPaths, TheRequestsThatReportOrChangeTheCoins) {
    using A = Morvik::CreditHttpApiPath;
    // Requests that merely report the coins, such as GET_USER_INFO, count like those that change
    // them, since either answer could overwrite the stored balance.
    const struct {
        const char* path;
        bool carries;
    } cases[] = {
        {A::MISSION_SUBMIT, true},      {A::MISSION_SUBMIT_MULTIPLY, true},
        {A::GET_USER_INFO, true},       {A::REGISTER_GUEST, true},
        {A::REQUEST_WX_WITHDRAW, true}, {A::BIND_INVITE, true},
        {A::GET_MISSION_INFO, false},   {A::MISSION_QUERY, false},
        {A::GET_WITHDRAW_INFO, false},  {A::HEALTH_CHECK, false},
        {A::STORE_DATA, false},
    };
    for (const auto& c : cases) EXPECT_EQ(CreditAnswerOrder::CarriesBalance(c.path), c.carries) << c.path;
}

}  // namespace
