#pragma once
// What the coupon family keeps: the tickets users took, each until used.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "servers/credit/store/CreditStore.h"

namespace servers {

// One ticket a user holds.
struct CouponTicketRow {
    std::int64_t id = 0;
    std::string activity_id;
    std::int64_t value = 0;  // hundredths of a yuan, or coins when the activity pays coins
    std::int64_t valid_from_ms = 0;
    std::int64_t valid_to_ms = 0;  // 0: permanent
    std::int64_t used_ms = 0;      // 0: not used
    std::string withdraw_record_id;
};

// Tickets of that kind taken by anyone in a period.
std::int64_t CountTicketsTaken(CreditStoreWork& work, const std::string& activityId, const std::string& periodId,
                               const std::string& ticketId);
// Tickets of that kind a user took in a period.
std::int64_t CountTicketsHeld(CreditStoreWork& work, std::int64_t userId, const std::string& activityId,
                              const std::string& periodId, const std::string& ticketId);
// Tickets of any kind a user took in a period on that day.
std::int64_t CountTicketsOfDay(CreditStoreWork& work, std::int64_t userId, const std::string& activityId,
                               const std::string& periodId, const std::string& day);
// The friends a user invited (the invitation family's table).
std::int64_t CountInvitedFriends(CreditStoreWork& work, std::int64_t userId);
// Stores a taken ticket and answers its id.
std::int64_t AddTicket(CreditStoreWork& work, std::int64_t userId, const std::string& activityId,
                       const std::string& periodId, const std::string& ticketId, std::int64_t value,
                       std::int64_t validFromMs, std::int64_t validToMs, const std::string& day);
// A user's tickets in the order taken; the used ones too when withUsed.
std::vector<CouponTicketRow> UserTickets(CreditStoreWork& work, std::int64_t userId, bool withUsed);
// One of the user's tickets.
std::optional<CouponTicketRow> UserTicket(CreditStoreWork& work, std::int64_t userId, std::int64_t ticketId);
void MarkTicketUsed(CreditStoreWork& work, std::int64_t ticketId, std::int64_t nowMs,
                    const std::string& withdrawRecordId);

}  // namespace servers
