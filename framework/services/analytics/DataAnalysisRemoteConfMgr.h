#pragma once
// The analytics parameters of the remote key/value service (key
// "data_analysis_params", channel "all"), fetched once after the permission
// answer. Main thread only.
#include <map>
#include <optional>
#include <string>

#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class DataAnalysisRemoteConfMgr : public TSingleton<DataAnalysisRemoteConfMgr> {
public:
    static constexpr const char* kRemoteKey = "data_analysis_params";
    static constexpr const char* kRemoteChannel = "all";
    // The service event raised when new parameters arrived (no parameters).
    static constexpr int OnDataAnalysisRemoteConfFetched = 2000025;

    struct ParamsResponse {
        // Install days after which the attribution adapter stops sending; decimal text.
        std::string af_evt_expire_day;
    };

    void OnSingletonInit() override {}

    // Starts the fetch from SDKConfig's remote address; logged when none is configured.
    void Init();
    // Stores a parameter answer and raises the event; a text that is not a
    // JSON object is logged and keeps the earlier parameters.
    void OnRemoteValueFetched(const std::string& value);

    // None until the first answer.
    const std::optional<ParamsResponse>& data() const { return m_Data; }
    const std::map<std::string, std::string>& headers() const { return m_Headers; }
    // Forgets the parameters (a new run of the game's start-up, tests).
    void Reset() { m_Data.reset(); }

private:
    std::map<std::string, std::string> m_Headers;
    std::optional<ParamsResponse> m_Data;
};

}  // namespace Morvik
