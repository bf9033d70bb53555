#pragma once
// What the credit layer reads and changes of the game's own player record
// and settings: today's withdrawals and their daily limit, the product name
// sent as a pay remark, the flag that a pop-up shows, and the count of
// level-1 apprentices. The game fills
// the slot in the composition root; while it is empty nothing was withdrawn
// today, the limit is 10 and the product name is the built-in one.
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class ICreditPlayer {
public:
    virtual ~ICreditPlayer() = default;
    // Successful withdrawals today (back to 0 at the day roll-over).
    virtual int WithdrawCount() = 0;
    virtual void AddWithdrawCount() = 0;
    // Withdrawals allowed a day.
    virtual int WithdrawLimit() = 0;
    virtual std::string ProductName() = 0;
    virtual void SetPanelPopShowing(bool showing) = 0;
    // The level-1 apprentices the server counted, kept in the player record.
    virtual void SetOneLevelFriend(int /*count*/) {}
};

using CreditPlayerSlot = ServiceSlot<ICreditPlayer>;

}  // namespace Morvik
