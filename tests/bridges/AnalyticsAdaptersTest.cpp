// The analytics adapters behind the hub, against the recording SDK
// stand-ins: which adapters the configuration makes, what each SDK gets of
// an event, the attribution expiry from the remote parameters, and the
// attribution status answer.
#include <gtest/gtest.h>

#include "bridges/ad_mediation/DesktopMediationSdk.h"
#include "bridges/appsflyer/DesktopAppsFlyerSdk.h"
#include "bridges/embedsdk/DesktopEmbedSdk.h"
#include "bridges/gasdk/DesktopGASdk.h"
#include "bridges/gdt/DesktopGDTSdks.h"
#include "bridges/talkingdata/DesktopTalkingDataSdk.h"
#include "bridges/umeng/DesktopUmengSdk.h"
#include "engine/scene/Preferences.h"
#include "framework/ads/AdServices.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/core/time/DateTime.h"
#include "framework/services/analytics/AppsFlyerInstance.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/analytics/DataAnalysisRemoteConfMgr.h"
#include "framework/services/analytics/GDTAction.h"
#include "framework/services/config/SDKConfig.h"
#include "tests/support/AnalyticsHubFill.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::AnalyticsParams;
using Morvik::DataAnalysisMgr;
using Morvik::SDKConfig;
using Prefs = engine::Preferences;

// Returns a copy, so the arguments can be taken from a call list that lives only for the one
// expression.
std::vector<std::string> Args(const bridges::SdkCall& call) { return call.args; }

// The counter is at file scope because the event handler is a plain function and cannot capture
// anything. A test using it sets it to 0 first.
int s_Fetched = 0;
void OnFetched(int, const Morvik::EventParams&) { ++s_Fetched; }

class AnalyticsAdaptersTest : public testing_support::RuntimeTest {
private:
    testing_support::AnalyticsHubFill m_HubFill;  // the hub as the composition root fills it

protected:
    AnalyticsAdaptersTest() {
        Morvik::MainThreadHandler::Loop().OnceLoop();  // leftovers of earlier tests
        Morvik::ThreadMgr::S()->Init();
        // Each test starts from a default configuration and changes only the settings it is about.
        SDKConfig::Reset();
        Morvik::DataAnalysisRemoteConfMgr::S()->Reset();
        Morvik::AppsFlyerSdkSlot::Install(m_Af);
        Morvik::EmbedSdkClientSlot::Install(m_Embed);
        Morvik::GASdkSlot::Install(m_Ga);
        Morvik::TalkingDataSdkSlot::Install(m_Td);
        Morvik::AdDisplayService::Install(m_Display);
        Morvik::MediationSdkSlot::Install(m_Ads);
    }
    ~AnalyticsAdaptersTest() override {
        Morvik::AppsFlyerSdkSlot::Uninstall(m_Af.get());
        Morvik::EmbedSdkClientSlot::Uninstall(m_Embed.get());
        Morvik::GASdkSlot::Uninstall(m_Ga.get());
        Morvik::TalkingDataSdkSlot::Uninstall(m_Td.get());
        Morvik::AdDisplayService::Uninstall(m_Display.get());
        Morvik::MediationSdkSlot::Uninstall(m_Ads.get());
        SDKConfig::Reset();
    }

