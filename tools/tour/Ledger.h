#pragma once
// The money of the week, from the credit server's own records: every mission
// it paid and every withdrawal it accepted, with the day of each, and the
// limits of the missions. Pure, so the invariant can be tried on made-up
// ledgers: the server's balance is what its missions paid less what was
// withdrawn, no mission is paid more often than its limit allows, and every
// toast of success has a payment of the server behind it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tallowin::Tour {

struct LedgerPayment {
    std::string recordId;
    std::string missionId;
    std::string day;  // "2026-01-02", the server's day
    std::int64_t coinDelta = 0;
};

struct LedgerWithdrawal {
    std::string id;
    std::string offerId;
    std::string day;
    std::int64_t coins = 0;
};

// How often the server may pay a mission: limit times a day when daily,
// else in all (0: no limit).
struct MissionLimit {
    bool daily = false;
    int limit = 0;
};

struct Ledger {
    std::vector<LedgerPayment> payments;
    std::vector<LedgerWithdrawal> withdrawals;
    std::map<std::string, MissionLimit> limits;  // by mission id
};

// One day's end as the player saw it.
struct DayEnd {
    std::string day;
    std::optional<std::int64_t> balance;  // the server's balance of the user
    std::vector<std::string> successToasts;
};

// The day of a server time text ("2026-01-02 08:00:00" -> "2026-01-02").
std::string DayOf(const std::string& serverTime);

// Each difference, named; empty when the ledger holds:
//  - the balance against the payments less the withdrawals;
//  - a mission paid more often than its limit (twice where once);
//  - more toasts of success on a day than payments and withdrawals that day.
std::vector<std::string> LedgerProblems(const Ledger& ledger, const DayEnd& end);

// The ledger of the week, a line a day: missions paid, coins in,
// withdrawals, and the balance at the day's end where known (by day).
std::string LedgerTable(const Ledger& ledger, const std::map<std::string, std::int64_t>& balances);

}  // namespace Tallowin::Tour
