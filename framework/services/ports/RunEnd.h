#pragma once
// Ending the run at once, without the quit work (no saves, no reminders), as
// a refused privacy policy does. The composition root fills the slot; while
// it is empty the running engine is asked to quit.
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class IRunEnd {
public:
    virtual ~IRunEnd() = default;
    virtual void EndWithoutQuitWork() = 0;
};

using RunEndSlot = ServiceSlot<IRunEnd>;

}  // namespace Morvik
