#include "servers/credit/mission/MissionEndpoints.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <variant>

#include "engine/platform/Clock.h"
#include "engine/text/Numbers.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/protocol/CreditRecordJson.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"
#include "servers/credit/frame/EndpointHelpers.h"

namespace servers {
namespace {

using Morvik::CreditHttpApiPath;
using Morvik::CreditResponseDataCode;
using Morvik::ToInt;
using Morvik::credit_json::WriteValue;
using P = Morvik::CreditHttpPortData;

constexpr int kMaxPageSize = 100;
constexpr int kMaxDays = 3650;

CreditAnswer Error(CreditResponseDataCode code) { return CreditAnswer::Error(ToInt(code)); }

const SeedMission* NamedMission(EndpointContext& c) { return c.seed.Mission(c.request.Get("mission_id")); }

CreditAnswer NoSuchMission(const EndpointContext& c) {
    return CreditAnswer::Error(ToInt(CreditResponseDataCode::CODE_ERR_PARAM), c.seed.Text("mission_not_found"));
}

P::SubmitRecord RecordOf(const MissionRecordRow& r) {
    P::SubmitRecord record;
    record.id = std::to_string(r.id);
    record.user_id = std::to_string(r.user_id);
    record.mission_id = r.mission_id;
    record.bonus_type = r.bonus_type;
    record.bonus = static_cast<double>(r.bonus);
    record.multiply = r.multiply;
    record.cost_type = r.cost_type;
    record.cost = static_cast<double>(r.cost);
    record.executed_at = TimeText(r.executed_ms);
    record.multiply_at = TimeText(r.multiply_ms);
    return record;
}

CreditAnswer MissionInfo(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SeedMission& m : c.seed.missions) {
        P::Get_Mission_Info::SubDataItem item;
        item.id = m.id;
        item.name = m.name;
        item.limit_type = m.limit_type;
        item.limit = m.limit;
        item.bonus_type = m.bonus_type;
        item.bonus = static_cast<double>(m.bonus);
        item.bonus_max = static_cast<double>(m.bonus_max);
        if (m.daily_bonus_limit) item.daily_bonus_limit = static_cast<double>(*m.daily_bonus_limit);
        item.cost_type = m.cost_type;
        item.cost = static_cast<double>(m.cost);
        item.support_multiply = m.support_multiply;
        item.support_client_control = m.support_client_control;
        item.max_multiply = m.max_multiply;
        list.push_back(WriteValue(item));
    }
    return CreditAnswer::Ok(std::move(list));
}

CreditAnswer Submit(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    UserRow user = std::get<UserRow>(named);
    const SeedMission* mission = NamedMission(c);
    if (!mission) return NoSuchMission(c);

    const std::int64_t dayStart = DayStartMs(c.nowMs);
    const bool daily = mission->limit_type == "daily";
    const int done = c.store().CountMissionRecords(user.id, mission->id, daily ? dayStart : 0);
    if (mission->limit > 0 && done >= mission->limit)
        return Error(daily ? CreditResponseDataCode::CODE_MISSION_DAILY_COUNT
                           : CreditResponseDataCode::CODE_MISSION_GLOBAL_COUNT);
    if (mission->interval_minutes > 0) {
        const std::int64_t last = c.store().LastMissionRecordMs(user.id, mission->id);
        if (last > 0 && c.nowMs - last < static_cast<std::int64_t>(mission->interval_minutes) * 60 * 1000)
            return Error(CreditResponseDataCode::CODE_MISSION_MINUTES_INTERVAL);
    }
    const std::int64_t multiple = IntegerOf(c.request, "multiple");
    if (multiple > std::max(1, mission->max_multiply)) return Error(CreditResponseDataCode::CODE_MULTIPLY_TOO_BIG);

    std::int64_t bonus = mission->bonus;
    std::int64_t cost = mission->cost;
    if (mission->support_client_control) {
        bonus = IntegerOf(c.request, "bonus");
        cost = IntegerOf(c.request, "cost");
        if (bonus > mission->bonus_max) return Error(CreditResponseDataCode::CODE_MISSION_BONUS_MAX);
        if (mission->daily_bonus_limit &&
            c.store().SumMissionBonus(user.id, mission->id, dayStart) + bonus * multiple > *mission->daily_bonus_limit)
            return Error(CreditResponseDataCode::CODE_MISSION_DAILY_BONUS);
    }
    const std::int64_t delta = bonus * multiple - cost;
    // A spend beyond the balance is refused, never taken below zero.
    if (user.coin + delta < 0)
        return CreditAnswer::Error(ToInt(CreditResponseDataCode::CODE_ERR), c.seed.Text("not_enough_coin"));

    MissionRecordRow record;
    record.user_id = user.id;
    record.mission_id = mission->id;
    record.bonus_type = mission->bonus_type;
    record.bonus = bonus;
    record.multiply = static_cast<int>(multiple);
    record.cost_type = mission->cost_type;
    record.cost = cost;
    record.executed_ms = c.nowMs;
    record = c.store().AddMissionRecord(record);
    user.coin += delta;
    c.store().UpdateUser(user);

    P::Mission_Submit::SubData data;
    data.record = RecordOf(record);
    data.coin_delta = ToInt32(delta);
    data.current_coin = ToInt32(user.coin);
    data.current_cash = Yuan(user.cash);
    data.rest_count = mission->limit > 0 ? mission->limit - done - 1 : -1;
    return CreditAnswer::Ok(WriteValue(data));
}

CreditAnswer Multiply(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    UserRow user = std::get<UserRow>(named);
    const SeedMission* mission = NamedMission(c);
    if (!mission) return NoSuchMission(c);
    std::int64_t recordId = 0;
    if (!engine::parse_number(c.request.Get("record_id"), recordId))
        return Error(CreditResponseDataCode::CODE_ERR_PARAM);
    std::optional<MissionRecordRow> record = c.store().MissionRecordById(recordId);
    if (!record || record->user_id != user.id || record->mission_id != mission->id)
        return Error(CreditResponseDataCode::CODE_ERR_PARAM);
    if (!mission->support_multiply) return Error(CreditResponseDataCode::CODE_MULTIPLY_UNSUPPORTED);
    if (record->multiply_ms > 0) return Error(CreditResponseDataCode::CODE_MULTIPLY_TWICE);
    const std::int64_t multiple = IntegerOf(c.request, "multiple");
    if (multiple < 2 || multiple > mission->max_multiply) return Error(CreditResponseDataCode::CODE_MULTIPLY_TOO_BIG);
    if (record->bonus == 0) return Error(CreditResponseDataCode::CODE_MULTIPLY_ZERO_BONUS);
    if (DayStartMs(record->executed_ms) != DayStartMs(c.nowMs))
        return Error(CreditResponseDataCode::CODE_MULTIPLY_TIMEOUT);

    const std::int64_t delta = record->bonus * (multiple - record->multiply);
    record->multiply = static_cast<int>(multiple);
    record->multiply_ms = c.nowMs;
    c.store().UpdateMissionRecord(*record);
    user.coin += delta;
    c.store().UpdateUser(user);

    P::Mission_Submit_Multi::SubData data;
    data.record = RecordOf(*record);
    data.coin_delta = ToInt32(delta);
    data.current_coin = ToInt32(user.coin);
    data.current_cash = Yuan(user.cash);
    return CreditAnswer::Ok(WriteValue(data));
}

// The records of the last days (0: all) of one mission or of all.
std::int64_t SinceMs(const EndpointContext& c) {
    const std::int64_t days = IntegerOf(c.request, "days");
    if (days <= 0) return 0;
    return DayStartMs(c.nowMs) - (std::min<std::int64_t>(days, kMaxDays) - 1) * kDayMs;
}

CreditAnswer Query(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    const UserRow& user = std::get<UserRow>(named);
    // The mission id is optional here: without it, all missions.
    const std::string missionId = c.request.Get("mission_id");
    if (missionId.size() > 64) return Error(CreditResponseDataCode::CODE_ERR_PARAM);
    const std::int64_t since = SinceMs(c);
    const int size = static_cast<int>(std::clamp<std::int64_t>(IntegerOf(c.request, "page_size"), 1, kMaxPageSize));
    const int index = static_cast<int>(std::clamp<std::int64_t>(IntegerOf(c.request, "page_index"), 1, 1000000));
    P::Mission_Query::SubData data;
    for (const MissionRecordRow& r : c.store().MissionRecords(user.id, missionId, since, size, (index - 1) * size)) {
        P::Mission_Query::RecordsItem item;
        item.id = std::to_string(r.id);
        item.mission_id = r.mission_id;
        item.bonus_type = r.bonus_type;
        item.bonus = static_cast<double>(r.bonus);
        item.multiply = r.multiply;
        item.cost_type = r.cost_type;
        item.cost = static_cast<double>(r.cost);
        item.time = TimeText(r.executed_ms);
        data.records.push_back(std::move(item));
    }
    data.total = c.store().CountMissionRecords(user.id, missionId, since);
    data.page_index = index;
    data.page_size = size;
    data.begin = TimeText(since > 0 ? since : user.created_ms);
    data.end = TimeText(c.nowMs);
    return CreditAnswer::Ok(WriteValue(data));
}

CreditAnswer Count(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    CreditAnswer answer = CreditAnswer::Ok();
    answer.members["count"] =
        c.store().CountMissionRecords(std::get<UserRow>(named).id, c.request.Get("mission_id"), SinceMs(c));
    return answer;
}

}  // namespace

