// The activity prizes' endpoints. Their callers always hear back: a request
// that got no readable answer calls back with null.
#include "framework/credit/core/http/CreditRecordRequest.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

CreditHttpHandler::RecordRoad PrizeRoad() {
    CreditHttpHandler::RecordRoad road;
    road.nullOnFailure = true;
    return road;
}

}  // namespace

void CreditHttpHandler::GetActivityStatus(const std::string& prizeId,
                                          Run<const P::Get_Prize_Status::DataReceive*> callback) {
    const P::Get_Prize_Status::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.prize_id, prizeId);
    SendRecord(CreditHttpApiPath::GET_PRIZE_STATUS, std::move(query), "getprizestatus", std::move(callback),
               PrizeRoad());
}

void CreditHttpHandler::GetActivitysStatus(const std::string& prizeIds,
                                           Run<const P::Get_Prizes_Status::DataReceive*> callback) {
    const P::Get_Prizes_Status::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.prize_ids, prizeIds);
    SendRecord(CreditHttpApiPath::GET_PRIZES_STATUS, std::move(query), "getprizesstatus", std::move(callback),
               PrizeRoad());
}

void CreditHttpHandler::ReportCollectPrize(const std::string& userId, const std::string& prizeId,
                                           Run<const P::Report_Collect_Prize::DataReceive*> callback) {
    const P::Report_Collect_Prize::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.prize_id, prizeId);
    SendRecord(CreditHttpApiPath::REPORT_COLLECT_PRIZE, std::move(query), "reportcollectprize", std::move(callback),
               PrizeRoad());
}

void CreditHttpHandler::ReportClaimPrize(const std::string& userId, const std::string& prizeId,
                                         Run<const P::Report_Claim_Prize::DataReceive*> callback) {
    const P::Report_Claim_Prize::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.prize_id, prizeId);
    SendRecord(CreditHttpApiPath::REPORT_CLAIM_PRIZE, std::move(query), "reportclaimprize", std::move(callback),
               PrizeRoad());
}

}  // namespace Morvik
