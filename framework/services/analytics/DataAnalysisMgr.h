#pragma once
// The analytics hub: passes every event to the registered adapters in
// registration order, and is the hub the framework core reports to while
// it exists. It starts in two steps: Init (install days, page views) at
// application start, InitSupplement (the adapters of the configuration)
// after consent; events sent before that reach no adapter and are lost.
// Reports no failure to its callers. Main thread only.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ClassRegistry.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/services/analytics/CorvaneEvtDefine.h"
#include "framework/services/analytics/IDataAnalysisAdapter.h"
#include "framework/ui/panels/UIDefine.h"

namespace Morvik {

class SDKConfig;
class SDKAdapterConfig;
class TDPurchase;

// A parameter map that is cleared and refilled per event without giving its
// nodes back: a refill with the same keys allocates nothing.
class ReusedAnalyticsParams {
public:
    void Clear();
    void Set(const char* key, const AnalyticsValue& value);
    void Set(const char* key, const std::string& value);
    void Set(const char* key, std::int64_t value);
    void Set(const char* key, double value);
    const AnalyticsParams& params() const { return m_Params; }

private:
    AnalyticsValue& Slot(const char* key);

    AnalyticsParams m_Params;
    std::vector<AnalyticsParams::node_type> m_Spare;
};

class DataAnalysisMgr : public TMonoSingleton<DataAnalysisMgr>,
                        public IAnalyticsHub,
                        public IDataAnalysisAdapter,
                        public IPanelEventLogger {
public:
    static constexpr const char* KEY_APP_INSTALL_TIME = "key_install1027";
    static constexpr const char* KEY_FIRST_INSTALL_TIMESTAMP = "game_first_install_timestamp_2019";
    static constexpr const char* KEY_HAS_RETENTION = "retention_flag_day1";
    static constexpr float kAnalysisTickSeconds = 30;
    static constexpr float kRetentionCheckDelaySeconds = 5;

    // The adapter classes a configuration may name, by full class name
    // ("Morvik.GASdkAdapter"); filled with the system's adapters on first use.
    static engine::ClassRegistry<IDataAnalysisAdapter>& AdapterClasses();

    void OnSingletonInit() override;
    // The core's hub and the panels' page-view logger, for the composition
    // root to fill in: they forward to the manager while it lives (the
    // logger once Init ran) and drop what comes before or after.
    static std::shared_ptr<IAnalyticsHub> HubPort();
    static std::shared_ptr<IPanelEventLogger> PanelLoggerPort();

    // Start step 1: the page-view logger and the install day count.
    void Init();
    // Start step 2: the adapters of SDKConfig::S(), the analysis tick, and
    // the retention check 5 s of real time later.
    void InitSupplement();
    bool isAdapterInited() const { return m_IsAdapterInited; }
    int installDays() const { return m_InstallDays; }
    const std::string& installDaysString() const { return m_InstallDaysString; }
    const std::string& installDaysStringMax() const { return m_InstallDaysStringMax; }

    // One sub-record's adapter: made by class name, started with the record,
    // and kept only when it started. False when it was left out.
    bool RegisterAdapter(const SDKConfig* config, const SDKAdapterConfig* adapterConfig);
    // An adapter made elsewhere (a recorder, a debug view). False (with a
    // warning) for a missing adapter or one already registered.
    bool RegisterAdapter(std::shared_ptr<IDataAnalysisAdapter> adapter);
    int adapterCount() const { return static_cast<int>(m_Adapters.size()); }

    // Forwarding to every adapter
    void OnApplicationQuit() override;
    void LevelBegin(const std::string& levelID) override;
    void LevelComplate(const std::string& levelID) override;
    void LevelFailed(const std::string& levelID, const std::string& reason) override;
    void CustomEvent(const std::string& eventID, const AnalyticsValue* label) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                          const AnalyticsTextMap* dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                          const AnalyticsParams* dic) override;
    void CustomEventDuration(const std::string& eventID, std::int64_t duration) override;
    void CustomEventMapValue(const std::string& key, const std::string& value) override;
    void CustomEventMapSend(const std::string& eventID) override;
    void Pay(double cash, double coin) override;
    // A purchase row: its price (in hundredths) as cash in yuan, taken as the
    // float quotient and widened, and its item count as coin.
    void Pay(const TDPurchase& data);
    void SetUserLevel(int level) override;
    void CustomEventDic(const std::string& eventId, const AnalyticsTextMap* dic) override;
    void CustomEventDic(const std::string& eventId, const AnalyticsParams* dic) override;
    void CheckRemoteConfig() override;
    void AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;
    void AddWhiteListEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;

