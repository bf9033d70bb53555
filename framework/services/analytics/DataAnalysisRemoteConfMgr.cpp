#include "framework/services/analytics/DataAnalysisRemoteConfMgr.h"

#include <nlohmann/json.hpp>

#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/services/config/SDKConfig.h"

namespace Morvik {

void DataAnalysisRemoteConfMgr::Init() {
    m_Headers["Content-Encoding"] = "gzip";
    const SDKConfig* config = SDKConfig::S();
    if (config->remoteConfAppName.empty() || config->remoteConfUrl.empty()) {
        // Empty is the shipped setting (the service stays off), not a fault.
        Log::i(">>> DataAnalysis云配地址为空,详见SDKConfig文件里的DataAnalysisConfig");
        return;
    }
    CustomExtensions::FetchRemoteConfParams(
        config->remoteConfAppName, kRemoteKey,
        [](std::string value) { DataAnalysisRemoteConfMgr::S()->OnRemoteValueFetched(value); }, nullptr, kRemoteChannel,
        config->remoteConfUrl, m_Headers);
}

void DataAnalysisRemoteConfMgr::OnRemoteValueFetched(const std::string& value) {
    nlohmann::json json = nlohmann::json::parse(value, nullptr, false);
    if (!json.is_object()) {
        Log::e("DataAnalysisRemoteConfMgr: parameters are not a JSON object: " + value);
        return;
    }
    ParamsResponse response;
    if (auto it = json.find("af_evt_expire_day"); it != json.end()) {
        // The service writes numbers as text, but a bare number means the same.
        if (it->is_string())
            response.af_evt_expire_day = it->get<std::string>();
        else if (it->is_number_integer())
            response.af_evt_expire_day = std::to_string(it->get<long long>());
    }
    m_Data = std::move(response);
    EventSystem::S()->Send(OnDataAnalysisRemoteConfFetched);
}

}  // namespace Morvik
