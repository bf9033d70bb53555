/*
 * Reads and writes the network's three tables: members, stars by day and claimed awards. Members
 * travel as whole rows, so a caller loads one, changes the copy and saves it back. The friend list
 * and the friend count share one FROM clause and so agree on who belongs to a level. None of the
 * functions checks the network's rules; limits, bindings and repeated claims are up to the
 * endpoints.
 */
#include "servers/credit/tong/TongStore.h"

#include "servers/credit/frame/EndpointHelpers.h"

namespace servers {
namespace {

// The order here is the order MemberOf reads by index, so a new column must be added to both. The
// m. prefix is required, because the level 2 query joins the table to itself and bare names would
// be ambiguous.
constexpr const char* kMemberColumns =
    "m.user_id, m.teacher_id, m.star, m.transform_count, m.pending_star, m.pending_grand_star, m.total_star, "
    "m.bound_ms";

TongMember MemberOf(const StoreRow& row) {
    // Filled by position, so the indexes must also follow the order of TongMember's fields.
    return {IntAt(row, 0), IntAt(row, 1), IntAt(row, 2), IntAt(row, 3),
            IntAt(row, 4), IntAt(row, 5), IntAt(row, 6), IntAt(row, 7)};
}

std::string FriendsFrom(int level) {
    // For level 2, t is the friend in between: with 5 bound to 3 and 3 to 1, master 1 finds m = 5
    // through t = 3. Both forms take one parameter, the master's id, and a level other than 1 is
    // read as 2.
    return level == 1 ? " FROM tong_members m WHERE m.teacher_id = ?"
                      : " FROM tong_members m JOIN tong_members t ON m.teacher_id = t.user_id WHERE t.teacher_id = ?";
}

}  // namespace

TongMember LoadTongMember(CreditStoreWork& work, std::int64_t userId) {
    auto rows =
        work.Rows(std::string("SELECT ") + kMemberColumns + " FROM tong_members m WHERE m.user_id = ?", {userId});
    if (rows.empty()) {
        // The new member exists only in memory until SaveTongMember is called; HasTongMember tells
        // the two cases apart.
        TongMember member;
        member.user_id = userId;
        return member;
    }
    return MemberOf(rows.front());
}

bool HasTongMember(CreditStoreWork& work, std::int64_t userId) {
    return !work.Rows("SELECT 1 FROM tong_members WHERE user_id = ?", {userId}).empty();
}

void SaveTongMember(CreditStoreWork& work, const TongMember& m) {
    // REPLACE drops the old row and writes all eight columns, so a member that wasn't loaded first
    // would wipe its stars, pools and binding.
    work.Run(
        "INSERT OR REPLACE INTO tong_members (user_id, teacher_id, star, transform_count, pending_star, "
        "pending_grand_star, total_star, bound_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {m.user_id, m.teacher_id, m.star, m.transform_count, m.pending_star, m.pending_grand_star, m.total_star,
         m.bound_ms});
}

std::vector<TongMember> TongFriends(CreditStoreWork& work, std::int64_t masterId, int level, int limit, int offset) {
    // user_id breaks ties between friends bound in the same millisecond, which keeps the order
    // fixed, so pages neither repeat nor skip a friend.
    auto rows = work.Rows(std::string("SELECT ") + kMemberColumns + FriendsFrom(level) +
                              " ORDER BY m.bound_ms, m.user_id LIMIT ? OFFSET ?",
                          {masterId, static_cast<std::int64_t>(limit), static_cast<std::int64_t>(offset)});
    std::vector<TongMember> members;
    for (const auto& row : rows) members.push_back(MemberOf(row));
    return members;
}

int CountTongFriends(CreditStoreWork& work, std::int64_t masterId, int level) {
    auto rows = work.Rows("SELECT COUNT(*)" + FriendsFrom(level), {masterId});
    return rows.empty() ? 0 : static_cast<int>(IntAt(rows.front(), 0));
}

int CountVerifiedTongFriends(CreditStoreWork& work, std::int64_t masterId) {
    auto rows = work.Rows(
        "SELECT COUNT(*) FROM tong_members m JOIN users u ON u.id = m.user_id "
        "WHERE m.teacher_id = ? AND u.wechat_openid IS NOT NULL",
        {masterId});
    return rows.empty() ? 0 : static_cast<int>(IntAt(rows.front(), 0));
}

std::map<std::string, int> TongDailyStars(CreditStoreWork& work, std::int64_t userId, const std::string& prefix) {
    // Compares as many leading characters as the prefix has, 8 for "2024-03-", so the days must be
    // stored in that same zero-padded form.
    auto rows = work.Rows("SELECT day, star FROM tong_daily_stars WHERE user_id = ? AND substr(day, 1, ?) = ?",
                          {userId, static_cast<std::int64_t>(prefix.size()), prefix});
    std::map<std::string, int> days;
    for (const auto& row : rows) days[TextAt(row, 0)] = ToInt32(IntAt(row, 1));
    return days;
}

int TongActionsOn(CreditStoreWork& work, std::int64_t userId, const std::string& day) {
    auto rows = work.Rows("SELECT actions FROM tong_daily_stars WHERE user_id = ? AND day = ?", {userId, day});
    return rows.empty() ? 0 : static_cast<int>(IntAt(rows.front(), 0));
}

// The first action of a day inserts the row with actions at 1; later ones add to it. Two calls
// with 5 stars leave star 10 and actions 2.
void AddTongDailyStars(CreditStoreWork& work, std::int64_t userId, const std::string& day, std::int64_t star) {
    work.Run(
        "INSERT INTO tong_daily_stars (user_id, day, star, actions) VALUES (?, ?, ?, 1) "
        "ON CONFLICT (user_id, day) DO UPDATE SET star = star + excluded.star, actions = actions + 1",
        {userId, day, star});
}

std::set<std::string> ClaimedTongAwards(CreditStoreWork& work, std::int64_t userId) {
    std::set<std::string> claimed;
    for (const auto& row : work.Rows("SELECT award_id FROM tong_awards WHERE user_id = ?", {userId}))
        claimed.insert(TextAt(row, 0));
    return claimed;
}

void AddTongAward(CreditStoreWork& work, std::int64_t userId, const std::string& awardId, std::int64_t nowMs) {
    // A plain INSERT: the key (user_id, award_id) rejects a second claim, so callers look in
    // ClaimedTongAwards first.
    work.Run("INSERT INTO tong_awards (user_id, award_id, at_ms) VALUES (?, ?, ?)", {userId, awardId, nowMs});
}

}  // namespace servers
