#pragma once
// The application configuration asset: log level, feature switches, server
// and debug settings. Loaded on first use from the built-in resources (the
// project path configuration names it, "Resources/Config/AppConfig" by
// default), with "Resources/Config/DefaultAppConfig" as the fallback. The
// instance is a copy: changes made at run time never touch the asset.
//
//   { "asset": "AppConfig", "m_AppMode": "DebugMode", "m_LogLevel": "Max",
//     "m_DebugSetting": { "m_DumpToFile": true }, "m_IsGuideActive": true, ... }
//
// Enumerations are read as their number or their member name.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/events/EnumNames.h"
#include "framework/core/log/Log.h"

namespace Morvik {

enum class eServerMode : int { kLocal = 0, kRemote = 1 };
enum class APP_MODE : int { DebugMode = 0, TestMode = 1, ReleaseMode = 2 };

struct DebugSetting {
    std::string m_DumpPath;
    bool m_DumpToScreen = false;
    bool m_DumpToFile = true;
};

class AppConfig {
public:
    static constexpr const char* kDefaultAppConfigPath = "Resources/Config/DefaultAppConfig";

    // The loaded instance; loads it when there is none (null when both assets are missing).
    static AppConfig* S();
    static AppConfig* LoadInstance();
    // Forgets the instance; the next S() loads again.
    static void Reset();
    // Debug mode with full logging for the instances loaded from now on,
    // with the log copy on file and screen, whatever the asset says (the
    // shipped asset runs in release mode).
    static void RequestDebugMode(bool on) { s_DebugRequested = on; }

    // Reads the members a configuration names; false when the JSON is not an object.
    bool LoadFromJson(const nlohmann::json& json);
    // Sets the logger's threshold to the configured level.
    void InitAppConfig();

    const std::string& serverIp() const { return m_ServerIp; }
    std::uint32_t serverPort() const { return m_ServerPort; }
    eServerMode serverMode() const { return m_ServerMode; }
    APP_MODE appMode() const { return m_AppMode; }
    void set_appMode(APP_MODE mode) {
        if (m_AppMode != mode) m_AppMode = mode;
    }
    const std::string& dumpPath() const { return m_DebugSetting.m_DumpPath; }
    bool dumpToScreen() const { return m_DebugSetting.m_DumpToScreen; }
    bool dumpToFile() const { return m_DebugSetting.m_DumpToFile; }
    LogLevel logLevel() const { return m_LogLevel; }
    bool isGuideActive() const { return m_IsGuideActive; }
    bool isResUpdateActive() const { return m_IsResUpdateActive; }
    const std::string& resUpdateVersion() const { return m_ResUpdateVersion; }
    const std::string& WeMobAppkey() const { return m_WeMobAppKey; }
    const std::string& WeMobChannelID() const { return m_WeMobChannelID; }
    const std::string& SupportMail() const { return m_SupportMail; }

    std::string m_ServerIp;
    std::uint32_t m_ServerPort = 0;
    eServerMode m_ServerMode = eServerMode::kLocal;
    APP_MODE m_AppMode = APP_MODE::DebugMode;
    DebugSetting m_DebugSetting;
    LogLevel m_LogLevel = LogLevel::Max;
    bool m_IsGuideActive = false;
    bool m_IsResUpdateActive = false;
    std::string m_ResUpdateVersion;
    std::string m_WeMobAppKey;
    std::string m_WeMobChannelID;
    std::string m_SupportMail;

private:
    static inline std::unique_ptr<AppConfig> s_Instance;
    static inline bool s_DebugRequested = false;
};

inline constexpr EnumMember<APP_MODE> kAppModeMembers[] = {
    {APP_MODE::DebugMode, "DebugMode"}, {APP_MODE::TestMode, "TestMode"}, {APP_MODE::ReleaseMode, "ReleaseMode"}};
constexpr std::span<const EnumMember<APP_MODE>> EnumMembers(APP_MODE) { return kAppModeMembers; }

inline constexpr EnumMember<eServerMode> kServerModeMembers[] = {{eServerMode::kLocal, "kLocal"},
                                                                 {eServerMode::kRemote, "kRemote"}};
constexpr std::span<const EnumMember<eServerMode>> EnumMembers(eServerMode) { return kServerModeMembers; }

}  // namespace Morvik
