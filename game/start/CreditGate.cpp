#include "game/start/CreditGate.h"

#include "framework/core/log/Log.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/panels/CreditPanels.h"
#include "framework/credit/rewards/ladder/CreditLadderMgr.h"
#include "framework/credit/rewards/task/CreditTaskMgr.h"
#include "framework/credit/rewards/tong/CreditTongMgr.h"
#include "framework/credit/rewards/wheel/CreditWheelMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/Define.h"
#include "game/core/data/PlayerInfoData.h"

namespace Tallowin::Game {
namespace {

Morvik::CreditMgr* Credit() {
    Morvik::CreditMgr* credit = Morvik::CreditMgr::S();
    if (!credit) Morvik::Log::e("CreditMgrGate: no credit manager");
    return credit;
}

}  // namespace

CreditMgrGate::CreditMgrGate() { Morvik::RegisterCreditPanelComponents(); }

void CreditMgrGate::RegisterPanels() {
    if (auto* credit = Credit()) credit->RegisterPanels();
}

void CreditMgrGate::InitInfo() {
    if (auto* credit = Credit()) credit->InitInfo();
}

bool CreditMgrGate::HasStoredUserId() {
    auto* credit = Credit();
    return credit && credit->HasStoredUserId();
}

void CreditMgrGate::Init(const std::optional<std::string>& wechatCode) {
    if (auto* credit = Credit()) credit->Init(wechatCode);
}

void CreditMgrGate::OpenLoginPanel(std::function<void(const std::optional<std::string>&)> onLogin) {
    m_OnLogin = std::move(onLogin);
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(Morvik::CreditUI::CreditLoginPanel);
}

void CreditMgrGate::OnLoginCallBack(const std::optional<std::string>& code) {
    auto onLogin = std::move(m_OnLogin);
    m_OnLogin = nullptr;
    if (onLogin) onLogin(code);
}

void CreditMgrGate::CloseLoginPanel() {
    m_OnLogin = nullptr;
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S())
        if (ui->FindPanel(Morvik::CreditUI::CreditLoginPanel)) ui->ClosePanelAsUIID(Morvik::CreditUI::CreditLoginPanel);
}

int GameCreditPlayer::WithdrawCount() {
    PlayerInfoData* data = PlayerInfoMgr::data();
    return data ? data->withdrawCount : 0;
}

void GameCreditPlayer::AddWithdrawCount() {
    if (PlayerInfoData* data = PlayerInfoMgr::data()) data->AddWithdrawCount();
}

int GameCreditPlayer::WithdrawLimit() { return Define::WITHDRAW_COUNT; }

std::string GameCreditPlayer::ProductName() { return Define::PRODUCT_NAME(); }

void GameCreditPlayer::SetPanelPopShowing(bool showing) { Define::PANEL_POP_IS_SHOW = showing; }

void GameCreditPlayer::SetOneLevelFriend(int count) {
    if (PlayerInfoData* data = PlayerInfoMgr::data()) data->SetOneLevelFriend(count);
}

void CreditTaskStart::Init() { Morvik::CreditTaskMgr::S()->Init(); }
void CreditTaskStart::OnClaimAnswered(const std::string& missionId, std::optional<int> code) {
    Morvik::CreditTaskMgr::S()->OnClaimAnswered(missionId, code);
}
void CreditWheelStart::Init() { Morvik::CreditWheelMgr::S()->Init(); }
void CreditLadderStart::Init() { Morvik::CreditLadderMgr::S()->Init(); }
void CreditTongStart::Init() { Morvik::CreditTongMgr::S()->Init(); }

std::string CreditInviteShare::InviteCode() { return Morvik::CreditLocalInfoMgr::S()->localData().inviteCode; }
std::string CreditInviteShare::ShareLink() {
    const Morvik::CreditHttpConfig* config = Morvik::CreditHttpConfig::S();
    return config ? config->shareLink() : std::string();
}
void CreditInviteShare::SetShareSlogan(const std::string& title, const std::string& desc, const std::string& url) {
    Morvik::CreditMgr::S()->SetShareSlogan(title, desc, url);
}
void CreditInviteShare::DoShare() { Morvik::CreditMgr::S()->DoShare(); }

void HubInviteShare::DoShare() {
    if (!ShareMgr::S()->DoShare()) Morvik::Log::w("HubInviteShare: the share manager cannot share");
}

std::optional<int> JackpotPlayerLevel::CurrentLevel() const {
    const PlayerInfoData* data = PlayerInfoMgr::data();
    if (!data) return std::nullopt;
    return data->curLevel;
}

}  // namespace Tallowin::Game
