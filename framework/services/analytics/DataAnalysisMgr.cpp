/*
 * Receives the game's analytics events and passes each to the registered adapters, one after
 * another in the order they were registered. Init works out the install day, which the dated and
 * once-a-day events need; InitSupplement then registers adapters from the configuration and
 * schedules the retention check. Events limited to once per install or per day leave a mark in
 * Preferences, while once-per-run events are remembered in memory. Other modules reach the hub
 * through small port objects that look up the live instance at each call, so they stay usable
 * before it exists and after it is gone.
 */
#include "framework/services/analytics/DataAnalysisMgr.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/Preferences.h"
#include "engine/text/Numbers.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/core/time/DateTime.h"
#include "framework/core/time/Timer.h"
#include "framework/services/analytics/DataAnalysisAdapterClasses.h"
#include "framework/services/analytics/DataAnalysisAdapters.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/ports/AnalyticsSdks.h"
#include "framework/services/purchase/TDPurchase.h"

namespace Morvik {

namespace {

// Six hours, or 21,600,000 ms. The LL suffix keeps the arithmetic in 64 bits, matching the
// millisecond stamps it is compared with.
constexpr std::int64_t kRetentionMs = 6LL * 60 * 60 * 1000;
// Added to a UTC stamp before taking its day number, so that the day turns at midnight in UTC+8
// and not at midnight UTC.
constexpr std::int64_t kChinaOffsetMs = 8LL * 60 * 60 * 1000;
constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

// Joins without a separator: "shop" and "open" give "shopopen", and an empty label leaves the
// event id alone. CustomEventDailySingle stores its day under this key, so a different way of
// joining would orphan the days already saved.
std::string SingleKey(const std::string& eventID, const std::string& label) {
    return label.empty() ? eventID : eventID + label;
}

// Returns nullopt when parsing fails, so that a real stamp of 0 is not mistaken for an unreadable
// one.
std::optional<std::int64_t> ParseMillis(const std::string& text) {
    std::int64_t value = 0;
    if (!engine::parse_number(text, value)) return std::nullopt;
    return value;
}

// The floor of the day number, so a moment before 1970 still lands on its own date.
std::int64_t DayNumber(std::int64_t ms) { return ms >= 0 ? ms / kDayMs : -((-ms + kDayMs - 1) / kDayMs); }

}  // namespace

// The reused map

void ReusedAnalyticsParams::Clear() {
    while (!m_Params.empty()) m_Spare.push_back(m_Params.extract(m_Params.begin()));
}

// Finds the value for a key, or makes one from a node that Clear set aside. A recycled node still
// holds its old value, of whatever type, so the caller must assign to the slot; Set does so in
// each overload.
AnalyticsValue& ReusedAnalyticsParams::Slot(const char* key) {
    if (auto it = m_Params.find(key); it != m_Params.end()) return it->second;
    if (m_Spare.empty()) return m_Params[key];
    AnalyticsParams::node_type node = std::move(m_Spare.back());
    m_Spare.pop_back();
    // An extracted node's key may be changed, which a key inside the map may not. Assigning to it
    // can reuse the old key's memory.
    node.key() = key;
    // The lookup above found no such key, so the insert succeeds and position points at this node.
    return m_Params.insert(std::move(node)).position->second;
}

void ReusedAnalyticsParams::Set(const char* key, const AnalyticsValue& value) { Slot(key) = value; }

// A recycled slot may hold a number from its earlier use, so the type is checked before the text
// is assigned in place.
void ReusedAnalyticsParams::Set(const char* key, const std::string& value) {
    AnalyticsValue& slot = Slot(key);
    // Assigning into a held text keeps its buffer.
    if (auto* text = std::get_if<std::string>(&slot))
        *text = value;
    else
        slot = value;
}

void ReusedAnalyticsParams::Set(const char* key, std::int64_t value) { Slot(key) = value; }

void ReusedAnalyticsParams::Set(const char* key, double value) { Slot(key) = value; }

engine::ClassRegistry<IDataAnalysisAdapter>& DataAnalysisMgr::AdapterClasses() {
    // Built on the first call, once even if threads race, as the language guarantees for function
    // statics. The registry is not deleted, so it stays usable while other statics are destroyed
    // at exit.
    static auto* registry = [] {
        auto* classes = new engine::ClassRegistry<IDataAnalysisAdapter>("DataAnalysis");
        RegisterDataAnalysisAdapterClasses(*classes);
        return classes;
    }();
    return *registry;
}

// From here on the ports find this instance; before it they drop what they are given.
void DataAnalysisMgr::OnSingletonInit() { s_Live.store(this); }

namespace {

// Holds a reference to the atomic pointer and not to the hub itself, so it neither keeps the hub
// alive nor dangles when the hub goes. An event sent while the pointer is null is dropped.
class LiveHub final : public IAnalyticsHub {
public:
    explicit LiveHub(std::atomic<DataAnalysisMgr*>& live) : m_Live(live) {}
    void CustomEvent(const std::string& eventId, const AnalyticsValue& label) override {
        // One load serves both the test and the call, so the pointer cannot turn null between
        // them.
        if (auto* hub = m_Live.load()) hub->CustomEvent(eventId, label);
    }
    void CustomEvent(const std::string& eventId, const AnalyticsParams& params) override {
        if (auto* hub = m_Live.load()) hub->CustomEvent(eventId, params);
    }
    void CorvaneEvt_ADReward(const std::string& tag) override {
        if (auto* hub = m_Live.load()) hub->CorvaneEvt_ADReward(tag);
    }
    void CustomEventDaily(const std::string& eventId, const std::string& label) override {
        if (auto* hub = m_Live.load()) hub->CustomEventDaily(eventId, label);
    }

private:
    std::atomic<DataAnalysisMgr*>& m_Live;
};

class LivePanelLogger final : public IPanelEventLogger {
public:
    // Takes the flag as a pointer to member, supplied by PanelLoggerPort, which as a member of the
    // hub can name the field whatever its access.
    LivePanelLogger(std::atomic<DataAnalysisMgr*>& live, bool DataAnalysisMgr::*ready) : m_Live(live), m_Ready(ready) {}
    void LogPanelOpen(const std::string& name, PanelEventLogType eventType) override {
        if (auto* hub = Ready()) hub->LogPanelOpen(name, eventType);
    }
    void LogPanelClose(const std::string& name, PanelEventLogType eventType) override {
        if (auto* hub = Ready()) hub->LogPanelClose(name, eventType);
    }

private:
    // Gives the hub only when it exists and its flag is set. Panels opened between OnSingletonInit
    // and Init, or after OnDestroy, are therefore not logged.
    DataAnalysisMgr* Ready() const {
        DataAnalysisMgr* hub = m_Live.load();
        return hub && hub->*m_Ready ? hub : nullptr;
    }
    std::atomic<DataAnalysisMgr*>& m_Live;
    bool DataAnalysisMgr::*m_Ready;
};

}  // namespace

// Each call makes a new port, and all of them share s_Live. A port fetched early starts to work as
// soon as a hub registers itself.
std::shared_ptr<IAnalyticsHub> DataAnalysisMgr::HubPort() { return std::make_shared<LiveHub>(s_Live); }

std::shared_ptr<IPanelEventLogger> DataAnalysisMgr::PanelLoggerPort() {
    return std::make_shared<LivePanelLogger>(s_Live, &DataAnalysisMgr::m_IsPanelLogger);
}

void DataAnalysisMgr::OnDestroy() {
    DataAnalysisMgr* self = this;
    // Clears the pointer just when it still names this hub; if a newer instance has already stored
    // itself, that one stays. The local copy is needed because a failed exchange overwrites its
    // first argument.
    s_Live.compare_exchange_strong(self, nullptr);
    m_IsPanelLogger = false;
    // The tick's handler holds nothing of the hub, and asking for the timer
    // here could make a new one while the runtime ends: it is left to go with it.
}

void DataAnalysisMgr::Init() {
    m_IsPanelLogger = true;  // the page-view logger forwards from now on
    ComputeInstallDays();
    Log::i("Init[DataAnalysisMgr]");
}

void DataAnalysisMgr::ComputeInstallDays() {
    std::string stored = engine::Preferences::get_string(KEY_APP_INSTALL_TIME);
    // The time of day is cut off, so install days follow the local calendar and not spans of 24
    // hours.
    const DateTime today = DateTime::LocalNow().Date();
    // An empty text means the first start: the date and the stamp that CheckRetention reads are
    // written together and saved at once.
    if (stored.empty()) {
        stored = today.ToDateText();
        engine::Preferences::set_string(KEY_APP_INSTALL_TIME, stored);
        engine::Preferences::set_string(KEY_FIRST_INSTALL_TIMESTAMP, CustomExtensions::GetTimeStampUni());
        engine::Preferences::save();
    }
    std::optional<DateTime> first = DateTime::ParseDateText(stored);
    if (!first) {
        // The first start is unknown: count from today rather than guess.
        Log::w("DataAnalysisMgr: unreadable install date \"" + stored + "\", counting from today");
        first = today;
    }
    // Whole calendar days since the first start. Installed on 1 March and opened on 4 March gives
    // 3; the install day itself gives 0. A device date set before the install date gives a
    // negative number.
    m_InstallDays = static_cast<int>((today - first->Date()).Ticks() / TimeSpan::TicksPerDay);
    m_InstallDaysString = std::to_string(m_InstallDays);
    // Caps the text at 30 to limit the number of distinct labels: day 45 gives "45" in the plain
    // text and "30" here, while day 12 gives "12" in both.
    m_InstallDaysStringMax = m_InstallDays >= 30 ? "30" : m_InstallDaysString;
}

void DataAnalysisMgr::InitSupplement() {
    RegisterSupportedAdapters();
    // Set even when analytics is disabled or no adapter could be registered; it says that the step
    // has run, not that events have a receiver.
    m_IsAdapterInited = true;
    Timer* timer = Timer::S();
    if (!timer) return;
    // Cancels the heartbeat of an earlier call, so that calling this again does not leave two
    // running. The value -1 stands for no timer.
    if (m_AnalysisTimer != -1) timer->Cancel(m_AnalysisTimer);
    // A heartbeat that reports nothing yet.
    m_AnalysisTimer = timer->Post2Really([](int) {}, kAnalysisTickSeconds, -1);
    timer->Post2Really(
        [self = engine::Ref<DataAnalysisMgr>(this)](int) {
            // The handler runs later, when the hub may be gone, so it goes through a Ref and tests
            // the result instead of capturing the raw pointer.
            if (DataAnalysisMgr* hub = self.get()) hub->CheckRetention(false);
        },
        kRetentionCheckDelaySeconds, 1);
}

void DataAnalysisMgr::RegisterSupportedAdapters() {
    // The configuration is used without a null test, so SDKConfig must be available before
    // InitSupplement runs.
    const SDKConfig* config = SDKConfig::S();
    const DataAnalysisConfig& analysis = config->dataAnalysisConfig;
    // With analytics disabled the list gets nothing from the configuration, and forwarding an
    // event over an empty list does nothing.
    if (!analysis.isEnable) {
        Log::w("DataAnalysis System Is Not Enable.");
        return;
    }
    // The separate adapter is left out when the embedded SDK's enableAF is set. ShareUserId tests
    // the same flag, so the two must stay in step. The order of these calls is also the order in
    // which adapters receive events.
    if (!analysis.embedsdkConfig.enableAF) RegisterAdapter(config, &analysis.appsflyerConfig);
    RegisterAdapter(config, &analysis.tdConfig);
    RegisterAdapter(config, &analysis.gasdkConfig);
    RegisterAdapter(config, &analysis.embedsdkConfig);
    Log::i("Init[DataAnalysisMgr] Adapter Registered");
}

bool DataAnalysisMgr::RegisterAdapter(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) {
    // A missing or disabled record is a normal case and returns without a log line, unlike the
    // failures below.
    if (!adapterConfig || !adapterConfig->isEnable) return false;
    const std::string name = adapterConfig->adapterClassName();
    // Looked up before creating, so the log can tell an unknown class name from a class that
    // failed to create.
    const auto* entry = AdapterClasses().find(name);
    if (!entry) {
        Log::w("Not Support DataAnalysis:" + name);
        return false;
    }
    std::shared_ptr<IDataAnalysisAdapter> adapter(AdapterClasses().create(name));
    if (!adapter) {
        Log::e("DataAnalysis Adapter Create Failed:" + name);
        return false;
    }
    // Initialised before it joins the list: an adapter that fails here receives no events, and is
    // released when the shared pointer goes out of scope.
    if (!adapter->InitWithConfig(config, adapterConfig)) {
        Log::w("Failed Register DataAnalysisAdapter:" + name);
        return false;
    }
    m_Adapters.push_back(std::move(adapter));
    Log::i("Success Register DataAnalysisAdapter:" + name);
    return true;
}

// Takes a ready-made adapter and does not initialise it, so the caller must have done that. Null
// is refused, and so is an object already in the list, which would otherwise report each event
// twice. The test compares pointers, so two objects of one class both pass.
bool DataAnalysisMgr::RegisterAdapter(std::shared_ptr<IDataAnalysisAdapter> adapter) {
    if (!adapter || std::find(m_Adapters.begin(), m_Adapters.end(), adapter) != m_Adapters.end()) {
        Log::w("DataAnalysisMgr: adapter missing or already registered");
        return false;
    }
    m_Adapters.push_back(std::move(adapter));
    return true;
}

// The hub has the same calls as an adapter but is not one to be ranked or configured, so this and
// InitWithConfig log an error and return a neutral value.
int DataAnalysisMgr::GetPriorityScore() const {
    Log::e("DataAnalysisMgr: GetPriorityScore is not supported");
    return 0;
}

bool DataAnalysisMgr::InitWithConfig(const SDKConfig*, const SDKAdapterConfig*) {
    Log::e("DataAnalysisMgr: InitWithConfig is not supported");
    return false;
}

// By index over the count at the start, without a copy: the list only grows,
// and an adapter registered during a walk waits for the next event.
#define DATA_ANALYSIS_FORWARD(call) \
    for (std::size_t i = 0, n = m_Adapters.size(); i < n; ++i) m_Adapters[i]->call

void DataAnalysisMgr::OnApplicationQuit() {
    if (m_AnalysisTimer != -1)
        if (Timer* timer = Timer::S()) timer->Cancel(m_AnalysisTimer);
    // Reset so that a second quit does not cancel the same handle again.
    m_AnalysisTimer = -1;
    DATA_ANALYSIS_FORWARD(OnApplicationQuit());
}

void DataAnalysisMgr::LevelBegin(const std::string& levelID) { DATA_ANALYSIS_FORWARD(LevelBegin(levelID)); }

void DataAnalysisMgr::LevelComplate(const std::string& levelID) { DATA_ANALYSIS_FORWARD(LevelComplate(levelID)); }

void DataAnalysisMgr::LevelFailed(const std::string& levelID, const std::string& reason) {
    DATA_ANALYSIS_FORWARD(LevelFailed(levelID, reason));
}

// Adapters receive the caller's own pointer, null included, and must copy what they want to keep
// after the call.
void DataAnalysisMgr::CustomEvent(const std::string& eventID, const AnalyticsValue* label) {
    DATA_ANALYSIS_FORWARD(CustomEvent(eventID, label));
}

void DataAnalysisMgr::CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                                       const AnalyticsTextMap* dic) {
    DATA_ANALYSIS_FORWARD(CustomValueEvent(eventID, value, label, dic));
}

