#pragma once
// The customer-service chat. The start-up hands it the service's
// configuration (SDKConfig::udeskConfig: host and application id from the
// asset, the application key from the setting "udesk_app_key"); the chat
// opens only with that configuration: there are no built-in values, and
// without it the chat does not open and a warning says why. The key is never
// logged.
#include <memory>
#include <optional>
#include <string>

#include "framework/core/singletons/MonoSingleton.h"
#include "framework/services/config/SDKConfig.h"

namespace Morvik {

class IUdeskProxy {
public:
    virtual ~IUdeskProxy() = default;
    virtual void StartDesk(const std::string& appid, const std::string& appkey, const std::string& domain,
                           const std::string& userid) = 0;
};

// Opens the chat through the Android helper (UdeskHelperSlot) with the host activity.
class UDeskAndroidProxy final : public IUdeskProxy {
public:
    static constexpr const char* ADNROIDCLASS = "udesk.sdk.demo.activity.TressaIMHelper";
    static constexpr const char* STARTUDESKMETHOND = "SetSdkConstValue";

    void StartDesk(const std::string& appid, const std::string& appkey, const std::string& domain,
                   const std::string& userid) override;
};

class UDeskMgr : public TMonoSingleton<UDeskMgr> {
public:
    // Switched off: keeps nothing. Otherwise keeps the configuration and makes a proxy.
    void Init(const UdeskConfig& config);
    // Replaces the kept configuration; none leaves the chat closed.
    void RefreshRemoteConfig(std::optional<UdeskConfig> config);
    // Opens the chat for that user; false (with a warning) when it cannot.
    bool StartUdeskSDk(const std::string& userid);

    const std::optional<UdeskConfig>& config() const { return m_Config; }
    bool hasProxy() const { return m_Proxy != nullptr; }

private:
    std::optional<UdeskConfig> m_Config;
    std::unique_ptr<IUdeskProxy> m_Proxy;
};

}  // namespace Morvik