    // The attribution adapter in place of the embedded SDK's own start.
    void UseAttributionAdapter() {
        // Has to be called before Start, because the adapters are made from the configuration
        // there. The two switches belong together: the embedded SDK's own attribution start goes
        // off as the separate adapter goes on.
        auto& analysis = SDKConfig::S()->dataAnalysisConfig;
        analysis.embedsdkConfig.enableAF = false;
        analysis.appsflyerConfig.isEnable = true;
        analysis.appsflyerConfig.appKey = "dev-key";
    }
    // The install date is stored before Init, so the hub sees the age the test wants: Start(3) is
    // a game installed three days ago. The default of 0 means installed today.
    DataAnalysisMgr* Start(int installDaysAgo = 0) {
        Prefs::set_string(DataAnalysisMgr::KEY_APP_INSTALL_TIME,
                          Morvik::DateTime::LocalNow().AddDays(-installDaysAgo)->ToDateText());
        DataAnalysisMgr* hub = DataAnalysisMgr::S();
        hub->Init();
        hub->InitSupplement();
        return hub;
    }
    // The hub's adapters are read from its log lines, in order of registration. The first colon
    // ends the fixed prefix, so what follows it is the adapter's name.
    std::vector<std::string> Registered() const {
        std::vector<std::string> names;
        for (const auto& record : m_log.records())
            if (record.text.rfind("Success Register DataAnalysisAdapter:", 0) == 0)
                names.push_back(record.text.substr(record.text.find(':') + 1));
        return names;
    }

    // Held by their concrete types, since the tests read the recorded calls from them. The slots
    // share the same objects, so both sides see one log.
    std::shared_ptr<bridges::DesktopAppsFlyerSdk> m_Af = std::make_shared<bridges::DesktopAppsFlyerSdk>();
    std::shared_ptr<bridges::DesktopEmbedSdk> m_Embed = std::make_shared<bridges::DesktopEmbedSdk>();
    std::shared_ptr<bridges::DesktopGASdk> m_Ga = std::make_shared<bridges::DesktopGASdk>();
    std::shared_ptr<bridges::DesktopTalkingDataSdk> m_Td = std::make_shared<bridges::DesktopTalkingDataSdk>();
    std::shared_ptr<bridges::DesktopMediationSdk> m_Ads = std::make_shared<bridges::DesktopMediationSdk>();
    std::shared_ptr<Morvik::AdsDisplayService> m_Display = std::make_shared<Morvik::AdsDisplayService>();
};

TEST_F(AnalyticsAdaptersTest, DefaultConfigurationMakesThreeAdaptersAndShouhuoReachesTwoSdks) {
    DataAnalysisMgr* hub = Start();
    EXPECT_EQ(Registered(),
              (std::vector<std::string>{"Morvik.TalkingDataAdapter", "Morvik.GASdkAdapter", "Morvik.EmbedSDKAdapter"}));
    // Without a key the embedded SDK is told the attribution SDK does not run.
    EXPECT_EQ(Args(m_Embed->log.Calls("Start").at(0)), (std::vector<std::string>{"false", "false"}));
    EXPECT_EQ(m_Af->log.Calls().size(), 0u);

    hub->CustomEvent("shouhuo", 3);
    // The number 3 arrives as the text "3". This SDK takes it as a plain argument, while the
    // embedded one gets it as a parameter named "label".
    EXPECT_EQ(Args(m_Td->log.Calls("TrackEvent").at(0)), (std::vector<std::string>{"shouhuo", "3"}));
    EXPECT_EQ(m_Ga->log.Count("Event"), 0);  // the statistics white list starts empty
    ASSERT_EQ(m_Embed->reported.Calls().size(), 1u);
    EXPECT_EQ(m_Embed->reported.Calls()[0].params, (AnalyticsParams{{"label", std::string("3")}}));

    // The game's white list reaches the embedded SDK only, and its filter then holds.
    hub->AddWhiteListEvent("EmbedSDKAdapter", {"w_retention", "w_key_behavior7"});
    hub->CustomEvent("shouhuo", 3);
    hub->CustomEvent("w_key_behavior7", 7);
    // The log records every call made to the SDK, and "reported" only what passes its filter. Of
    // the three events so far the second "shouhuo" is dropped, because the list now holds just the
    // two names given above.
    EXPECT_EQ(m_Embed->log.Count("ReportCustomEvent"), 3);
    ASSERT_EQ(m_Embed->reported.Calls().size(), 2u);
    EXPECT_EQ(Args(m_Embed->reported.Calls()[1]), (std::vector<std::string>{"w_key_behavior7"}));
    EXPECT_EQ(m_Ga->log.Count("Event"), 0);

    // "Adapter" names the statistics adapter too.
    m_Ads->SetChannel("toutiao");
    // The name matches both adapters, as each of their names contains "Adapter". The statistics
    // adapter gets its first white-listed event, and the embedded SDK gets a new list.
    hub->AddWhiteListEvent("Adapter", {"harvest"});
    hub->CustomEvent("harvest", "x");
    ASSERT_EQ(m_Ga->log.Count("Event"), 1);
    EXPECT_EQ(m_Ga->log.Calls("Event")[0].params, (AnalyticsParams{{"label", std::string("x")}}));
    // The embedded SDK's list is replaced by the one that named it last.
    ASSERT_EQ(m_Embed->reported.Calls().size(), 3u);
    EXPECT_EQ(Args(m_Embed->reported.Calls()[2]), (std::vector<std::string>{"harvest"}));
}

