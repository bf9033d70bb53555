#pragma once
// Turns SDL events into engine input. Pointer positions become screen pixels
// with the origin at the bottom-left; window state changes are reported for
// the caller to pass on as application focus and pause.
#include <vector>

#include "engine/platform/Input.h"

union SDL_Event;

namespace engine {

enum class WindowChange { FocusGained, FocusLost, Minimised, Restored };

struct PumpResult {
    bool quit = false;
    std::vector<WindowChange> changes;  // in arrival order
};

// Applies one event. screen_height flips y; minimised tracks the window's
// state between calls, so a restore is reported only after a minimise.
void apply_sdl_event(const SDL_Event& event, Input& input, int screen_height, bool& minimised, PumpResult& result);

// Polls every pending SDL event.
class SdlEventPump {
public:
    PumpResult pump(Input& input, int screen_height);

private:
    bool m_minimised = false;
};

// Key::None for keys the engine does not know.
Key key_from_sdl(int sdl_keycode);

}  // namespace engine
