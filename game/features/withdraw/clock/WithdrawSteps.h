#pragma once
// The checks and the payment shared by the game's withdrawal screens once an
// offer's conditions are met: the balance, the bound WeChat, the first offer
// of its kind only, one withdrawal of its group a day; then up to one yuan
// (100 coins) is paid by WeChat behind the waiting overlay, a dearer offer
// goes to the commit form. Every refusal is told and sends nothing.
#include <string>

#include "framework/credit/core/CreditRewardRecords.h"

namespace Tallowin::Game {

struct WithdrawSteps {
    // Coins an offer may be paid by WeChat without the commit form.
    static constexpr int WX_PAY_MAX_PT = 100;

    // "{0}元" with the offer's cash as its shortest decimal.
    static std::string CashText(double cash);
    // The WeChat login when the account has none bound.
    static void BindWechat();
    // rank: the offer's place among the shown offers of its kind (0: first).
    // True when a request was sent or the commit form opened.
    static bool Withdraw(const Morvik::CreditWithdrawItemData& item, int rank, Morvik::eWithdrawDescType group);
};

}  // namespace Tallowin::Game
