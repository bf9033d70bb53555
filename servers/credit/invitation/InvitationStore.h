#pragma once
// What the invitation family keeps: who invited whom, when, and the award.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "servers/credit/store/CreditStore.h"

namespace servers {

struct InvitationTotals {
    std::int64_t total = 0;
    std::int64_t bound = 0;  // invitees bound to WeChat
    std::int64_t award = 0;
    std::int64_t bound_award = 0;
};

struct InvitationEntry {
    std::int64_t id = 0;
    std::int64_t invitee_id = 0;
    std::string invitee_name;
    std::string invitee_avatar;
    std::string invited_day;
    std::int64_t invited_ms = 0;
    bool invitee_bound = false;
    std::string activity_id;
    std::string award_type;
    std::int64_t award = 0;
};

// The id of the account holding an invitation code (as written, no case folding).
std::optional<std::int64_t> UserIdByInvitationCode(CreditStoreWork& work, const std::string& code);
bool IsInvited(CreditStoreWork& work, std::int64_t inviteeId);
void AddInvitation(CreditStoreWork& work, std::int64_t inviterId, std::int64_t inviteeId, std::int64_t nowMs,
                   const std::string& day, const std::string& awardType, std::int64_t award);
InvitationTotals InvitationTotalsOf(CreditStoreWork& work, std::int64_t inviterId);
// An inviter's invitations, newest first, of one day and one activity when named.
std::vector<InvitationEntry> Invitations(CreditStoreWork& work, std::int64_t inviterId,
                                         const std::string* day, const std::string* activityId, std::int64_t limit);

}  // namespace servers