void DataAnalysisMgr::CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                                       const AnalyticsParams* dic) {
    DATA_ANALYSIS_FORWARD(CustomValueEvent(eventID, value, label, dic));
}

void DataAnalysisMgr::CustomEventDuration(const std::string& eventID, std::int64_t duration) {
    DATA_ANALYSIS_FORWARD(CustomEventDuration(eventID, duration));
}

// The hub stores neither key nor value; gathering them until CustomEventMapSend is left to the
// adapters.
void DataAnalysisMgr::CustomEventMapValue(const std::string& key, const std::string& value) {
    DATA_ANALYSIS_FORWARD(CustomEventMapValue(key, value));
}

void DataAnalysisMgr::CustomEventMapSend(const std::string& eventID) {
    DATA_ANALYSIS_FORWARD(CustomEventMapSend(eventID));
}

void DataAnalysisMgr::Pay(double cash, double coin) { DATA_ANALYSIS_FORWARD(Pay(cash, coin)); }

void DataAnalysisMgr::Pay(const TDPurchase& data) {
    // The price is in hundredths: 499 becomes about 4.99. The division is done in float, so the
    // widened double carries float precision.
    const float cash = static_cast<float>(data.price()) / 100.0f;
    Pay(static_cast<double>(cash), static_cast<double>(data.itemNum()));
}

