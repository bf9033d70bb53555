#include "framework/services/startup/TrafficJudge.h"

#include <array>
#include <cstdio>
#include <cstring>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/net/WebClient.h"
#include "engine/platform/LogSink.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "framework/core/app/Settings.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/ports/SupportBridges.h"
#include "framework/services/startup/DefineUA.h"
#include "framework/services/startup/IPManager.h"

namespace Morvik {
namespace {

// The text's bytes as the ASCII encoding writes them: each character past
// 0x7F becomes one "?".
std::string ToAscii(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if ((c & 0xC0) != 0x80) {
            out.push_back('?');  // a lead byte starts one character; continuation bytes add none
        }
    }
    return out;
}

}  // namespace

void TrafficJudge::OnSingletonInit() { engine::LogSink::write(engine::LogKind::Info, "TrafficJudge OnSingletonInit"); }

std::string TrafficJudge::CaFile() { return Settings::Get(kCaFileSetting, ""); }

void TrafficJudge::Init() {
    if (engine::Preferences::get_int(kTriedKey, -1) != -1) return;
    engine::Preferences::set_int(kTriedKey, 100);
    engine::Preferences::save();

    const TrafficConfig& config = SDKConfig::S()->dataAnalysisConfig.trafficConfig;
    if (config.user_id == 0) {
        engine::LogSink::write(engine::LogKind::Info, "PLZ CheckAllConfigRight");
        Finish("");
        return;
    }
    if (config.secure_key.empty()) {
        Log::w("TrafficJudge: the setting traffic_secure_key is not set; the install report stays off");
        Finish("");
        return;
    }
    if (Settings::Get(kPostHostSetting, "").rfind("https://", 0) != 0) {
        Log::w("TrafficJudge: the setting traffic_post_host is not an https address; the install report stays off");
        Finish("");
        return;
    }
    PostData();
}

void TrafficJudge::PostData() {
    engine::Ref<TrafficJudge> self(this);
    GetNetDateTime([self](const std::string& netTime) {
        TrafficJudge* judge = self.get();
        if (!judge) return;
        std::optional<std::int64_t> timestamp = GetTimeStamp(netTime);
        if (!timestamp) return judge->Finish("the network time does not parse");
        std::optional<nlohmann::json> body = judge->GetPOSTData(*timestamp);
        if (!body) return judge->Finish("the signature could not be made");
        IPManager::GetIp([self, body = std::move(*body)](std::optional<std::string> ip) mutable {
            TrafficJudge* live = self.get();
            if (!live) return;
            body["device"]["ip"] = ip ? nlohmann::json(*ip) : nlohmann::json(nullptr);
            live->Post(std::move(body));
        });
    });
}

std::optional<nlohmann::json> TrafficJudge::GetPOSTData(std::int64_t timestamp) {
    const TrafficConfig& config = SDKConfig::S()->dataAnalysisConfig.trafficConfig;
    const int nonce = RandomHelper::Range(0, 256);
    std::optional<std::string> sign =
        Sha1Sign(config.secure_key + std::to_string(timestamp) + std::to_string(nonce), Encoding::ASCII);
    if (!sign) return std::nullopt;

    nlohmann::json body;
    body["user_id"] = config.user_id;
    body["sign"] = *sign;
    body["nonce"] = nonce;
    body["app_id"] = config.appid_Android;
    nlohmann::json device;
    device["os"] = 1;
    std::optional<std::string> imei = GetIemi();
    device["imei"] = imei ? nlohmann::json(*imei) : nlohmann::json(nullptr);
    const auto& agents = DefineUA::UAANDROID();
    device["ua"] = agents[static_cast<std::size_t>(RandomHelper::Range(0, static_cast<int>(agents.size())))];
    body["device"] = std::move(device);
    body["timestamp"] = timestamp;
    body["channel"] = GetChannelID(CustomExtensions::GetSDKChannel());
    return body;
}

