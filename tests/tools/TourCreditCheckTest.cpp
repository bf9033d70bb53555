// The tour's day-end check: the cash the main panel shows is the credit
// server's balance, and a disagreement names the difference (the balance
// against the server's records is TourLedgerTest's).
#include <string>

#include <gtest/gtest.h>

#include "tools/tour/CreditCheck.h"

namespace {

using Tallowin::Tour::CreditTally;
using Tallowin::Tour::CreditTallyProblem;

TEST(TourCreditCheckTest, TheThreeAgreeOrTheDifferenceIsNamed) {
    const struct {
        const char* name;
        CreditTally tally;
        std::string problem;
    } cases[] = {
        {"they agree", {"12", "1.05元", 105}, ""},
        {"nothing paid", {"12", "0.00元", 0}, ""},
        {"a large balance", {"12", "1,234.56元", 123456}, ""},
        {"the panel is behind",
         {"12", "1.00元", 105},
         "the main panel shows 1.00元, the server's balance of user 12 is 1.05元 (105)"},
        {"the panel one hundredth ahead",
         {"12", "1.06元", 105},
         "the main panel shows 1.06元, the server's balance of user 12 is 1.05元 (105)"},
        {"no answer", {"12", "0.00元", std::nullopt}, "the credit server gave no balance for user 12"},
        {"no account", {"", "0.00元", std::nullopt}, "the player has no credit account"},
    };
    for (const auto& c : cases) EXPECT_EQ(CreditTallyProblem(c.tally), c.problem) << c.name;
}

}  // namespace
