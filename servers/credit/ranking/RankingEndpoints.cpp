#include "servers/credit/ranking/RankingEndpoints.h"

#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/protocol/CreditRecordJson.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"
#include "servers/credit/frame/EndpointHelpers.h"

namespace servers {
namespace {

using Code = Morvik::CreditResponseDataCode;
using Morvik::CreditHttpApiPath;
using Morvik::ToInt;
using Morvik::credit_json::WriteValue;
using P = Morvik::CreditHttpPortData;

constexpr int kMaxUserRanking = 100;

CreditAnswer Report(EndpointContext& c) {
    auto user = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&user)) return *answer;
    const SeedRanking* ranking = c.seed.families.Ranking(c.request.Get("ranking_id"));
    if (!ranking) return CreditAnswer::Error(ToInt(Code::CODE_RANKING_LIST_NOT_EXISTS));
    const std::int64_t value = IntegerOf(c.request, "p_value");
    if (value > std::numeric_limits<int>::max()) return CreditAnswer::Error(ToInt(Code::CODE_ERR_PARAM));
    c.store().Run(
        "INSERT INTO ranking_values (ranking_id, day, user_id, value, at_ms) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (ranking_id, day, user_id) DO UPDATE SET value = excluded.value, at_ms = excluded.at_ms "
        "WHERE excluded.value > value",
        {ranking->id, DayText(c.nowMs), std::get<UserRow>(user).id, value, c.nowMs});
    return CreditAnswer::Ok();
}

CreditAnswer List(EndpointContext& c) {
    auto user = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&user)) return *answer;
    const SeedRanking* ranking = c.seed.families.Ranking(c.request.Get("ranking_id"));
    if (!ranking) return CreditAnswer::Error(ToInt(Code::CODE_RANKING_LIST_NOT_EXISTS));
    const bool history = c.request.Get("history") == "1";
    const std::string day = DayText(history ? c.nowMs - kDayMs : c.nowMs);
    P::Ranking_Get::SubData data;
    data.ranking_id = ranking->id;
    int seq = 0;
    for (const StoreRow& row : c.store().Rows(
             "SELECT r.user_id, u.name, u.avatar, r.value FROM ranking_values r JOIN users u ON u.id = r.user_id "
             "WHERE r.ranking_id = ? AND r.day = ? AND u.enabled = 1 ORDER BY r.value DESC, r.at_ms, r.user_id "
             "LIMIT ?",
             {ranking->id, day, static_cast<std::int64_t>(ranking->size)}))
        data.records.push_back(
            {++seq, std::to_string(IntAt(row, 0)), TextAt(row, 1), TextAt(row, 2), ToInt32(IntAt(row, 3))});
    return CreditAnswer::Ok(WriteValue(data));
}

CreditAnswer UserRanking(EndpointContext& c) {
    const std::int64_t count = IntegerOf(c.request, "count");
    const std::string& condition = c.request.Get("condition");
    if (count < 1 || count > kMaxUserRanking || (!condition.empty() && condition != "coin" && condition != "cash"))
        return CreditAnswer::Error(ToInt(Code::CODE_ERR_PARAM));
    std::string sql = "SELECT id, name, avatar, coin, cash FROM users WHERE enabled = 1";
    if (c.request.Get("ensure_sns") == "1") sql += " AND wechat_openid IS NOT NULL";
    sql += condition == "cash" ? " ORDER BY cash DESC, id" : " ORDER BY coin DESC, id";
    sql += " LIMIT ?";
    std::vector<P::User_Ranking::RankData> list;
    for (const StoreRow& row : c.store().Rows(sql, {count}))
        list.push_back({std::to_string(IntAt(row, 0)), TextAt(row, 1), TextAt(row, 2), ToInt32(IntAt(row, 3)),
                        Yuan(IntAt(row, 4))});
    return CreditAnswer::Ok(WriteValue(list));
}

}  // namespace

void RegisterRankingEndpoints(EndpointTable& table) {
    const KeySpec user{"user_id", KeyRule::Id, 20};
    const KeySpec ranking{"ranking_id", KeyRule::NonEmpty, 64};
    table.Add({CreditHttpApiPath::RANKING_REPORT, {user, ranking, {"p_value", KeyRule::Integer, 10}}, Report});
    table.Add({CreditHttpApiPath::RANKING_GET, {user, ranking, {"history", KeyRule::Flag, 1}}, List, true, false});
    table.Add({CreditHttpApiPath::USER_RANKING,
               {{"count", KeyRule::Integer, 4}, {"ensure_sns", KeyRule::Flag, 1}, {"condition", KeyRule::Text, 16}},
               UserRanking,
               true,
               false});
}

}  // namespace servers
