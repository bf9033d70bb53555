// The facade's coupon operations. Their callers read the code themselves,
// so every answer is handed on as it came.
#include "framework/credit/core/CreditServerMgr.h"

#include "framework/credit/core/http/CreditHttpHandler.h"

namespace Morvik {

void CreditServerMgr::GetCouponActInfo(const std::string& activityId,
                                       Run<const P::Get_Coupon_Act_Info::DataReceive&> handler) {
    Init();
    m_HttpHandler->GetCouponActInfo(activityId, std::move(handler));
}

void CreditServerMgr::GetCouponActTickets(const std::string& activityId, const std::string& periodId,
                                          Run<const P::Get_Coupon_Act_Tickets::DataReceive&> handler) {
    Init();
    m_HttpHandler->GetCouponActTickets(activityId, periodId, std::move(handler));
}

void CreditServerMgr::RequestCouponTicket(const std::string& activityId, const std::string& periodId,
                                          const std::string& ticketId,
                                          Run<const P::Request_Coupon_Ticket::DataReceive&> handler) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->RequestCouponTicket(activityId, periodId, userId(), ticketId, std::move(handler));
}

void CreditServerMgr::GetUserCouponTickets(const std::string& /*key*/,
                                           Run<const P::Get_User_Coupon_Tickets::DataReceive&> handler, int showUsed) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->GetUserCouponTickets(userId(), std::move(handler), showUsed != 0 ? "1" : "");
}

void CreditServerMgr::CouponTicketWithdraw(const std::string& /*userId*/, const std::string& missionId,
                                           const std::string& name, const std::string& idCard,
                                           const std::string& payRemark, int ticketRecordId,
                                           Run<const P::Coupon_Ticket_Withdraw::DataReceive&> handler) {
    if (userId().empty()) return;
    Init();
    m_HttpHandler->CouponTicketWithdraw(userId(), missionId, name, idCard, payRemark, ticketRecordId,
                                        std::move(handler));
}

}  // namespace Morvik
