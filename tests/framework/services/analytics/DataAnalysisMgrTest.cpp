// The analytics hub: its two-step start, the adapter registry, the events
// with memory (per install, per run, per install day), the day-one
// retention, the page views and the fan-out.
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/core/ports/SplitAppHandler.h"
#include "framework/core/time/DateTime.h"
#include "framework/core/time/Timer.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/purchase/TDPurchase.h"
#include "framework/ui/panels/UIMgr.h"
#include "tests/support/AnalyticsHubFill.h"
#include "tests/support/RecordingAnalyticsAdapter.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::AnalyticsValue;
using Morvik::DataAnalysisMgr;
using Prefs = engine::Preferences;

// Milliseconds in an hour: 60 * 60 * 1000 = 3,600,000. LL keeps multiples in 64 bits, as the
// clock's millisecond stamps need.
constexpr std::int64_t kHour = 60LL * 60 * 1000;

// Answers with one fixed channel, so a test decides which channel's retention rule applies.
class FixedChannel final : public Morvik::IChannelReader {
public:
    explicit FixedChannel(std::string channel) : m_Channel(std::move(channel)) {}
    std::optional<std::string> ReadChannelId() override { return m_Channel; }

private:
    std::string m_Channel;
};

// An adapter record naming a class of the test's choosing.
struct NamedConfig : Morvik::SDKAdapterConfig {
    explicit NamedConfig(std::string name) : m_Name(std::move(name)) {}
    std::string adapterClassName() const override { return m_Name; }
    std::string m_Name;
};

// Its start succeeds or fails as the test says; the event methods are empty because only the
// outcome of registration matters.
struct StartingAdapter : Morvik::AbstractSDKAdapter, Morvik::IDataAnalysisAdapter {
    explicit StartingAdapter(bool starts) : m_Starts(starts) {}
    void CustomEvent(const std::string&, const AnalyticsValue*) override {}
    void CustomEventDic(const std::string&, const Morvik::AnalyticsParams*) override {}
    bool DoAdapterInit(const Morvik::SDKConfig*, const Morvik::SDKAdapterConfig*) override { return m_Starts; }
    bool m_Starts;
};

class DataAnalysisMgrTest : public testing_support::RuntimeTest {
private:
    // Declared first, so it is built before the constructor body registers the recorder and
    // destroyed after the other members.
    testing_support::AnalyticsHubFill m_HubFill;  // the hub as the composition root fills it

protected:
    // The configuration is reset here and in the destructor because it is shared, and one test
    // switches analytics off in it. The recorder is registered without Init, so tests can send
    // events before or without it.
    DataAnalysisMgrTest() {
        Morvik::SDKConfig::Reset();
        m_Hub = DataAnalysisMgr::S();
        m_Hub->RegisterAdapter(m_Recorder);
    }
    ~DataAnalysisMgrTest() override {
        if (m_Channel) Morvik::SplitAppHandler::Uninstall(m_Channel.get());
        Morvik::SDKConfig::Reset();
    }

    void SetChannel(const std::string& channel) {
        m_Channel = std::make_shared<FixedChannel>(channel);
        Morvik::SplitAppHandler::Install(m_Channel);
    }
    // The labels of the recorded events, as "id:label" (":" alone for no label).
    std::vector<std::string> Sent() const {
        // Parameter maps are left out: a map event shows as "life:" and its map has to be checked
        // through events().
        std::vector<std::string> out;
        for (const auto& e : m_Recorder->events())
            out.push_back(e.eventId + ":" + (e.label ? Morvik::AnalyticsValueText(*e.label) : ""));
        return out;
    }

    DataAnalysisMgr* m_Hub = nullptr;
    std::shared_ptr<Morvik::RecordingAnalyticsAdapter> m_Recorder =
        std::make_shared<Morvik::RecordingAnalyticsAdapter>();
    std::shared_ptr<FixedChannel> m_Channel;
};

