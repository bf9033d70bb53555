#include "servers/credit/ranking/RankingStore.h"

namespace servers {

void ReportRankingValue(CreditStoreWork& work, const std::string& rankingId, const std::string& day,
                        std::int64_t userId, std::int64_t value, std::int64_t nowMs) {
    work.Run(
        "INSERT INTO ranking_values (ranking_id, day, user_id, value, at_ms) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (ranking_id, day, user_id) DO UPDATE SET value = excluded.value, at_ms = excluded.at_ms "
        "WHERE excluded.value > value",
        {rankingId, day, userId, value, nowMs});
}

std::vector<RankingEntry> RankingOfDay(CreditStoreWork& work, const std::string& rankingId, const std::string& day,
                                       std::int64_t limit) {
    std::vector<RankingEntry> entries;
    for (const StoreRow& row : work.Rows(
             "SELECT r.user_id, u.name, u.avatar, r.value FROM ranking_values r JOIN users u ON u.id = r.user_id "
             "WHERE r.ranking_id = ? AND r.day = ? AND u.enabled = 1 ORDER BY r.value DESC, r.at_ms, r.user_id "
             "LIMIT ?",
             {rankingId, day, limit}))
        entries.push_back({IntAt(row, 0), TextAt(row, 1), TextAt(row, 2), IntAt(row, 3)});
    return entries;
}

std::vector<BalanceEntry> AccountsByBalance(CreditStoreWork& work, bool byCash, bool boundOnly, std::int64_t limit) {
    std::string sql = "SELECT id, name, avatar, coin, cash FROM users WHERE enabled = 1";
    if (boundOnly) sql += " AND wechat_openid IS NOT NULL";
    sql += byCash ? " ORDER BY cash DESC, id" : " ORDER BY coin DESC, id";
    sql += " LIMIT ?";
    std::vector<BalanceEntry> entries;
    for (const StoreRow& row : work.Rows(sql, {limit}))
        entries.push_back({IntAt(row, 0), TextAt(row, 1), TextAt(row, 2), IntAt(row, 3), IntAt(row, 4)});
    return entries;
}

}  // namespace servers
