#pragma once
// What the farm's views read of the current order.
#include <vector>

namespace Tallowin::Game {

// The current order is complete and the chat's order message has been accepted.
bool IsCurOrderReadyToHandIn();
// The crop ids of the current order's lines, in line order; empty without an order row.
std::vector<int> CurOrderCropIds();

}  // namespace Tallowin::Game