TEST_F(DataAnalysisMgrTest, FirstStartStoresTheInstallDateAndDailyEventsSendOncePerDay) {
    m_Hub->Init();
    // Two stamps from one start: a local date for counting install days and a UTC moment in
    // milliseconds for the retention check.
    EXPECT_EQ(Prefs::get_string(DataAnalysisMgr::KEY_APP_INSTALL_TIME), Morvik::DateTime::LocalNow().ToDateText());
    EXPECT_EQ(Prefs::get_string(DataAnalysisMgr::KEY_FIRST_INSTALL_TIMESTAMP),
              std::to_string(runtime().clock().utc_now_ms()));
    EXPECT_EQ(m_Hub->installDays(), 0);
    EXPECT_EQ(m_log.count("Init[DataAnalysisMgr]"), 1);

    m_Hub->CustomEventDailySingle("InitAfterPermission", "init", true);
    // The marker is the id and label joined, with the install day as its value. It already holds 0
    // for day 0, so this second call sends nothing.
    m_Hub->CustomEventDailySingle("InitAfterPermission", "init", true);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"InitAfterPermission:init_0"}));
    EXPECT_EQ(Prefs::get_int("InitAfterPermissioninit", -1), 0);

    // A later start on another day sends again, with that day's count.
    Prefs::set_string(DataAnalysisMgr::KEY_APP_INSTALL_TIME, Morvik::DateTime::LocalNow().AddDays(-2)->ToDateText());
    // The install date is moved two days back in place of the clock; Init has to run again to read
    // it. The marker holds 0 and today is now day 2, so the event goes out as init_2.
    m_Hub->Init();
    m_Hub->CustomEventDailySingle("InitAfterPermission", "init", true);
    EXPECT_EQ(Sent().back(), "InitAfterPermission:init_2");
}

TEST_F(DataAnalysisMgrTest, DatedLabelsCarryTheDayCountCappedAtThirtyOnRequest) {
    Prefs::set_string(DataAnalysisMgr::KEY_APP_INSTALL_TIME, Morvik::DateTime::LocalNow().AddDays(-45)->ToDateText());
    m_Hub->Init();
    EXPECT_EQ(m_Hub->installDaysString(), "45");
    EXPECT_EQ(m_Hub->installDaysStringMax(), "30");
    // The flag picks the capped count: true gives 30, false 45. An empty label leaves the number
    // alone, without the underscore.
    m_Hub->CustomEventWithDate("d", "", true);
    m_Hub->CustomEventWithDate("d", "", false);
    m_Hub->CustomEventWithDate("d", "lbl", true);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"d:30", "d:45", "d:lbl_30"}));
}

TEST_F(DataAnalysisMgrTest, AnUnreadableInstallDateCountsFromToday) {
    Prefs::set_string(DataAnalysisMgr::KEY_APP_INSTALL_TIME, "Thursday, 1 January");
    m_Hub->Init();
    // The fallback is day 0 with one warning; the start itself goes on.
    EXPECT_EQ(m_Hub->installDays(), 0);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "unreadable install date"), 1);
}

TEST_F(DataAnalysisMgrTest, OncePerInstallAndOncePerRunEvents) {
    // Works without Init; the first call stores 1 under the event id and the second finds it
    // there.
    m_Hub->CustomEventLifeCircleSingle("w_key_behavior7", "40");
    m_Hub->CustomEventLifeCircleSingle("w_key_behavior7", "40");
    m_Hub->CustomEventLifeCircleSingle("", "x");  // an empty id sends nothing
    EXPECT_EQ(Prefs::get_int("w_key_behavior7"), 1);

    // This memory belongs to the run and its key includes the label, so 7 and 8 both go out once.
    m_Hub->CustomEventSingleton("w_retention", "7");
    m_Hub->CustomEventSingleton("w_retention", "7");
    m_Hub->CustomEventSingleton("w_retention", "8");  // another label is another key
    EXPECT_EQ(Sent(), (std::vector<std::string>{"w_key_behavior7:40", "w_retention:7", "w_retention:8"}));
}

