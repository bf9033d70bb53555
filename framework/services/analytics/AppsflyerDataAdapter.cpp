/*
 * Starts the attribution SDK and turns events into text maps for its sendEvent. DoAdapterInit
 * starts the SDK, sets the white list, and then listens for the remote configuration that supplies
 * the expiry in days. The custom events ask Passes before Send, while Pay goes straight to Send.
 * With no SDK in the slot, StartSdk and Send do nothing.
 */
#include "framework/services/analytics/AppsflyerDataAdapter.h"

#include <charconv>

#include "engine/text/Numbers.h"
#include "framework/core/log/TextFormat.h"
#include "framework/services/analytics/AppsFlyerInstance.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/analytics/DataAnalysisRemoteConfMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/ports/AnalyticsSdks.h"

namespace Morvik {

AppsflyerDataAdapter::~AppsflyerDataAdapter() {
    // Only a registration that succeeded is undone; the handler is bound to this object and must
    // not outlive it.
    if (m_Listening)
        EventSystem::S()->UnRegister(DataAnalysisRemoteConfMgr::OnDataAnalysisRemoteConfFetched,
                                     OnEvent(this, &AppsflyerDataAdapter::OnRemoteConfFetched));
}

void AppsflyerDataAdapter::StartSdk(const std::string& devKey, bool debug) {
    std::shared_ptr<IAppsFlyerSdk> sdk = AppsFlyerSdkSlot::Get();
    if (!sdk) return;
    if (debug) sdk->setIsDebug(true);
    sdk->setCollectIMEI(true);
    sdk->setCollectOaid(true);
    sdk->setCollectAndroidID(true);
    sdk->setMinTimeBetweenSessions(2);
    AppsFlyerInstance::S();  // the callback object must exist before the first answer
    sdk->initSDK(devKey, SDKConfig::S()->bundleID());
    // The string is the scene object's name from AppsFlyerInstance's kMonoSingletonAttribute; the
    // two must stay equal for the answers to arrive.
    sdk->getConversionData("AppsFlyerInstance");
    sdk->startSDK();
}

bool AppsflyerDataAdapter::DoAdapterInit(const SDKConfig*, const SDKAdapterConfig* adapterConfig) {
    // A null record or one of another type casts to null, and then the SDK is not started.
    const auto* config = dynamic_cast<const AppsflyerConfig*>(adapterConfig);
    if (!config) return false;
    StartSdk(config->appKey, config->isDebugMode);
    m_LstAFWhiteListEvts = std::vector<std::string>{"w_ad_imp", "first_get_coin", "day1_retention", "Day1 Retention"};
    m_Listening = EventSystem::S()->Register(DataAnalysisRemoteConfMgr::OnDataAnalysisRemoteConfFetched,
                                             OnEvent(this, &AppsflyerDataAdapter::OnRemoteConfFetched));
    ReadRemoteParams();  // the fetch may have finished already
    return true;
}

void AppsflyerDataAdapter::OnRemoteConfFetched(int, const EventParams&) { ReadRemoteParams(); }

void AppsflyerDataAdapter::ReadRemoteParams() {
    const auto& data = DataAnalysisRemoteConfMgr::S()->data();
    // Without data or text the earlier value stays, at first -1, which means no expiry.
    if (!data || data->af_evt_expire_day.empty()) return;
    const std::string& text = data->af_evt_expire_day;
    int days = 0;
    // "7" gives 7; text that does not parse gives 0, which also switches the expiry off because
    // Passes tests for 1 or more.
    m_EvtExpireDay = engine::parse_number(text, days) ? days : 0;
}

bool AppsflyerDataAdapter::Passes(const std::string& eventID) const {
    // An absent white list holds nothing back; a present one, even if empty, admits only the names
    // it contains.
    if (m_LstAFWhiteListEvts && !EventListContains(*m_LstAFWhiteListEvts, eventID)) return false;
    if (m_EvtExpireDay >= 1) {
        DataAnalysisMgr* hub = DataAnalysisMgr::S();
        // With an expiry of 7, an install age of 7 still passes and 8 is dropped. Without a hub
        // the age is unknown and this test is skipped.
        if (hub && m_EvtExpireDay < hub->installDays()) return false;
    }
    // A name on both lists is dropped.
    return !(m_LstAFIgnore && EventListContains(*m_LstAFIgnore, eventID));
}

void AppsflyerDataAdapter::Send(const std::string& eventID, const AnalyticsTextMap& values) const {
    if (std::shared_ptr<IAppsFlyerSdk> sdk = AppsFlyerSdkSlot::Get()) sdk->sendEvent(eventID, values);
}

void AppsflyerDataAdapter::CustomEvent(const std::string& eventID, const AnalyticsValue* label) {
    if (!Passes(eventID)) return;
    AnalyticsTextMap values;
    if (label) values["description"] = AnalyticsValueText(*label);
    Send(eventID, values);
}

void AppsflyerDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                                            const AnalyticsTextMap* dic) {
    if (!Passes(eventID)) return;
    AnalyticsTextMap values{{RevenueKey(eventID), RealToText(value)}};
    if (label && !label->empty()) values["description"] = *label;
    // Written last, so a caller's entry replaces the revenue or description under the same key.
    if (dic)
        for (const auto& [key, text] : *dic) values[key] = text;
    Send(eventID, values);
}

void AppsflyerDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                                            const AnalyticsParams* dic) {
    // The cast picks the text overload; a bare nullptr would fit both.
    if (!dic) return CustomValueEvent(eventID, value, label, static_cast<const AnalyticsTextMap*>(nullptr));
    const AnalyticsTextMap texts = AnalyticsParamsToText(*dic);
    CustomValueEvent(eventID, value, label, &texts);
}

void AppsflyerDataAdapter::CustomEventDic(const std::string& eventId, const AnalyticsTextMap* dic) {
    // A null map sends nothing, whereas CustomEvent without a label still sends the event with no
    // values.
    if (dic && Passes(eventId)) Send(eventId, *dic);
}

void AppsflyerDataAdapter::CustomEventDic(const std::string& eventId, const AnalyticsParams* dic) {
    if (dic && Passes(eventId)) Send(eventId, AnalyticsParamsToText(*dic));
}

void AppsflyerDataAdapter::Pay(double cash, double coin) {
    // Purchases skip Passes, so neither the lists nor the expiry hold them back.
    Send("af_purchase",
         {{"af_revenue", RealToText(cash)}, {"af_content_id", RealToText(coin)}, {"af_currency", "USD"}});
}

void AppsflyerDataAdapter::AddIgnoreEvent(const std::string& adapterClassName,
                                          const std::vector<std::string>& eventIDs) {
    if (ShortNameContains(kShortName, adapterClassName)) UnionEventList(m_LstAFIgnore, eventIDs);
}

void AppsflyerDataAdapter::AddWhiteListEvent(const std::string& adapterClassName,
                                             const std::vector<std::string>& eventIDs) {
    if (ShortNameContains(kShortName, adapterClassName)) UnionEventList(m_LstAFWhiteListEvts, eventIDs);
}

}  // namespace Morvik
