#pragma once
// The install activation report: once per install, a signed JSON POST to
// the ad network's endpoint (setting "traffic_post_host", https, path
// "/api/ad/union/activate_event"). The time stamp comes from the "Date" header
// of a web server (setting "traffic_time_host", https), asked asynchronously;
// the IP from IPManager. Each step answers on the main thread and feeds the
// next; nothing blocks. The signing key is the setting "traffic_secure_key";
// without it the report stays off. Only the sending and its status are
// logged: never the body, the signature, the telephony id or the address.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/singletons/MonoSingleton.h"

namespace Morvik {

struct TrafficConfig;

class TrafficJudge : public TMonoSingleton<TrafficJudge> {
public:
    static constexpr const char* kTriedKey = "traffic_judge_key";
    static constexpr const char* kPostPath = "/api/ad/union/activate_event";
    static constexpr const char* kPostHostSetting = "traffic_post_host";
    static constexpr const char* kTimeHostSetting = "traffic_time_host";
    // A PEM file of trusted roots for these requests, in place of the system's.
    static constexpr const char* kCaFileSetting = "tls_ca_file";

    enum class Encoding { ASCII, UTF8 };

    void OnSingletonInit() override;

    // The once-per-install gate; the report is tried at most once, whatever follows.
    void Init();
    // Fetches the network time, builds the body, finds the IP, then posts.
    void PostData();
    // The body without "device"."ip"; none when the signature cannot be made.
    std::optional<nlohmann::json> GetPOSTData(std::int64_t timestamp);

    // The time stamp from a "Date" header value (UTC seconds less 3); the
    // device's UTC seconds when the text is empty; none when it does not parse.
    static std::optional<std::int64_t> GetTimeStamp(const std::string& netDateTime);
    // An HTTP date (IMF-fixdate, "Sun, 06 Nov 1994 08:49:37 GMT") as UTC seconds.
    static std::optional<std::int64_t> ParseHttpDate(const std::string& text);
    // Asks the time server for its "Date" header; done gets the empty text on
    // any failure. On the main thread.
    static void GetNetDateTime(std::function<void(std::string)> done);
    // Lower-case hexadecimal SHA-1 of the text; none when hashing fails.
    static std::optional<std::string> Sha1Sign(const std::string& content, Encoding encode);
    static int GetChannelID(const std::string& channel);
    // The telephony id; none when it cannot be read.
    static std::optional<std::string> GetIemi();

    // The trusted-roots file for the report's requests, empty for the system's.
    static std::string CaFile();

    // The last report's outcome (for the debug panel and tests): the HTTP status, 0 for none.
    long lastStatus() const { return m_LastStatus; }
    bool finished() const { return m_Finished; }

private:
    void Finish(const std::string& why);
    void Post(nlohmann::json body);

    long m_LastStatus = 0;
    bool m_Finished = false;
};

}  // namespace Morvik