TEST_F(AnalyticsAdaptersTest, CorvaneEventsKeepTheirNamesAndParametersInEverySdk) {
    // With the list control closed the statistics adapter passes every event. Its white list
    // starts empty, so otherwise none of the three events would arrive there. It must be set
    // before Start.
    SDKConfig::S()->dataAnalysisConfig.gasdkConfig.closeCtrlList = true;
    DataAnalysisMgr* hub = Start();
    hub->CorvaneEvt_Task(7, Morvik::CorvaneEvtDefine::GameResultType::success, "x");
    hub->CorvaneEvt_SignUp("guest", Morvik::CorvaneEvtDefine::CommonResultType::Success, "");
    hub->CorvaneEvt_Guide(102, "start");

    // The task id 7 is sent as text, and the result goes out by its name, "success".
    const AnalyticsParams task{
        {"item_id", std::string("7")}, {"result", std::string("success")}, {"description", std::string("x")}};
    EXPECT_EQ(m_Embed->reported.Calls()[0].params, task);
    EXPECT_EQ(m_Ga->log.Calls("Event")[0].params, task);
    EXPECT_EQ(Args(m_Td->log.Calls("TrackEventWithParameters")[0]), (std::vector<std::string>{"w_task", "label"}));
    EXPECT_EQ(m_Td->log.Calls("TrackEventWithParameters")[0].params, task);
    // The sign-up result goes out as the number 1 in text form, unlike the task result, which is
    // sent by name.
    EXPECT_EQ(m_Embed->reported.Calls()[1].params,
              (AnalyticsParams{
                  {"type", std::string("guest")}, {"result", std::string("1")}, {"description", std::string("")}}));
    // The embedded SDK takes text; the others keep the number.
    EXPECT_EQ(m_Embed->reported.Calls()[2].params,
              (AnalyticsParams{{"item_id", std::string("102")}, {"type", std::string("start")}}));
    // Index 2 is the guide event, the third one sent. The recorded calls keep the order in which
    // the hub was called.
    EXPECT_EQ(m_Ga->log.Calls("Event")[2].params,
              (AnalyticsParams{{"item_id", std::int64_t{102}}, {"type", std::string("start")}}));
}

