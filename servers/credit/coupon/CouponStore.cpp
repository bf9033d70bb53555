/*
 * Adds, counts, reads and marks coupon tickets in SQL, through the unit of work the caller passes
 * in. Limits are not enforced here: the counts go back to the coupon endpoints, which compare them
 * with the seed. A ticket stays one row from taking to withdrawal, and using it sets used_ms
 * instead of deleting it, so the counts do not fall.
 */
#include "servers/credit/coupon/CouponStore.h"

namespace servers {
namespace {

// The statement must be a plain COUNT without GROUP BY: that yields one row even when nothing
// matches, which is what lets front() be used unchecked.
std::int64_t Count(CreditStoreWork& work, const std::string& sql, const std::vector<StoreValue>& values) {
    return IntAt(work.Rows(sql, values).front(), 0);
}

}  // namespace

// Counts over all users and includes used tickets, so a withdrawal returns nothing to the stock.
std::int64_t CountTicketsTaken(CreditStoreWork& work, const std::string& activityId, const std::string& periodId,
                               const std::string& ticketId) {
    return Count(work, "SELECT COUNT(*) FROM coupon_tickets WHERE activity_id = ? AND period_id = ? AND ticket_id = ?",
                 {activityId, periodId, ticketId});
}

std::int64_t CountTicketsHeld(CreditStoreWork& work, std::int64_t userId, const std::string& activityId,
                              const std::string& periodId, const std::string& ticketId) {
    return Count(work,
                 "SELECT COUNT(*) FROM coupon_tickets WHERE user_id = ? AND activity_id = ? AND period_id = ? AND "
                 "ticket_id = ?",
                 {userId, activityId, periodId, ticketId});
}

// Has no condition on the ticket, so different tickets of the period share one daily count. The
// day is matched as text.
std::int64_t CountTicketsOfDay(CreditStoreWork& work, std::int64_t userId, const std::string& activityId,
                               const std::string& periodId, const std::string& day) {
    return Count(work,
                 "SELECT COUNT(*) FROM coupon_tickets WHERE user_id = ? AND activity_id = ? AND period_id = ? AND "
                 "got_day = ?",
                 {userId, activityId, periodId, day});
}

std::int64_t CountInvitedFriends(CreditStoreWork& work, std::int64_t userId) {
    return Count(work, "SELECT COUNT(*) FROM invitations WHERE inviter_id = ?", {userId});
}

// Returns the new row's id, which the client later sends as ticket_record_id. The insert leaves
// out used_ms, so the column's default has to be 0 for the ticket to be listed as unused.
std::int64_t AddTicket(CreditStoreWork& work, std::int64_t userId, const std::string& activityId,
                       const std::string& periodId, const std::string& ticketId, std::int64_t value,
                       std::int64_t validFromMs, std::int64_t validToMs, const std::string& day) {
    return work.Run(
        "INSERT INTO coupon_tickets (user_id, activity_id, period_id, ticket_id, value, valid_from_ms, valid_to_ms, "
        "got_day) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {userId, activityId, periodId, ticketId, value, validFromMs, validToMs, day});
}

std::vector<CouponTicketRow> UserTickets(CreditStoreWork& work, std::int64_t userId, bool withUsed) {
    std::string sql =
        "SELECT id, activity_id, value, valid_from_ms, valid_to_ms, used_ms, withdraw_record_id FROM coupon_tickets "
        "WHERE user_id = ?";
    // This condition has no placeholder, so the same single value is bound with or without it.
    if (!withUsed) sql += " AND used_ms = 0";
    sql += " ORDER BY id";
    std::vector<CouponTicketRow> tickets;
    // Columns are read by position: the SELECT order, the indices and the field order of
    // CouponTicketRow have to change together, here and in UserTicket.
    for (const StoreRow& row : work.Rows(sql, {userId}))
        tickets.push_back({IntAt(row, 0), TextAt(row, 1), IntAt(row, 2), IntAt(row, 3), IntAt(row, 4), IntAt(row, 5),
                           TextAt(row, 6)});
    return tickets;
}

// Gives none both for an unknown id and for a ticket of another user.
std::optional<CouponTicketRow> UserTicket(CreditStoreWork& work, std::int64_t userId, std::int64_t ticketId) {
    auto rows = work.Rows(
        "SELECT id, activity_id, value, valid_from_ms, valid_to_ms, used_ms, withdraw_record_id FROM coupon_tickets "
        "WHERE id = ? AND user_id = ?",
        {ticketId, userId});
    if (rows.empty()) return std::nullopt;
    const StoreRow& row = rows.front();
    return CouponTicketRow{IntAt(row, 0), TextAt(row, 1), IntAt(row, 2), IntAt(row, 3),
                           IntAt(row, 4), IntAt(row, 5), TextAt(row, 6)};
}

// Overwrites whatever mark the row has, so the caller must first have seen used_ms at 0 in the
// same unit of work.
void MarkTicketUsed(CreditStoreWork& work, std::int64_t ticketId, std::int64_t nowMs,
                    const std::string& withdrawRecordId) {
    work.Run("UPDATE coupon_tickets SET used_ms = ?, withdraw_record_id = ? WHERE id = ?",
             {nowMs, withdrawRecordId, ticketId});
}

}  // namespace servers
