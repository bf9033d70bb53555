#include "framework/credit/core/http/CreditAnswerOrder.h"

#include <algorithm>

#include "framework/credit/protocol/CreditHttpApiPath.h"

namespace Morvik {

bool CreditAnswerOrder::CarriesBalance(std::string_view path) {
    using A = CreditHttpApiPath;
    static constexpr const char* kPaths[] = {
        A::REGISTER_GUEST,
        A::REGISTER_GUEST_SNS,
        A::REGISTER_GUEST_WECHAT,
        A::GET_USER_INFO,
        A::BIND_SNS,
        A::MISSION_SUBMIT,
        A::MISSION_SUBMIT_MULTIPLY,
        A::REQUEST_WITHDRAW,
        A::REQUEST_EXCHANGE,
        A::REQUEST_WX_WITHDRAW,
        A::COUPON_TICKET_WITHDRAW,
        A::REQUEST_COUPON_TICKET,
        A::REQUEST_LADDER_WITHDRAW,
        A::BIND_INVITE,
        A::TONG_STAR_TRANSFORM,
    };
    return std::find(std::begin(kPaths), std::end(kPaths), path) != std::end(kPaths);
}

CreditAnswerOrder::Ticket CreditAnswerOrder::Begin(bool resent) {
    auto ticket = std::make_shared<Flight>();
    ticket->overlapped = resent || !m_InFlight.empty();
    for (const Ticket& other : m_InFlight) other->overlapped = true;
    m_InFlight.push_back(ticket);
    return ticket;
}

void CreditAnswerOrder::Arrived(const Ticket& ticket) { m_Current = ticket; }

bool CreditAnswerOrder::MayApply() {
    if (!m_Current || !m_Current->overlapped) return true;
    m_RereadOwed = true;
    return false;
}

void CreditAnswerOrder::Done(const Ticket& ticket, bool answered) {
    if (m_Current == ticket) m_Current.reset();
    std::erase(m_InFlight, ticket);
    // Without an answer it is not known whether the server committed it.
    if (!answered) m_RereadOwed = true;
    if (!m_InFlight.empty() || !m_RereadOwed || !answered || !m_Reread) return;
    m_RereadOwed = false;
    m_Reread();
}

}  // namespace Morvik
