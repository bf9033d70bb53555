#pragma once
// The activity prizes of the seed: each user may collect a prize up to its
// collect number and claim it up to its claim number, never more claims than
// collections. The status of a prize is the asking device's account's.
#include "servers/credit/frame/EndpointTable.h"

namespace servers {

void RegisterPrizeEndpoints(EndpointTable& table);

}  // namespace servers
