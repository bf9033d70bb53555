/*
 * Polls the held state of watched keys and turns its changes into callbacks. Each monitor
 * remembers in m_IsPrecessing whether its key was down at the last tick, and comparing that with
 * the current state selects begin, press or end. The owner must call Tick regularly, and the
 * callbacks run inside that call.
 */
#include "framework/core/input/KeyboardInputter.h"

#include "engine/scene/Runtime.h"

namespace Morvik {

engine::Key KeyboardInputter::KeyCode2Key(int code) {
    using engine::Key;
    switch (code) {
        case 8: return Key::Backspace;
        case 9: return Key::Tab;
        case 13: return Key::Enter;
        case 27: return Key::Escape;
        case 32: return Key::Space;
        case 273: return Key::Up;
        case 274: return Key::Down;
        case 275: return Key::Right;
        case 276: return Key::Left;
        case 278: return Key::Home;
        default: break;
    }
    // Ranges map by offset, which needs consecutive enumerators in engine::Key: code 50 becomes
    // Alpha0 + 2.
    if (code >= 48 && code <= 57) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - 48));
    if (code >= 97 && code <= 122) return static_cast<Key>(static_cast<int>(Key::A) + (code - 97));
    if (code >= 282 && code <= 293) return static_cast<Key>(static_cast<int>(Key::F1) + (code - 282));
    return Key::None;
}

void KeyboardInputter::set_isEnabled(bool enabled) {
    m_IsEnable = enabled;
    if (!enabled && m_MonitorList)
        for (KeyCodeMonitor& monitor : *m_MonitorList) monitor.m_IsPrecessing = false;
}

void KeyboardInputter::RegisterKeyCodeMonitor(int code, Run<> begin, Run<> end, Run<> press) {
    if (!m_MonitorList) m_MonitorList = std::make_unique<std::vector<KeyCodeMonitor>>();
    m_MonitorList->push_back(KeyCodeMonitor{code, std::move(begin), std::move(end), std::move(press), false});
}

void KeyboardInputter::KeyCodeMonitor::Tick(const engine::Input& input) {
    const engine::Key key = KeyCode2Key(m_KeyCode);
    // A code without an engine key never counts as held, so its monitor stays silent.
    const bool held = key != engine::Key::None && input.key_held(key);
    if (held && !m_IsPrecessing) {
        // The flag changes before the callback runs, and the press callback waits for the next
        // tick.
        m_IsPrecessing = true;
        if (m_BeginDelegate) m_BeginDelegate();
    } else if (held) {
        if (m_PrecessingDelegate) m_PrecessingDelegate();
    } else if (m_IsPrecessing) {
        m_IsPrecessing = false;
        if (m_EndDelegate) m_EndDelegate();
    }
}

void KeyboardInputter::Tick() {
    if (!m_IsEnable || !m_MonitorList) return;
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return;
    // A callback may register more monitors (the list grows) or release them all.
    for (std::size_t i = m_MonitorList->size(); i-- > 0;) {
        // Checked on each round, since the previous callback may have released the list or left it
        // shorter.
        if (!m_MonitorList || i >= m_MonitorList->size()) continue;
        // Works on a copy: a callback that registers or releases monitors could otherwise destroy
        // the delegate while it runs.
        KeyCodeMonitor monitor = (*m_MonitorList)[i];
        monitor.Tick(runtime->input());
        // The new held state goes back only if the entry still exists.
        if (m_MonitorList && i < m_MonitorList->size()) (*m_MonitorList)[i].m_IsPrecessing = monitor.m_IsPrecessing;
    }
}

}  // namespace Morvik
