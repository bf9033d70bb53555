// The week's money invariant on made-up ledgers: it holds on a clean week,
// and a mission paid twice, a balance one coin off or a toast of success
// with no payment behind it each fail it with the difference named.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/tour/Ledger.h"

namespace {

using Tallowin::Tour::DayEnd;
using Tallowin::Tour::Ledger;
using Tallowin::Tour::LedgerProblems;
using Tallowin::Tour::LedgerTable;

// Three days: a once-only welcome, a daily spin on two days, one withdrawal.
Ledger Week() {
    // The payments add up to 100 + 30 + 20 - 10 = 140 coins, and less the 30 withdrawn that leaves
    // 110, the balance the cases below start from. A change to any amount here changes the
    // expected messages and the table's rows.
    Ledger ledger;
    ledger.payments = {{"1", "welcome", "2026-01-01", 100},
                       {"2", "daily_spin", "2026-01-01", 30},
                       {"3", "daily_spin", "2026-01-02", 20},
                       {"4", "bouns_cost", "2026-01-02", -10}};
    ledger.withdrawals = {{"9", "wx_0_3", "2026-01-03", 30}};
    // The flag tells whether the limit is counted by day, and the number is how many payments it
    // allows. A number of 0 sets no limit: bouns_cost is paid once and the clean week still has no
    // problem.
    ledger.limits = {{"welcome", {false, 1}}, {"daily_spin", {true, 1}}, {"bouns_cost", {false, 0}}};
    return ledger;
}

TEST(TourLedgerTest, TheInvariantHoldsOrNamesTheDifference) {
    const struct {
        const char* name;
        void (*change)(Ledger&, DayEnd&);
        std::vector<std::string> problems;
    } cases[] = {
        {"a clean week", [](Ledger&, DayEnd&) {}, {}},
        {"a once-only mission paid twice",
         [](Ledger& l, DayEnd& e) {
             // The balance goes up with the extra payment so that the money still adds up, and the
             // limit is the one rule broken.
             l.payments.push_back({"5", "welcome", "2026-01-03", 100});
             *e.balance += 100;
         },
         {"mission welcome paid 2 times where its limit says once (records 1, 5)"}},
        {"a daily mission paid twice on one day",
         [](Ledger& l, DayEnd& e) {
             // Clashes with record 3 of the same day; record 2 is from the day before and stays
             // out of the message.
             l.payments.push_back({"6", "daily_spin", "2026-01-02", 20});
             *e.balance += 20;
         },
         {"mission daily_spin paid 2 times on 2026-01-02 where its limit says once a day (records 3, 6)"}},
        {"a balance one coin over",
         [](Ledger&, DayEnd& e) { *e.balance += 1; },
         {"the server's balance 111 is not the 140 its missions paid less the 30 withdrawn (+1 coins)"}},
        {"a balance one coin under",
         [](Ledger&, DayEnd& e) { *e.balance -= 1; },
         {"the server's balance 109 is not the 140 its missions paid less the 30 withdrawn (-1 coins)"}},
        {"a withdrawal the balance never lost",
         [](Ledger& l, DayEnd&) {
             // The records now leave 140 - 60 = 80 coins while the balance stays at 110, hence the
             // +30.
             l.withdrawals.push_back({"10", "wx_0_3", "2026-01-03", 30});
         },
         {"the server's balance 110 is not the 140 its missions paid less the 60 withdrawn (+30 coins)"}},
        {"no balance", [](Ledger&, DayEnd& e) { e.balance.reset(); }, {"the server gave no balance"}},
        {"a toast of success the day's one payment covers",
         [](Ledger&, DayEnd& e) { e.successToasts = {"提现成功"}; },
         {}},
        {"two toasts of success for one payment",
         [](Ledger&, DayEnd& e) {
             // The one payment of that day is the withdrawal in Week(); no mission was paid on it.
             e.successToasts = {"提现成功", "领取成功"};
         },
         {"2 toasts of success on 2026-01-03 but the server paid 1 times that day: \"提现成功\", \"领取成功\""}},
    };
    for (const auto& c : cases) {
        // A fresh ledger and day end for each case, so one change can't leak into the next. The
        // whole list is compared, so an extra problem fails a case as well as a missing one.
        Ledger ledger = Week();
        DayEnd end{"2026-01-03", 110, {}};
        c.change(ledger, end);
        EXPECT_EQ(LedgerProblems(ledger, end), c.problems) << c.name;
    }
}

TEST(TourLedgerTest, TheTableHasADayALineAndFlagsABalanceTheRecordsDoNotMake) {
    // The third day is left out and the fourth has no records, to show that either a record or a
    // balance is enough to give a day its row.
    const std::string table = LedgerTable(Week(), {{"2026-01-01", 130}, {"2026-01-02", 141}, {"2026-01-04", 110}});
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> out;
        std::string line;
        for (char ch : table)
            if (ch == '\n')
                out.push_back(line), line.clear();
            else
                line += ch;
        return out;
    }();
    // A heading and four days. The split above keeps a line when it meets its newline, so the last
    // row must end in one to be counted.
    ASSERT_EQ(lines.size(), 5u) << table;
    EXPECT_EQ(lines[1], "2026-01-01         2         130            0           0         130") << table;
    EXPECT_EQ(lines[2],
              "2026-01-02         2          10            0           0         141  (the records add up to 140)")
        << table;
    // Without a balance there is nothing to compare, so the row shows a dash and no flag. The
    // withdrawal still carries over: the next day's 110 agrees with 140 - 30.
    EXPECT_EQ(lines[3], "2026-01-03         0           0            1          30           -") << table;
    EXPECT_EQ(lines[4], "2026-01-04         0           0            0           0         110") << table;
}

}  // namespace
