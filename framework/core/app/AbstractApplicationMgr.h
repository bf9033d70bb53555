#pragma once
// The base of the game's application component. When the application
// starts (before the component's first frame) it creates the main-thread
// queue's handler, starts the language manager, then calls
// InitThirdLibConfig, InitAppEnvironment and StartGame, in that order. It
// turns the engine's pause, focus and quit into events on the global bus
// (pause: 1000004 then 1000005; focus: 1000003 then 1000006; quit: the
// quitting flag, then 1000007), and runs two per-frame hooks for plain
// objects: onApplicationUpdate in its update and onApplicationOnGUI after
// every update of the frame (the engine has no immediate GUI pass).
#include "framework/core/events/Run.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace Morvik {

// The parts that do not depend on the concrete type.
class ApplicationEvents {
public:
    // Steps 0 and 1 of the start: the main-thread handler, then the language.
    static void BeginStart();
    static void SendPause(bool paused);
    static void SendFocus(bool hasFocus);
    static void SendQuit();
};

template <typename T>
class AbstractApplicationMgr : public TMonoSingleton<T> {
public:
    Run<> onApplicationUpdate;
    Run<> onApplicationOnGUI;

    bool hasStarted() const { return m_HasStartedApp; }

protected:
    virtual void InitThirdLibConfig() {}
    virtual void InitAppEnvironment() {}
    virtual void StartGame() {}

    void Start() override {
        if (m_HasStartedApp) return;
        m_HasStartedApp = true;
        ApplicationEvents::BeginStart();
        InitThirdLibConfig();
        InitAppEnvironment();
        StartGame();
    }
    void Update() override {
        if (onApplicationUpdate) onApplicationUpdate();
    }
    void LateUpdate() override {
        if (onApplicationOnGUI) onApplicationOnGUI();
    }
    void OnApplicationPause(bool paused) override { ApplicationEvents::SendPause(paused); }
    void OnApplicationFocus(bool hasFocus) override { ApplicationEvents::SendFocus(hasFocus); }
    void OnApplicationQuit() override { ApplicationEvents::SendQuit(); }

private:
    bool m_HasStartedApp = false;
};

}  // namespace Morvik
