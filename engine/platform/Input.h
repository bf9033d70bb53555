#pragma once
// Pointer and key input. Events come from the SDL backend or are injected by
// tests and scripts; they are queued and applied at the start of the next
// frame, so per-frame queries (down this frame, up this frame) are stable
// for the whole frame. Screen positions are in pixels, origin bottom-left.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Math.h"

namespace engine {

enum class Key {
    None,
    Escape,
    Back,
    Enter,
    Space,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// "escape", "a", "f1", "0" ... to a key; Key::None when unknown.
Key key_from_name(std::string_view name);
const char* key_name(Key key);

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
    int pointer_id = 0;  // 0 = first finger or the mouse
};

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

struct InputEvent {
    enum class Type { Pointer, Key, Text, Scroll } type = Type::Pointer;
    PointerEvent pointer;  // Scroll: position is where the pointer was
    KeyEvent key;
    std::string text;  // Type::Text: UTF-8 typed text
    Vec2 scroll;       // Type::Scroll: wheel steps, y up
};

class Input {
public:
    // Thread-safe: the SDL pump, tests and scripts queue events here.
    void queue(InputEvent event);
    void queue_pointer(PointerPhase phase, Vec2 position, int pointer_id = 0);
    void queue_key(Key key, bool down);
    void queue_tap(Vec2 position);  // down now, up in the next frame
    void queue_text(std::string text);
    // A wheel turn at the pointer's last position.
    void queue_scroll(Vec2 delta);

    // Called by the runtime at the start of a frame.
    void begin_frame();

    // Events applied this frame, in arrival order.
    const std::vector<InputEvent>& events() const { return m_frame_events; }

    bool pointer_pressed() const { return m_pointer_pressed; }
    bool pointer_down_this_frame() const { return m_pointer_down_frame; }
    bool pointer_up_this_frame() const { return m_pointer_up_frame; }
    Vec2 pointer_position() const { return m_pointer_position; }
    int touch_count() const { return m_pointer_pressed ? 1 : 0; }

    // Off: only the first finger down counts until it goes up; the pointer
    // events of any other finger are dropped. On by default.
    bool multi_touch_enabled() const { return m_multi_touch; }
    void set_multi_touch_enabled(bool enabled) {
        m_multi_touch = enabled;
        m_first_finger = -1;
    }

    bool key_held(Key key) const;
    bool key_down(Key key) const;  // pressed this frame
    bool key_up(Key key) const;    // released this frame

private:
    // With multi-touch off: whether a pointer event belongs to the finger that counts.
    bool counts_alone(const InputEvent& e);

    std::mutex m_mutex;
    std::vector<InputEvent> m_queue;
    std::vector<InputEvent> m_deferred;  // the up halves of taps
    std::vector<InputEvent> m_frame_events;
    bool m_pointer_pressed = false;
    bool m_pointer_down_frame = false;
    bool m_pointer_up_frame = false;
    Vec2 m_pointer_position;
    bool m_multi_touch = true;
    int m_first_finger = -1;  // the finger that counts while multi-touch is off; -1 none
    std::vector<Key> m_held, m_down, m_up;
};

}  // namespace engine
