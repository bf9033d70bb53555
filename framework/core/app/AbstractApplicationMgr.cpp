/*
 * Carries out the type-independent part of the application's start and turns pause, focus and quit
 * into events on the global bus. Pause and focus each send a change event and then an "after"
 * event with the same value, for listeners that must follow the first group.
 */
#include "framework/core/app/AbstractApplicationMgr.h"

#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/ports/ApplicationLanguage.h"
#include "framework/core/threads/MainThreadHandler.h"

namespace Morvik {

void ApplicationEvents::BeginStart() {
    // Made before any outside service starts and can post to the main thread.
    MainThreadHandler::S();
    ApplicationLanguage::languageMgr()->Init();
}

void ApplicationEvents::SendPause(bool paused) {
    EventSystem::S()->Send(EngineEventID::OnApplicationPauseChange, paused);
    EventSystem::S()->Send(EngineEventID::OnAfterApplicationPauseChange, paused);
}

void ApplicationEvents::SendFocus(bool hasFocus) {
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, hasFocus);
    EventSystem::S()->Send(EngineEventID::OnAfterApplicationFocusChange, hasFocus);
}

void ApplicationEvents::SendQuit() {
    // Set before the event goes out, so quit listeners already see the flag.
    MonoSingleton::set_isApplicationQuit(true);
    EventSystem::S()->Send(EngineEventID::OnApplicationQuit);
}

}  // namespace Morvik
