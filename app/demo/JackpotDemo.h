#pragma once
// The jackpot panel on its own ("--ui-demo jackpot"): the shipped credit
// tables, the jackpot record of the data folder and its panel, opened once
// the first frames ran.
#include <string_view>

#include "engine/scene/Runtime.h"

namespace Tallowin::App {

bool start_jackpot_demo(engine::Runtime& runtime, std::string_view what);

}  // namespace Tallowin::App
