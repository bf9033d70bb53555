// The tour's last check: the cash the main panel shows, the credit server's
// balance and what the missions paid agree, and a disagreement names the
// difference.
#include <gtest/gtest.h>

#include <string>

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
        {"all agree", {"12", "1.05元", 105, 105}, ""},
        {"nothing paid", {"12", "0.00元", 0, 0}, ""},
        {"the panel is behind",
         {"12", "1.00元", 105, 105},
         "the main panel shows 1.00元, the server's balance of user 12 is 1.05元 (105)"},
        {"paid more than the balance",
         {"12", "1.05元", 105, 110},
         "the server's balance 105 is not the 110 its missions paid (-5 hundredths)"},
        {"a balance from elsewhere",
         {"12", "1,234.56元", 123456, 100},
         "the server's balance 123456 is not the 100 its missions paid (+123356 hundredths)"},
        {"no answer", {"12", "0.00元", std::nullopt, 0}, "the credit server gave no balance for user 12"},
        {"no account", {"", "0.00元", std::nullopt, std::nullopt}, "the player has no credit account"},
    };
    for (const auto& c : cases) EXPECT_EQ(CreditTallyProblem(c.tally), c.problem) << c.name;
}

}  // namespace
