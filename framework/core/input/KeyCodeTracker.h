#pragma once
// The device back key (escape on a desktop) as the framework event
// BackKeyDown. The top panel gets the first say through the event; a press
// nobody consumed calls the default listener, and a second unconsumed press
// within two seconds quits, when the channel allows it ("channel_exit_key").
#include <optional>

#include "framework/core/events/Run.h"

namespace Morvik {

// Shared with every listener of one back-key press.
class KeyCodeEventInfo {
public:
    void Process() { m_IsProcess = true; }
    bool IsProcess() const { return m_IsProcess; }
    void Reset() { m_IsProcess = false; }

private:
    bool m_IsProcess = false;
};

class KeyCodeTracker {
public:
    static constexpr const char* CHANNEL_EXIT_KEY = "channel_exit_key";
    // How long a first press waits for the second one, in seconds.
    static constexpr float DOUBLE_PRESS_WINDOW = 2.0f;

    struct PressKeyRecord {
        float m_PressTime = 0;
    };

    void SetDefaultProcessListener(Run<> listener) { m_DefaultProcessListener = std::move(listener); }
    // Once per frame: reacts when the back key went down in this frame.
    void Tick();
    // The reaction to one press.
    void ProcessKeyDown();

    bool hasWaitingPress() const { return m_CurPressKeyRecord.has_value(); }

private:
    KeyCodeEventInfo m_BackKeyDownInfo;
    std::optional<PressKeyRecord> m_CurPressKeyRecord;
    Run<> m_DefaultProcessListener;
};

}  // namespace Morvik
