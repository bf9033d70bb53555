#pragma once
// What the prize family keeps: a user's collections and claims of each prize.
#include <cstdint>
#include <string>

#include "servers/credit/store/CreditStore.h"

namespace servers {

struct PrizeCounters {
    std::int64_t collected = 0;
    std::int64_t claimed = 0;
};

// Zero counters for a prize the user never reported.
PrizeCounters LoadPrizeCounters(CreditStoreWork& work, std::int64_t userId, const std::string& prizeId);
void SavePrizeCounters(CreditStoreWork& work, std::int64_t userId, const std::string& prizeId,
                       const PrizeCounters& counters);

}  // namespace servers