    // The hub is no configured service: both are logged as not supported.
    int GetPriorityScore() const override;
    bool InitWithConfig(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) override;

    // Label forms for callers; nullptr and CustomEvent(id) send no label.
    void CustomEvent(const std::string& eventID, const AnalyticsValue& label) override { CustomEvent(eventID, &label); }
    void CustomEvent(const std::string& eventID, const std::string& label);
    void CustomEvent(const std::string& eventID, const char* label);
    void CustomEvent(const std::string& eventID, int label);
    void CustomEvent(const std::string& eventID, std::int64_t label);
    void CustomEvent(const std::string& eventID, double label);
    void CustomEvent(const std::string& eventID, std::nullptr_t) {
        CustomEvent(eventID, static_cast<const AnalyticsValue*>(nullptr));
    }
    void CustomEvent(const std::string& eventID) { CustomEvent(eventID, nullptr); }
    // The core's dictionary form.
    void CustomEvent(const std::string& eventID, const AnalyticsParams& params) override {
        CustomEventDic(eventID, &params);
    }
    void CustomEventDic(const std::string& eventId, const AnalyticsParams& dic) { CustomEventDic(eventId, &dic); }
    void CustomEventDic(const std::string& eventId, const AnalyticsTextMap& dic) { CustomEventDic(eventId, &dic); }

    // Events with memory
    // Once per install (marker: the stored int under eventID).
    void CustomEventLifeCircleSingle(const std::string& eventID, const std::string& label = "");
    // Once per process run (key: eventID followed by label).
    void CustomEventSingleton(const std::string& eventID, const std::string& label = "");
    // Labelled with the install day count: "<day>" or "<label>_<day>"; max caps the day at 30.
    void CustomEventWithDate(const std::string& eventID, const std::string& label = "", bool max = false);
    // Once per install day (marker: the stored day count under eventID + label).
    void CustomEventDailySingle(const std::string& eventID, const std::string& label = "", bool max = false);
    void CustomEventDaily(const std::string& eventID, const std::string& label) override {
        CustomEventDailySingle(eventID, label);
    }
    void EmbedCustomEventDic(const std::string& key, const AnalyticsParams& param);
    void EmbedCustomEventDicLifeCircleSingle(const std::string& key, const AnalyticsParams& param,
                                             const std::string& singleKey);
    void EmbedCustomEventDicDailySingle(const std::string& key, const AnalyticsParams& param,
                                        const std::string& dayKey);
    // "w_user_segment" with {"description": des, "type": ab}.
    void EmbedAbTestLog(const std::string& des, const std::string& ab);
    // "w_key_behavior<N>" for 1, 2 and 4 to 11; 3 belongs to the back end.
    void CustomEvent_KeyBehavior(int keyIndex, const AnalyticsValue* label);
    void CustomEvent_KeyBehavior(int keyIndex, const AnalyticsValue& label) {
        CustomEvent_KeyBehavior(keyIndex, &label);
    }
    // The day-one retention events, once per install (isPauseCheck is not read).
    void CheckRetention(bool isPauseCheck);
    // "life_time_minute_<N>" once per install for the listed play minutes.
    void OnAnalysisTimeTickForEvent(int minutes);

    // The panel manager's page views
    void LogPanelOpen(const std::string& name, PanelEventLogType eventType) override;
    void LogPanelClose(const std::string& name, PanelEventLogType eventType) override;

