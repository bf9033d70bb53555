#include "servers/credit/ranking/RankingEndpoints.h"

#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/protocol/CreditRecordJson.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"
#include "servers/credit/frame/EndpointHelpers.h"
#include "servers/credit/ranking/RankingStore.h"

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
    ReportRankingValue(c.store(), ranking->id, DayText(c.nowMs), std::get<UserRow>(user).id, value, c.nowMs);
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
    for (const RankingEntry& e : RankingOfDay(c.store(), ranking->id, day, ranking->size))
        data.records.push_back({++seq, std::to_string(e.user_id), e.name, e.avatar, ToInt32(e.value)});
    return CreditAnswer::Ok(WriteValue(data));
}

CreditAnswer UserRanking(EndpointContext& c) {
    const std::int64_t count = IntegerOf(c.request, "count");
    const std::string& condition = c.request.Get("condition");
    if (count < 1 || count > kMaxUserRanking || (!condition.empty() && condition != "coin" && condition != "cash"))
        return CreditAnswer::Error(ToInt(Code::CODE_ERR_PARAM));
    std::vector<P::User_Ranking::RankData> list;
    for (const BalanceEntry& e :
         AccountsByBalance(c.store(), condition == "cash", c.request.Get("ensure_sns") == "1", count))
        list.push_back({std::to_string(e.user_id), e.name, e.avatar, ToInt32(e.coin), Yuan(e.cash)});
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