TEST_F(AnalyticsAdaptersTest, OneSdksExtraEntriesNeverReachTheNextAdapterOrTheCaller) {
    SDKConfig::S()->dataAnalysisConfig.gasdkConfig.closeCtrlList = true;
    DataAnalysisMgr* hub = Start();
    const AnalyticsParams params{{"ad", std::string("splash")}};
    // A copy is taken before the calls, so that any entry an adapter might add to the caller's own
    // map would show up in the comparison.
    const AnalyticsParams before = params;
    // 0.25 has an exact binary form, so the float passed in equals the double compared with below.
    hub->CustomValueEvent("w_ad_imp", 0.25f, nullptr, &params);
    // The cast picks the overload: the function also exists for a text map, and a bare null
    // pointer would fit both.
    hub->CustomValueEvent("first_get_coin", 2.0f, nullptr, static_cast<const AnalyticsParams*>(nullptr));

    EXPECT_EQ(params, before);
    // The value travels as an extra "__ct__" entry in this adapter's own parameters. The check
    // after it shows that the next SDK gets the map without it.
    EXPECT_EQ(m_Ga->log.Calls("Event")[0].params, (AnalyticsParams{{"ad", std::string("splash")}, {"__ct__", 0.25}}));
    EXPECT_EQ(m_Td->log.Calls("TrackValueEvent")[0].params, before);  // no "__ct__" here
    // The impression is on the embedded adapter's ignore list; the coin is not.
    ASSERT_EQ(m_Embed->reported.Calls().size(), 1u);
    // The single report is therefore the coin event, with its value as the text "2" under
    // "revenue".
    EXPECT_EQ(m_Embed->reported.Calls()[0].params, (AnalyticsParams{{"revenue", std::string("2")}}));

    // With the list control off, a null label on a "toutiao" build still sends.
    m_Ads->SetChannel("toutiao");
    hub->CustomEvent("x", nullptr);
    // The last recorded event is the one with the null label. It is sent with the entry "null" set
    // to "null" and not with an empty parameter list.
    EXPECT_EQ(m_Ga->log.Calls("Event").back().params, (AnalyticsParams{{"null", std::string("null")}}));
}

TEST_F(AnalyticsAdaptersTest, AttributionAdapterSendsItsWhiteListUntilTheRemoteExpiry) {
    testing_support::LoopbackServer server;
    server.set_handler([](const testing_support::LoopbackRequest&) {
        testing_support::LoopbackReply reply;
        // The value under "v" is itself JSON packed into a string, so it has to be parsed a second
        // time to reach the expiry of 3 days.
        reply.body = R"({"success":true,"msg":"","data":{"app":"farm","ns":"all","k":"data_analysis_params",)"
                     R"("v":"{\"af_evt_expire_day\":\"3\"}"}})";
        return reply;
    });
    UseAttributionAdapter();
    SDKConfig::S()->remoteConfUrl = server.url();
    SDKConfig::S()->remoteConfAppName = "farm";
    s_Fetched = 0;
    const Morvik::OnEvent onFetched(&OnFetched);
    // Registered before the fetch starts, so the answer cannot arrive unheard.
    Morvik::EventSystem::S()->Register(Morvik::DataAnalysisRemoteConfMgr::OnDataAnalysisRemoteConfFetched, onFetched);

    // Three days after the install is still within the expiry of 3, so the retention event sent
    // further down passes.
    DataAnalysisMgr* hub = Start(3);
    EXPECT_EQ(Registered().front(), "Morvik.AppsflyerDataAdapter");
    EXPECT_EQ(Args(m_Af->log.Calls("initSDK").at(0)), (std::vector<std::string>{"<key>", SDKConfig::S()->bundleID()}));
    EXPECT_EQ(Args(m_Af->log.Calls("getConversionData").at(0)), (std::vector<std::string>{"AppsFlyerInstance"}));

    Morvik::DataAnalysisRemoteConfMgr::S()->Init();
    // The answer comes over a real loopback connection, so the main loop has to be pumped until
    // the event arrives.
    ASSERT_TRUE(pump_until([&] { return s_Fetched > 0; }));
    Morvik::EventSystem::S()->UnRegister(Morvik::DataAnalysisRemoteConfMgr::OnDataAnalysisRemoteConfFetched, onFetched);
    EXPECT_EQ(s_Fetched, 1);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The path is built from the configured app name, the namespace "all" and the name of the
    // parameter set.
    EXPECT_EQ(requests[0].path, "/v1/kv/farm/all/data_analysis_params");
    EXPECT_EQ(requests[0].headers.at("content-encoding"), "gzip");
    EXPECT_TRUE(requests[0].body.empty());

    hub->CustomEvent("w_retention", "7");  // not on the attribution white list
    hub->CustomEvent("day1_retention", "7");
    ASSERT_EQ(m_Af->log.Count("sendEvent"), 1);
    EXPECT_EQ(m_Af->log.Calls("sendEvent")[0].params, (AnalyticsParams{{"description", std::string("7")}}));

    // Moving the install date back to four days takes the game past the expiry of 3. The new date
    // counts only once Init has run again.
    Prefs::set_string(DataAnalysisMgr::KEY_APP_INSTALL_TIME, Morvik::DateTime::LocalNow().AddDays(-4)->ToDateText());
    hub->Init();  // a start on install day 4
    hub->CustomEvent("day1_retention", "7");
    hub->Pay(0.99, 60);
    const auto sent = m_Af->log.Calls("sendEvent");
    // The two entries are the retention event from before the expiry and the purchase. The
    // retention event sent on day 4 is dropped, while a payment goes out regardless of the expiry.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Args(sent[1]), (std::vector<std::string>{"af_purchase"}));
    // The price and the amount are sent as text, with the currency fixed to USD.
    EXPECT_EQ(sent[1].params, (AnalyticsParams{{"af_revenue", std::string("0.99")},
                                               {"af_content_id", std::string("60")},
                                               {"af_currency", std::string("USD")}}));

    // The user id reaches both SDKs that track users.
    hub->CorvaneEvt_UserLogin("u-1", "visitor", Morvik::CorvaneEvtDefine::CommonResultType::Success, "");
    EXPECT_EQ(Args(m_Af->log.Calls("setCustomerUserId").at(0)), (std::vector<std::string>{"u-1"}));
    EXPECT_EQ(Args(m_Embed->log.Calls("SetUserAppId").at(0)), (std::vector<std::string>{"u-1"}));
}