void DataAnalysisMgr::SetUserLevel(int level) { DATA_ANALYSIS_FORWARD(SetUserLevel(level)); }

void DataAnalysisMgr::CustomEventDic(const std::string& eventId, const AnalyticsTextMap* dic) {
    DATA_ANALYSIS_FORWARD(CustomEventDic(eventId, dic));
}

void DataAnalysisMgr::CustomEventDic(const std::string& eventId, const AnalyticsParams* dic) {
    DATA_ANALYSIS_FORWARD(CustomEventDic(eventId, dic));
}

void DataAnalysisMgr::CheckRemoteConfig() { DATA_ANALYSIS_FORWARD(CheckRemoteConfig()); }

// The class name travels with the list to each adapter; the hub does no matching of its own.
void DataAnalysisMgr::AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) {
    DATA_ANALYSIS_FORWARD(AddIgnoreEvent(adapterClassName, eventIDs));
}

void DataAnalysisMgr::AddWhiteListEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) {
    DATA_ANALYSIS_FORWARD(AddWhiteListEvent(adapterClassName, eventIDs));
}

#undef DATA_ANALYSIS_FORWARD

void DataAnalysisMgr::CustomEvent(const std::string& eventID, const std::string& label) {
    // The wrapped label lives on this stack frame. That suffices because the adapters are called
    // before it returns, but a pointer to it must not outlive the call.
    const AnalyticsValue value(label);
    CustomEvent(eventID, &value);
}

