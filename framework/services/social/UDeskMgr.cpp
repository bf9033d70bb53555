/*
 * Opens the customer-service chat through the helper registered in UdeskHelperSlot. Init with an
 * enabled configuration has to come first, as it alone creates the proxy; StartUdeskSDk then
 * checks the settings and the user id before handing them over.
 */
#include "framework/services/social/UDeskMgr.h"

#include "engine/platform/LogSink.h"
#include "framework/core/log/Log.h"
#include "framework/services/ports/SupportBridges.h"

namespace Morvik {
namespace {

// Why the configuration cannot open a chat; empty when it can.
std::string Missing(const UdeskConfig& config) {
    // Checked in this order, and only the first gap is reported.
    if (config.appkey.empty()) return "the setting udesk_app_key is not set";
    if (config.appid.empty()) return "udeskConfig.appid is empty";
    if (config.domain.empty()) return "udeskConfig.domain is empty";
    return {};
}

}  // namespace

void UDeskAndroidProxy::StartDesk(const std::string& appid, const std::string& appkey, const std::string& domain,
                                  const std::string& userid) {
    engine::LogSink::write(engine::LogKind::Info, "Udesk Andorid Proxy call");
    std::shared_ptr<IUdeskHelper> helper = UdeskHelperSlot::Get();
    if (!helper) {
        Log::w(std::string("UDeskMgr: no ") + ADNROIDCLASS + "; the chat does not open");
        return;
    }
    // The local pointer keeps the activity alive during the call; without a registered activity
    // the helper receives null.
    std::shared_ptr<IHostActivity> activity = HostActivitySlot::Get();
    helper->SetSdkConstValue(activity.get(), appid, appkey, domain, userid);
}

void UDeskMgr::Init(const UdeskConfig& config) {
    // A disabled configuration leaves an earlier one and its proxy in place.
    if (!config.enable) {
        // The record turns the service off when its key is missing; say so.
        if (config.appkey.empty() && !config.appid.empty())
            Log::w("UDeskMgr: the setting udesk_app_key is not set; customer service stays off");
        return;
    }
    m_Config = config;
    m_Proxy = std::make_unique<UDeskAndroidProxy>();
}

// Replaces the settings unchecked, and an empty value closes the chat until new ones arrive. It
// makes no proxy, so it cannot take the place of Init.
void UDeskMgr::RefreshRemoteConfig(std::optional<UdeskConfig> config) { m_Config = std::move(config); }

bool UDeskMgr::StartUdeskSDk(const std::string& userid) {
    if (!m_Config || !m_Proxy) {
        Log::w("UDeskMgr: customer service is not configured; the chat does not open");
        return false;
    }
    if (std::string missing = Missing(*m_Config); !missing.empty()) {
        Log::w("UDeskMgr: " + missing + "; the chat does not open");
        return false;
    }
    if (userid.empty()) {
        Log::w("UDeskMgr: no user id; the chat does not open");
        return false;
    }
    m_Proxy->StartDesk(m_Config->appid, m_Config->appkey, m_Config->domain, userid);
    // True means the request reached the proxy; without a helper the proxy only logs and no chat
    // opens.
    return true;
}

}  // namespace Morvik
