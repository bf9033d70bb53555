// The endpoint methods callers know by name, each the generic send of its
// declaration (CreditEndpoints.h) with the arguments as its request record.
#include "framework/credit/core/http/CreditEndpoints.h"
#include "framework/credit/core/http/CreditRecordRequest.h"

namespace Morvik {
namespace {

namespace E = credit_endpoints;
using P = CreditHttpPortData;

}  // namespace

void CreditHttpHandler::ReportCustomRankingParam(const std::string& userId, const std::string& rankingId, int val,
                                                 Run<const P::Ranking_Report::DataReceive&> callback) {
    Call(E::kRankingReport, {userId, rankingId, val}, std::move(callback));
}

void CreditHttpHandler::GetCustomRankingList(const std::string& userId, const std::string& rankingId, bool history,
                                             Run<const P::Ranking_Get::DataReceive&> callback) {
    Call(E::kRankingGet, {userId, rankingId, history}, std::move(callback));
}

void CreditHttpHandler::RequstUserRanking(int count, Run<const P::User_Ranking::DataReceive&> callback, int ensure_sns,
                                          const std::string& condition) {
    Call(E::kUserRanking, {count, ensure_sns, condition}, std::move(callback));
}

}  // namespace Morvik