void DataAnalysisMgr::CustomEvent(const std::string& eventID, const char* label) {
    // Building a std::string from a null pointer is undefined, so null is turned aside before the
    // next line.
    if (!label) return CustomEvent(eventID, nullptr);
    CustomEvent(eventID, std::string(label));
}

void DataAnalysisMgr::CustomEvent(const std::string& eventID, int label) {
    // Widened to the 64-bit overload, so integer labels reach the adapters in one type.
    CustomEvent(eventID, static_cast<std::int64_t>(label));
}

void DataAnalysisMgr::CustomEvent(const std::string& eventID, std::int64_t label) {
    const AnalyticsValue value(label);
    CustomEvent(eventID, &value);
}

void DataAnalysisMgr::CustomEvent(const std::string& eventID, double label) {
    const AnalyticsValue value(label);
    CustomEvent(eventID, &value);
}

// Events with memory

void DataAnalysisMgr::CustomEventLifeCircleSingle(const std::string& eventID, const std::string& label) {
    // The mark is stored under the event id alone, so a second call with another label is also
    // dropped. An empty id could not serve as a key and is refused.
    if (eventID.empty() || engine::Preferences::get_int(eventID, 0) >= 1) return;
    // Marked before sending, so a repeat triggered while the event is being forwarded finds the
    // mark and stops.
    engine::Preferences::set_int(eventID, 1);
    CustomEvent(eventID, label);
}

