#include "servers/credit/ladder/LadderEndpoints.h"

#include <algorithm>

#include "framework/core/persistence/EncryptUtil.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/protocol/CreditRecordJson.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"
#include "servers/credit/frame/EndpointHelpers.h"
#include "servers/credit/ladder/LadderStore.h"

namespace servers {
namespace {

using Morvik::CreditHttpApiPath;
using Morvik::CreditResponseDataCode;
using Morvik::ToInt;
using Morvik::credit_json::WriteValue;
using P = Morvik::CreditHttpPortData;

constexpr std::int64_t kFull = 10000;  // hundredths of a percent point

std::vector<P::Get_Ladder_Packet_Progress::DataItem> Progress(CreditStoreWork& work, std::int64_t userId,
                                                              const SeedLadder& ladder) {
    std::vector<P::Get_Ladder_Packet_Progress::DataItem> items;
    for (const SeedLadderPacket& packet : ladder.packets) {
        const LadderPacketState state =
            userId > 0 ? LoadLadderPacket(work, userId, ladder.id, packet.id) : LadderPacketState{};
        P::Get_Ladder_Packet_Progress::DataItem item;
        item.seq = packet.seq;
        item.id = packet.id;
        item.name = packet.name;
        item.withdraw_type = packet.withdraw_type;
        item.precondition = packet.precondition;
        item.target_degree = packet.target_degree;
        item.detail = nlohmann::json{{"targetSum", packet.target_sum}}.dump();
        item.percent = static_cast<double>(state.percent) / 100.0;
        item.withdraw_status = state.withdraw_status;
        items.push_back(std::move(item));
    }
    return items;
}

std::string Checksum(const SeedLadder& ladder, const std::vector<P::Get_Ladder_Packet_Progress::DataItem>& items) {
    std::string text = ladder.id;
    for (const auto& item : items)
        text += "|" + item.id + ":" + std::to_string(static_cast<std::int64_t>(item.percent * 100.0 + 0.5)) + ":" +
                std::to_string(item.withdraw_status);
    return Morvik::EncryptUtil::Md532(text);
}

CreditAnswer UnknownLadder(const EndpointContext& c) {
    return CreditAnswer::Error(ToInt(CreditResponseDataCode::CODE_ERR_PARAM), c.seed.Text("ladder_not_found"));
}

CreditAnswer MissionInfo(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    std::vector<P::Get_Ladder_Mission_Info::SubDataItem> list;
    for (const SeedLadderMission& mission : c.seed.families.ladderMissions) {
        P::Get_Ladder_Mission_Info::SubDataItem item;
        item.id = mission.id;
        item.name = mission.name;
        item.limit_type = mission.limit_type;
        item.limit = mission.limit;
        item.bonus_type = "step";
        item.bonus = 1;
        item.bonus_max = 1;
        item.support_client_control = false;
        list.push_back(std::move(item));
    }
    return CreditAnswer::Ok(WriteValue(list));
}

CreditAnswer Submit(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    const std::int64_t userId = std::get<UserRow>(named).id;
    const SeedLadderMission* mission = c.seed.families.LadderMission(c.request.Get("mission_id"));
    if (!mission)
        return CreditAnswer::Error(ToInt(CreditResponseDataCode::CODE_ERR_PARAM), c.seed.Text("mission_not_found"));
    const SeedLadder* ladder = c.seed.families.Ladder(c.request.Get("ladder_id"));
    const SeedLadderPacket* packet = ladder ? ladder->Packet(c.request.Get("packet_id")) : nullptr;
    if (!packet) return UnknownLadder(c);
    CreditStoreWork& work = c.store();
    if (mission->limit > 0) {
        const std::int64_t since = mission->limit_type == "daily" ? DayStartMs(c.nowMs) : 0;
        if (CountLadderRecords(work, userId, mission->id, since) >= mission->limit)
            return CreditAnswer::Error(ToInt(mission->limit_type == "daily"
                                                 ? CreditResponseDataCode::CODE_MISSION_DAILY_COUNT
                                                 : CreditResponseDataCode::CODE_MISSION_GLOBAL_COUNT));
    }
    LadderPacketState state = LoadLadderPacket(work, userId, ladder->id, packet->id);
    if (state.percent >= kFull || state.withdraw_status != kLadderFilling) return CreditAnswer::Error(kLadderProgressFull);
    state.completions += 1;
    const std::int64_t percent = std::min(kFull, state.completions * kFull / packet->target_sum);
    const std::int64_t added = percent - state.percent;
    state.percent = percent;
    if (percent >= kFull) state.withdraw_status = kLadderReady;
    SaveLadderPacket(work, userId, ladder->id, packet->id, state);
    const std::int64_t recordId = AddLadderRecord(work, userId, ladder->id, packet->id, mission->id, added, c.nowMs);
    P::Ladder_Mission_Submit::SubData data;
    data.record = {
        std::to_string(recordId),           std::to_string(userId), ladder->id, packet->id, mission->id, "percent",
        static_cast<double>(added) / 100.0, TimeText(c.nowMs)};
    data.percent = static_cast<double>(percent) / 100.0;
    data.packet_id = packet->id;
    return CreditAnswer::Ok(WriteValue(data));
}

CreditAnswer ProgressGet(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    const SeedLadder* ladder = c.seed.families.Ladder(c.request.Get("ladder_id"));
    if (!ladder) return UnknownLadder(c);
    const auto items = Progress(c.store(), std::get<UserRow>(named).id, *ladder);
    CreditAnswer answer = CreditAnswer::Ok(WriteValue(items));
    answer.members["ladder"] =
        WriteValue(P::Get_Ladder_Packet_Progress::CheckData{ladder->id, Checksum(*ladder, items)});
    return answer;
}

// The check names no account: the device's is the one whose progress counts.
CreditAnswer Check(EndpointContext& c) {
    const SeedLadder* ladder = c.seed.families.Ladder(c.request.Get("ladder_id"));
    if (!ladder) return UnknownLadder(c);
    const std::optional<UserRow> user = DeviceUser(c);
    const auto items = Progress(c.store(), user ? user->id : 0, *ladder);
    CreditAnswer answer = CreditAnswer::Ok();
    answer.members["changed"] = Checksum(*ladder, items) != c.request.Get("checksum");
    return answer;
}

CreditAnswer Withdraw(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    UserRow user = std::get<UserRow>(named);
    const SeedLadder* ladder = c.seed.families.Ladder(c.request.Get("ladder_id"));
    const SeedLadderPacket* packet = ladder ? ladder->Packet(c.request.Get("packet_id")) : nullptr;
    if (!packet) return UnknownLadder(c);
    CreditStoreWork& work = c.store();
    LadderPacketState state = LoadLadderPacket(work, user.id, ladder->id, packet->id);
    if (state.withdraw_status == kLadderWithdrawn) return Refused(c, "ladder_already_withdrawn");
    if (state.percent < kFull) return Refused(c, "ladder_not_full");
    const std::int64_t degree = IntegerOf(c.request, "user_degree");
    if (degree < packet->target_degree) return Refused(c, "ladder_degree_low");
    // The payee's name, id card and phone go to the payment only; nothing here keeps them.
    AddLadderWithdrawal(work, user.id, ladder->id, packet->id, packet->amount, degree, c.nowMs);
    state.withdraw_status = kLadderWithdrawn;
    SaveLadderPacket(work, user.id, ladder->id, packet->id, state);
    if (!user.has_withdrawn) {
        user.has_withdrawn = true;
        work.UpdateUser(user);
    }
    return CreditAnswer::Ok();
}

}  // namespace

void RegisterLadderEndpoints(EndpointTable& table) {
    const KeySpec user{"user_id", KeyRule::Id, 20};
    const KeySpec ladder{"ladder_id", KeyRule::NonEmpty, 64};
    const KeySpec packet{"packet_id", KeyRule::NonEmpty, 64};
    table.Add({CreditHttpApiPath::GET_LADDER_MISSION_INFO, {user}, MissionInfo, true, false});
    table.Add({CreditHttpApiPath::LADDER_MISSION_SUBMIT,
               {user, {"mission_id", KeyRule::NonEmpty, 64}, packet, ladder, {"bonus", KeyRule::Text, 16}},
               Submit});
    table.Add({CreditHttpApiPath::GET_LADDER_ALL_PROGRESS, {user, ladder}, ProgressGet, true, false});
    table.Add({CreditHttpApiPath::CHECK_LADDER_UPDATE, {ladder, {"checksum", KeyRule::Text, 64}}, Check, true, false});
    table.Add({CreditHttpApiPath::REQUEST_LADDER_WITHDRAW,
               {user, packet, ladder, {"user_degree", KeyRule::Integer, 9}, {"pay_remark", KeyRule::Text, 128}},
               Withdraw});
}

}  // namespace servers
