#pragma once
// The rankings of the seed: a user reports a value for a ranking (the best
// of the day counts), and the list is the day's places, or the day before's
// for the history; an unknown ranking answers -610. The user ranking lists
// accounts by coins (condition "coin" or empty) or cash ("cash"), with
// ensure_sns 1 only those with a WeChat account bound.
#include "servers/credit/frame/EndpointTable.h"

namespace servers {

void RegisterRankingEndpoints(EndpointTable& table);

}  // namespace servers