void DataAnalysisMgr::CustomEventSingleton(const std::string& eventID, const std::string& label) {
    // The map lives with the hub, so the limit is once per run and not per install. The label is
    // part of the key: the same event with a new label is sent again.
    auto [it, added] = m_SingleEventMap.try_emplace(SingleKey(eventID, label), true);
    if (added) CustomEvent(eventID, label);
}

void DataAnalysisMgr::CustomEventWithDate(const std::string& eventID, const std::string& label, bool max) {
    const std::string& day = max ? m_InstallDaysStringMax : m_InstallDaysString;
    // On day 45 the label "shop" becomes "shop_45", or "shop_30" with max set; an empty label
    // leaves just the day.
    CustomEvent(eventID, label.empty() ? day : label + "_" + day);
}

void DataAnalysisMgr::CustomEventDailySingle(const std::string& eventID, const std::string& label, bool max) {
    const std::string key = SingleKey(eventID, label);
    // Stores the install day of the last report. The default of -1 keeps a fresh key from looking
    // already reported on day 0.
    if (engine::Preferences::get_int(key, -1) == m_InstallDays) return;
    engine::Preferences::set_int(key, m_InstallDays);
    engine::Preferences::save();
    CustomEventWithDate(eventID, label, max);
}

void DataAnalysisMgr::EmbedCustomEventDic(const std::string& key, const AnalyticsParams& param) {
    CustomEventDic(key, &param);
}

// The caller chooses the key that holds the mark, so events that share a singleKey also share the
// single report.
void DataAnalysisMgr::EmbedCustomEventDicLifeCircleSingle(const std::string& key, const AnalyticsParams& param,
                                                          const std::string& singleKey) {
    if (key.empty() || engine::Preferences::get_int(singleKey, 0) >= 1) return;
    engine::Preferences::set_int(singleKey, 1);
    CustomEventDic(key, &param);
}

void DataAnalysisMgr::EmbedCustomEventDicDailySingle(const std::string& key, const AnalyticsParams& param,
                                                     const std::string& dayKey) {
    // Same day mark as in CustomEventDailySingle, but under the caller's key and without adding
    // the day to the event; a caller who wants it must put it in param.
    if (key.empty() || engine::Preferences::get_int(dayKey, -1) == m_InstallDays) return;
    engine::Preferences::set_int(dayKey, m_InstallDays);
    CustomEventDic(key, &param);
}