TEST_F(AnalyticsAdaptersTest, AttributionValueEventsAndListsMeantForIt) {
    UseAttributionAdapter();
    DataAnalysisMgr* hub = Start();
    const std::string empty;
    // The two value events differ only in name, yet the impression's value is sent as "af_revenue"
    // and the coin's as "revenue".
    hub->CustomValueEvent("w_ad_imp", 0.25f, &empty, static_cast<const Morvik::AnalyticsTextMap*>(nullptr));
    hub->CustomValueEvent("first_get_coin", 0.25f, &empty, static_cast<const Morvik::AnalyticsTextMap*>(nullptr));
    hub->AddWhiteListEvent("EmbedSDKAdapter", {"x"});  // not meant for the attribution adapter
    hub->CustomEvent("x", "1");
    // Only a list addressed to this adapter opens it for "x". The event with "1" was sent before
    // that and is lost, so the third recorded call carries "2".
    hub->AddWhiteListEvent("Appsflyer", {"x"});
    hub->CustomEvent("x", "2");
    const auto sent = m_Af->log.Calls("sendEvent");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].params, (AnalyticsParams{{"af_revenue", std::string("0.25")}}));
    EXPECT_EQ(sent[1].params, (AnalyticsParams{{"revenue", std::string("0.25")}}));
    EXPECT_EQ(Args(sent[2]), (std::vector<std::string>{"x"}));
    EXPECT_EQ(sent[2].params, (AnalyticsParams{{"description", std::string("2")}}));
}

