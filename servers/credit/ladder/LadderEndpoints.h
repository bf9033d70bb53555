#pragma once
// The ladders of the seed: rows of cash packets by seq, each filled by
// ladder missions in its detail's targetSum completions (percent up to 100;
// a full or withdrawn packet answers -625), each withdrawn once when full
// and the user's level reaches its target degree. A packet's
// withdraw_status is 0 while it fills, 1 when full, 2 once withdrawn. The
// checksum of a ladder is a digest of the user's packets, so it changes with
// every step of progress.
#include "servers/credit/frame/EndpointTable.h"

namespace servers {

constexpr int kLadderProgressFull = -625;

void RegisterLadderEndpoints(EndpointTable& table);

}  // namespace servers
