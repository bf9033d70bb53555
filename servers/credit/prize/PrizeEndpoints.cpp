#include "servers/credit/prize/PrizeEndpoints.h"

#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/protocol/CreditRecordJson.h"
#include "servers/credit/frame/EndpointHelpers.h"
#include "servers/credit/prize/PrizeStore.h"

namespace servers {
namespace {

using Morvik::CreditHttpApiPath;
using Morvik::credit_json::WriteValue;
using P = Morvik::CreditHttpPortData;

constexpr std::size_t kMaxPrizesAsked = 50;

P::PrizeStatus StatusOf(EndpointContext& c, const SeedPrize& prize) {
    const std::optional<UserRow> user = DeviceUser(c);
    const PrizeCounters counters = user ? LoadPrizeCounters(c.store(), user->id, prize.id) : PrizeCounters{};
    return {prize.id,
            prize.name,
            ToInt32(std::max<std::int64_t>(0, prize.max_collect_number - counters.collected)),
            ToInt32(std::max<std::int64_t>(0, prize.max_claim_number - counters.claimed)),
            prize.max_collect_number,
            prize.max_claim_number};
}

CreditAnswer Status(EndpointContext& c) {
    const SeedPrize* prize = c.seed.families.Prize(c.request.Get("prize_id"));
    if (!prize) return Refused(c, "prize_unknown");
    return CreditAnswer::Ok(WriteValue(StatusOf(c, *prize)));
}

// The ids come as one text, separated by commas.
CreditAnswer Statuses(EndpointContext& c) {
    const std::string& ids = c.request.Get("prize_ids");
    std::vector<P::PrizeStatus> list;
    std::size_t start = 0;
    while (start <= ids.size()) {
        const std::size_t end = std::min(ids.find(',', start), ids.size());
        const std::string id = ids.substr(start, end - start);
        start = end + 1;
        if (id.empty()) continue;
        const SeedPrize* prize = c.seed.families.Prize(id);
        if (!prize || list.size() >= kMaxPrizesAsked) return Refused(c, "prize_unknown");
        list.push_back(StatusOf(c, *prize));
    }
    return CreditAnswer::Ok(WriteValue(list));
}

template <bool kClaim>
CreditAnswer Report(EndpointContext& c) {
    auto user = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&user)) return *answer;
    const SeedPrize* prize = c.seed.families.Prize(c.request.Get("prize_id"));
    if (!prize) return Refused(c, "prize_unknown");
    const std::int64_t userId = std::get<UserRow>(user).id;
    PrizeCounters counters = LoadPrizeCounters(c.store(), userId, prize->id);
    if constexpr (kClaim) {
        if (counters.claimed >= prize->max_claim_number || counters.claimed >= counters.collected)
            return Refused(c, "prize_claim_refused");
        counters.claimed += 1;
    } else {
        if (counters.collected >= prize->max_collect_number) return Refused(c, "prize_collect_refused");
        counters.collected += 1;
    }
    SavePrizeCounters(c.store(), userId, prize->id, counters);
    return CreditAnswer::Ok();
}

}  // namespace

void RegisterPrizeEndpoints(EndpointTable& table) {
    const KeySpec user{"user_id", KeyRule::Id, 20};
    const KeySpec prize{"prize_id", KeyRule::NonEmpty, 64};
    table.Add({CreditHttpApiPath::GET_PRIZE_STATUS, {prize}, Status, true, false});
    table.Add({CreditHttpApiPath::GET_PRIZES_STATUS, {{"prize_ids", KeyRule::NonEmpty, 2048}}, Statuses, true, false});
    table.Add({CreditHttpApiPath::REPORT_COLLECT_PRIZE, {user, prize}, Report<false>});
    table.Add({CreditHttpApiPath::REPORT_CLAIM_PRIZE, {user, prize}, Report<true>});
}

}  // namespace servers
