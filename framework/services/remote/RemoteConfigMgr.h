#pragma once
// Fresh copies of three data tables from the configuration file server, at
// most once in three hours: "app_config", "remote_config" and "ad_config"
// (then any extra files), each accepted only when its text begins with
// "ID". Only a run in which every file arrived writes the time stamp and
// re-reads "remote_config" and "ad_config"; the ad data is then set up
// again. The downloaded app list takes effect at the next start.
//
// The server's base address is the setting "remote_config_file_url"; it
// must be https (plain http only to a loopback host). The ad table and its
// re-setup come from the ad layer through RemoteAdData; the layers above fill
// the hooks (the analytics check, the URL and market openers). Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/events/Run.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/resources/model/IRes.h"
#include "framework/resources/tables/TDAppConfig.h"
#include "framework/resources/tables/TDTableMetaData.h"

namespace Morvik {

class ResLoader;

class RemoteConfigMgr : public TSingleton<RemoteConfigMgr> {
public:
    static constexpr const char* KEY_LAST_UPDATE_TIME = "k_lpt123";
    static constexpr std::int64_t UPDATE_INTERVAL_SECONDS = 10800;
    static constexpr const char* SERVER_SETTING = "remote_config_file_url";
    static constexpr int NOMINAL_FILE_SIZE = 1000;

    RemoteConfigMgr() = default;
    void OnSingletonInit() override {}

    void Init();
    void StartChecker(Run<> listener);
    // A plain file name with its extension (no folder, no ".."); false (logged) otherwise.
    bool AddExtendConfig(const std::string& name);
    void OpenAppDownloadUrl(const std::optional<TDAppConfigTable::ConfigHandler>& data);
    bool CheckAppHasNewVersion();
    // "1.2.3" -> 1.0203: the first "." stays, later ones become "0".
    static float SafetyParseFloat(const std::string& value);
    // Dotted versions compared part by part as integers (a missing part is 0):
    // -1, 0 or 1. A part that is not a number counts as 0.
    static int CompareVersion(const std::string& a, const std::string& b);

    void UpdateConfigFile();
    bool CheckNeedUpdateConfigFile();
    void DownloadRemoteConfigFile();
    void AddDownloadFile(const std::string& name);
    std::string GetAssetRelativePath(const std::string& abName) const;
    // None (logged) when the server address is missing or not allowed.
    std::optional<std::string> GetAssetUrl(const std::string& path) const;
    static bool ConfigFileValidChecker(const std::vector<std::uint8_t>& raw);
    void OnConfigFileDownloadResult(bool result, IRes* res);
    void OnConfigDownloadFinish();
    void OnTableReloadFinish();
    void OnStepFinish();

    bool hasInit() const { return m_HasInit; }
    bool isDownloadRemoteSuccess() const { return m_IsDownloadRemoteSuccess; }
    const std::vector<std::string>& extendConfigs() const { return m_ExtendConfigs; }
    // Drops the run and the extra names (a runtime ends).
    void Reset();

private:
    static std::int64_t NowTicks();
    void ReleaseLoader();

    std::vector<Run<>> m_CheckFuns;
    int m_CheckIndex = -1;
    std::string m_RelativePath = "config/";
    ResLoader* m_ResLoader = nullptr;
    Run<> m_Listener;
    std::vector<std::string> m_ExtendConfigs;
    bool m_HasInit = false;
    bool m_IsDownloadRemoteSuccess = true;
};

}  // namespace Morvik
