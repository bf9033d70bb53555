#pragma once
// What the credit layer sends with its replies on the bus (args[0]), as the
// game's global listener shows them: the withdrawal result with
// CreditEventID::OnCreditWXWithdrawJSCallBack, and the verified mission
// with CreditEventID::OnCreditMissionVerified.
#include <string>

namespace Morvik {

struct WithdrawReply {
    int code = 0;
    std::string msg;
    struct Data {
        double coin_delta = 0;
        double cash_delta = 0;
        double current_coin = 0;
        double current_cash = 0;
    } data;
};

struct MissionVerifiedData {
    int coin_delta = 0;
};

}  // namespace Morvik