TEST_F(AnalyticsAdaptersTest, RemoteParametersThatAreNotJsonKeepTheEarlierOnes) {
    auto* remote = Morvik::DataAnalysisRemoteConfMgr::S();
    // The answers are handed straight to the handler, so no server is needed to test a malformed
    // one.
    remote->OnRemoteValueFetched(R"({"af_evt_expire_day":"5"})");
    remote->OnRemoteValueFetched("not json");
    ASSERT_TRUE(remote->data().has_value());
    // The text that could not be read is logged as an error, and the 5 days from the first answer
    // stay in force.
    EXPECT_EQ(remote->data()->af_evt_expire_day, "5");
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "not a JSON object"), 1);

    // Without an address nothing is fetched.
    SDKConfig::S()->remoteConfUrl.clear();
    // With an empty address Init stops at an information line. The request headers are checked as
    // well, so they are there even when nothing is fetched.
    remote->Init();
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "DataAnalysis云配地址为空"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "DataAnalysis云配地址为空"), 0) << "an empty setting is no fault";
    EXPECT_EQ(remote->headers().at("Content-Encoding"), "gzip");
}

TEST_F(AnalyticsAdaptersTest, TheAttributionStatusIsStoredOnceAndAMismatchReported) {
    UseAttributionAdapter();
    Start();
    int answers = 0;
    // The first answer is trimmed, put in lower case and stored. The second disagrees with the
    // stored status, and the third has none.
    for (const char* answer : {R"({"af_status":"Non-Organic ","media_source":"x"})", R"({"af_status":"organic"})",
                               R"({"media_source":"no status"})"}) {
        m_Af->DeliverConversionData(answer);
        ++answers;
        // Each answer leads to at least one "AFLog" call, which serves as the sign that it has
        // been handled. Waiting for it keeps the three answers in order.
        ASSERT_TRUE(pump_until([&] { return m_Af->log.Count("AFLog") >= answers; }));
    }

    EXPECT_EQ(Prefs::get_string(Morvik::AppsFlyerInstance::kAttrKey), "non-organic");
    EXPECT_TRUE(Morvik::AppsFlyerInstance::IsNonOrganicUser());
    const auto tracked = m_Td->log.Calls("TrackEvent");
    // Two events for three answers: the first stores the status, the second is reported as a
    // mismatch with the rejected value, and the answer without a status is not tracked. The stored
    // value remains "non-organic".
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(Args(tracked[0]), (std::vector<std::string>{"AppsFlyerAttribute", "non-organic"}));
    EXPECT_EQ(Args(tracked[1]), (std::vector<std::string>{"AppsFlyerTrackerExpection", "organic"}));
    EXPECT_EQ(
        m_log.count(engine::LogKind::Error, "AppsFlyerTrackerCallbacks SaveAttr:non-organic   CurrentAttr:organic"), 1);
}

TEST_F(AnalyticsAdaptersTest, TheThirdSdksAdapterWhenARecordNamesIt) {
    auto umeng = std::make_shared<bridges::DesktopUmengSdk>();
    Morvik::UmengSdkSlot::Install(umeng);
    Morvik::UmengConfig record;
    // The spaces and the line break around the key must be trimmed; the SDK's first call receives
    // plain "app-key".
    record.androidAppKey = "  app-key \n";
    DataAnalysisMgr* hub = DataAnalysisMgr::S();
    // The adapter is registered directly from a record, without the Start used by the other tests.
    // The record is a local and only has to last for this test.
    ASSERT_TRUE(hub->RegisterAdapter(SDKConfig::S(), &record));
    hub->CustomEvent("shouhuo", 3);
    // An empty label is left out altogether, so the SDK gets the event name as its only argument.
    hub->CustomEvent("plain", "");
    hub->LevelFailed("L2", "timeout");
    hub->Pay(1.5, 10);
    hub->CustomEventDic("dic", AnalyticsParams{{"a", std::string("b")}});  // not sent to this SDK
    Morvik::UmengSdkSlot::Uninstall(umeng.get());

    const auto calls = umeng->log.Calls();
    // Five calls for six actions: the start, two plain events, the failed level and the payment
    // are recorded, and the dictionary event is not.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(Args(calls[0]), (std::vector<std::string>{"app-key", Morvik::CustomExtensions::GetSDKChannel()}));
    EXPECT_EQ(Args(calls[1]), (std::vector<std::string>{"shouhuo", "3"}));
    EXPECT_EQ(Args(calls[2]), (std::vector<std::string>{"plain"}));
    EXPECT_EQ(calls[3].name, "FailLevel");
    // Both numbers are written with six decimals, so 1.5 becomes "1.500000" and the amount 10
    // becomes "10.000000".
    EXPECT_EQ(Args(calls[4]), (std::vector<std::string>{"1.500000", "Paypal", "10.000000"}));
}

