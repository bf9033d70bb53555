#include "game/features/welfare/WithdrawCountHandler.h"

#include <nlohmann/json.hpp>

#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "game/core/base/Define.h"

namespace Tallowin::Game {

void WithdrawCountHandler::Init(const std::string& channelId) {
    CreditRCHandler::Init(channelId);
    FetchParams(channelId);
}

std::optional<std::string> WithdrawCountHandler::OnAccepted(const Morvik::RemoteConfResponse& answer) {
    if (!answer.data() || answer.data()->v().empty()) return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(answer.data()->v(), nullptr, false);
    if (!json.is_object()) return "the value is not a JSON object";
    WithdrawCountData data;
    if (auto it = json.find("totalCount"); it != json.end()) {
        if (!it->is_number_integer()) return "totalCount is not an integer";
        data.totalCount = it->get<int>();
    }
    m_Data = data;
    Define::WITHDRAW_COUNT = data.totalCount;
    return std::nullopt;
}

void RegisterWithdrawCountHandler() {
    Morvik::CreditRemoteConfMgr::S()->RegisterHandler("all", std::make_shared<WithdrawCountHandler>());
}

}  // namespace Tallowin::Game