void TrafficJudge::Post(nlohmann::json body) {
    engine::WebRequest request;
    request.method = "POST";
    request.url = Settings::Get(kPostHostSetting, "") + kPostPath;
    request.content_type = "application/json";
    request.timeout_seconds = 10;
    request.body = body.dump();
    request.secure_only = true;
    request.ca_file = CaFile();
    engine::Ref<TrafficJudge> self(this);
    engine::WebClient::get().send(std::move(request), [self](const engine::WebResponse& response) {
        TrafficJudge* live = self.get();
        if (!live) return;
        live->m_LastStatus = response.status;
        if (response.has_reply()) {
            Log::i("TrafficJudge: install report sent, status " + std::to_string(response.status));
        } else {
            Log::w("TrafficJudge: install report failed: " + response.error);
        }
        live->m_Finished = true;
    });
}

void TrafficJudge::Finish(const std::string& why) {
    if (!why.empty()) Log::w("TrafficJudge: " + why + "; no report is sent");
    m_Finished = true;
}

std::optional<std::int64_t> TrafficJudge::GetTimeStamp(const std::string& netDateTime) {
    if (netDateTime.empty()) return engine::Runtime::get().clock().utc_now_ms() / 1000;
    std::optional<std::int64_t> seconds = ParseHttpDate(netDateTime);
    if (!seconds) return std::nullopt;
    return *seconds - 3;
}

std::optional<std::int64_t> TrafficJudge::ParseHttpDate(const std::string& text) {
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char weekday[4] = {0}, month[4] = {0}, zone[4] = {0};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    if (std::sscanf(text.c_str(), "%3[A-Za-z], %2d %3[A-Za-z] %4d %2d:%2d:%2d %3[A-Z]%n", weekday, &day, month, &year,
                    &hour, &minute, &second, zone, &used) != 8 ||
        static_cast<std::size_t>(used) != text.size() || std::strcmp(zone, "GMT") != 0)
        return std::nullopt;
    int monthIndex = 0;
    while (monthIndex < 12 && std::strcmp(kMonths[static_cast<std::size_t>(monthIndex)], month) != 0) ++monthIndex;
    if (monthIndex == 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 || year < 1970)
        return std::nullopt;
    return engine::utc_ms_from_date(year, monthIndex + 1, day, hour, minute, second) / 1000;
}

void TrafficJudge::GetNetDateTime(std::function<void(std::string)> done) {
    std::string host = Settings::Get(kTimeHostSetting, "");
    if (host.rfind("https://", 0) != 0) {
        done("");
        return;
    }
    engine::WebRequest request;
    request.url = host + "/";
    request.timeout_seconds = 3;
    request.max_body_bytes = 64 * 1024;
    request.secure_only = true;
    request.ca_file = CaFile();
    engine::WebClient::get().send(std::move(request), [done](const engine::WebResponse& response) {
        if (!response.ok()) return done("");
        // The header exactly named "Date"; names arrive in lower case.
        for (const auto& [name, value] : response.headers)
            if (name == "date") return done(value);
        done("");
    });
}

std::optional<std::string> TrafficJudge::Sha1Sign(const std::string& content, Encoding encode) {
    const std::string bytes = encode == Encoding::ASCII ? ToAscii(content) : content;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr) != 1) {
        char reason[256] = {0};
        ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
        Log::e(std::string("TrafficJudge: SHA-1 failed: ") + reason);
        return std::nullopt;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0F]);
    }
    return hex;
}

int TrafficJudge::GetChannelID(const std::string& channel) {
    static constexpr std::array<const char*, 8> kChannels = {"bytedance", "kuaishou", "oppo",  "vivo",
                                                             "ysdk",      "xiaomi",   "m4399", "taptap"};
    for (std::size_t i = 0; i < kChannels.size(); ++i)
        if (channel == kChannels[i]) return static_cast<int>(i) + 1;
    return 9;
}

std::optional<std::string> TrafficJudge::GetIemi() {
    std::shared_ptr<ITelephony> telephony = TelephonySlot::Get();
    if (!telephony) {
        engine::LogSink::write(engine::LogKind::Info, "TrafficJudge: no telephony service");
        return std::nullopt;
    }
    std::string error;
    std::optional<std::string> id = telephony->GetDeviceId(error);
    if (!id) engine::LogSink::write(engine::LogKind::Info, "TrafficJudge: telephony id unreadable: " + error);
    return id;
}

}  // namespace Morvik