TEST_F(AnalyticsAdaptersTest, TheUnusedEventLogClientSendsJsonParameters) {
    auto rangers = std::make_shared<bridges::DesktopRangersClient>();
    Morvik::RangersClientSlot::Install(rangers);
    Morvik::RangersAndroidClient client;
    client.InitConf("app", "farm", "all");
    client.SendEvent("open");
    const std::map<std::string, std::string> params{{"k", "v"}};
    client.SendEvent("tap", &params);
    Morvik::RangersClientSlot::Uninstall(rangers.get());
    // Filtering by "onEventV3" leaves out whatever InitConf recorded. Without parameters the event
    // has one argument; with them a JSON text follows as the second.
    const auto calls = rangers->log.Calls("onEventV3");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(Args(calls[0]), (std::vector<std::string>{"open"}));
    EXPECT_EQ(Args(calls[1]), (std::vector<std::string>{"tap", R"({"k":"v"})"}));
}

TEST_F(AnalyticsAdaptersTest, AdvertiserReporterAndLifeCycleForwarder) {
    auto action = std::make_shared<bridges::DesktopGDTAction>();
    auto adSdk = std::make_shared<bridges::DesktopGDTAdSdk>();
    Morvik::GDTActionInstanceSlot::Install(action);
    Morvik::GDTAdSdkInstanceSlot::Install(adSdk);
    Morvik::GDTAction::ResetInstance();
    Morvik::GDTAdSdk::ResetInstance();

    // An action logged ahead of Init is still passed to the SDK, which is why START_APP comes
    // first in the recorded calls.
    Morvik::GDTAction::S()->LogAction(Morvik::GDTActionDefine::GDT_ACTIONTYPE_START_APP);  // no Init first
    Morvik::GDTAction::S()->Init("set-1", "secret");
    Morvik::GDTAction::S()->LogAction("PURCHASE", {{"value", "6"}});
    Morvik::GDTAdSdk::S()->Init("app-9");
    EXPECT_EQ(m_log.count("GDTAction Init"), 1);
    EXPECT_EQ(m_log.count("GDTAdSdk Start Init"), 1);
    EXPECT_EQ(m_log.count("secret"), 0);
    const auto calls = action->log.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(Args(calls[0]), (std::vector<std::string>{"START_APP"}));
    EXPECT_EQ(Args(calls[1]), (std::vector<std::string>{"set-1", "<key>"}));
    // The action's parameters reach the SDK as one JSON text.
    EXPECT_EQ(Args(calls[2]), (std::vector<std::string>{"PURCHASE", R"({"value":"6"})"}));
    EXPECT_EQ(Args(adSdk->log.Calls().at(0)), (std::vector<std::string>{"app-9"}));
    Morvik::GDTActionInstanceSlot::Uninstall(action.get());
    Morvik::GDTAdSdkInstanceSlot::Uninstall(adSdk.get());

    Start();  // the statistics SDK starts and hooks the application's life cycle
    EXPECT_EQ(m_Ga->log.Count("Start"), 1);
    // Pause and resume are sent through the runtime and not to the adapter, so the counts below
    // hold only if the adapter hooked itself into the application's life cycle during Start.
    runtime().send_application_pause(true);
    runtime().send_application_pause(false);
    EXPECT_EQ(m_Ga->log.Count("OnPause"), 1);
    EXPECT_EQ(m_Ga->log.Count("OnResume"), 1);
    EXPECT_EQ(m_log.count("gasdk: OnPause"), 1);
}

}  // namespace
