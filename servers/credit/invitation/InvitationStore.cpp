#include "servers/credit/invitation/InvitationStore.h"

namespace servers {

std::optional<std::int64_t> UserIdByInvitationCode(CreditStoreWork& work, const std::string& code) {
    auto rows = work.Rows("SELECT id FROM users WHERE invitation_code = ?", {code});
    if (rows.empty()) return std::nullopt;
    return IntAt(rows.front(), 0);
}

bool IsInvited(CreditStoreWork& work, std::int64_t inviteeId) {
    return !work.Rows("SELECT 1 FROM invitations WHERE invitee_id = ?", {inviteeId}).empty();
}

void AddInvitation(CreditStoreWork& work, std::int64_t inviterId, std::int64_t inviteeId, std::int64_t nowMs,
                   const std::string& day, const std::string& awardType, std::int64_t award) {
    work.Run(
        "INSERT INTO invitations (inviter_id, invitee_id, activity_id, invited_ms, invited_day, award_type, award) "
        "VALUES (?, ?, '', ?, ?, ?, ?)",
        {inviterId, inviteeId, nowMs, day, awardType, award});
}

InvitationTotals InvitationTotalsOf(CreditStoreWork& work, std::int64_t inviterId) {
    auto rows = work.Rows(
        "SELECT COUNT(*), COALESCE(SUM(u.wechat_openid IS NOT NULL), 0), COALESCE(SUM(i.award), 0), "
        "COALESCE(SUM(CASE WHEN u.wechat_openid IS NOT NULL THEN i.award ELSE 0 END), 0) "
        "FROM invitations i JOIN users u ON u.id = i.invitee_id WHERE i.inviter_id = ?",
        {inviterId});
    const StoreRow& row = rows.front();
    return {IntAt(row, 0), IntAt(row, 1), IntAt(row, 2), IntAt(row, 3)};
}

std::vector<InvitationEntry> Invitations(CreditStoreWork& work, std::int64_t inviterId,
                                         const std::string* day, const std::string* activityId, std::int64_t limit) {
    std::string sql =
        "SELECT i.id, i.invitee_id, u.name, u.avatar, i.invited_day, i.invited_ms, u.wechat_openid IS NOT NULL, "
        "i.activity_id, i.award_type, i.award FROM invitations i JOIN users u ON u.id = i.invitee_id "
        "WHERE i.inviter_id = ?";
    std::vector<StoreValue> values{inviterId};
    if (day) {
        sql += " AND i.invited_day = ?";
        values.emplace_back(*day);
    }
    if (activityId) {
        sql += " AND i.activity_id = ?";
        values.emplace_back(*activityId);
    }
    sql += " ORDER BY i.invited_ms DESC, i.id DESC LIMIT ?";
    values.emplace_back(limit);
    std::vector<InvitationEntry> entries;
    for (const StoreRow& r : work.Rows(sql, values))
        entries.push_back({IntAt(r, 0), IntAt(r, 1), TextAt(r, 2), TextAt(r, 3), TextAt(r, 4), IntAt(r, 5),
                           IntAt(r, 6) != 0, TextAt(r, 7), TextAt(r, 8), IntAt(r, 9)});
    return entries;
}

}  // namespace servers
