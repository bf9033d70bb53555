#pragma once
// A new player's first day, as a list of steps for the tour driver, with
// what the tour accepts today.
#include <vector>

#include "tools/tour/Tour.h"

namespace Tallowin::Tour {

std::vector<TourStep> FirstDaySteps();
// The error lines known and expected today, each with its reason.
std::vector<Allowance> FirstDayKnownErrors();
// The panels and tips that draw nothing of their own on purpose.
std::vector<Allowance> FirstDayDrawNothing();

}  // namespace Tallowin::Tour
