/*
 * Offers the seed's coupon tickets, hands them out and pays them. The seed says what an activity,
 * its periods and its tickets allow, the store says what was taken, and the handlers compare the
 * two, so the remaining stock is a count and not a stored number. RequestTicket makes its checks
 * before it adds a ticket row; TicketWithdraw later pays the value kept in that row and marks it
 * used. A check and the write that rests on it share the request's unit of work.
 */
#include "servers/credit/coupon/CouponEndpoints.h"

#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/protocol/CreditRecordJson.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"
#include "servers/credit/coupon/CouponStore.h"
#include "servers/credit/frame/EndpointHelpers.h"

namespace servers {
namespace {

using Code = Morvik::CreditResponseDataCode;
using Morvik::CreditHttpApiPath;
using Morvik::ToInt;
using Morvik::credit_json::WriteValue;
using P = Morvik::CreditHttpPortData;

CreditAnswer Error(Code code) { return CreditAnswer::Error(ToInt(code)); }

struct Named {
    // Both point into the seed and own nothing. A period is set only along with its coupon, so
    // testing period covers both.
    const SeedCoupon* coupon = nullptr;
    const SeedCouponPeriod* period = nullptr;
};

Named Find(const EndpointContext& c) {
    Named named;
    named.coupon = c.seed.families.Coupon(c.request.Get("activity_id"));
    if (named.coupon) named.period = named.coupon->Period(c.request.Get("period_id"));
    return named;
}

std::int64_t Taken(CreditStoreWork& work, const SeedCoupon& coupon, const SeedCouponPeriod& period,
                   const std::string& ticketId) {
    return CountTicketsTaken(work, coupon.id, period.period_id, ticketId);
}

CreditAnswer ActivityInfo(EndpointContext& c) {
    const SeedCoupon* coupon = c.seed.families.Coupon(c.request.Get("activity_id"));
    if (!coupon) return Refused(c, "coupon_activity_unknown");
    std::vector<P::Get_Coupon_Act_Info::SubDataItem> list;
    // Past and coming periods are listed too, and the last field tells which are running. The
    // start counts and the end does not: for 1000 to 2000, 1000 and 1999 are running, 2000 is not.
    for (const SeedCouponPeriod& period : coupon->periods)
        list.push_back({coupon->id, period.period_id, period.start_at, period.end_at, period.coin_threshold,
                        period.daily_limit, period.detail, c.nowMs >= period.start_ms && c.nowMs < period.end_ms});
    return CreditAnswer::Ok(WriteValue(list));
}

CreditAnswer ActivityTickets(EndpointContext& c) {
    const Named named = Find(c);
    if (!named.period) return Error(Code::CODE_TICKET_NOT_EXISTS);
    std::vector<P::Get_Coupon_Act_Tickets::SubDataItem> list;
    int order = 0;
    for (const SeedCouponTicket& ticket : named.period->tickets) {
        const std::int64_t taken = Taken(c.store(), *named.coupon, *named.period, ticket.id);
        P::Get_Coupon_Act_Tickets::SubDataItem item;
        // The position in the seed, from 1; reordering the seed's tickets renumbers them.
        item.order_no = ++order;
        item.id = ticket.id;
        item.name = ticket.name;
        item.value = Yuan(ticket.value);
        item.is_permanent = ticket.valid_days == 0;
        item.validity_start = named.period->start_at;
        item.validity_end = named.period->end_at;
        item.invite_user_limit = ticket.invite_user_limit;
        item.max_get_limit = ticket.max_get_limit;
        // Stock 10 with 3 taken leaves 7. The floor matters when a changed seed offers less than
        // was already taken: 2 with 3 taken shows 0, not -1.
        item.stock = ToInt32(std::max<std::int64_t>(0, ticket.stock - taken));
        item.consume_stock = ToInt32(taken);
        item.detail = ticket.detail;
        list.push_back(std::move(item));
    }
    return CreditAnswer::Ok(WriteValue(list));
}

// The order of the checks settles which refusal a client sees when several apply, and they all
// come before the insert, so a refused request leaves no ticket. The coins are compared with the
// threshold and not spent.
CreditAnswer RequestTicket(EndpointContext& c) {
    auto user = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&user)) return *answer;
    const UserRow& me = std::get<UserRow>(user);
    const Named named = Find(c);
    const SeedCouponTicket* ticket = named.period ? named.period->Ticket(c.request.Get("ticket_id")) : nullptr;
    if (!ticket) return Error(Code::CODE_TICKET_NOT_EXISTS);
    const SeedCouponPeriod& period = *named.period;
    if (c.nowMs < period.start_ms) return Error(Code::CODE_TICKET_NOT_STARTED);
    if (c.nowMs >= period.end_ms) return Error(Code::CODE_TICKET_EXPIRED);
    CreditStoreWork& work = c.store();
    // This count and the insert below belong in one unit of work; apart, two requests could both
    // find the last ticket free.
    if (Taken(work, *named.coupon, period, ticket->id) >= ticket->stock) return Error(Code::CODE_TICKET_NO_STOCK);
    if (CountInvitedFriends(work, me.id) < ticket->invite_user_limit)
        return Error(Code::CODE_TICKET_MISMATCH_INVITE_CONDITION);
    if (me.coin < period.coin_threshold) return Refused(c, "not_enough_coin");
    // 0 means no limit. Used tickets still count as held, so withdrawing one makes no room for
    // another.
    if (ticket->max_get_limit > 0) {
        if (CountTicketsHeld(work, me.id, named.coupon->id, period.period_id, ticket->id) >= ticket->max_get_limit)
            return Refused(c, "coupon_held_enough");
    }
    // The same day text is compared here and stored with the new ticket; were the two formed
    // differently, the limit would miss earlier tickets. The limit spans the tickets of the
    // period: with 2, any two taken that day refuse a third.
    const std::string day = DayText(c.nowMs);
    if (period.daily_limit > 0) {
        if (CountTicketsOfDay(work, me.id, named.coupon->id, period.period_id, day) >= period.daily_limit)
            return Refused(c, "coupon_daily_limit");
    }
    // Validity runs from the moment of taking: 7 days give nowMs + 7 * kDayMs, which may lie after
    // the period's end. 0 stands for a ticket that does not expire.
    const std::int64_t validTo = ticket->valid_days > 0 ? c.nowMs + ticket->valid_days * kDayMs : 0;
    const std::int64_t recordId =
        AddTicket(work, me.id, named.coupon->id, period.period_id, ticket->id, ticket->value, c.nowMs, validTo, day);
    P::Request_Coupon_Ticket::SubData data;
    data.is_bingo = true;
    data.ticket_info = {ToInt32(recordId), Yuan(ticket->value), validTo == 0, TimeText(c.nowMs), TimeText(validTo)};
    return CreditAnswer::Ok(WriteValue(data));
}