void DataAnalysisMgr::EmbedAbTestLog(const std::string& des, const std::string& ab) {
    const AnalyticsTextMap map{{"description", des}, {"type", ab}};
    CustomEventDic("w_user_segment", &map);
}

void DataAnalysisMgr::CustomEvent_KeyBehavior(int keyIndex, const AnalyticsValue* label) {
    // Tested before the range because 3 lies inside it. The indexes accepted are 1, 2 and 4 to 11.
    if (keyIndex == 3) {
        Log::e("关键事件3不允许上报，已被后台占用");
        return;
    }
    if (keyIndex < 1 || keyIndex > 11) {
        Log::e("index错误，找不到对应的关键事件");
        return;
    }
    CustomEvent("w_key_behavior" + std::to_string(keyIndex), label);
}

void DataAnalysisMgr::CheckRetention(bool /*isPauseCheck*/) {
    // Once the events have been sent, the stored flag ends the check here on later starts.
    if (engine::Preferences::get_int(KEY_HAS_RETENTION, 0) != 0) return;
    const std::int64_t now = CustomExtensions::CurrentTimeMillis();
    const std::string stored = engine::Preferences::get_string(KEY_FIRST_INSTALL_TIMESTAMP);
    const std::optional<std::int64_t> first = ParseMillis(stored);
    if (!first) {
        // Missing (or unreadable, which would block the check for good): start counting now.
        if (!stored.empty())
            Log::w("DataAnalysisMgr: unreadable first-install stamp \"" + stored + "\", counting from now");
        // The fresh stamp makes the elapsed time zero, so nothing can be due yet; a later check
        // compares against it.
        engine::Preferences::set_string(KEY_FIRST_INSTALL_TIMESTAMP, std::to_string(now));
        return;
    }
    const std::string channel = CustomExtensions::GetSDKChannel();
    if (channel == "kuaishou" || channel == "chubao") {
        // These channels want exactly the next calendar day. Installed at 23:00 and opened at
        // 01:00 in UTC+8 passes after two hours; opened later on the install day gives 0, and two
        // days on gives 2, and both return without setting the flag.
        if (DayNumber(now + kChinaOffsetMs) - DayNumber(*first + kChinaOffsetMs) != 1) return;
    } else if (now - *first < kRetentionMs) {
        return;
    }
    CustomEventSingleton("w_retention", "7");
    CustomEventSingleton("Day1 Retention", "7");
    CustomEvent("day1_retention", "7");
    // Set after the sends and on no early return, so a check that came too soon can be repeated.
    engine::Preferences::set_int(KEY_HAS_RETENTION, 1);
}

void DataAnalysisMgr::OnAnalysisTimeTickForEvent(int minutes) {
    // Minutes outside the focus list are ignored. A listed 5 would send life_time_minute_5, once
    // per install, because the name doubles as the stored key.
    if (std::find(m_AnalysisLifeFocusMinsList.begin(), m_AnalysisLifeFocusMinsList.end(), minutes) ==
        m_AnalysisLifeFocusMinsList.end())
        return;
    CustomEventLifeCircleSingle("life_time_minute_" + std::to_string(minutes));
}

void DataAnalysisMgr::ShareUserId(const std::string& userId) {
    // When enableAF is set the separate SDK is not given the id here. An empty slot is skipped,
    // and the embedded SDK's manager receives the id in either case.
    if (!SDKConfig::S()->dataAnalysisConfig.embedsdkConfig.enableAF)
        if (std::shared_ptr<IAppsFlyerSdk> sdk = AppsFlyerSdkSlot::Get()) sdk->setCustomerUserId(userId);
    EmbedSDKMgr::S()->SetUserAppId(userId);
}

// Page views

void DataAnalysisMgr::LogPanelOpen(const std::string& name, PanelEventLogType eventType) {
    // The type None marks a panel that should not count as a page view.
    if (eventType != PanelEventLogType::None) CorvaneEvt_PageView(name);
}

// A page view is reported when a panel opens, so closing adds nothing.
void DataAnalysisMgr::LogPanelClose(const std::string&, PanelEventLogType) {}

// Events of fixed name

void DataAnalysisMgr::SendEvtParams(const char* eventId) {
    // Both the name and the map are reused, so a steady stream allocates nothing.
    m_EvtName = eventId;
    // Adapters get references to the hub's own name and map, which the next event of fixed name
    // overwrites, so they must copy what they keep. The parameters have to be set before this
    // call.
    CustomEventDic(m_EvtName, &m_EvtParamDict.params());
}

}  // namespace Morvik
