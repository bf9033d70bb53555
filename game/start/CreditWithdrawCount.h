#pragma once
// The player record's withdrawals of today against the game's daily limit,
// for the credit layer's withdrawals.
#include "framework/credit/core/ports/CreditWithdrawCountPort.h"

namespace Tallowin::Game {

class PlayerWithdrawCount final : public Morvik::ICreditWithdrawCount {
public:
    int withdrawCount() const override;
    int dailyLimit() const override;
    void AddWithdrawCount() override;
};

}  // namespace Tallowin::Game