CreditAnswer UserTickets(EndpointContext& c) {
    auto user = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&user)) return *answer;
    // Optional, so it is not among the endpoint's keys and is checked here: absent means unused
    // tickets only, and a value other than 0 or 1 is a parameter error.
    const std::string* showUsed = c.request.Find("show_used");
    if (showUsed && *showUsed != "0" && *showUsed != "1") return Error(Code::CODE_ERR_PARAM);
    std::vector<P::Get_User_Coupon_Tickets::SubDataItem> list;
    // This handler's name hides the store function of the same name from ordinary lookup; the call
    // reaches it through the namespace of its CreditStoreWork argument.
    for (const CouponTicketRow& t : UserTickets(c.store(), std::get<UserRow>(user).id, showUsed && *showUsed == "1"))
        list.push_back({ToInt32(t.id), Yuan(t.value), t.valid_to_ms == 0, TimeText(t.valid_from_ms),
                        TimeText(t.valid_to_ms), t.used_ms != 0, t.withdraw_record_id});
    return CreditAnswer::Ok(WriteValue(list));
}

CreditAnswer TicketWithdraw(EndpointContext& c) {
    auto user = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&user)) return *answer;
    UserRow me = std::get<UserRow>(user);
    CreditStoreWork& work = c.store();
    const std::int64_t recordId = IntegerOf(c.request, "ticket_record_id");
    // Looked up by id and owner together, so another user's ticket is answered as one that does
    // not exist.
    const std::optional<CouponTicketRow> ticket = UserTicket(work, me.id, recordId);
    if (!ticket) return Error(Code::CODE_TICKET_NOT_EXISTS);
    if (ticket->used_ms != 0) return Error(Code::CODE_TICKET_WITHDRAW_FAILED);
    // The ticket can still be withdrawn at valid_to_ms itself, and one with 0 there does not
    // expire.
    if (ticket->valid_to_ms != 0 && c.nowMs > ticket->valid_to_ms) return Error(Code::CODE_TICKET_EXPIRED);
    const SeedCoupon* coupon = c.seed.families.Coupon(ticket->activity_id);
    // The value fixed when the ticket was taken, so a later change of the seed does not alter the
    // amount.
    const std::int64_t value = ticket->value;
    const bool paysCoin = coupon && coupon->pays == "coin";
    P::Coupon_Ticket_Withdraw::SubData data;
    data.ticket_record_id = ToInt32(recordId);
    // A value of 300 adds 300 to the coins and reports a coin_delta of 300, or adds 300 to the
    // cash and reports it through Yuan. Only cash sets has_withdrawn.
    if (paysCoin) {
        me.coin += value;
        data.coin_delta = static_cast<double>(value);
    } else {
        me.cash += value;
        me.has_withdrawn = true;
        data.cash_delta = Yuan(value);
    }
    // The balance and the used mark must land in the same unit of work: the first alone would let
    // the ticket be paid again, the second alone would use it up unpaid. Ticket 42 gets the
    // withdrawal id "TW42".
    work.UpdateUser(me);
    // The payee's name and id card go to the payment only; nothing here keeps them.
    MarkTicketUsed(work, recordId, c.nowMs, "TW" + std::to_string(recordId));
    data.current_coin = static_cast<double>(me.coin);
    data.current_cash = Yuan(me.cash);
    return CreditAnswer::Ok(WriteValue(data));
}

}  // namespace

void RegisterCouponEndpoints(EndpointTable& table) {
    const KeySpec user{"user_id", KeyRule::Id, 20};
    const KeySpec activity{"activity_id", KeyRule::NonEmpty, 64};
    const KeySpec period{"period_id", KeyRule::NonEmpty, 64};
    table.Add({CreditHttpApiPath::GET_COUPON_ACT_INFO, {activity}, ActivityInfo, true, false});
    table.Add({CreditHttpApiPath::GET_COUPON_ACT_TICKETS, {activity, period}, ActivityTickets, true, false});
    table.Add({CreditHttpApiPath::REQUEST_COUPON_TICKET,
               {activity, period, user, {"ticket_id", KeyRule::NonEmpty, 64}},
               RequestTicket});
    table.Add({CreditHttpApiPath::GET_USER_COUPON_TICKETS, {user}, UserTickets, true, false});
    table.Add({CreditHttpApiPath::COUPON_TICKET_WITHDRAW,
               {user,
                {"real_name", KeyRule::Text, 64},
                {"id_card", KeyRule::Text, 32},
                {"pay_remark", KeyRule::Text, 128},
                {"mission_id", KeyRule::Text, 64},
                {"ticket_record_id", KeyRule::Id, 20}},
               TicketWithdraw});
}

}  // namespace servers
