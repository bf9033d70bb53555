// The invitation endpoints: binding a friend's code and the invitation counts.
#include "framework/credit/core/http/CreditRecordRequest.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

}  // namespace

void CreditHttpHandler::BindInviteCode(const std::string& userId, const std::string& code,
                                       Run<const P::Bind_Invitation::DataReceive&> callback) {
    const P::Bind_Invitation::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.code, code);
    RecordRoad road;
    road.logAnswer = true;
    SendRecord(CreditHttpApiPath::BIND_INVITE, std::move(query), "bindinvite", std::move(callback), std::move(road));
}

void CreditHttpHandler::GetInviteRecord(const std::string& userId, bool withDetail,
                                        Run<const P::Get_Invitation_Record::DataReceive&> callback,
                                        const std::string& date, int pageSize, const std::string& aId) {
    const P::Get_Invitation_Record::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.with_detail, withDetail ? "1" : "0");
    if (!date.empty()) query.emplace_back(send.day, date);
    if (!aId.empty()) query.emplace_back(send.activity_id, aId);
    if (pageSize >= 1) query.emplace_back(send.page_size, std::to_string(pageSize));
    SendRecord(CreditHttpApiPath::GET_INVITE_RECORDS, std::move(query), "getinvite", std::move(callback));
}

}  // namespace Morvik
