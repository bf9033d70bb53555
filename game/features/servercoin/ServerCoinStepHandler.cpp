/*
 * Requests the step record at Init and replaces the held one only after the answer's text has
 * parsed, so a bad answer leaves the earlier record in use.
 */
#include "game/features/servercoin/ServerCoinStepHandler.h"

#include "framework/credit/core/remote/CreditRemoteConfMgr.h"

namespace Tallowin::Game {

void ServerCoinStepHandler::Init(const std::string& channelId) {
    CreditRCHandler::Init(channelId);
    FetchParams(channelId);
}

std::optional<std::string> ServerCoinStepHandler::OnAccepted(const Morvik::RemoteConfResponse& answer) {
    if (!answer.data()) return "the answer has no data";
    // An empty value is no error: the held record stays.
    if (answer.data()->v().empty()) return std::nullopt;
    ServerCoinStepData data;
    if (!ServerCoinStepData::FromJson(answer.data()->v(), data)) return "the value is not a step record";
    m_Data = std::move(data);
    return std::nullopt;
}

std::shared_ptr<ServerCoinStepHandler> ServerCoinStepHandler::Current() {
    // Null also when the held handler is of another type.
    return std::dynamic_pointer_cast<ServerCoinStepHandler>(Morvik::CreditRemoteConfMgr::S()->serverCoinStepHandler);
}

}  // namespace Tallowin::Game
