#pragma once
// The reward features' managers the credit root starts after the facade:
// the credit tasks, the prize wheel, the ladder withdrawals and the
// apprentice network. Each feature fills its slot in the composition root
// when it lands; an empty slot is skipped with a log line.
#include <optional>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class ICreditTaskMgr {
public:
    virtual ~ICreditTaskMgr() = default;
    virtual void Init() = 0;
    // The answer to a claim raised by a task or a job (OnCreditTaskRewardGet):
    // its code, or none when no answer came.
    virtual void OnClaimAnswered(const std::string& /*missionId*/, std::optional<int> /*code*/) {}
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
