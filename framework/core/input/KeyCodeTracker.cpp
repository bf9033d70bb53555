/*
 * Turns a back or escape press into an event and, when no listener consumes it, into the steps
 * toward quitting. Tick detects the press and ProcessKeyDown does the rest, keeping the time of a
 * first press in m_CurPressKeyRecord between calls.
 */
#include "framework/core/input/KeyCodeTracker.h"

#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"

namespace Morvik {

void KeyCodeTracker::Tick() {
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return;
    const engine::Input& input = runtime->input();
    if (input.key_down(engine::Key::Escape) || input.key_down(engine::Key::Back)) ProcessKeyDown();
}

void KeyCodeTracker::ProcessKeyDown() {
    // The same info object serves every press, so a mark left by the last one must go before
    // sending.
    m_BackKeyDownInfo.Reset();
    EventSystem::S()->Send(EngineEventID::BackKeyDown, EventParams{&m_BackKeyDownInfo});
    if (m_BackKeyDownInfo.IsProcess()) return;

    engine::Runtime* runtime = engine::Runtime::current();
    // Frame time without the game's time scale: a paused game still takes the key.
    const float now = runtime ? static_cast<float>(runtime->clock().unscaled_time()) : 0.0f;
    if (m_CurPressKeyRecord) {
        const bool inWindow = now - m_CurPressKeyRecord->m_PressTime <= DOUBLE_PRESS_WINDOW;
        // Cleared whether or not the window was met, so the next unconsumed press counts as a
        // first one.
        m_CurPressKeyRecord.reset();
        if (runtime && inWindow && engine::Preferences::get_int(CHANNEL_EXIT_KEY, 0) == 1) {
            Log::i("Back Key Pressed Twice, Quit Application.");
            runtime->application().quit();
        }
        return;
    }
    m_CurPressKeyRecord = PressKeyRecord{now};
    if (m_DefaultProcessListener) m_DefaultProcessListener();
}

}  // namespace Morvik
