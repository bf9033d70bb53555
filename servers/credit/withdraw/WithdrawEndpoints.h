#pragma once
// The withdrawal family: the seed's offers with the account's past
// requests, and the two request forms (with the payee's name, identity card
// and phone, which are checked and never kept; or plain WeChat payment).
//
// An offer costs its amount at the seed's rate of coins per yuan (100: a
// coin is a hundredth of a yuan); a request beyond the balance is refused,
// one past the offer's limit answers -61. A paid request takes its coins
// from the balance and is kept in the history with the time it was made.
#include "servers/credit/frame/EndpointTable.h"

namespace servers {

void RegisterWithdrawEndpoints(EndpointTable& table);

}  // namespace servers
