/*
 * Two trackers are built on awake and ticked on each late update: one for the back key, one for
 * the developer keys. The developer actions are free functions that look up the UI manager or the
 * tips when a key fires, so registering them needs neither to exist yet.
 */
#include "game/start/InputModule.h"

#include <string>

#include "framework/core/app/AppConfig.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/OnlineID.h"
#include "game/core/base/UIID.h"
#include "game/core/ports/OnlineActivity.h"
#include "game/core/ports/TipsService.h"
#include "game/features/servercoin/ServerCoinStep.h"
#include "game/ui/widgets/RedPacketPanel.h"

namespace Tallowin::Game {
namespace {

void OpenGiftRedeem() {
    if (auto* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(UIID::GiftRedeemPanel);
}

void OpenOnlinePanel() {
    if (auto online = OnlineActivitySlot::Get()) online->IsCanOpenActivity();
    if (auto* ui = Morvik::UIMgr::S()) ui->OpenPanel(OnlineUIID::MainPanel);
}

void DiamondTip() { GameTips::ShowTipsMsg(Morvik::EventParams{TipsType::DiamondReward, 13}); }

void WithdrawTip() {
    GameTips::ShowSingleTipsMsg(Morvik::EventParams{TipsType::Common, std::string("提现成功"),
                                                    std::string("恭喜您！提现成功\n可到微信钱包中查看")});
}

// The red packet pays through a video: its close callback plays one, and a
// video watched to its reward submits the server-coin task.
void OpenRedPacket() {
    // Two callbacks are nested: the outer one runs with the opened panel and hangs the video on
    // its close, the inner one starts the video. Neither captures anything, so no pointer to a
    // closed panel can linger. The cast also gives null for a null panel or another panel class,
    // and then no video is attached.
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    if (!ui) return;
    ui->OpenTopPanel(UIID::RedPacketPanel, [](Morvik::AbstractPanel* opened) {
        auto* packet = dynamic_cast<RedPacketPanel*>(opened);
        if (!packet) return;
        packet->SetCloseCallBack([] {
            Morvik::CustomExtensions::PlayAd("wheel_redpacket",
                                             Morvik::Run<bool>([](bool) { ServerCoinStepMgr::S()->TaskSubmit(); }),
                                             nullptr, "Reward0", "MainReward");
        });
    });
}

}  // namespace

void InputModule::OnComAwake() {
    // Both trackers are made before the mode check because RegisterDeveloperKeys uses
    // m_KeyboardInputter without testing it.
    m_KeyCodeTracker = std::make_unique<Morvik::KeyCodeTracker>();
    m_KeyCodeTracker->SetDefaultProcessListener(Morvik::Run<>(this, &InputModule::ShowBackKeydownTips));
    m_KeyboardInputter = std::make_unique<Morvik::KeyboardInputter>();
    Morvik::AppConfig* config = Morvik::AppConfig::S();
    // A missing config counts as a release build: no developer keys.
    if (config && config->appMode() != Morvik::APP_MODE::ReleaseMode) RegisterDeveloperKeys();
}

void InputModule::RegisterDeveloperKeys() {
    const Morvik::Run<> none;
    // The empty run fills the callback slots that have no action; the actions sit in the middle
    // slot. KEY_F1 + n is the key F(n+1): 282 + 5 = 287 is F6. F3 and S are registered with empty
    // runs throughout.
    m_KeyboardInputter->RegisterKeyCodeMonitor(KEY_F1, none, Morvik::Run<>(&OpenGiftRedeem), none);
    m_KeyboardInputter->RegisterKeyCodeMonitor(KEY_F1 + 1, none, Morvik::Run<>(&OpenOnlinePanel), none);
    m_KeyboardInputter->RegisterKeyCodeMonitor(KEY_F1 + 2, none, none, none);
    m_KeyboardInputter->RegisterKeyCodeMonitor(KEY_F1 + 3, none, Morvik::Run<>(&DiamondTip), none);
    m_KeyboardInputter->RegisterKeyCodeMonitor(KEY_F1 + 4, none, Morvik::Run<>(&WithdrawTip), none);
    m_KeyboardInputter->RegisterKeyCodeMonitor(KEY_F1 + 5, none, Morvik::Run<>(&OpenRedPacket), none);
    m_KeyboardInputter->RegisterKeyCodeMonitor(KEY_S, none, none, none);
}

void InputModule::OnComLateUpdate(float /*dt*/) {
    // The tests cover a tick that comes before OnComAwake has built the trackers.
    if (m_KeyboardInputter) m_KeyboardInputter->Tick();
    if (m_KeyCodeTracker) m_KeyCodeTracker->Tick();
}

void InputModule::OnSceneLoadResult(const std::string& sceneName, bool result) {
    Morvik::Log::i("SceneLoad:" + sceneName + " " + (result ? "True" : "False"));
}

}  // namespace Tallowin::Game