TEST_F(DataAnalysisMgrTest, MapEventsWithMarkersAndTheAbTestLog) {
    const Morvik::AnalyticsParams param{{"a", std::int64_t{1}}};
    m_Hub->EmbedCustomEventDicLifeCircleSingle("life", param, "life_marker");
    m_Hub->EmbedCustomEventDicLifeCircleSingle("life", param, "life_marker");
    m_Hub->EmbedCustomEventDicDailySingle("", param, "day_marker");  // empty key: nothing
    // The empty key above left the marker alone, or this first real event would be held back; the
    // repeat after it finds the day stored and is.
    m_Hub->EmbedCustomEventDicDailySingle("day", param, "day_marker");
    m_Hub->EmbedCustomEventDicDailySingle("day", param, "day_marker");
    m_Hub->EmbedAbTestLog("group", "B");
    ASSERT_EQ(Sent(), (std::vector<std::string>{"life:", "day:", "w_user_segment:"}));
    EXPECT_EQ(m_Recorder->events()[0].params, param);
    EXPECT_EQ(m_Recorder->events()[2].params,
              (Morvik::AnalyticsParams{{"description", std::string("group")}, {"type", std::string("B")}}));
    EXPECT_FALSE(Prefs::has_key("dayday"));
    EXPECT_EQ(Prefs::get_int("day_marker", -1), 0);
}

TEST_F(DataAnalysisMgrTest, KeyBehavioursRefuseTheReservedAndUnknownIndices) {
    const AnalyticsValue five(std::int64_t{5});
    // Seven calls, four events: 3 is refused as reserved, 12 and 0 as unknown, so the second
    // message is logged twice.
    for (int index : {1, 2, 3, 4, 11, 12, 0}) m_Hub->CustomEvent_KeyBehavior(index, &five);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"w_key_behavior1:5", "w_key_behavior2:5", "w_key_behavior4:5",
                                                "w_key_behavior11:5"}));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "关键事件3不允许上报，已被后台占用"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "index错误，找不到对应的关键事件"), 2);
}

TEST_F(DataAnalysisMgrTest, RetentionOnAnOrdinaryChannelAfterSixHoursOnce) {
    const std::int64_t start = runtime().clock().utc_now_ms();
    m_Hub->Init();
    // One minute short of six hours: 5 h 59 min must send nothing.
    clock().set_utc_now_ms(start + 6 * kHour - 60 * 1000);
    m_Hub->CheckRetention(false);
    EXPECT_TRUE(Sent().empty());

    // Exactly six hours is enough, so the limit is inclusive.
    clock().set_utc_now_ms(start + 6 * kHour);
    m_Hub->CheckRetention(false);
    // The flag stored by the call before stops this one, even with the other argument.
    m_Hub->CheckRetention(true);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"w_retention:7", "Day1 Retention:7", "day1_retention:7"}));
    EXPECT_EQ(Prefs::get_int(DataAnalysisMgr::KEY_HAS_RETENTION), 1);
}

TEST_F(DataAnalysisMgrTest, RetentionOnKuaishouNeedsTheNextChinaDate) {
    SetChannel("kuaishou");
    // 2026-01-01 23:30 in UTC+8.
    const std::int64_t first = engine::utc_ms_from_date(2026, 1, 1, 15, 30);
    Prefs::set_string(DataAnalysisMgr::KEY_FIRST_INSTALL_TIMESTAMP, std::to_string(first));
    struct Case {
        std::int64_t now;
        bool sends;
    };
    // The sending case stands last because its event stays in the recorder and its stored flag
    // would silence later cases. It moves the clock back to 16:10 UTC, only 40 minutes after the
    // install, which shows that this channel goes by the date and not by six hours.
    for (const Case& c : {Case{first + kHour / 4, false},                               // 23:45 the same date
                          Case{engine::utc_ms_from_date(2026, 1, 3, 0, 0), false},      // two dates later
                          Case{engine::utc_ms_from_date(2026, 1, 1, 16, 10), true}}) {  // 00:10 the next day
        clock().set_utc_now_ms(c.now);
        // Two dates later is refused although more than six hours have passed: the date must be
        // the next one exactly.
        m_Hub->CheckRetention(false);
        EXPECT_EQ(m_Recorder->Count("day1_retention"), c.sends ? 1 : 0);
    }
}

