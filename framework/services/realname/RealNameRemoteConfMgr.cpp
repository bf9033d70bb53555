/*
 * Requests the real-name switches, parses the JSON answer into m_Data and announces it with an
 * event, while RealNameMgr is initialised without waiting for a result.
 */
#include "framework/services/realname/RealNameRemoteConfMgr.h"

#include <nlohmann/json.hpp>

#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/services/realname/RealNameMgr.h"

namespace Morvik {

void RealNameRemoteConfMgr::Init(const std::string& url, const std::string& appName, const std::string& channel) {
    m_Headers["Content-Encoding"] = "gzip";
    // Without a URL or application name nothing is requested, yet the manager is still initialised
    // below.
    if (!url.empty() && !appName.empty()) {
        CustomExtensions::FetchRemoteConfParams(
            appName, REMOTE_KEY, Run<std::string>([this](std::string value) { OnRemoteValueFetched(value); }),
            Run<>([] { Log::w("RealNameRemoteConfMgr: the switches could not be fetched"); }), channel, url, m_Headers);
    }
    RealNameMgr::S()->Init();
}

void RealNameRemoteConfMgr::OnRemoteValueFetched(const std::string& value) {
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so one test covers both cases and leaves earlier switches untouched.
    nlohmann::json json = nlohmann::json::parse(value, nullptr, false);
    if (!json.is_object()) {
        Log::w("RealNameRemoteConfMgr: the switches are not a JSON object");
        return;
    }
    auto flag = [&](const char* name) {
        auto it = json.find(name);
        // Only a JSON true switches on; 1, "true" or a missing name give false.
        return it != json.end() && it->is_boolean() && it->get<bool>();
    };
    // Stored before the event so that listeners find it through data().
    m_Data = ParamsResponse{flag("open_enter"), flag("open_guest_close"), flag("open_child_close")};
    EventSystem::S()->Send(EngineEventID::OnRealNameRemoteConfFetched);
}

}  // namespace Morvik
