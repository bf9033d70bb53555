#pragma once
// What the ranking family keeps: each user's best value of a ranking per
// day, and the accounts ranked by their balances.
#include <cstdint>
#include <string>
#include <vector>

#include "servers/credit/store/CreditStore.h"

namespace servers {

struct RankingEntry {
    std::int64_t user_id = 0;
    std::string name;
    std::string avatar;
    std::int64_t value = 0;
};

struct BalanceEntry {
    std::int64_t user_id = 0;
    std::string name;
    std::string avatar;
    std::int64_t coin = 0;
    std::int64_t cash = 0;  // hundredths of a yuan
};

// Keeps the value when it beats the user's value of that day.
void ReportRankingValue(CreditStoreWork& work, const std::string& rankingId, const std::string& day,
                        std::int64_t userId, std::int64_t value, std::int64_t nowMs);
// The day's best of enabled accounts, highest first, the earlier report first on a tie.
std::vector<RankingEntry> RankingOfDay(CreditStoreWork& work, const std::string& rankingId, const std::string& day,
                                       std::int64_t limit);
// Enabled accounts by coin (or by cash), highest first; only those bound to
// WeChat when boundOnly.
std::vector<BalanceEntry> AccountsByBalance(CreditStoreWork& work, bool byCash, bool boundOnly, std::int64_t limit);

}  // namespace servers
