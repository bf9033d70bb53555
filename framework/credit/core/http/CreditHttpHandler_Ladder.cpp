// The ladder endpoints: the ladder missions, a submission that advances a
// packet, the packets' progress and its change check, and a full packet's
// withdrawal.
#include <charconv>

#include "engine/scene/Runtime.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/credit/core/http/CreditRecordRequest.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

// The shortest text that reads back as the same float: 0 goes as "0".
std::string FloatText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

bool HasNetwork() {
    engine::Runtime* runtime = engine::Runtime::current();
    return !runtime || runtime->application().internet_reachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void CreditHttpHandler::GetLadderMissionInfo(const std::string& userId,
                                             Run<const P::Get_Ladder_Mission_Info::DataReceive&> callback) {
    const P::Get_Ladder_Mission_Info::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    SendRecord(CreditHttpApiPath::GET_LADDER_MISSION_INFO, std::move(query), "getladdermissioninfo",
               std::move(callback));
}

void CreditHttpHandler::LadderMissionSubmit(const std::string& userId, const std::string& missionId,
                                            const std::string& ladderId, const std::string& packetId,
                                            Run<const P::Ladder_Mission_Submit::DataReceive&> callback, float bonus) {
    const P::Ladder_Mission_Submit::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.mission_id, missionId);
    query.emplace_back(send.packet_id, packetId);
    query.emplace_back(send.ladder_id, ladderId);
    query.emplace_back(send.bonus, FloatText(bonus));
    RecordRoad road;
    road.onNoReply = [missionId](const std::string& error) {
        if (!IsTimeoutOrHost(error)) return;
        AnalyticsHub::CustomEvent(
            "LadderMissionsSubmitTimeOut",
            AnalyticsParams{{"netstate", AnalyticsValue(std::string(HasNetwork() ? "true" : "fasle"))},
                            {"missionID", AnalyticsValue(missionId)}});
        Log::e("missionID: " + missionId + WithoutQuery(error) + " Laddermissionsubmit");
    };
    SendRecord(CreditHttpApiPath::LADDER_MISSION_SUBMIT, std::move(query), "Laddermissionsubmit", std::move(callback),
               std::move(road));
}

void CreditHttpHandler::GetLadderPacketProgress(const std::string& userId, const std::string& ladderId,
                                                Run<const P::Get_Ladder_Packet_Progress::DataReceive&> callback) {
    const P::Get_Ladder_Packet_Progress::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.ladder_id, ladderId);
    SendRecord(CreditHttpApiPath::GET_LADDER_ALL_PROGRESS, std::move(query), "GetLadderPacketProgress",
               std::move(callback));
}

void CreditHttpHandler::CheckLadderUpdate(const std::string& ladderId, const std::string& checksum,
                                          Run<const P::Check_Ladder_Update::DataReceive&> callback) {
    const P::Check_Ladder_Update::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.ladder_id, ladderId);
    query.emplace_back(send.checksum, checksum);
    SendRecord(CreditHttpApiPath::CHECK_LADDER_UPDATE, std::move(query), "CheckLadderUpdate", std::move(callback));
}

void CreditHttpHandler::RequestLadderWithdraw(const std::string& userId, const std::string& packetId,
                                              const std::string& ladderId, int level, const std::string& payRemark,
                                              Run<const P::Request_Ladder_Withdraw::DataReceive&> callback,
                                              const std::string& name, const std::string& idCard,
                                              const std::string& phone, const std::string& channel,
                                              const std::string& comment, std::function<void()> onNoAnswer) {
    const P::Request_Ladder_Withdraw::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.packet_id, packetId);
    query.emplace_back(send.ladder_id, ladderId);
    query.emplace_back(send.user_degree, std::to_string(level));
    query.emplace_back(send.pay_remark, payRemark);
    if (!name.empty()) query.emplace_back(send.real_name, name);
    if (!idCard.empty()) query.emplace_back(send.id_card, idCard);
    if (!comment.empty()) query.emplace_back(send.comment, comment);
    if (!phone.empty()) query.emplace_back(send.phone_no, phone);
    if (!channel.empty()) query.emplace_back(send.withdraw_channel, channel);
    RecordRoad road;
    road.logAnswer = true;
    road.onFailure = std::move(onNoAnswer);
    SendRecord(CreditHttpApiPath::REQUEST_LADDER_WITHDRAW, std::move(query), "RequestLadderWithdraw",
               std::move(callback), std::move(road));
}

}  // namespace Morvik
