#pragma once
// The badge of the main screen's task button: whether a daily task waits to
// be claimed. The task module fills the slot in the composition root; while
// it is empty the badge stays off.
#include "framework/core/ports/ServiceSlot.h"

namespace Tallowin::Game {

class ITaskTips {
public:
    virtual ~ITaskTips() = default;
    virtual bool IsShowTips() = 0;
};
using TaskTipsSlot = Morvik::ServiceSlot<ITaskTips>;

}  // namespace Tallowin::Game
