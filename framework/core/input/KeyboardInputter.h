#pragma once
// Key monitors for debug keys: begin when a watched key goes down, press on
// every later frame it is held, end when it is let go. Key codes are the
// classic desktop ones (8 backspace, 27 escape, 32 space, 48-57 digits,
// 97-122 letters, 273-276 arrows, 282-293 F1-F12).
#include <memory>
#include <vector>

#include "engine/platform/Input.h"
#include "framework/core/events/Run.h"

namespace Morvik {

class IInputter {
public:
    virtual ~IInputter() = default;
    virtual bool isEnabled() const = 0;
    virtual void set_isEnabled(bool enabled) = 0;
    virtual void RegisterKeyCodeMonitor(int code, Run<> begin, Run<> end, Run<> press) = 0;
    virtual void Release() = 0;
    // The owner calls it once per frame, after the updates.
    virtual void Tick() = 0;
};

class KeyboardInputter : public IInputter {
public:
    struct KeyCodeMonitor {
        int m_KeyCode = 0;
        Run<> m_BeginDelegate;
        Run<> m_EndDelegate;
        Run<> m_PrecessingDelegate;
        bool m_IsPrecessing = false;
        void Tick(const engine::Input& input);
    };

    bool isEnabled() const override { return m_IsEnable; }
    // Disabling forgets which keys were held: a key let go meanwhile gives no end call later.
    void set_isEnabled(bool enabled) override;
    // Several monitors may watch the same key.
    void RegisterKeyCodeMonitor(int code, Run<> begin, Run<> end, Run<> press) override;
    void Release() override { m_MonitorList.reset(); }
    void Tick() override;

    int monitorCount() const { return m_MonitorList ? static_cast<int>(m_MonitorList->size()) : 0; }

    // The engine key of a key code; Key::None for a code without one.
    static engine::Key KeyCode2Key(int code);

private:
    std::unique_ptr<std::vector<KeyCodeMonitor>> m_MonitorList;
    bool m_IsEnable = true;
};

}  // namespace Morvik