TEST_F(DataAnalysisMgrTest, RetentionWithoutAReadableFirstMomentStartsCountingNow) {
    // A missing stamp is a first start; an unreadable one is a lost install date and says so.
    const struct {
        const char* stored;
        int warnings;
    } cases[] = {{"", 0}, {"not a number", 1}, {"17e11", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        testing_support::LogCapture log;
        // "17e11" is a number in floating-point notation, yet it counts as unreadable like plain
        // words.
        Prefs::set_string(DataAnalysisMgr::KEY_FIRST_INSTALL_TIMESTAMP, c.stored);
        m_Hub->CheckRetention(false);
        // In each case the stamp is replaced by the present moment, so no time has passed and no
        // retention is due.
        EXPECT_EQ(Prefs::get_string(DataAnalysisMgr::KEY_FIRST_INSTALL_TIMESTAMP),
                  std::to_string(runtime().clock().utc_now_ms()));
        EXPECT_EQ(log.count(engine::LogKind::Warning,
                            std::string("unreadable first-install stamp \"") + c.stored + "\", counting from now"),
                  c.warnings);
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(DataAnalysisMgrTest, PageViewsOfThePanelManagerOnceInstalled) {
    Morvik::UIMgr::S()->LogPanelOpen("ShopPanel", Morvik::PanelEventLogType::Single);  // not hooked yet
    // Init connects the hub to the panel manager; the open before it is lost, not delivered late.
    m_Hub->Init();
    Morvik::UIMgr::S()->LogPanelOpen("ShopPanel", Morvik::PanelEventLogType::Repeat);
    Morvik::UIMgr::S()->LogPanelOpen("Quiet", Morvik::PanelEventLogType::None);
    Morvik::UIMgr::S()->LogPanelClose("ShopPanel", Morvik::PanelEventLogType::Repeat);
    // Of three calls after Init one sends: the None panel and the close stay silent.
    ASSERT_EQ(Sent(), (std::vector<std::string>{"w_page_view:"}));
    EXPECT_EQ(m_Recorder->events()[0].params, (Morvik::AnalyticsParams{{"page", std::string("ShopPanel")}}));
}

TEST_F(DataAnalysisMgrTest, TheRegistryMakesOnlyKnownClassesThatStart) {
    auto& classes = DataAnalysisMgr::AdapterClasses();
    // The factories are looked up by the name that the record's adapterClassName returns, so these
    // strings must match the NamedConfig names below.
    classes.register_factory("Test.Starts", [] { return std::make_unique<StartingAdapter>(true); });
    classes.register_factory("Test.Refuses", [] { return std::make_unique<StartingAdapter>(false); });
    classes.register_factory("Test.Broken", [] { return std::unique_ptr<Morvik::IDataAnalysisAdapter>(); });

    NamedConfig unknown("Morvik.NoSuchAdapter"), starts("Test.Starts"), refuses("Test.Refuses"), broken("Test.Broken"),
        off("Test.Starts");
    // Uses the class that starts, so the switch is the one thing that can cause its refusal.
    off.isEnable = false;
    const Morvik::SDKConfig* config = Morvik::SDKConfig::S();
    // Each refusal has a different cause: no factory, a failed start, a null object, a record
    // switched off.
    EXPECT_FALSE(m_Hub->RegisterAdapter(config, &unknown));
    EXPECT_FALSE(m_Hub->RegisterAdapter(config, &refuses));
    EXPECT_FALSE(m_Hub->RegisterAdapter(config, &broken));
    EXPECT_FALSE(m_Hub->RegisterAdapter(config, &off));
    EXPECT_TRUE(m_Hub->RegisterAdapter(config, &starts));
    EXPECT_EQ(m_Hub->adapterCount(), 2);  // the recorder and the one that started
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Not Support DataAnalysis:Morvik.NoSuchAdapter"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Failed Register DataAnalysisAdapter:Test.Refuses"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "DataAnalysis Adapter Create Failed:Test.Broken"), 1);
    EXPECT_EQ(m_log.count("Success Register DataAnalysisAdapter:Test.Starts"), 1);
}

TEST_F(DataAnalysisMgrTest, SwitchedOffAnalyticsRegistersNothingButStillChecksRetention) {
    Morvik::SDKConfig::S()->dataAnalysisConfig.isEnable = false;
    // Seven hours back, past the six-hour limit, so retention is due from the start and just the
    // delay holds it.
    const std::int64_t start = runtime().clock().utc_now_ms() - 7 * kHour;
    Prefs::set_string(DataAnalysisMgr::KEY_FIRST_INSTALL_TIMESTAMP, std::to_string(start));
    const int pending = Morvik::Timer::S()->pendingCount();
    m_Hub->InitSupplement();
    // Switched off still counts as initialised, and the recorder registered by the fixture stays
    // the one adapter.
    EXPECT_TRUE(m_Hub->isAdapterInited());
    EXPECT_EQ(m_Hub->adapterCount(), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "DataAnalysis System Is Not Enable."), 1);

    // The check is delayed: nothing after 4.9, sent by 5.1.
    advance(4.9);
    EXPECT_EQ(m_Recorder->Count("day1_retention"), 0);
    advance(0.2);
    EXPECT_EQ(m_Recorder->Count("day1_retention"), 1);
    // The delayed check is used up and gone; the one entry left repeats.
    EXPECT_EQ(Morvik::Timer::S()->pendingCount(), pending + 1);  // the analysis tick goes on

    m_Hub->OnApplicationQuit();
    EXPECT_EQ(m_Recorder->events().back().kind, "quit");
    // Quitting stops the repeating tick; the two frames let the timer drop its entry before the
    // count is read.
    step(2);
    EXPECT_EQ(Morvik::Timer::S()->pendingCount(), pending);
}

