#include "game/ui/farm/FarmOrders.h"

namespace Tallowin::Game {

bool IsCurOrderReadyToHandIn() { return false; }

std::vector<int> CurOrderCropIds() { return {}; }

}  // namespace Tallowin::Game
