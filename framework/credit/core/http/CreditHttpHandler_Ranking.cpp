// The ranking endpoints: a value reported for a ranking, its list, and the
// users ranked by balance.
#include "framework/credit/core/http/CreditRecordRequest.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

}  // namespace

void CreditHttpHandler::ReportCustomRankingParam(const std::string& userId, const std::string& rankingId, int val,
                                                 Run<const P::Ranking_Report::DataReceive&> callback) {
    const P::Ranking_Report::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.ranking_id, rankingId);
    query.emplace_back(send.p_value, std::to_string(val));
    SendRecord(CreditHttpApiPath::RANKING_REPORT, std::move(query), "Ranking_Report", std::move(callback));
}

void CreditHttpHandler::GetCustomRankingList(const std::string& userId, const std::string& rankingId, bool history,
                                             Run<const P::Ranking_Get::DataReceive&> callback) {
    const P::Ranking_Get::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.ranking_id, rankingId);
    query.emplace_back(send.history, history ? "1" : "0");
    SendRecord(CreditHttpApiPath::RANKING_GET, std::move(query), "Ranking_Get", std::move(callback));
}

void CreditHttpHandler::RequstUserRanking(int count, Run<const P::User_Ranking::DataReceive&> callback, int ensure_sns,
                                          const std::string& condition) {
    const P::User_Ranking::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.count, std::to_string(count));
    query.emplace_back(send.ensure_sns, std::to_string(ensure_sns));
    query.emplace_back(send.condition, condition);
    SendRecord(CreditHttpApiPath::USER_RANKING, std::move(query), "User_Ranking", std::move(callback));
}

}  // namespace Morvik
