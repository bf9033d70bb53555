#include "framework/credit/core/CreditServerMgr.h"

#include "framework/core/log/Log.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"

namespace Morvik {

int CreditServerMgr::serverCoin() const { return CreditLocalInfoMgr::S()->ServerCoin(); }

CreditServerMgr::MissionAnswer CreditServerMgr::NextAnswer() {
    if (m_Script.empty()) return {};
    MissionAnswer answer = m_Script.front();
    m_Script.erase(m_Script.begin());
    return answer;
}

void CreditServerMgr::FlowCashSubmit() {
    ++m_FlowCashSubmits;
    Log::i("credit flow cash submit " + std::to_string(m_FlowCashSubmits));
}

}  // namespace Morvik