void RegisterMissionEndpoints(EndpointTable& table) {
    const KeySpec userId{"user_id", KeyRule::Id, 18};
    const KeySpec missionId{"mission_id", KeyRule::NonEmpty, 64};
    table.Add({CreditHttpApiPath::GET_MISSION_INFO, {userId}, MissionInfo, true, false});
    table.Add({CreditHttpApiPath::MISSION_SUBMIT,
               {userId,
                missionId,
                {"multiple", KeyRule::Integer, 3},
                {"cost", KeyRule::Integer, 9},
                {"bonus", KeyRule::Integer, 9},
                {"channel", KeyRule::Text, 64}},
               Submit});
    table.Add({CreditHttpApiPath::MISSION_SUBMIT_MULTIPLY,
               {userId, missionId, {"multiple", KeyRule::Integer, 3}, {"record_id", KeyRule::Id, 18}},
               Multiply});
    table.Add({CreditHttpApiPath::MISSION_QUERY,
               {userId,
                {"days", KeyRule::Integer, 5},
                {"page_size", KeyRule::Integer, 5},
                {"page_index", KeyRule::Integer, 7}},
               Query,
               true,
               false});
    table.Add(
        {CreditHttpApiPath::MISSION_COUNT, {userId, missionId, {"days", KeyRule::Integer, 5}}, Count, true, false});
}

}  // namespace servers
