/*
 * Passes analytics events on to four SDKs, each behind its own adapter and slot. Each
 * DoAdapterInit accepts only its own configuration type and returns true even when the slot is
 * empty; later calls then do nothing. EmbedSDKMgr keeps the client it found in Init, while the
 * other adapters look their SDK up at each call. The embedded and statistics adapters filter
 * events by name, and the other two pass all of them on. Pause, resume and quit reach the
 * statistics SDK through a scene object made during its init.
 */
#include "framework/services/analytics/DataAnalysisAdapters.h"

#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Numbers.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/services/analytics/AppsflyerDataAdapter.h"
#include "framework/services/config/SDKConfig.h"

namespace Morvik {

namespace {

// Gives an empty string while no ad service is installed, which callers treat as an ordinary
// channel value.
std::string AdChannel() {
    std::shared_ptr<IAdDisplayService> ads = AdDisplayService::Get();
    return ads ? ads->GetChannel() : std::string();
}

std::string Trim(const std::string& text) { return std::string(engine::trim_blanks(text)); }

// A null map gives an empty one, so callers can pass their optional dictionary straight in. The
// end hint only affects speed; a key that belongs elsewhere still lands in its right place.
AnalyticsParams ToObjects(const AnalyticsTextMap* texts) {
    AnalyticsParams params;
    if (texts)
        for (const auto& [key, text] : *texts) params.emplace_hint(params.end(), key, text);
    return params;
}

}  // namespace

// The embedded reporting SDK

void EmbedSDKMgr::Init(const EmbedSDKConfig& config) {
    // The slot is read only here, so the client must be installed before Init. If it is not, the
    // calls below stay without effect until Init runs again.
    m_Client = EmbedSdkClientSlot::Get();
    if (m_Client) m_Client->Start(config.isDebugMode, config.enableAF);
}

void EmbedSDKMgr::SetWhitelist(const std::vector<std::string>& eventIDs) {
    if (m_Client) m_Client->SetWhitelist(eventIDs);
}

void EmbedSDKMgr::SetBlacklist(const std::vector<std::string>& eventIDs) {
    if (m_Client) m_Client->SetBlacklist(eventIDs);
}

void EmbedSDKMgr::SetUserAppId(const std::string& id) {
    if (m_Client) m_Client->SetUserAppId(id);
}

void EmbedSDKMgr::ReportCustomEvent(const std::string& eventName, const AnalyticsTextMap& params) {
    if (m_Client) m_Client->ReportCustomEvent(eventName, params);
}

bool EmbedSDKAdapter::DoAdapterInit(const SDKConfig*, const SDKAdapterConfig* adapterConfig) {
    // The cast gives null for a missing record as well as for one of another type; both refuse the
    // init.
    const auto* config = dynamic_cast<const EmbedSDKConfig*>(adapterConfig);
    if (!config) return false;
    // Uses the attribution adapter's static start, so no AppsflyerDataAdapter object is needed.
    // Both the flag and a key are required; the flag also goes to the client in Init.
    if (config->enableAF && !config->afAppKey.empty())
        AppsflyerDataAdapter::StartSdk(config->afAppKey, config->isDebugMode);
    // This local list is checked before an event reaches the client and is separate from the
    // client's own blacklist.
    m_LstEmbedIgnore = {"w_ad_imp"};
    EmbedSDKMgr::S()->Init(*config);
    return true;
}

bool EmbedSDKAdapter::Ignored(const std::string& eventID) const { return EventListContains(m_LstEmbedIgnore, eventID); }

void EmbedSDKAdapter::CustomEvent(const std::string& eventID, const AnalyticsValue* label) {
    if (Ignored(eventID)) return;
    // The scratch map is shared with the dictionary event below, so entries of an earlier event
    // must go first. Without a label the event is reported with an empty map.
    m_Scratch.clear();
    if (label) m_Scratch.emplace("label", AnalyticsValueText(*label));
    EmbedSDKMgr::S()->ReportCustomEvent(eventID, m_Scratch);
}

void EmbedSDKAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                                       const AnalyticsTextMap* dic) {
    if (Ignored(eventID)) return;
    // The caller's map is lent: the revenue and label entries go on a copy.
    AnalyticsTextMap values = dic ? *dic : AnalyticsTextMap{};
    // Set after the copy, so the revenue and the label replace caller entries under the same keys.
    values[RevenueKey(eventID)] = RealToText(value);
    if (label) values["label"] = *label;
    EmbedSDKMgr::S()->ReportCustomEvent(eventID, values);
}

void EmbedSDKAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                                       const AnalyticsParams* dic) {
    if (Ignored(eventID)) return;
    AnalyticsTextMap values{{RevenueKey(eventID), RealToText(value)}};
    if (label) values["label"] = *label;
    // Here the caller's entries come last and win: a "label" in the dictionary replaces the label
    // argument.
    if (dic)
        for (const auto& [key, item] : *dic) values[key] = AnalyticsValueText(item);
    EmbedSDKMgr::S()->ReportCustomEvent(eventID, values);
}

void EmbedSDKAdapter::CustomEventDic(const std::string& eventId, const AnalyticsTextMap* dic) {
    if (Ignored(eventId)) return;
    // A null map still reports the event, with no parameters.
    EmbedSDKMgr::S()->ReportCustomEvent(eventId, dic ? *dic : AnalyticsTextMap{});
}

void EmbedSDKAdapter::CustomEventDic(const std::string& eventId, const AnalyticsParams* dic) {
    // In this overload a null map reports nothing.
    if (Ignored(eventId) || !dic) return;
    // The scratch map keeps its nodes' keys between events of the same shape.
    for (auto it = m_Scratch.begin(); it != m_Scratch.end();)
        it = dic->count(it->first) ? std::next(it) : m_Scratch.erase(it);
    // After the pruning above, the keys left in the scratch map are all in the new event. With {a,
    // b} left over and {b, c} coming in, a is erased, b's node is reused and c is added, so the
    // map ends up with exactly b and c.
    for (const auto& [key, item] : *dic) {
        std::string& text = m_Scratch[key];
        // Assigning a string directly can reuse the buffer already held by the node; other value
        // kinds go through the text conversion.
        if (const auto* s = std::get_if<std::string>(&item))
            text = *s;
        else
            text = AnalyticsValueText(item);
    }
    EmbedSDKMgr::S()->ReportCustomEvent(eventId, m_Scratch);
}

void EmbedSDKAdapter::AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) {
    // Goes to the client's blacklist and leaves m_LstEmbedIgnore untouched. Only this call's names
    // are handed over; nothing is merged on this side.
    if (ShortNameContains(kShortName, adapterClassName)) EmbedSDKMgr::S()->SetBlacklist(eventIDs);
}

void EmbedSDKAdapter::AddWhiteListEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) {
    // Needs the client from Init; before that the names are dropped, not kept for later.
    if (ShortNameContains(kShortName, adapterClassName)) EmbedSDKMgr::S()->SetWhitelist(eventIDs);
}

// The statistics SDK

bool GASdkAdapter::DoAdapterInit(const SDKConfig*, const SDKAdapterConfig* adapterConfig) {
    const auto* config = dynamic_cast<const GASdkConfig*>(adapterConfig);
    if (!config) return false;
    // Read once from the record; when true, Passes lets every event through and neither list is
    // consulted.
    m_IsCloseListCtrl = config->closeCtrlList;
    // The SDK is initialised and started before the scene object that forwards pause and quit to
    // it is attached.
    if (std::shared_ptr<IGASdk> sdk = GASdkSlot::Get()) {
        sdk->ApplicationInit();
        sdk->Start();
        AndroidLifeCycleCallBack::Attach();
    }
    return true;
}

// With list control on, an event needs a white list that names it and must not be on the ignore
// list. An absent white list therefore blocks everything, unlike in AppsflyerDataAdapter, where it
// blocks nothing.
bool GASdkAdapter::Passes(const std::string& eventID) const {
    if (m_IsCloseListCtrl) return true;
    return m_LstWhiteListEvts && EventListContains(*m_LstWhiteListEvts, eventID) &&
           !(m_LstIgnore && EventListContains(*m_LstIgnore, eventID));
}

void GASdkAdapter::CustomEvent(const std::string& eventID, const AnalyticsValue* label) {
    if (!Passes(eventID)) return;
    Log::i("gasdk_{0}", eventID);
    const std::string channel = AdChannel();
    // Plain events go out only on these two ad channels; without an ad service the channel is
    // empty and the event ends here. The value and dictionary events below have no such test.
    if (channel != "toutiao" && channel != "bytedance") return;
    std::shared_ptr<IGASdk> sdk = GASdkSlot::Get();
    if (!sdk) return;
    const std::string text = AnalyticsLabelText(label);
    // An event with no label text still carries one entry, the string "null" under the key "null".
    sdk->Event(eventID,
               text.empty() ? AnalyticsParams{{"null", std::string("null")}} : AnalyticsParams{{"label", text}});
}

void GASdkAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string*,
                                    const AnalyticsTextMap* dic) {
    // The label argument is unnamed and unused in both value overloads; only the value and the
    // dictionary reach the SDK.
    if (!Passes(eventID)) return;
    Log::i("gasdk_{0}", eventID);
    if (std::shared_ptr<IGASdk> sdk = GASdkSlot::Get()) sdk->Event(eventID, dic ? *dic : AnalyticsTextMap{}, value);
}

void GASdkAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string*,
                                    const AnalyticsParams* dic) {
    if (!Passes(eventID)) return;
    Log::i("gasdk_{0}", eventID);
    // "__ct__" goes on this adapter's own copy, never on the caller's map.
    AnalyticsParams params = dic ? *dic : AnalyticsParams{};
    // Replaces an entry the caller may have under this key, so the SDK receives the value
    // argument.
    params["__ct__"] = static_cast<double>(value);
    if (std::shared_ptr<IGASdk> sdk = GASdkSlot::Get()) sdk->Event(eventID, params);
}

void GASdkAdapter::CustomEventDic(const std::string& eventId, const AnalyticsTextMap* dic) {
    if (!Passes(eventId)) return;
    Log::i("gasdk_{0}", eventId);
    // The text map is converted first so that both dictionary overloads end in the same SDK call.
    if (std::shared_ptr<IGASdk> sdk = GASdkSlot::Get()) sdk->Event(eventId, ToObjects(dic));
}

void GASdkAdapter::CustomEventDic(const std::string& eventId, const AnalyticsParams* dic) {
    if (!Passes(eventId)) return;
    Log::i("gasdk_{0}", eventId);
    // Both branches of the choice below are const objects of one type, so the reference binds
    // without copying the caller's map.
    static const AnalyticsParams kEmpty;
    if (std::shared_ptr<IGASdk> sdk = GASdkSlot::Get()) sdk->Event(eventId, dic ? *dic : kEmpty);
}

void GASdkAdapter::LevelBegin(const std::string& levelID) {
    // Level, payment and user level calls do not go through Passes; the event lists have no effect
    // on them.
    if (auto sdk = GASdkSlot::Get()) sdk->LevelStart(levelID);
}

void GASdkAdapter::LevelComplate(const std::string& levelID) {
    if (auto sdk = GASdkSlot::Get()) sdk->LevelFinish(levelID);
}

// The second argument is ignored, since the SDK call takes only the level id.
void GASdkAdapter::LevelFailed(const std::string& levelID, const std::string&) {
    if (auto sdk = GASdkSlot::Get()) sdk->LevelFail(levelID);
}

void GASdkAdapter::Pay(double cash, double coin) {
    if (auto sdk = GASdkSlot::Get()) sdk->Payment(cash, "Paypal", coin);
}

void GASdkAdapter::SetUserLevel(int level) {
    if (auto sdk = GASdkSlot::Get()) sdk->SetUserLevel(level);
}

void GASdkAdapter::AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) {
    // Names join the list through UnionEventList, and only when the class name given matches this
    // adapter.
    if (ShortNameContains(kShortName, adapterClassName)) UnionEventList(m_LstIgnore, eventIDs);
}

void GASdkAdapter::AddWhiteListEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) {
    // While list control is on, this is the only place here that gives the adapter names it may
    // send.
    if (ShortNameContains(kShortName, adapterClassName)) UnionEventList(m_LstWhiteListEvts, eventIDs);
}

void AndroidLifeCycleCallBack::Attach() {
    // Looked up by name, so a repeated init finds the first object and does not add a second one,
    // which would report each pause twice.
    if (engine::GameObject::find(kObjectName)) return;
    engine::GameObject* host = engine::GameObject::create(kObjectName);
    // The object has to survive scene changes, or pause and quit would stop reaching the SDK after
    // the first one.
    engine::GameObject::dont_destroy_on_load(host);
    host->add_component<AndroidLifeCycleCallBack>();
}

void AndroidLifeCycleCallBack::OnApplicationPause(bool paused) {
    // Fetched at each callback, so an SDK removed from the slot meanwhile is simply skipped.
    std::shared_ptr<IGASdk> sdk = GASdkSlot::Get();
    if (!sdk) return;
    if (paused) {
        sdk->OnPause();
        engine::LogSink::write(engine::LogKind::Info, "gasdk: OnPause");
    } else {
        sdk->OnResume();
        engine::LogSink::write(engine::LogKind::Info, "gasdk: OnResume");
    }
}

void AndroidLifeCycleCallBack::OnApplicationQuit() {
    // Tells the SDK that the process is ending; no log line is written here, unlike for pause and
    // resume.
    if (std::shared_ptr<IGASdk> sdk = GASdkSlot::Get()) sdk->OnProcessEnd();
}

