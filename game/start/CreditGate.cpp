/*
 * Forwards the credit layer's questions and start calls to the game's player record, its Define
 * settings and the reward managers. Nothing is cached here, so each answer reflects the state at
 * the time of the call. While the player record is absent, reads give a fallback and writes are
 * dropped.
 */
#include "game/start/CreditGate.h"

#include "framework/core/log/Log.h"
#include "framework/credit/rewards/ladder/CreditLadderMgr.h"
#include "framework/credit/rewards/task/CreditTaskMgr.h"
#include "framework/credit/rewards/tong/CreditTongMgr.h"
#include "framework/credit/rewards/wheel/CreditWheelMgr.h"
#include "game/core/base/Define.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/features/share/ShareMgr.h"

namespace Tallowin::Game {

int GameCreditPlayer::WithdrawCount() {
    PlayerInfoData* data = PlayerInfoMgr::data();
    return data ? data->withdrawCount : 0;
}

void GameCreditPlayer::AddWithdrawCount() {
    if (PlayerInfoData* data = PlayerInfoMgr::data()) data->AddWithdrawCount();
}

int GameCreditPlayer::WithdrawLimit() { return Define::WITHDRAW_COUNT; }

std::string GameCreditPlayer::ProductName() { return Define::PRODUCT_NAME(); }

// Sets a flag shared by the whole game, so the last caller's value wins.
void GameCreditPlayer::SetPanelPopShowing(bool showing) { Define::PANEL_POP_IS_SHOW = showing; }

void GameCreditPlayer::SetOneLevelFriend(int count) {
    if (PlayerInfoData* data = PlayerInfoMgr::data()) data->SetOneLevelFriend(count);
}

void CreditTaskStart::Init() { Morvik::CreditTaskMgr::S()->Init(); }
// The code is passed on as it came, so an absent one stays distinct from a code of 0.
void CreditTaskStart::OnClaimAnswered(const std::string& missionId, std::optional<int> code) {
    Morvik::CreditTaskMgr::S()->OnClaimAnswered(missionId, code);
}
void CreditWheelStart::Init() { Morvik::CreditWheelMgr::S()->Init(); }
void CreditLadderStart::Init() { Morvik::CreditLadderMgr::S()->Init(); }
void CreditTongStart::Init() { Morvik::CreditTongMgr::S()->Init(); }

void HubInviteShare::DoShare() {
    // A refusal is only logged; the hub gets no result back.
    if (!ShareMgr::S()->DoShare()) Morvik::Log::w("HubInviteShare: the share manager cannot share");
}

std::optional<int> JackpotPlayerLevel::CurrentLevel() const {
    const PlayerInfoData* data = PlayerInfoMgr::data();
    // An unloaded record gives nullopt, so the caller can tell it from a real level, unlike
    // WithdrawCount, which falls back to 0.
    if (!data) return std::nullopt;
    return data->curLevel;
}

}  // namespace Tallowin::Game