TEST_F(DataAnalysisMgrTest, ForwardingReachesEveryAdapterInOrderAndNothingIsQueued) {
    auto late = std::make_shared<Morvik::RecordingAnalyticsAdapter>();
    m_Hub->CustomEvent("before", "x");  // only the recorder hears it
    ASSERT_TRUE(m_Hub->RegisterAdapter(late));
    // The same object is refused a second time, or it would hear each event twice.
    EXPECT_FALSE(m_Hub->RegisterAdapter(late));
    // An int label is stored as a 64-bit integer, which the std::get below relies on: another
    // alternative would throw.
    m_Hub->CustomEvent("shouhuo", 3);
    m_Hub->CustomEvent("plain");
    m_Hub->Pay(1.5, 20);
    EXPECT_EQ(late->events().size(), 3u);
    EXPECT_EQ(late->Count("before"), 0);
    EXPECT_EQ(std::get<std::int64_t>(*late->events()[0].label), 3);
    EXPECT_FALSE(late->events()[1].label.has_value());
    EXPECT_EQ(late->events()[2].value, 1.5);
    EXPECT_EQ(m_Recorder->events().size(), 4u);
}

TEST_F(DataAnalysisMgrTest, APurchaseRowPaysItsPriceInYuanAndItsItemCount) {
    const std::string table =
        "编号\t价格\t数量\n"
        "string\tint\tint\n"
        "Id\tPrice\tItemNum\n"
        "gems_s\t199\t10\n"
        "free\t0\t3\n";
    Morvik::TableBytes bytes(table.begin(), table.end());
    ASSERT_TRUE(Morvik::TDPurchaseTable::Parse(&bytes));
    // The price is stored in hundredths: 199 becomes 1.99. ItemNum 10 is sent as coin.
    m_Hub->Pay(*Morvik::TDPurchaseTable::GetData("gems_s"));
    m_Hub->Pay(*Morvik::TDPurchaseTable::GetData("free"));
    m_Hub->Pay(2.5, 4);  // the plain form stays
    ASSERT_EQ(m_Recorder->events().size(), 3u);
    // Compared exactly, so the expectation must go through float as the price does; 1.99 as a
    // double is a different number.
    const std::vector<std::pair<double, double>> expected = {
        {static_cast<double>(1.99f), 10}, {0, 3}, {2.5, 4}};  // 1.99: the float nearest, widened
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Morvik::RecordedAnalyticsEvent& pay = m_Recorder->events()[i];
        EXPECT_EQ(pay.kind, "pay");
        EXPECT_EQ(pay.value, expected[i].first) << i;
        // The coin is a double even where the row holds an int; std::get throws on another type.
        EXPECT_EQ(std::get<double>(pay.params.at("coin")), expected[i].second) << i;
    }
    // The table is static, so its rows would stay for the next test.
    Morvik::TDPurchaseTable::Clear();
}

