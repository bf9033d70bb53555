// The facade's prize operations: the handler hears each answer as it came,
// or null when none came.
#include "framework/credit/core/CreditServerMgr.h"

#include "framework/credit/core/http/CreditHttpHandler.h"

namespace Morvik {

void CreditServerMgr::HandleActivityStatus(const std::string& prizeId,
                                           Run<const P::Get_Prize_Status::DataReceive*> handler) {
    if (userId().empty() || prizeId.empty()) return;
    Init();
    m_HttpHandler->GetActivityStatus(prizeId, std::move(handler));
}

void CreditServerMgr::HandleActivitysStatus(const std::string& prizeIds,
                                            Run<const P::Get_Prizes_Status::DataReceive*> handler) {
    if (userId().empty() || prizeIds.empty()) return;
    Init();
    m_HttpHandler->GetActivitysStatus(prizeIds, std::move(handler));
}

void CreditServerMgr::ReportCollectPrize(const std::string& prizeId,
                                         Run<const P::Report_Collect_Prize::DataReceive*> handler) {
    if (userId().empty() || prizeId.empty()) return;
    Init();
    m_HttpHandler->ReportCollectPrize(userId(), prizeId, std::move(handler));
}

void CreditServerMgr::ReportClaimPrize(const std::string& prizeId,
                                       Run<const P::Report_Claim_Prize::DataReceive*> handler) {
    if (userId().empty() || prizeId.empty()) return;
    Init();
    m_HttpHandler->ReportClaimPrize(userId(), prizeId, std::move(handler));
}

}  // namespace Morvik
