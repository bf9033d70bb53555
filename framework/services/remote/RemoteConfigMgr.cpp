#include "framework/services/remote/RemoteConfigMgr.h"

#include <cstdio>
#include <string_view>

#include "engine/net/UrlEncode.h"
#include "engine/platform/RelativePath.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Numbers.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/app/Settings.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/DateTime.h"
#include "framework/resources/downloads/HotUpdateRes.h"
#include "framework/resources/files/FilePath.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/resources/model/ResMgr.h"
#include "framework/resources/tables/TableMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/ports/RemoteAdData.h"
#include "framework/services/ports/RemoteConfigClients.h"
#include "framework/services/remote/TDRemoteConfig.h"
#include "framework/services/social/ExternalUrl.h"
#include "framework/services/social/SocialMgr.h"

namespace Morvik {

namespace {

constexpr std::string_view kFixedFiles[] = {"app_config.txt", "remote_config.txt", "ad_config.txt"};

std::string Trim(std::string_view text) { return std::string(engine::trim_blanks(text)); }

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && engine::is_safe_relative_path(name, {.one_segment = true});
}

// https anywhere; plain http only to this machine.
bool IsAllowedServer(std::string_view base) {
    if (base.starts_with("https://")) return base.size() > 8;
    if (!base.starts_with("http://")) return false;
    std::string_view rest = base.substr(7);
    for (std::string_view host : {"127.0.0.1", "localhost", "[::1]"})
        if (rest.starts_with(host) &&
            (rest.size() == host.size() || rest[host.size()] == ':' || rest[host.size()] == '/'))
            return true;
    return false;
}

int VersionPart(std::string_view part) {
    int value = 0;
    return engine::parse_number(engine::trim_blanks(part), value) ? value : 0;
}

}  // namespace

std::int64_t RemoteConfigMgr::NowTicks() { return DateTime::LocalNow().Ticks(); }

void RemoteConfigMgr::Init() {
    if (m_HasInit) return;
    m_HasInit = true;
    m_ResLoader = ResLoader::Allocate("RemoteConfig");
    m_CheckFuns = {Run<>(this, &RemoteConfigMgr::UpdateConfigFile)};
}

void RemoteConfigMgr::Reset() {
    ReleaseLoader();
    m_HasInit = false;
    m_CheckFuns.clear();
    m_CheckIndex = -1;
    m_Listener = Run<>();
    m_ExtendConfigs.clear();
    m_IsDownloadRemoteSuccess = true;
}

void RemoteConfigMgr::ReleaseLoader() {
    if (!m_ResLoader) return;
    ResLoader* loader = m_ResLoader;
    m_ResLoader = nullptr;
    if (ResMgr::Live()) loader->Recycle2Cache();
}

void RemoteConfigMgr::StartChecker(Run<> listener) {
    Init();
    m_Listener = std::move(listener);
    AppConfig* config = AppConfig::S();
    if (config && config->isResUpdateActive()) {
        m_CheckIndex = -1;
        OnStepFinish();
    } else {
        Run<> taken = std::move(m_Listener);
        m_Listener = Run<>();
        if (taken) taken();
    }
    if (auto clients = RemoteConfigClientsSlot::Get()) clients->CheckRemoteConfig();
}

void RemoteConfigMgr::OnStepFinish() {
    ++m_CheckIndex;
    if (m_CheckIndex >= 0 && m_CheckIndex < static_cast<int>(m_CheckFuns.size())) {
        m_CheckFuns[static_cast<std::size_t>(m_CheckIndex)]();
        return;
    }
    Run<> taken = std::move(m_Listener);
    m_Listener = Run<>();
    if (taken) taken();
    Log::i("Config Update Finish.");
    if (auto clients = RemoteConfigClientsSlot::Get()) clients->CheckRemoteConfig();
}

bool RemoteConfigMgr::AddExtendConfig(const std::string& name) {
    if (!IsPlainFileName(name)) {
        Log::e("AddExtendConfig: not a plain file name: " + name);
        return false;
    }
    m_ExtendConfigs.push_back(name);
    return true;
}

void RemoteConfigMgr::UpdateConfigFile() {
    if (CheckNeedUpdateConfigFile())
        DownloadRemoteConfigFile();
    else
        OnStepFinish();
}

bool RemoteConfigMgr::CheckNeedUpdateConfigFile() {
    const std::string stamp = engine::Preferences::get_string(KEY_LAST_UPDATE_TIME, "");
    if (stamp.empty()) return true;
    std::int64_t last = 0;
    // A stamp that is not a tick count cannot hold the next run off.
    if (!engine::parse_number(engine::trim_blanks(stamp), last)) return true;
    const std::int64_t seconds = (NowTicks() - last) / 10'000'000;
    return seconds > UPDATE_INTERVAL_SECONDS;
}

void RemoteConfigMgr::DownloadRemoteConfigFile() {
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("RemoteConfig");
    m_ResLoader->ReleaseAllRes();  // each run downloads afresh
    m_IsDownloadRemoteSuccess = true;
    for (std::string_view name : kFixedFiles) AddDownloadFile(std::string(name));
    for (const std::string& name : m_ExtendConfigs) AddDownloadFile(name);
    m_ResLoader->LoadAsync(Run<>(this, &RemoteConfigMgr::OnConfigDownloadFinish));
}

