#pragma once
// Asking the engine to quit and ending the process, the two operations of
// leaving the game from inside it (AppExit). A test, or a host that ends the
// process itself, fills the slot; empty, the running engine is asked and
// the process ends.
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class IProcessControl {
public:
    virtual ~IProcessControl() = default;
    virtual void RequestEngineQuit() = 0;
    virtual void EndProcess(int exitCode) = 0;
};

}  // namespace Morvik
