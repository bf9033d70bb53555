#pragma once
// The daily-welfare ladder's packets as the game's welfare record keeps them.
// The welfare feature sits above the credit layer; the composition root fills
// the slot. While it is empty the welfare ladder has no current packet and a
// fetched answer is dropped with a warning.
#include <memory>
#include <vector>

#include "framework/core/ports/ServiceSlot.h"
#include "framework/credit/core/CreditLadderCache.h"
#include "framework/credit/core/CreditRewardRecords.h"

namespace Morvik {

class IWelfareLadderStore {
public:
    virtual ~IWelfareLadderStore() = default;
    // The stored packets in the order of the last answer.
    virtual const std::vector<std::shared_ptr<CreditLadderProgressRecord>>& progressRecords() = 0;
    // Replaces the packets with a non-empty answer's and raises the refreshed event.
    virtual void RefreshRecord(const CreditLadderItems& items) = 0;
    // The refreshed event alone, for a change check that found nothing new.
    virtual void RaiseServerRefresh() = 0;
};

using WelfareLadderStoreSlot = ServiceSlot<IWelfareLadderStore>;

}  // namespace Morvik
