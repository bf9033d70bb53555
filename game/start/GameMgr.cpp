/*
 * Holds gameplay back until two branches have both reported in, then starts the privacy check. The
 * logo panel and the start process each end in a callback that raises one shared counter and tries
 * the gate. The permission event later posts the gameplay steps to the main thread. Quitting
 * stamps the play time, saves and schedules the reminders.
 */
#include "game/start/GameMgr.h"

#include "engine/scene/Preferences.h"
#include "framework/core/log/Log.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/ports/StartupServices.h"
#include "framework/services/startup/SDKMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/core/data/GameDataMgr.h"
#include "game/core/tables/GameTables.h"
#include "game/effects/EffCtrl.h"
#include "game/start/StartNodes.h"
#include "game/start/StartSteps.h"
#include "game/start/UIDataModule.h"
#include "game/tips/TipsMgr.h"

namespace Tallowin::Game {

// A live manager is returned even during quit; the quit check only stops a new one from being
// made.
GameMgr* GameMgr::S() {
    if (GameMgr* live = s_Instance.get()) return live;
    if (Morvik::MonoSingleton::isApplicationQuit()) return nullptr;
    GameMgr* made = Morvik::MonoSingleton::CreateComponentOnSceneObject<GameMgr>(HOST_PATH, true);
    s_Instance = made;
    return made;
}

void GameMgr::InitGameMgr() { Morvik::Log::i("Init[GameMgr]"); }

void GameMgr::OnActorAwake() {
    s_Instance = this;
    ShowLogoPanel();
}

void GameMgr::ShowLogoPanel() {
    UIDataModule::RegisterStaticPanel();
    TipsMgr::S();
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S())
        ui->OpenTopPanel(UIID::LogoPanel, {}, {Morvik::Run<>(this, &GameMgr::OnLogoPanelFinish)});
}

void GameMgr::OnActorStart() {
    auto* process = AddMonoCom<StartProcessModule>();
    process->SetFinishListener(Morvik::Run<>(this, &GameMgr::OnStartProcessFinish));
}

void GameMgr::OnLogoPanelFinish() {
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::OnStartProcessFinish() {
    ++m_GameplayInitSchedule;
    // The data is set up before the gate is tried: if the logo finished first, the count is
    // already 2 and TryStartGameplay goes straight on.
    GameDataMgr::S()->Init();
    GameDataModule::S()->InitData();
    EffCtrl::S()->InitEffCtrl();
    TryStartGameplay();
}

// With the logo done first the count is 1 and this returns; the start process makes it 2 and the
// gate opens. The flag keeps a later call from registering the listener twice.
void GameMgr::TryStartGameplay() {
    if (m_GameplayInitSchedule < 2 || m_HasOpenedGate) return;
    m_HasOpenedGate = true;
    // Registered before CheckPrivacy, so a permission event sent during that call is already
    // heard.
    Morvik::EventSystem::S()->Register(Morvik::SDKEventID::OnPemissionCallBack,
                                       Morvik::OnEvent(this, &GameMgr::OnPermissionCallBack));
    if (Morvik::SDKMgr* sdk = Morvik::SDKMgr::S())
        sdk->CheckPrivacy(Morvik::OnEvent(this, &GameMgr::OnGamePrivacyChecked));
}

void GameMgr::OnGamePrivacyChecked(int /*key*/, const Morvik::EventParams& /*args*/) {}

void GameMgr::OnPermissionCallBack(int /*key*/, const Morvik::EventParams& /*args*/) {
    // May be sent from a service's thread: nothing is touched here.
    GameMgr* self = this;
    // The pointer is compared with the live instance when the action runs, so a manager replaced
    // or gone by then is not touched.
    Morvik::MainThreadHandler::Queue().PostAction([self] {
        if (s_Instance.get() == self) self->StartGameplayOnMainThread();
    });
}

const std::vector<std::string>& GameMgr::KeyBehaviourEvents() {
    static const std::vector<std::string> events = {"w_retention",     "w_key_behavior1",  "w_key_behavior2",
                                                    "w_key_behavior3", "w_key_behavior4",  "w_key_behavior5",
                                                    "w_key_behavior6", "w_key_behavior7",  "w_key_behavior8",
                                                    "w_key_behavior9", "w_key_behavior10", "w_key_behavior11"};
    return events;
}

void GameMgr::StartGameplayOnMainThread() {
    if (const StartPlan* plan = StartPlan::Current())
        for (const StartStep* step : plan->Of(StartStep::Kind::Gameplay)) {
            // Logged before the run, so if a step fails the last name in the log is that step.
            Morvik::Log::i(std::string("StartStep:") + std::string(step->name));
            step->run(*this);
        }
}

void GameMgr::OnApplicationQuit() {
    // Stamped before Save, so the saved record carries the new time.
    PlayerInfoMgr::RecordLastPlayTime();
    GameDataMgr::S()->Save();
    for (int hour : NOTIFICATION_HOURS) SendRandomNotification(hour);
}

void GameMgr::SendRandomNotification(int hour) {
    TDNotificatorTable::RowPtr row = TDNotificatorTable::GetRandomData();
    if (!row) return;
    // A preference that was never set reads as 1, enabled; a stored value other than 1 stops the
    // reminder.
    if (engine::Preferences::get_int(PUSH_ENABLED_KEY, 1) != 1) return;
    Morvik::CallStartupService<Morvik::INotificationService>(
        "NotificationMgr.SendNotification", [&](Morvik::INotificationService& notifications) {
            notifications.SendNotification(row->title(), row->msg(), hour, true, 1440);
        });
}

}  // namespace Tallowin::Game
