#pragma once
// The advertiser's action reporter and ad SDK starter, called directly at
// start-up and at a few milestones. Each takes its client from its slot at
// first use; without one the calls do nothing.
#include <map>
#include <memory>
#include <string>

#include "framework/core/singletons/TSingleton.h"
#include "framework/services/ports/AnalyticsSdks.h"

namespace Morvik {

struct GDTActionDefine {
    static constexpr const char* GDT_ACTIONTYPE_START_APP = "START_APP";
    static constexpr const char* GDT_ACTIONTYPE_REGISTER = "REGISTER";
    static constexpr const char* GDT_ACTIONTYPE_PURCHASE = "PURCHASE";
    static constexpr const char* GDT_ACTIONTYPE_SHARE = "SHARE";
    // Conversion points of the host activity.
    static constexpr const char* GDT_ACTIONTYPE_GAME_INIT = "game_init";
    static constexpr const char* GDT_ACTIONTYPE_REALNAME_START = "game_certification_start";
    static constexpr const char* GDT_ACTIONTYPE_REALNAME_SUCCESS = "game_certification_success";
    static constexpr const char* GDT_ACTIONTYPE_ENTER_GAME = "game_start_app";
};

class GDTAction : public TSingleton<GDTAction> {
public:
    void OnSingletonInit() override;
    void Init(const std::string& actionId, const std::string& secretKey);
    void LogAction(const std::string& action);
    void LogAction(const std::string& action, const std::map<std::string, std::string>& json);
    void SetUserUniqueId(const std::string& id);

private:
    IGDTActionInstance* Client();
    std::shared_ptr<IGDTActionInstance> m_Client;
};

class GDTAdSdk : public TSingleton<GDTAdSdk> {
public:
    void OnSingletonInit() override {}
    void Init(const std::string& appId);

private:
    std::shared_ptr<IGDTAdSdkInstance> m_Client;
};

// The second event-log SDK's bridge; nothing in the game calls it.
class RangersAndroidClient {
public:
    void InitConf(const std::string& appId, const std::string& appName, const std::string& channel);
    void SendEvent(const std::string& label, const std::map<std::string, std::string>* dictParams = nullptr);
};

}  // namespace Morvik
