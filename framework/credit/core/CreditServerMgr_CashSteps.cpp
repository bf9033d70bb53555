#include <algorithm>
#include <cmath>

#include "framework/core/helpers/Helper.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"

namespace Morvik {

void CreditServerMgr::OtherHBSubmit() {
    const CashStep& step = m_CashStep;
    const int base =
        step.maxReward > step.minReward ? RandomHelper::Range(step.minReward, step.maxReward) : step.minReward;
    double mul = 0;
    if (!Helper::TryParseDouble(step.mulOtherHB, mul) || !std::isfinite(mul)) {
        Log::w("OtherHBSubmit: mulOtherHB is not a number: " + step.mulOtherHB);
        mul = 0;
    }
    const float scaled = static_cast<float>(mul) * static_cast<float>(base);
    const int amount = static_cast<int>(std::clamp(scaled, -2147483648.0f, 2147483520.0f));
    const bool sent = !userId().empty();
    m_Calls.push_back({step.missionID, amount, 0, 1, sent});
    if (!sent) return;
    const MissionAnswer answer = NextAnswer();
    if (answer.code != 0 || !answer.currentCoin) return;
    CreditLocalInfoMgr::S()->SetPtCount(*answer.currentCoin);
    Log::i("credit mission " + step.missionID + " balance " + std::to_string(serverCoin()));
}

}  // namespace Morvik
