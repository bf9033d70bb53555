/*
 * Holds one process-wide configuration, built on demand from a JSON asset and kept until it is
 * reset or loaded again. Loading borrows a loader, tries the project's asset and then the default
 * one, fills a new object member by member, and puts any requested debug settings on top. A bad
 * member costs a warning and leaves its default, so one wrong value does not stop the rest from
 * being read.
 */
#include "framework/core/app/AppConfig.h"

#include <limits>

#include "engine/resources/Asset.h"
#include "framework/core/app/ConfigMembers.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "framework/core/ports/AssetLoader.h"

namespace Morvik {
namespace {

constexpr EnumMember<LogLevel> kLogLevelMembers[] = {{LogLevel::None, "None"},     {LogLevel::Exception, "Exception"},
                                                     {LogLevel::Error, "Error"},   {LogLevel::Warning, "Warning"},
                                                     {LogLevel::Normal, "Normal"}, {LogLevel::Max, "Max"}};

constexpr ConfigMembers kMembers("AppConfig");

void Warn(const std::string& member) { kMembers.Warn(member); }

template <typename T>
void Read(const nlohmann::json& json, const char* member, T& out) {
    kMembers.Read(json, member, out);
}

// A member given as its number or its name; values outside the list are refused.
template <typename E, std::size_t N>
void ReadEnum(const nlohmann::json& json, const char* member, const EnumMember<E> (&members)[N], E& out) {
    auto it = json.find(member);
    if (it == json.end()) return;
    for (const auto& candidate : members) {
        // A name must match exactly and a number must be stored as an integer: for m_AppMode, 2
        // and "ReleaseMode" both give ReleaseMode, while 3, 2.0 and "releasemode" reach the
        // warning and leave out as it was.
        if ((it->is_number_integer() && it->get<long long>() == static_cast<long long>(candidate.value)) ||
            (it->is_string() && it->get<std::string>() == candidate.name)) {
            out = candidate.value;
            return;
        }
    }
    Warn(member);
}

std::shared_ptr<engine::ConfigAsset> FindAppConfig(IAssetLoader& loader, const std::string& name) {
    // The cast gives null for an asset of another class and for none at all, so one test covers
    // both.
    auto config = std::dynamic_pointer_cast<engine::ConfigAsset>(loader.LoadSync(name));
    return config && config->type() == "AppConfig" ? config : nullptr;
}

}  // namespace

AppConfig* AppConfig::S() {
    if (!s_Instance) LoadInstance();
    return s_Instance.get();
}

void AppConfig::Reset() { s_Instance.reset(); }

AppConfig* AppConfig::LoadInstance() {
    IAssetLoader* loader = AssetLoaders::Allocate("AppConfig");
    std::shared_ptr<engine::ConfigAsset> asset = FindAppConfig(*loader, ProjectPathConfig::appConfigPath());
    if (!asset) {
        Log::w("Not Find App Config, Will Use Default App Config.");
        loader->ReleaseAllRes();
        asset = FindAppConfig(*loader, kDefaultAppConfigPath);
        if (!asset) {
            Log::e("Not Find Default App Config File!");
            loader->Recycle2Cache();
            return nullptr;
        }
    }
    auto instance = std::make_unique<AppConfig>();
    instance->LoadFromJson(asset->data());
    // Comes after the JSON so that the request wins over the asset's values.
    if (s_DebugRequested) {
        instance->m_AppMode = APP_MODE::DebugMode;
        instance->m_LogLevel = LogLevel::Max;
        instance->m_DebugSetting.m_DumpToFile = true;
        instance->m_DebugSetting.m_DumpToScreen = true;
    }
    loader->Recycle2Cache();
    // Destroys the previous instance, so pointers from an earlier S() are dead from here on. The
    // failing return above leaves that instance in place.
    s_Instance = std::move(instance);
    return s_Instance.get();
}

bool AppConfig::LoadFromJson(const nlohmann::json& json) {
    if (!json.is_object()) return false;
    Read(json, "m_ServerIp", m_ServerIp);
    if (auto it = json.find("m_ServerPort"); it != json.end()) {
        // The JSON parser stores non-negative integers as unsigned, so -1 and 80.5 fail the first
        // test; 4294967296 fails the second, as it would not fit the 32-bit field.
        if (it->is_number_unsigned() && it->get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max())
            m_ServerPort = it->get<std::uint32_t>();
        else
            Warn("m_ServerPort");
    }
    ReadEnum(json, "m_ServerMode", kServerModeMembers, m_ServerMode);
    ReadEnum(json, "m_AppMode", kAppModeMembers, m_AppMode);
    if (auto it = json.find("m_DebugSetting"); it != json.end()) {
        if (it->is_object()) {
            Read(*it, "m_DumpPath", m_DebugSetting.m_DumpPath);
            Read(*it, "m_DumpToScreen", m_DebugSetting.m_DumpToScreen);
            Read(*it, "m_DumpToFile", m_DebugSetting.m_DumpToFile);
        } else {
            Warn("m_DebugSetting");
        }
    }
    ReadEnum(json, "m_LogLevel", kLogLevelMembers, m_LogLevel);
    Read(json, "m_IsGuideActive", m_IsGuideActive);
    Read(json, "m_IsResUpdateActive", m_IsResUpdateActive);
    Read(json, "m_ResUpdateVersion", m_ResUpdateVersion);
    Read(json, "m_WeMobAppKey", m_WeMobAppKey);
    Read(json, "m_WeMobChannelID", m_WeMobChannelID);
    Read(json, "m_SupportMail", m_SupportMail);
    return true;
}

// Loading does not touch the logger; the configured level counts only once this is called.
void AppConfig::InitAppConfig() {
    Log::i("Init[AppConfig]");
    Log::set_Level(m_LogLevel);
}

}  // namespace Morvik