    // Events of fixed name and parameters (one reused map)
    void CorvaneEvt_Guide(int guideId, const std::string& type);
    void CorvaneEvt_CheckIn(int day, const std::string& scene);
    void CorvaneEvt_SignUp(const std::string& type, CorvaneEvtDefine::CommonResultType result,
                           const std::string& description);
    void CorvaneEvt_CoinAquired(const std::string& type, double value, const std::string& source);
    void CorvaneEvt_CoinUsed(const std::string& type, double value);
    void CorvaneEvt_LevelUp(int value, const std::string& source);
    void CorvaneEvt_ToolAcquire(const std::string& type, const std::string& value, const std::string& source);
    void CorvaneEvt_ToolUpdate(const std::string& type, const std::string& value);
    void CorvaneEvt_ToolUse(const std::string& type, const std::string& value);
    void CorvaneEvt_ToolSold(const std::string& type, const std::string& value);
    void CorvaneEvt_FinishGameMatch();
    void CorvaneEvt_StartPlay(const std::string& stageId);
    void CorvaneEvt_EndPlay(const std::string& stageId, CorvaneEvtDefine::GameResultType result, int time);
    void CorvaneEvt_Task(int taskId, CorvaneEvtDefine::GameResultType result, const std::string& des);
    void CorvaneEvt_ADRewardSceneShow(const std::string& scene);
    void CorvaneEvt_ADRewardRequest(const std::string& clickDesc);
    void CorvaneEvt_ADReward(const std::string& clickDesc) override;
    void CorvaneEvt_PageView(const std::string& pageId);
    void CorvaneEvt_PageItemClick(const std::string& pageId, const std::string& description,
                                  CorvaneEvtDefine::PageClickType clickType, const std::string& target,
                                  const std::string& source);
    void CorvaneEvt_UserLogin(const std::string& userId, const std::string& type,
                              CorvaneEvtDefine::CommonResultType resultType, const std::string& des);
    void CorvaneEvt_UserLogout(const std::string& userId);
    void CorvaneEvt_OpenShare();
    void CorvaneEvt_StartShare();
    void CorvaneEvt_WithdrawSuccess(const std::string& withdrawId, double value);
    void CorvaneEvt_WithdrawFail(const std::string& withdrawId, const std::string& type, double value,
                                 const std::string& desc);
    void CorvaneEvt_PurchaseRequest(const std::string& itemId, const std::string& orderId, const std::string& usdPrice);
    void CorvaneEvt_PurchaseSuccess(const std::string& itemId, const std::string& orderId, const std::string& usdPrice);
    void CorvaneEvt_PurchaseCancel(const std::string& itemId, const std::string& orderId, const std::string& usdPrice);
    void CorvaneEvt_PurchaseFailed(const std::string& itemId, const std::string& orderId, const std::string& usdPrice,
                                   const std::string& desc);
    void CorvaneEvt_FirstGetCoin();

protected:
    void OnDestroy() override;

private:
    void RegisterSupportedAdapters();
    // The logged-in user for the SDKs that track users.
    void ShareUserId(const std::string& userId);
    void ComputeInstallDays();
    // Sends the reused map as it stands.
    void SendEvtParams(const char* eventId);
    void SendPurchase(const char* eventId, const std::string& itemId, const std::string& orderId,
                      const std::string& usdPrice);

    std::vector<std::shared_ptr<IDataAnalysisAdapter>> m_Adapters;
    std::map<std::string, bool> m_SingleEventMap;  // once-per-run keys already sent
    ReusedAnalyticsParams m_EvtParamDict;
    std::string m_EvtName;  // the name the reused map is sent under
    int m_AnalysisTimer = -1;
    std::vector<int> m_AnalysisLifeFocusMinsList{1, 2, 3, 5, 10, 20, 30, 60, 120};
    int m_InstallDays = 0;
    std::string m_InstallDaysString = "0";
    std::string m_InstallDaysStringMax = "0";
    bool m_IsAdapterInited = false;
    bool m_IsPanelLogger = false;
    static inline std::atomic<DataAnalysisMgr*> s_Live{nullptr};
};

}  // namespace Morvik
