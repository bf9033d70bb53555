/*
 * Translates SDL's event queue into queued engine input and a list of window changes. The pump
 * empties the queue in one call, passing each event through the same translation with one shared
 * result, so changes keep their arrival order. The minimised flag outlives the call, because a
 * minimise and its restore may come in different pumps.
 */
#include "engine/render/backend/SdlEvents.h"

#include <SDL2/SDL.h>

namespace engine {

Key key_from_sdl(int code) {
    // SDL's letter codes are consecutive, so the distance from the first one is added to the
    // engine's first key: SDLK_c is 2 past SDLK_a and gives Key::A + 2. This needs the letters in
    // Key to stay consecutive and in order, as do the digits and function keys below.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME:
        case SDLK_AC_HOME: return Key::Home;
        default: return Key::None;
    }
}

void apply_sdl_event(const SDL_Event& event, Input& input, int screen_height, bool& minimised, PumpResult& result) {
    // SDL counts y from the top, the engine from the bottom: on a screen 600 high, y 20 becomes
    // 580.
    const auto flip = [screen_height](int x, int y) {
        return Vec2(static_cast<float>(x), static_cast<float>(screen_height - y));
    };
    switch (event.type) {
        case SDL_QUIT: result.quit = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The other mouse buttons are dropped, so they never reach the pointer queue.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.queue_pointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                flip(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input.queue_pointer(PointerPhase::Move, flip(event.motion.x, event.motion.y)); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;  // a held key is one press
            if (Key key = key_from_sdl(event.key.keysym.sym); key != Key::None)
                input.queue_key(key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: input.queue_text(event.text.text); break;
        case SDL_MOUSEWHEEL: {
            // One notch scrolls about a line of text.
            constexpr float kPixelsPerNotch = 40.0f;
            // A flipped wheel reports its values with the opposite sign. One notch of y = 1 gives
            // 40, and a flipped y = -1 gives 40 as well.
            const float sign = (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f) * kPixelsPerNotch;
            input.queue_scroll(Vec2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) * sign);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: result.changes.push_back(WindowChange::FocusGained); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: result.changes.push_back(WindowChange::FocusLost); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!minimised) result.changes.push_back(WindowChange::Minimised);
                    minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    // SDL can also send SHOWN for a window that was not minimised; the flag keeps
                    // that from being reported as a restore.
                    if (minimised) result.changes.push_back(WindowChange::Restored);
                    minimised = false;
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

PumpResult SdlEventPump::pump(Input& input, int screen_height) {
    PumpResult result;
    SDL_Event event;
    while (SDL_PollEvent(&event)) apply_sdl_event(event, input, screen_height, m_minimised, result);
    return result;
}

}  // namespace engine
