#include "framework/credit/core/http/CreditHttpConfig.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Runtime.h"
#include "framework/core/app/Settings.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/ports/CreditServerPort.h"
#include "framework/services/startup/HostActivityMgr.h"

namespace Morvik {
namespace {

using Json = nlohmann::json;

// The store channel's host in links, and the mark of builds for that store.
constexpr const char* kChannelHost = "lumaros.vettel.dale";
constexpr const char* kChannelMark = "rir";

void Read(const Json& json, const char* member, std::string& out) {
    auto it = json.find(member);
    if (it == json.end()) return;
    if (it->is_string()) {
        out = it->get<std::string>();
    } else {
        Log::w(std::string("CreditHttpConfig: ") + member + " is not a text; its default stays");
    }
}

double SecondsSetting(const char* name, double fallback) {
    const std::string text = Settings::Get(name, "");
    if (text.empty()) return fallback;
    double seconds = 0;
    if (!Helper::TryParseDouble(text, seconds) || !(seconds >= 0) || !std::isfinite(seconds)) {
        Log::w(std::string(name) + " is not a number of seconds; using the default");
        return fallback;
    }
    return seconds;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

CreditHttpConfig* CreditHttpConfig::S() {
    if (!s_Instance) LoadInstance();
    return s_Instance.get();
}

void CreditHttpConfig::Reset() { s_Instance.reset(); }

std::string CreditHttpConfig::ResourcesPath2Path(const std::string& path) {
    return path.size() > 10 ? path.substr(10) : std::string();
}

CreditHttpConfig* CreditHttpConfig::LoadInstance() {
    auto asset = std::dynamic_pointer_cast<engine::ConfigAsset>(
        engine::Resources::load(ResourcesPath2Path(CREDIT_HTTP_CONFIG_PATH)));
    if (!asset || asset->type() != "CreditHttpConfig" || !asset->data().is_object()) {
        Log::e("Not Find Mail Config File.");
        return nullptr;
    }
    const Json& json = asset->data();
    auto config = std::make_unique<CreditHttpConfig>();
    if (json.contains("m_SignKey"))
        Log::w("CreditHttpConfig: the signing key is a deployment setting; the asset's is ignored");
    if (json.contains("m_WXSecret"))
        Log::w("CreditHttpConfig: the client keeps no WeChat secret; the asset's is ignored");
    Read(json, "m_BaseUrl", config->m_BaseUrl);
    Read(json, "m_RemoteConfUrl", config->m_RemoteConfUrl);
    Read(json, "m_RemoteConfAppName", config->m_RemoteConfAppName);
    Read(json, "m_WXAppid", config->m_WXAppid);
    Read(json, "m_WithdrawAccept", config->m_WithdrawAccept);
    Read(json, "m_UserAgreement", config->m_UserAgreement);
    Read(json, "m_Privacy", config->m_Privacy);
    Read(json, "m_FAQ", config->m_FAQ);
    Read(json, "m_CooperationAgreement", config->m_CooperationAgreement);
    Read(json, "m_LogoutAgreement", config->m_LogoutAgreement);
    Read(json, "m_ShareLink", config->m_ShareLink);
    config->m_SignKey = Settings::Get("credit_sign_key", "");
    config->m_BaseUrlSetting = Settings::Get("credit_base_url", "");
    config->m_RemoteConfUrlSetting = Settings::Get("credit_kv_url", "");
    config->m_TimeoutSeconds = SecondsSetting("credit_timeout_seconds", 5);
    config->m_RetryDelaySeconds = SecondsSetting("credit_retry_delay_seconds", 3);
    config->m_ResendWindowSeconds = SecondsSetting("credit_resend_window_seconds", 540);
    config->m_CaFile = Settings::Get("tls_ca_file", "");
    s_Instance = std::move(config);
    return s_Instance.get();
}

std::string CreditHttpConfig::baseUrl() const {
    std::string url = m_BaseUrlSetting.empty() ? m_BaseUrl : m_BaseUrlSetting;
    if (url.empty())
        if (auto server = CreditServerEndpointSlot::Get()) url = server->BaseUrl();
    return url;
}

std::string CreditHttpConfig::remoteConfUrl() const {
    if (!m_RemoteConfUrlSetting.empty()) return m_RemoteConfUrlSetting;
    if (!m_RemoteConfUrl.empty()) return m_RemoteConfUrl;
    if (auto server = CreditServerEndpointSlot::Get()) return server->BaseUrl();
    return {};
}

std::string CreditHttpConfig::signKey() const {
    if (!m_SignKey.empty()) return m_SignKey;
    if (auto server = CreditServerEndpointSlot::Get()) return server->SignKey();
    return {};
}

std::string CreditHttpConfig::GetCorrectLink(const std::string& link) {
    if (HostActivityMgr::S()->GetCustomMark() != kChannelMark) return link;
    if (link.find(kChannelHost) == std::string::npos) return link;
    std::string out = link;
    ReplaceAll(out, kChannelHost, engine::Runtime::get().application().identifier() + "-yyb");
    return out;
}

}  // namespace Morvik