TEST_F(DataAnalysisMgrTest, ReusedParameterMapHoldsOnlyTheCurrentEvent) {
    // Fills four keys, of which the logout event uses one. A key left over from this call would
    // show up in the second event.
    m_Hub->CorvaneEvt_PurchaseFailed("gem_1", "o-9", "0.99", "cancelled by store");
    m_Hub->CorvaneEvt_UserLogout("u1");
    m_Hub->CorvaneEvt_PurchaseFailed("gem_2", "o-10", "1.99", "d");
    ASSERT_EQ(m_Recorder->events().size(), 3u);
    // Checked after the third call has refilled the map, so the recorder must hold its own copy.
    EXPECT_EQ(m_Recorder->events()[1].params, (Morvik::AnalyticsParams{{"item_id", std::string("u1")}}));
    EXPECT_EQ(m_Recorder->events()[2].params, (Morvik::AnalyticsParams{{"item_id", std::string("gem_2")},
                                                                       {"target", std::string("o-10")},
                                                                       {"value", std::string("1.99")},
                                                                       {"description", std::string("d")}}));
}

TEST_F(DataAnalysisMgrTest, DataPlatformEventsHaveTheirFixedNamesAndParameters) {
    using Morvik::CorvaneEvtDefine;
    using P = Morvik::AnalyticsParams;
    // These fix the variant's alternative, since text "4" and number 4 do not compare equal. The
    // level in w_level_up travels as text, the guide step in w_guide as a number.
    auto t = [](const char* text) { return AnalyticsValue(std::string(text)); };
    auto n = [](std::int64_t number) { return AnalyticsValue(number); };
    auto d = [](double number) { return AnalyticsValue(number); };
    struct Case {
        std::function<void(DataAnalysisMgr&)> call;
        std::string event;
        std::optional<P> params;  // none: sent without a map or a label
    };
    // Enum results travel as text: CommonResultType as "1" or "0", GameResultType and
    // PageClickType by their names. The withdraw amounts 0.3 and 10 become "0.3" and "10", without
    // padding zeros.
    const std::vector<Case> cases{
        {[](auto& h) { h.CorvaneEvt_Guide(5, "finish"); }, "w_guide", P{{"item_id", n(5)}, {"type", t("finish")}}},
        {[](auto& h) { h.CorvaneEvt_CheckIn(2, "main"); }, "w_check_in", P{{"item_id", n(2)}, {"source", t("main")}}},
        {[](auto& h) { h.CorvaneEvt_SignUp("guest", CorvaneEvtDefine::CommonResultType::Success, ""); }, "w_sign_up",
         P{{"type", t("guest")}, {"result", t("1")}, {"description", t("")}}},
        {[](auto& h) { h.CorvaneEvt_CoinAquired("gold", 1.5, "order"); }, "w_coin_acquired",
         P{{"item_type", t("gold")}, {"value", d(1.5)}, {"source", t("order")}}},
        {[](auto& h) { h.CorvaneEvt_CoinUsed("gold", 2); }, "w_coin_used",
         P{{"item_type", t("gold")}, {"value", d(2)}}},
        {[](auto& h) { h.CorvaneEvt_LevelUp(4, "order"); }, "w_level_up",
         P{{"item_id", t("4")}, {"source", t("order")}}},
        {[](auto& h) { h.CorvaneEvt_ToolAcquire("seed", "3", "shop"); }, "w_tool_acquired",
         P{{"item_type", t("seed")}, {"value", t("3")}, {"source", t("shop")}}},
        {[](auto& h) { h.CorvaneEvt_ToolUpdate("hoe", "2"); }, "w_tool_update",
         P{{"item_type", t("hoe")}, {"value", t("2")}}},
        {[](auto& h) { h.CorvaneEvt_ToolUse("hoe", "1"); }, "w_tool_used",
         P{{"item_type", t("hoe")}, {"value", t("1")}}},
        {[](auto& h) { h.CorvaneEvt_ToolSold("corn", "9"); }, "w_tool_sold",
         P{{"item_type", t("corn")}, {"value", t("9")}}},
        {[](auto& h) { h.CorvaneEvt_FinishGameMatch(); }, "w_game_match", std::nullopt},
        {[](auto& h) { h.CorvaneEvt_StartPlay("s1"); }, "w_start_play", P{{"item_id", t("s1")}}},
        {[](auto& h) { h.CorvaneEvt_EndPlay("s1", CorvaneEvtDefine::GameResultType::uncompleted, 30); }, "w_end_play",
         P{{"item_id", t("s1")}, {"result", t("uncompleted")}, {"time", n(30)}}},
        {[](auto& h) { h.CorvaneEvt_Task(7, CorvaneEvtDefine::GameResultType::success, "x"); }, "w_task",
         P{{"item_id", t("7")}, {"result", t("success")}, {"description", t("x")}}},
        {[](auto& h) { h.CorvaneEvt_ADRewardSceneShow("splash"); }, "w_adscene_show", P{{"item_id", t("splash")}}},
        {[](auto& h) { h.CorvaneEvt_ADRewardRequest("btn"); }, "w_adreward_click", P{{"item_id", t("btn")}}},
        {[](auto& h) { h.CorvaneEvt_ADReward("btn"); }, "w_ad_reward", P{{"item_id", t("btn")}}},
        {[](auto& h) { h.CorvaneEvt_PageView("Main"); }, "w_page_view", P{{"page", t("Main")}}},
        {[](auto& h) {
             // The arguments land in order under page, description, type, target and source.
             h.CorvaneEvt_PageItemClick("Main", "go", CorvaneEvtDefine::PageClickType::to_page, "Shop", "btn");
         },
         "w_click",
         P{{"page", t("Main")},
           {"description", t("go")},
           {"type", t("to_page")},
           {"target", t("Shop")},
           {"source", t("btn")}}},
        {[](auto& h) { h.CorvaneEvt_UserLogin("u", "wechat", CorvaneEvtDefine::CommonResultType::Fail, "d"); },
         "w_log_in", P{{"type", t("wechat")}, {"description", t("d")}, {"result", t("0")}}},
        {[](auto& h) { h.CorvaneEvt_UserLogout("u1"); }, "w_log_out", P{{"item_id", t("u1")}}},
        {[](auto& h) { h.CorvaneEvt_OpenShare(); }, "w_open_share", std::nullopt},
        {[](auto& h) { h.CorvaneEvt_StartShare(); }, "w_start_share", std::nullopt},
        {[](auto& h) { h.CorvaneEvt_WithdrawSuccess("w1", 0.3); }, "w_withdraw",
         P{{"item_id", t("w1")}, {"value", t("0.3")}}},
        {[](auto& h) { h.CorvaneEvt_WithdrawFail("w1", "小额", 10, "busy"); }, "w_withdraw_fail",
         P{{"item_id", t("w1")}, {"type", t("小额")}, {"description", t("busy")}, {"value", t("10")}}},
        {[](auto& h) { h.CorvaneEvt_PurchaseRequest("gem", "o1", "0.99"); }, "w_purchase_request",
         P{{"item_id", t("gem")}, {"target", t("o1")}, {"value", t("0.99")}}},
        {[](auto& h) { h.CorvaneEvt_PurchaseSuccess("gem", "o1", "0.99"); }, "w_purchase_success",
         P{{"item_id", t("gem")}, {"target", t("o1")}, {"value", t("0.99")}}},
        {[](auto& h) { h.CorvaneEvt_PurchaseCancel("gem", "o1", "0.99"); }, "w_purchase_cancel",
         P{{"item_id", t("gem")}, {"target", t("o1")}, {"value", t("0.99")}}},
        {[](auto& h) { h.CorvaneEvt_FirstGetCoin(); }, "first_get_coin", std::nullopt},
    };
    for (const Case& c : cases) {
        // Cleared so that the event under test is the one at index 0.
        m_Recorder->Clear();
        c.call(*m_Hub);
        ASSERT_EQ(m_Recorder->events().size(), 1u) << c.event;
        const Morvik::RecordedAnalyticsEvent& sent = m_Recorder->events()[0];
        EXPECT_EQ(sent.eventId, c.event);
        if (c.params) {
            EXPECT_EQ(sent.kind, "dic") << c.event;
            EXPECT_EQ(sent.params, *c.params) << c.event;
        } else {
            // A plain event has another kind than a map event, so an empty map sent by mistake
            // would fail here.
            EXPECT_EQ(sent.kind, "event") << c.event;
            EXPECT_FALSE(sent.label.has_value()) << c.event;
        }
    }
}

