/*
 * Collects input events from several threads and applies them in one go per frame. The queue
 * methods only append under the mutex; begin_frame takes the whole batch, filters it when
 * multi-touch is off, and replays it in arrival order into the pointer and key state. That state
 * and the frame's event list are not locked, so queries belong on the thread that runs
 * begin_frame.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

struct KeyName {
    Key key;
    const char* name;
};

// Both lookups take the first match, so order matters: Key::Enter is written as "enter", while
// "return" further down is only accepted as input. The count must equal the number of rows, since
// a surplus row would hold a null name that key_from_name compares with.
constexpr std::array<KeyName, 61> kKeyNames{{
    {Key::Escape, "escape"},
    {Key::Back, "back"},
    {Key::Enter, "enter"},
    {Key::Space, "space"},
    {Key::Backspace, "backspace"},
    {Key::Tab, "tab"},
    {Key::Left, "left"},
    {Key::Right, "right"},
    {Key::Up, "up"},
    {Key::Down, "down"},
    {Key::Home, "home"},
    {Key::A, "a"},
    {Key::B, "b"},
    {Key::C, "c"},
    {Key::D, "d"},
    {Key::E, "e"},
    {Key::F, "f"},
    {Key::G, "g"},
    {Key::H, "h"},
    {Key::I, "i"},
    {Key::J, "j"},
    {Key::K, "k"},
    {Key::L, "l"},
    {Key::M, "m"},
    {Key::N, "n"},
    {Key::O, "o"},
    {Key::P, "p"},
    {Key::Q, "q"},
    {Key::R, "r"},
    {Key::S, "s"},
    {Key::T, "t"},
    {Key::U, "u"},
    {Key::V, "v"},
    {Key::W, "w"},
    {Key::X, "x"},
    {Key::Y, "y"},
    {Key::Z, "z"},
    {Key::Alpha0, "0"},
    {Key::Alpha1, "1"},
    {Key::Alpha2, "2"},
    {Key::Alpha3, "3"},
    {Key::Alpha4, "4"},
    {Key::Alpha5, "5"},
    {Key::Alpha6, "6"},
    {Key::Alpha7, "7"},
    {Key::Alpha8, "8"},
    {Key::Alpha9, "9"},
    {Key::F1, "f1"},
    {Key::F2, "f2"},
    {Key::F3, "f3"},
    {Key::F4, "f4"},
    {Key::F5, "f5"},
    {Key::F6, "f6"},
    {Key::F7, "f7"},
    {Key::F8, "f8"},
    {Key::F9, "f9"},
    {Key::F10, "f10"},
    {Key::F11, "f11"},
    {Key::F12, "f12"},
    {Key::Enter, "return"},
    {Key::None, "none"},
}};

}  // namespace

Key key_from_name(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "esc") lower = "escape";
    for (const auto& k : kKeyNames)
        if (lower == k.name) return k.key;
    return Key::None;
}

const char* key_name(Key key) {
    for (const auto& k : kKeyNames)
        if (k.key == key) return k.name;
    return "none";
}

void Input::queue(InputEvent event) {
    std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(event));
}

void Input::queue_pointer(PointerPhase phase, Vec2 position, int pointer_id) {
    InputEvent e;
    e.type = InputEvent::Type::Pointer;
    e.pointer = {phase, position, pointer_id};
    queue(std::move(e));
}

void Input::queue_key(Key key, bool down) {
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.key = {key, down};
    queue(std::move(e));
}

void Input::queue_tap(Vec2 position) {
    queue_pointer(PointerPhase::Down, position);
    InputEvent up;
    up.type = InputEvent::Type::Pointer;
    up.pointer = {PointerPhase::Up, position, 0};
    // Locked only now, because queue_pointer takes the same non-recursive mutex and would deadlock
    // under it.
    std::lock_guard lock(m_mutex);
    m_deferred.push_back(std::move(up));
}

void Input::queue_text(std::string text) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = std::move(text);
    queue(std::move(e));
}

void Input::queue_scroll(Vec2 delta) {
    InputEvent e;
    e.type = InputEvent::Type::Scroll;
    e.scroll = delta;
    queue(std::move(e));
}

void Input::begin_frame() {
    m_frame_events.clear();
    {
        std::lock_guard lock(m_mutex);
        // The swap comes before the deferred ups are moved over, so they land in the emptied queue
        // and wait for the next frame. The other way round, a tap would go down and up in one
        // frame.
        m_frame_events.swap(m_queue);
        // The up halves of taps arrive one frame after their downs.
        for (auto& e : m_deferred) m_queue.push_back(std::move(e));
        m_deferred.clear();
    }
    m_pointer_down_frame = false;
    m_pointer_up_frame = false;
    m_down.clear();
    m_up.clear();
    // Runs before the replay so that ignored fingers never move the pointer or change its pressed
    // state. The predicate updates m_first_finger as it goes, so it must see each event once, in
    // arrival order.
    if (!m_multi_touch) std::erase_if(m_frame_events, [this](const InputEvent& e) { return !counts_alone(e); });
    for (auto& e : m_frame_events) {
        if (e.type == InputEvent::Type::Scroll) {
            // Takes the position reached so far in this batch, so a move queued before the scroll
            // counts.
            e.pointer.position = m_pointer_position;
        } else if (e.type == InputEvent::Type::Pointer) {
            m_pointer_position = e.pointer.position;
            if (e.pointer.phase == PointerPhase::Down) {
                m_pointer_pressed = true;
                m_pointer_down_frame = true;
            } else if (e.pointer.phase == PointerPhase::Up) {
                m_pointer_pressed = false;
                m_pointer_up_frame = true;
            }
        } else if (e.type == InputEvent::Type::Key) {
            if (e.key.down) {
                // A repeated down without an up is held once, so a single up releases it, yet each
                // repeat still counts as key_down in its frame.
                if (!key_held(e.key.key)) m_held.push_back(e.key.key);
                m_down.push_back(e.key.key);
            } else {
                std::erase(m_held, e.key.key);
                m_up.push_back(e.key.key);
            }
        }
    }
}

// Example: finger 3 goes down and is adopted, finger 5 goes down and is dropped, finger 3 goes up
// and frees the slot. The later moves and up of finger 5 are dropped too, since only a new down
// can claim the slot.
bool Input::counts_alone(const InputEvent& e) {
    if (e.type != InputEvent::Type::Pointer) return true;
    const int finger = e.pointer.pointer_id;
    if (m_first_finger < 0) {
        if (e.pointer.phase != PointerPhase::Down) return finger == 0;  // a hovering mouse
        m_first_finger = finger;
        return true;
    }
    if (finger != m_first_finger) return false;
    if (e.pointer.phase == PointerPhase::Up) m_first_finger = -1;
    return true;
}

// Held keys last across frames, while the down and up lists start empty in each. A key pressed and
// released within one frame is both down and up, but not held.
bool Input::key_held(Key key) const { return std::find(m_held.begin(), m_held.end(), key) != m_held.end(); }
bool Input::key_down(Key key) const { return std::find(m_down.begin(), m_down.end(), key) != m_down.end(); }
bool Input::key_up(Key key) const { return std::find(m_up.begin(), m_up.end(), key) != m_up.end(); }

}  // namespace engine
