#pragma once
// The remote switches of the real-name system, fetched as the remote
// key/value "real_name_params" of an application and channel. Their arrival
// (event OnRealNameRemoteConfFetched) lets RealNameMgr start when
// "open_enter" is on; without them the system stays off.
#include <map>
#include <optional>
#include <string>

#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class RealNameRemoteConfMgr : public TSingleton<RealNameRemoteConfMgr> {
public:
    static constexpr const char* REMOTE_KEY = "real_name_params";

    struct ParamsResponse {
        bool open_enter = false;
        bool open_guest_close = false;
        bool open_child_close = false;
    };

    void OnSingletonInit() override {}

    void Init(const std::string& url, const std::string& appName, const std::string& channel);
    void OnRemoteValueFetched(const std::string& value);

    const std::optional<ParamsResponse>& data() const { return m_Data; }
    const std::map<std::string, std::string>& headers() const { return m_Headers; }
    // Forgets the switches (a runtime ends).
    void Reset() { m_Data.reset(); }

private:
    std::map<std::string, std::string> m_Headers;
    std::optional<ParamsResponse> m_Data;
};

}  // namespace Morvik
