#pragma once
// The day the credit server goes away: killed twice while the player
// harvests and opens the red packets, and started again each time after a
// few seconds of real time, over the same database. The day passes only when
// every payment earned meanwhile reached the server (none given up, none
// still waiting), the order's red packet left unpaid was paid when opened
// again, and (the day's end) the cash shown is the server's balance. What
// became of the payments goes into the report and "outages.txt".
#include <vector>

#include "tools/tour/Tour.h"

namespace Tallowin::Tour {

std::vector<TourStep> OutageDaySteps();
// The error lines the outages bring.
std::vector<Allowance> OutageDayKnownErrors();

}  // namespace Tallowin::Tour