void RemoteConfigMgr::AddDownloadFile(const std::string& name) {
    const std::string resName = std::string(HotUpdateRes::PREFIX_KEY) + name;
    m_ResLoader->Add2Load(resName, ResListener(this, &RemoteConfigMgr::OnConfigFileDownloadResult));
    ResMgr* mgr = ResMgr::S();
    auto* res = mgr ? dynamic_cast<HotUpdateRes*>(mgr->GetRes(resName, false)) : nullptr;
    if (!res) return;
    const std::string relative = GetAssetRelativePath(name);
    // Without an address the resource has nothing to load and fails.
    res->SetUpdateInfo(FilePath::persistentDataPath4Res() + relative, GetAssetUrl(relative).value_or(""),
                       NOMINAL_FILE_SIZE, &RemoteConfigMgr::ConfigFileValidChecker);
}

std::string RemoteConfigMgr::GetAssetRelativePath(const std::string& abName) const { return m_RelativePath + abName; }

std::optional<std::string> RemoteConfigMgr::GetAssetUrl(const std::string& path) const {
    std::string base = Trim(Settings::Get(SERVER_SETTING, ""));
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (!IsAllowedServer(base)) {
        Log::e("remote config: the file server address is missing or not https");
        return std::nullopt;
    }
    SDKConfig* sdk = SDKConfig::S();
    std::string url = base + "/" + engine::percent_encode(Trim(sdk ? sdk->bundleIDAndroid : std::string()));
    AppConfig* app = AppConfig::S();
    const std::string version = app ? Trim(app->resUpdateVersion()) : std::string();
    if (!version.empty()) url += "/" + engine::percent_encode(version);
    // The path is the folder "config/" and a plain file name.
    std::string encoded;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        encoded += engine::percent_encode(std::string_view(path).substr(start, end - start));
        if (slash == std::string::npos) break;
        encoded += '/';
        start = slash + 1;
    }
    return url + "/" + encoded;
}

bool RemoteConfigMgr::ConfigFileValidChecker(const std::vector<std::uint8_t>& raw) {
    return raw.size() >= 2 && raw[0] == 'I' && raw[1] == 'D';
}

void RemoteConfigMgr::OnConfigFileDownloadResult(bool result, IRes* res) {
    const std::string name = res ? res->name() : std::string();
    if (result) {
        Log::i("Update Config Success:" + name);
    } else {
        Log::w("Update Config Error:" + name);
        m_IsDownloadRemoteSuccess = false;
    }
}

void RemoteConfigMgr::OnConfigDownloadFinish() {
    if (m_ResLoader) m_ResLoader->ReleaseAllRes();
    if (m_IsDownloadRemoteSuccess) {
        engine::Preferences::set_string(KEY_LAST_UPDATE_TIME, std::to_string(NowTicks()));
        std::vector<TDTableMetaData> tables{TDRemoteConfigTable::metaData()};
        if (std::optional<TDTableMetaData> adConfig = RemoteAdData::AdConfigTable()) tables.push_back(*adConfig);
        if (ResMgr* mgr = ResMgr::S())
            mgr->PostIEnumerator(
                TableMgr::S()->ReadAll(std::move(tables), Run<>(this, &RemoteConfigMgr::OnTableReloadFinish)));
    }
    OnStepFinish();
}

void RemoteConfigMgr::OnTableReloadFinish() { RemoteAdData::ReInitAllAdData(); }

void RemoteConfigMgr::OpenAppDownloadUrl(const std::optional<TDAppConfigTable::ConfigHandler>& data) {
    if (!data) return;
    const std::string url = data->download_url();
    if (!url.empty()) {
        ExternalUrl::Open(url);
        return;
    }
    if (SocialMgr* social = SocialMgr::S()) social->OpenMarketDownloadPage(data->identifier());
}

bool RemoteConfigMgr::CheckAppHasNewVersion() {
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return false;
    auto entry = TDAppConfigTable::GetConfigHandler(runtime->application().identifier());
    if (!entry) return false;
    const std::string version = entry->version();
    if (version.empty()) return false;
    // Part by part: 1.10 is newer than 1.9, which a single number cannot tell.
    return CompareVersion(version, runtime->application().version()) > 0;
}

float RemoteConfigMgr::SafetyParseFloat(const std::string& value) {
    const std::size_t dot = value.find('.');
    std::string text = value;
    if (dot != std::string::npos) {
        std::string rest = value.substr(dot);
        for (char& c : rest)
            if (c == '.') c = '0';
        text = value.substr(0, dot) + "." + rest;
    }
    float number = 0;
    return engine::parse_number(engine::trim_blanks(text), number) ? number : 0.0f;
}

int RemoteConfigMgr::CompareVersion(const std::string& a, const std::string& b) {
    std::string_view left = a, right = b;
    while (!left.empty() || !right.empty()) {
        const std::size_t l = left.find('.'), r = right.find('.');
        const int x = VersionPart(left.substr(0, l)), y = VersionPart(right.substr(0, r));
        if (x != y) return x < y ? -1 : 1;
        left = l == std::string_view::npos ? std::string_view() : left.substr(l + 1);
        right = r == std::string_view::npos ? std::string_view() : right.substr(r + 1);
    }
    return 0;
}

}  // namespace Morvik
