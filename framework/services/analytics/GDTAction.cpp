#include "framework/services/analytics/GDTAction.h"

#include <nlohmann/json.hpp>

#include "engine/platform/LogSink.h"
#include "framework/core/log/Log.h"

namespace Morvik {

void GDTAction::OnSingletonInit() { Log::i("GDTAction Init"); }

IGDTActionInstance* GDTAction::Client() {
    if (!m_Client) m_Client = GDTActionInstanceSlot::Get();
    return m_Client.get();
}

void GDTAction::Init(const std::string& actionId, const std::string& secretKey) {
    if (IGDTActionInstance* client = Client()) client->Init(actionId, secretKey);
}

void GDTAction::LogAction(const std::string& action) {
    if (IGDTActionInstance* client = Client()) client->LogAction(action);
}

void GDTAction::LogAction(const std::string& action, const std::map<std::string, std::string>& json) {
    if (IGDTActionInstance* client = Client()) client->LogAction(action, nlohmann::json(json).dump());
}

void GDTAction::SetUserUniqueId(const std::string& id) {
    if (IGDTActionInstance* client = Client()) client->SetUserUniqueId(id);
}

void GDTAdSdk::Init(const std::string& appId) {
    engine::LogSink::write(engine::LogKind::Info, "GDTAdSdk Start Init");
    if (!m_Client) m_Client = GDTAdSdkInstanceSlot::Get();
    if (m_Client) m_Client->Init(appId);
}

void RangersAndroidClient::InitConf(const std::string& appId, const std::string& appName, const std::string& channel) {
    if (auto client = RangersClientSlot::Get()) client->InitConf(appId, appName, channel);
}

void RangersAndroidClient::SendEvent(const std::string& label, const std::map<std::string, std::string>* dictParams) {
    if (auto client = RangersClientSlot::Get())
        client->SendEvent(label, dictParams ? nlohmann::json(*dictParams).dump() : "");
}

}  // namespace Morvik
