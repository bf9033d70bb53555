/*
 * Reads and raises the same player-record count as GameCreditPlayer, so both agree. Without a
 * record it reads 0 and an increase is lost.
 */
#include "game/start/CreditWithdrawCount.h"

#include "game/core/base/Define.h"
#include "game/core/data/PlayerInfoData.h"

namespace Tallowin::Game {

int PlayerWithdrawCount::withdrawCount() const {
    const PlayerInfoData* data = PlayerInfoMgr::data();
    return data ? data->withdrawCount : 0;
}

int PlayerWithdrawCount::dailyLimit() const { return Define::WITHDRAW_COUNT; }

void PlayerWithdrawCount::AddWithdrawCount() {
    if (PlayerInfoData* data = PlayerInfoMgr::data()) data->AddWithdrawCount();
}

}  // namespace Tallowin::Game
