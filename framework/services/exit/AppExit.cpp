#include "framework/services/exit/AppExit.h"

#include <cstdio>
#include <cstdlib>

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"

namespace Morvik {

void AppExit::QuitAndEnd() {
    Log::i("AppExit: quitting");
    if (engine::Runtime* runtime = engine::Runtime::current()) runtime->send_application_quit();
    RequestEngineQuit();
    EndProcess(0);
}

void AppExit::RequestEngineQuit() {
    if (auto control = ServiceSlot<IProcessControl>::Get()) {
        control->RequestEngineQuit();
        return;
    }
    if (engine::Runtime* runtime = engine::Runtime::current()) runtime->application().quit();
}

void AppExit::EndProcess(int exitCode) {
    if (auto control = ServiceSlot<IProcessControl>::Get()) {
        control->EndProcess(exitCode);
        return;
    }
    std::fflush(nullptr);
    // At once: the quit handling has already run, and nothing of the frame under way may go on.
    std::_Exit(exitCode);
}

}  // namespace Morvik
