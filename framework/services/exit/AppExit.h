#pragma once
// Leaving the game from inside it (a channel's exit, the minor-warning quit
// button): the normal quit handling runs first (every component's quit
// callback, so the records are saved and the quit event goes out), then
// the engine is asked to quit and the process ends. Asking the engine to
// quit and ending the process are two operations of one slot, so a test
// (or a host that ends the process itself) puts its own in their place.
#include <memory>

#include "framework/core/ports/ServiceSlot.h"
#include "framework/services/ports/ProcessControl.h"

namespace Morvik {

class AppExit {
public:
    // Quit handling, engine quit, process end; main thread.
    static void QuitAndEnd();

    // With the slot empty: the running engine's quit request, and the end of the process.
    static void RequestEngineQuit();
    static void EndProcess(int exitCode);

    static void Install(std::shared_ptr<IProcessControl> control) {
        ServiceSlot<IProcessControl>::Install(std::move(control));
    }
    static void Uninstall(const IProcessControl* control) { ServiceSlot<IProcessControl>::Uninstall(control); }
};

}  // namespace Morvik
