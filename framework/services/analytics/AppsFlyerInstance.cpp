/*
 * Receives the attribution SDK's answers, echoes most of them to that SDK's own log and keeps the
 * first install status in the preferences. Later statuses are compared with the stored one, and
 * IsNonOrganicUser reads only that stored value.
 */
#include "framework/services/analytics/AppsFlyerInstance.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Preferences.h"
#include "framework/core/helpers/TextCase.h"
#include "framework/core/log/Log.h"
#include "framework/services/analytics/DataAnalysisMgr.h"

namespace Morvik {

namespace {

void SdkLog(const std::string& tag, const std::string& text) {
    if (std::shared_ptr<IAppsFlyerSdk> sdk = AppsFlyerSdkSlot::Get()) sdk->AFLog(tag, text);
}

}  // namespace

void AppsFlyerInstance::onConversionDataSuccess(const std::string& conversionData) {
    SdkLog("didReceiveConversionData", conversionData);
    // With exceptions off, bad JSON gives a discarded value, which is_object() turns away.
    const nlohmann::json data = nlohmann::json::parse(conversionData, nullptr, false);
    if (!data.is_object()) return;
    auto status = data.find("af_status");
    if (status == data.end()) return;
    // A status that is not a string is compared by its JSON text, so a JSON null becomes "null".
    const std::string current = TrimLower(status->is_string() ? status->get<std::string>() : status->dump());
    const std::string stored = engine::Preferences::get_string(kAttrKey);
    DataAnalysisMgr* hub = DataAnalysisMgr::S();
    if (stored.empty()) {
        engine::Preferences::set_string(kAttrKey, current);
        if (hub) hub->CustomEvent("AppsFlyerAttribute", current);
    } else if (current != stored) {
        // The stored status is left as it is, so each later answer that differs is reported again.
        Log::e("AppsFlyerTrackerCallbacks SaveAttr:" + stored + "   CurrentAttr:" + current);
        if (hub) hub->CustomEvent("AppsFlyerTrackerExpection", current);
    }
}

void AppsFlyerInstance::onConversionDataFail(const std::string& error) {
    SdkLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerInstance::onAppOpenAttribution(const std::string& attributionData) {
    SdkLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerInstance::onAppOpenAttributionFailure(const std::string& error) {
    SdkLog("onAppOpenAttributionFailure", error);
}

void AppsFlyerInstance::onOpenStoreLinkGenerated(const std::string& link) {
    // The desktop has no store to open.
    Log::i("AppsFlyerInstance: store link " + link);
}

bool AppsFlyerInstance::IsNonOrganicUser() {
    // False as long as no status has been stored.
    return TrimLower(engine::Preferences::get_string(kAttrKey)) == "non-organic";
}

}  // namespace Morvik
