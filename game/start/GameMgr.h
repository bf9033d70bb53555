#pragma once
// The game's top actor. Two branches run side by side once it exists: the
// logo panel (at least its show time) and the start process (four nodes).
// When both have finished, in either order, the privacy and permission gate
// opens; when the services report the permission step over, gameplay starts
// on the main thread. At quit it records the last play time, saves the
// records and schedules three daily reminders.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "framework/core/actor/AbstractModuleMgr.h"
#include "framework/core/events/EventSystem.h"

namespace Tallowin::Game {

class GameMgr : public Morvik::AbstractModuleMgr {
public:
    static constexpr const char* HOST_PATH = "GameMgr";
    static constexpr const char* PUSH_ENABLED_KEY = "push_enabled";
    static constexpr int NOTIFICATION_HOURS[] = {7, 11, 19};
    // The key-behaviour events the embedded analytics adapter lets through.
    static const std::vector<std::string>& KeyBehaviourEvents();

    // The game manager, made on first use (null while the application quits).
    static GameMgr* S();
    // Null when none exists; never creates one.
    static GameMgr* Live() { return s_Instance.get(); }

    void InitGameMgr();
    void ShowLogoPanel();
    void OnLogoPanelFinish();
    void OnStartProcessFinish();
    void TryStartGameplay();
    void OnGamePrivacyChecked(int key, const Morvik::EventParams& args);
    void OnPermissionCallBack(int key, const Morvik::EventParams& args);
    void SendRandomNotification(int hour);

    int gameplayInitSchedule() const { return m_GameplayInitSchedule; }
    bool hasOpenedGate() const { return m_HasOpenedGate; }

protected:
    void OnActorAwake() override;
    void OnActorStart() override;
    void OnApplicationQuit() override;

private:
    // The gameplay steps of the start plan, in their order.
    void StartGameplayOnMainThread();

    static inline engine::Ref<GameMgr> s_Instance;
    int m_GameplayInitSchedule = 0;
    bool m_HasOpenedGate = false;
};

}  // namespace Tallowin::Game