// The game-analytics SDK

bool TalkingDataAdapter::DoAdapterInit(const SDKConfig*, const SDKAdapterConfig* adapterConfig) {
    const auto* config = dynamic_cast<const TalkingDataConfig*>(adapterConfig);
    if (!config) return false;
    if (std::shared_ptr<ITalkingDataSdk> sdk = TalkingDataSdkSlot::Get()) {
        // The ad channel is read once at this point; an ad service installed later does not change
        // what the SDK was started with.
        sdk->Start(config->appId, AdChannel());
        sdk->SetExceptionReportEnabled(true);
    }
    return true;
}

void TalkingDataAdapter::CustomEvent(const std::string& eventID, const AnalyticsValue* label) {
    std::shared_ptr<ITalkingDataSdk> sdk = TalkingDataSdkSlot::Get();
    if (!sdk) return;
    // An empty label text selects the call without a label, so the SDK is not given an empty
    // string.
    const std::string text = AnalyticsLabelText(label);
    if (text.empty())
        sdk->TrackEvent(eventID);
    else
        sdk->TrackEvent(eventID, text);
}

void TalkingDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                                          const AnalyticsTextMap* dic) {
    // An absent label becomes an empty string and an absent map an empty one, because this SDK
    // call takes both in every case.
    if (auto sdk = TalkingDataSdkSlot::Get()) sdk->TrackEvent(eventID, label ? *label : "", ToObjects(dic), value);
}

void TalkingDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                                          const AnalyticsParams* dic) {
    // Lives as long as the program, so a missing dictionary costs no new map per event.
    static const AnalyticsParams kEmpty;
    if (auto sdk = TalkingDataSdkSlot::Get()) sdk->TrackEvent(eventID, label ? *label : "", dic ? *dic : kEmpty, value);
}

void TalkingDataAdapter::CustomEventDic(const std::string& eventId, const AnalyticsTextMap* dic) {
    // The dictionary form has no label argument of its own, so the fixed text "label" fills that
    // place.
    if (auto sdk = TalkingDataSdkSlot::Get()) sdk->TrackEventWithParameters(eventId, "label", ToObjects(dic));
}

void TalkingDataAdapter::CustomEventDic(const std::string& eventId, const AnalyticsParams* dic) {
    static const AnalyticsParams kEmpty;
    if (auto sdk = TalkingDataSdkSlot::Get()) sdk->TrackEventWithParameters(eventId, "label", dic ? *dic : kEmpty);
}

// The third SDK

bool UmengAdapter::DoAdapterInit(const SDKConfig*, const SDKAdapterConfig* adapterConfig) {
    const auto* config = dynamic_cast<const UmengConfig*>(adapterConfig);
    if (!config) return false;
    // The key is trimmed first, so blanks around it in the configuration do not reach the SDK. The
    // channel comes from CustomExtensions, not from the ad service as for the game-analytics SDK.
    if (auto sdk = UmengSdkSlot::Get()) sdk->Start(Trim(config->androidAppKey), CustomExtensions::GetSDKChannel());
    return true;
}

void UmengAdapter::CustomEvent(const std::string& eventID, const AnalyticsValue* label) {
    std::shared_ptr<IUmengSdk> sdk = UmengSdkSlot::Get();
    if (!sdk) return;
    // The text is worked out after the slot check, so nothing is converted when there is no SDK.
    const std::string text = AnalyticsLabelText(label);
    if (text.empty())
        sdk->Event(eventID);
    else
        sdk->Event(eventID, text);
}

void UmengAdapter::LevelBegin(const std::string& levelID) {
    if (auto sdk = UmengSdkSlot::Get()) sdk->StartLevel(levelID);
}

void UmengAdapter::LevelComplate(const std::string& levelID) {
    if (auto sdk = UmengSdkSlot::Get()) sdk->FinishLevel(levelID);
}

void UmengAdapter::LevelFailed(const std::string& levelID, const std::string&) {
    // The second argument is dropped here as well; the SDK is told only which level failed.
    if (auto sdk = UmengSdkSlot::Get()) sdk->FailLevel(levelID);
}

void UmengAdapter::Pay(double cash, double coin) {
    // The payment source is a fixed text, the same one the statistics adapter passes.
    if (auto sdk = UmengSdkSlot::Get()) sdk->Pay(cash, "Paypal", coin);
}

void UmengAdapter::SetUserLevel(int level) {
    if (auto sdk = UmengSdkSlot::Get()) sdk->SetUserLevel(level);
}

}  // namespace Morvik
