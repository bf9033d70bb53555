// The coupon endpoints: activities and their periods, the tickets offered,
// a ticket requested, the user's tickets and a ticket withdrawn.
#include "framework/credit/core/http/CreditRecordRequest.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

}  // namespace

void CreditHttpHandler::GetCouponActInfo(const std::string& activityId,
                                         Run<const P::Get_Coupon_Act_Info::DataReceive&> callback) {
    const P::Get_Coupon_Act_Info::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.activity_id, activityId);
    SendRecord(CreditHttpApiPath::GET_COUPON_ACT_INFO, std::move(query), "Get_Coupon_Act_Info", std::move(callback));
}

void CreditHttpHandler::GetCouponActTickets(const std::string& activityId, const std::string& periodId,
                                            Run<const P::Get_Coupon_Act_Tickets::DataReceive&> callback) {
    const P::Get_Coupon_Act_Tickets::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.activity_id, activityId);
    query.emplace_back(send.period_id, periodId);
    SendRecord(CreditHttpApiPath::GET_COUPON_ACT_TICKETS, std::move(query), "Get_Coupon_Act_Tickets",
               std::move(callback));
}

void CreditHttpHandler::RequestCouponTicket(const std::string& activityId, const std::string& periodId,
                                            const std::string& userId, const std::string& ticketId,
                                            Run<const P::Request_Coupon_Ticket::DataReceive&> callback) {
    const P::Request_Coupon_Ticket::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.activity_id, activityId);
    query.emplace_back(send.period_id, periodId);
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.ticket_id, ticketId);
    SendRecord(CreditHttpApiPath::REQUEST_COUPON_TICKET, std::move(query), "Request_Coupon_Ticket",
               std::move(callback));
}

void CreditHttpHandler::GetUserCouponTickets(const std::string& userId,
                                             Run<const P::Get_User_Coupon_Tickets::DataReceive&> callback,
                                             const std::string& showUsed) {
    const P::Get_User_Coupon_Tickets::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    if (!showUsed.empty()) query.emplace_back(send.show_used, showUsed);
    SendRecord(CreditHttpApiPath::GET_USER_COUPON_TICKETS, std::move(query), "Get_User_Coupon_Tickets",
               std::move(callback));
}

void CreditHttpHandler::CouponTicketWithdraw(const std::string& userId, const std::string& missionId,
                                             const std::string& name, const std::string& idCard,
                                             const std::string& payRemark, int ticketRecordId,
                                             Run<const P::Coupon_Ticket_Withdraw::DataReceive&> callback) {
    const P::Coupon_Ticket_Withdraw::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.real_name, name);
    query.emplace_back(send.id_card, idCard);
    query.emplace_back(send.pay_remark, payRemark);
    query.emplace_back(send.mission_id, missionId);
    query.emplace_back(send.ticket_record_id, std::to_string(ticketRecordId));
    SendRecord(CreditHttpApiPath::COUPON_TICKET_WITHDRAW, std::move(query), "Coupon_Ticket_Withdraw",
               std::move(callback));
}

}  // namespace Morvik
