// The facade's ranking operations: a value reported for a ranking and the
// ranking's list.
#include "framework/credit/core/CreditServerMgr.h"

#include "framework/credit/core/http/CreditHttpHandler.h"

namespace Morvik {

void CreditServerMgr::ReportCustomRankingParam(const std::string& rankingId, int value, Run<> succCallback) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->ReportCustomRankingParam(userId(), rankingId, value,
                                            [this, succCallback](const P::Ranking_Report::DataReceive& answer) {
                                                if (!IsResponeseCodeOk(answer.code, answer.msg)) return;
                                                if (succCallback) succCallback();
                                            });
}

void CreditServerMgr::GetCustomRankingList(const std::string& rankingId, bool history,
                                           Run<const P::Ranking_Get::SubData&> succCallback) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetCustomRankingList(userId(), rankingId, history,
                                        [this, succCallback](const P::Ranking_Get::DataReceive& answer) {
                                            if (!IsResponeseCodeOk(answer.code, answer.msg) || !answer.data) return;
                                            if (succCallback) succCallback(*answer.data);
                                        });
}

}  // namespace Morvik