TEST_F(DataAnalysisMgrTest, ActionCountersReportOnceTheIntervalIsReached) {
    using Morvik::CorvaneEvtDefine;
    // The counters are static, so they are reset on entry and on leaving.
    CorvaneEvtDefine::ResetPlayerActions();
    EXPECT_FALSE(CorvaneEvtDefine::AddPlayerActionCount("harvest", 1));
    EXPECT_EQ(CorvaneEvtDefine::GetActionIntervalFromType("harvest"), 0);
    // One error from each of the two calls. Without an interval nothing is counted either, or the
    // report below would come on the fourth turn and not the fifth.
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "set interval first! error type: harvest"), 2);

    CorvaneEvtDefine::SetPlayerActionInterval("harvest", 5, false);
    std::vector<bool> reports;
    // The count runs from 1 to 5, the fifth call reports and sets it to 0, and the sixth leaves it
    // at 1.
    for (int i = 0; i < 6; ++i) reports.push_back(CorvaneEvtDefine::AddPlayerActionCount("harvest", 1));
    EXPECT_EQ(reports, (std::vector<bool>{false, false, false, false, true, false}));  // 0 again after the report

    // A new interval keeps the count unless told to clean it.
    CorvaneEvtDefine::SetPlayerActionInterval("harvest", 2, false);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "will update the interval: harvest"), 1);
    // The kept 1 becomes 2 and reaches the new interval at once.
    EXPECT_TRUE(CorvaneEvtDefine::AddPlayerActionCount("harvest", 1));
    CorvaneEvtDefine::AddPlayerActionCount("harvest", 1);
    CorvaneEvtDefine::SetPlayerActionInterval("harvest", 2, true);
    // Cleaned, the count goes from 0 to 1; with the earlier 1 kept it would reach 2 and report.
    EXPECT_FALSE(CorvaneEvtDefine::AddPlayerActionCount("harvest", 1));
    EXPECT_EQ(CorvaneEvtDefine::GetActionIntervalFromType("harvest"), 2);
    CorvaneEvtDefine::ResetPlayerActions();
}

}  // namespace
