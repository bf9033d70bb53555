#include "framework/credit/core/CreditServerMgr.h"

#include <algorithm>

#include "framework/core/log/Log.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"

namespace Morvik {

CreditServerMgr::MissionAnswer CreditServerMgr::NextAnswer() {
    if (m_Script.empty()) return {};
    MissionAnswer answer = m_Script.front();
    m_Script.erase(m_Script.begin());
    return answer;
}

void CreditServerMgr::MissionSingleSubmit(const std::string& missionId, bool /*isSingle*/) {
    const bool sent = !m_UserId.empty();
    m_Calls.push_back({missionId, 5, 0, 1, sent});
    if (!sent) return;
    const MissionAnswer answer = NextAnswer();
    // A non-zero code is dropped without a word, as for every plain submission.
    if (answer.code != 0 || !answer.currentCoin) return;
    m_ServerCoin = std::max(0, *answer.currentCoin);
    CreditLocalInfoMgr::S()->SetPtCount(m_ServerCoin);
    Log::i("credit mission " + missionId + " balance " + std::to_string(m_ServerCoin));
}

void CreditServerMgr::MissionSingleSubmit(const std::string& missionId) {
    const bool sent = !m_UserId.empty();
    m_Calls.push_back({missionId, 0, 0, 0, sent});
    if (sent) NextAnswer();
}

}  // namespace Morvik
