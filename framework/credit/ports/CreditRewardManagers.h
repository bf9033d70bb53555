#pragma once
// The reward features' managers the credit root starts after the facade:
// the credit tasks, the prize wheel, the ladder withdrawals and the
// apprentice network. Each feature fills its slot in the composition root
// when it lands; an empty slot is skipped with a log line.
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class ICreditTaskMgr {
public:
    virtual ~ICreditTaskMgr() = default;
    virtual void Init() = 0;
};
class ICreditWheelMgr {
public:
    virtual ~ICreditWheelMgr() = default;
    virtual void Init() = 0;
};
class ICreditLadderMgr {
public:
    virtual ~ICreditLadderMgr() = default;
    virtual void Init() = 0;
};
class ICreditTongMgr {
public:
    virtual ~ICreditTongMgr() = default;
    virtual void Init() = 0;
};

using CreditTaskMgrSlot = ServiceSlot<ICreditTaskMgr>;
using CreditWheelMgrSlot = ServiceSlot<ICreditWheelMgr>;
using CreditLadderMgrSlot = ServiceSlot<ICreditLadderMgr>;
using CreditTongMgrSlot = ServiceSlot<ICreditTongMgr>;

}  // namespace Morvik
