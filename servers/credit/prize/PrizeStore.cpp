#include "servers/credit/prize/PrizeStore.h"

namespace servers {

PrizeCounters LoadPrizeCounters(CreditStoreWork& work, std::int64_t userId, const std::string& prizeId) {
    auto rows = work.Rows("SELECT collected, claimed FROM prize_counters WHERE user_id = ? AND prize_id = ?",
                          {userId, prizeId});
    if (rows.empty()) return {};
    return {IntAt(rows.front(), 0), IntAt(rows.front(), 1)};
}

void SavePrizeCounters(CreditStoreWork& work, std::int64_t userId, const std::string& prizeId,
                       const PrizeCounters& counters) {
    work.Run("INSERT OR REPLACE INTO prize_counters (user_id, prize_id, collected, claimed) VALUES (?, ?, ?, ?)",
             {userId, prizeId, counters.collected, counters.claimed});
}

}  // namespace servers
