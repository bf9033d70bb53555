#pragma once
// The game's count of today's withdrawals and its daily limit, which the
// credit layer's withdrawals check before they send and raise after a
// success. The composition root fills the slot with the player's record;
// while it is empty the count reads 0 against the built-in limit of 10 and
// a success is only logged.
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class ICreditWithdrawCount {
public:
    virtual ~ICreditWithdrawCount() = default;
    virtual int withdrawCount() const = 0;
    virtual int dailyLimit() const = 0;
    // One more withdrawal today (the player's record is marked for saving).
    virtual void AddWithdrawCount() = 0;
};

using CreditWithdrawCountSlot = ServiceSlot<ICreditWithdrawCount>;

}  // namespace Morvik
