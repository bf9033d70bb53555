#pragma once
// The coupon activities of the seed ("tandelo_cash", "tandelo_coin"): each
// runs in periods that offer tickets with a stock. A user takes a ticket of
// the running period (once its coins reach the period's threshold, its
// invited friends the ticket's need, within the period's daily limit and the
// ticket's per-user limit) and later withdraws a held, unexpired ticket once:
// a cash activity's ticket pays cash, a coin activity's coins.
#include "servers/credit/frame/EndpointTable.h"

namespace servers {

void RegisterCouponEndpoints(EndpointTable& table);

}  // namespace servers
