// The ad manager over the mediation adapter and the stand-in SDK: the SDK's
// start, interfaces from the tables, rebuilds, the splash, serious load
// failures, the tracker's reports and the stand-in's own scripts.
#include "bridges/ad_mediation/DesktopAdOverlay.h"
#include "framework/ads/mediation/TaurusXAdHandlers.h"
#include "framework/core/events/EventSystem.h"
#include "framework/services/analytics/AdTrackerInfo.h"
#include "framework/services/events/SDKEventID.h"
#include "tests/bridges/MediationAdTestSupport.h"

namespace {

using mediation_test::MediationAdTest;
using Morvik::AdsMgr;

class MediationAdsTest : public MediationAdTest {};

TEST_F(MediationAdsTest, StartingTheAdapterStartsTheSdkWithConsent) {
    m_Sdk->SetAppId("app-42");
    StartAds();
    const std::vector<std::string> calls = m_Sdk->Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "consent:true");
    EXPECT_EQ(calls[1], "init:app-42");
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Success Register AdAdapter:zindosdk"), 1);
    EXPECT_EQ(AdsMgr::S()->platformCount(), 1);
    EXPECT_EQ(AdsMgr::S()->GetAfPlatformName("zindosdk"), "zindosdk");
    ASSERT_NE(AdsMgr::S()->GetAdInterface("Reward0"), nullptr);
    EXPECT_EQ(AdsMgr::S()->GetAdInterface("Reward0")->GetHandlerList().size(), 2u);
    AdsMgr::S()->Init();  // once
    EXPECT_EQ(m_Sdk->Count("consent:true"), 1);
}

TEST_F(MediationAdsTest, AnUnknownAdapterOrDisabledAdsRegisterNothing) {
    Morvik::SDKConfig::S()->adsConfig.taurusXAdsConfig.m_AdapterClassName = "Morvik.Other";
    StartAds();
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Not Support Ads:Morvik.Other"), 1);
    EXPECT_EQ(AdsMgr::S()->platformCount(), 0);
    EXPECT_FALSE(m_Display->IsAdReady("Reward0"));

    AdsMgr::S()->Reset();
    Morvik::SDKConfig::Reset();
    Morvik::SDKConfig::S()->adsConfig.isEnable = false;
    StartAds();
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Ads System Is Not Enable."), 1);
}

TEST_F(MediationAdsTest, TheFirstRowOfAnInterfaceDecidesItsKind) {
    ClearAdState();
    LoadTables({"Mixed_A\t2\tMixed\tzindosdk\t200\trv-m", "Mixed_B\t1\tMixed\tzindosdk\t100\tit-m",
                "Native_A\t3\tNative\tzindosdk\t100\tnv-1"},
               {});
    StartAds();
    auto mixed = AdsMgr::S()->GetAdInterface("Mixed");
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->adType(), Morvik::AdType::RewardedVideo);
    ASSERT_EQ(mixed->GetHandlerList().size(), 2u);
    EXPECT_NE(dynamic_cast<Morvik::TaurusXAdInterstitialHandler*>(mixed->GetHandlerList()[1].get()), nullptr)
        << "the second row keeps a handler of its own kind";
    EXPECT_EQ(AdsMgr::S()->GetAdInterface("Native"), nullptr);
    ASSERT_EQ(m_Analytics->Count("InterfaceInitFailed"), 1);
    for (const auto& event : m_Analytics->events()) {
        if (event.eventId == "InterfaceInitFailed") {
            EXPECT_EQ(Morvik::AnalyticsValueText(*event.label), "3");
        }
    }
}

TEST_F(MediationAdsTest, ARebuildAddsOnlyTheNewRows) {
    StartAds();
    auto reward = AdsMgr::S()->GetAdInterface("Reward0");
    AdsMgr::S()->ReInitAllAdData();
    EXPECT_EQ(reward->GetHandlerList().size(), 2u);
    Morvik::TableBytes bytes = mediation_test::Bytes(mediation_test::Table(
        "string\tint\tstring\tstring\tint\tstring", "Id\tAdType\tAdInterface\tAdPlatform\tEcpm\tUnitIDAndroid",
        {"Reward0_A\t2\tReward0\tzindosdk\t300\trv-300", "Reward0_B\t2\tReward0\tzindosdk\t100\trv-100",
         "Reward0_C\t2\tReward0\tzindosdk\t200\trv-200"}));
    ASSERT_TRUE(Morvik::TDAdConfigTable::Parse(&bytes));
    Morvik::AdRemoteData().ReInitAllAdData();  // what a reload of the remote tables does
    ASSERT_EQ(reward->GetHandlerList().size(), 3u);
    EXPECT_EQ(reward->GetHandlerList()[1]->config()->id(), "Reward0_C") << "placed by eCPM";
}

TEST_F(MediationAdsTest, TheSplashShowsFromTheSecondLaunch) {
    Morvik::SDKConfig::S()->adsConfig.taurusXAdsConfig.unitIDs["splash"] = "sp-1";
    AdsMgr::S()->RequestSplashAD();
    EXPECT_EQ(m_Sdk->Count("splash:sp-1:1"), 0);
    EXPECT_EQ(engine::Preferences::get_int(AdsMgr::KEY_SHOW_SPLASH), 1);
    AdsMgr::S()->RequestSplashAD();
    EXPECT_EQ(m_Sdk->Count("splash:sp-1:1"), 1);
    runtime().application().set_screen(1280, 720);
    AdsMgr::S()->RequestSplashAD();
    EXPECT_EQ(m_Sdk->Count("splash:sp-1:2"), 1);
    EXPECT_EQ(m_Analytics->Count("ShowSplashAD"), 2);
}

TEST_F(MediationAdsTest, AnInternalErrorPausesThePlatformFor35Seconds) {
    m_Sdk->ScriptUnit("rv-300", {.loadError = "internal error"});
    StartAds();
    auto top = AdsMgr::S()->GetAdInterface("Reward0")->GetHandlerList()[0];
    Seconds(5.5);  // the waterfall's first tick, then the unit's answer
    ASSERT_EQ(top->adState(), Morvik::AdState::Failed);
    EXPECT_FALSE(top->isAdPlatformEnable());
    Seconds(33.0);
    EXPECT_FALSE(top->isAdPlatformEnable());
    Seconds(3.0);
    EXPECT_TRUE(top->isAdPlatformEnable());
}

TEST_F(MediationAdsTest, TheTrackerReportsShowsAndTheRewardEcpm) {
    m_Sdk->ScriptUnit("rv-300", {.networkId = 48, .serverExtras = {{"pre", "95"}}});
    std::vector<int> kinds;
    Morvik::EventSystem::S()->Register(
        Morvik::SDKEventID::OnAdTrackerInfo,
        Morvik::OnEvent(Morvik::CallableToken(this), [&kinds](int, const Morvik::EventParams& args) {
            if (!args.empty()) kinds.push_back(std::any_cast<int>(args[0]));
        }));
    StartAds();
    ASSERT_TRUE(LoadUntilReady("Reward0"));
    Morvik::AdDisplayRequest request;
    request.placementId = "ShopReward";
    request.forceShow = true;
    bool done = false;
    request.onAdShowResult = [&done](bool, bool, bool, std::string, std::string) { done = true; };
    m_Display->Show(std::move(request), "tag");
    ASSERT_TRUE(Deliver([&] { return done && m_Analytics->Count("af_watch_ad") == 1; }));
    // Network 48 takes its eCPM from the Android helper, which the desktop has not.
    EXPECT_EQ(AdsMgr::S()->GetRewardEcpm(), 0.0f);
    EXPECT_GE(m_log.count(engine::LogKind::Error, ">>>>>>>>>>mobrain helper not found."), 1);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), static_cast<int>(Morvik::MediationTrackEvent::AdShown)),
              kinds.end());
    Morvik::EventSystem::S()->UnRegister(
        Morvik::SDKEventID::OnAdTrackerInfo,
        Morvik::OnEvent(Morvik::CallableToken(this), [](int, const Morvik::EventParams&) {}));
}

TEST_F(MediationAdsTest, TheStandInAnswersItsScriptsOnItsOwnThread) {
    struct Listener final : Morvik::IMediationAdListener {
        void OnAdLoaded() override { Note("loaded"); }
        void OnAdShown() override { Note("shown"); }
        void OnAdClicked() override { Note("clicked"); }
        void OnAdClosed(const Morvik::MediationAdEvent& event) override {
            Note("closed:" + event.lineItem.transactionId);
        }
        void OnAdFailedToLoad(const std::string& error) override { Note("failed:" + error); }
        void OnVideoCompleted() override { Note("completed"); }
        void OnRewarded() override { Note("rewarded"); }
        void Note(std::string what) {
            std::lock_guard lock(mutex);
            events.push_back(std::move(what));
            offMain = offMain || std::this_thread::get_id() != main;
        }
        std::mutex mutex;
        std::vector<std::string> events;
        std::thread::id main = std::this_thread::get_id();
        bool offMain = false;
    };
    auto listener = std::make_shared<Listener>();
    m_Sdk->ScriptUnit("u-1", {.loadDelay = 2.0f, .ecpm = 250, .networkName = "net-a"});
    m_Sdk->ScriptShow("u-1", {.refused = true});
    m_Sdk->ScriptShow("u-1", {.rewarded = true, .clicked = true, .completedAndRewarded = true});
    auto ad = m_Sdk->CreateAd(Morvik::MediationAdKind::RewardedVideo, "u-1");
    ad->SetListener(listener);
    ad->LoadAd();
    Seconds(1.0);
    EXPECT_FALSE(ad->IsReady());
    Seconds(1.5);
    ASSERT_TRUE(ad->IsReady());
    ASSERT_TRUE(ad->GetReadyLineItem());
    EXPECT_EQ(ad->GetReadyLineItem()->networkName, "net-a");
    EXPECT_FALSE(ad->Show("scene-1"));  // refused
    EXPECT_TRUE(ad->Show("scene-1"));
    EXPECT_FALSE(ad->IsReady());
    m_Sdk->Flush();
    std::lock_guard lock(listener->mutex);
    ASSERT_EQ(listener->events.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(listener->events.begin(), listener->events.end() - 1),
              (std::vector<std::string>{"loaded", "shown", "clicked", "completed", "rewarded"}));
    EXPECT_EQ(listener->events.back().rfind("closed:desktop-tid-", 0), 0u) << listener->events.back();
    EXPECT_TRUE(listener->offMain);
    EXPECT_EQ(m_Sdk->Count("show:u-1:scene-1"), 2);
    EXPECT_EQ(m_Sdk->Count("refused:u-1"), 1);
}

TEST_F(MediationAdsTest, TheWindowsOverlayClosesOnlyAfterItsCountdown) {
    bool closed = false;
    bridges::DesktopAdOverlay::Presenter()("u-1", [&closed] { closed = true; });
    step();
    auto* overlay = engine::GameObject::find_object_of_type<bridges::DesktopAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    overlay->Close();  // "关闭" is not there yet
    EXPECT_FALSE(closed);
    advance(4.5, 0.5);
    EXPECT_FALSE(overlay->closable());
    advance(1.0, 0.5);
    ASSERT_TRUE(overlay->closable());
    overlay->Close();
    EXPECT_TRUE(closed);
}

// The view kinds over the stand-in: what each asks of its SDK object when
// loaded, shown at a place and hidden.
TEST_F(MediationAdsTest, BannersAndMixViewsLoadShowAtTheirPlaceAndHide) {
    ClearAdState();
    LoadTables({"Banner_A\t0\tBanner0\tzindosdk\t50\tbn-1", "Mix_A\t5\tMixView\tzindosdk\t80\tmv-1",
                "NoUnit_A\t0\tBanner1\tzindosdk\t50\t"},
               {"Bottom\tBanner0\t\ttrue\tfalse\t0\t-1\t0", "Tips\tMixView\t\ttrue\tfalse\t0\t-1\t0"});
    StartAds();
    AdsMgr* ads = AdsMgr::S();
    EXPECT_EQ(ads->GetAdInterface("Banner1")->GetHandlerList().size(), 0u) << "a row without a unit makes no handler";
    Seconds(5.5);
    // The banner loads hidden; the mix view loads through its waterfall.
    EXPECT_EQ(m_Sdk->Count("load:bn-1"), 1);
    EXPECT_EQ(m_Sdk->Count("hide:bn-1"), 1);
    EXPECT_EQ(m_Sdk->Count("load:mv-1"), 1);
    ASSERT_TRUE(m_Display->IsAdReady("MixView"));

    ads->ShowBannerAd("Bottom", {}, Morvik::AdPosition::CustomDefine, 20, 900);
    EXPECT_GE(m_Sdk->Count("position:bn-1:20,900"), 1);
    EXPECT_EQ(m_Sdk->Count("show:bn-1:"), 1);
    ads->SetBannerPosition("Bottom", Morvik::AdPosition::Top, 0, 0);
    EXPECT_EQ(m_Sdk->Count("position:bn-1:spot0"), 1);

    m_Display->BindMixView(7, "Tips");
    m_Display->ShowMixView(7, 30, 400);
    EXPECT_EQ(m_Sdk->Count("position:mv-1:30,400"), 1);
    EXPECT_EQ(m_Sdk->Count("show:mv-1:MixView"), 0) << "no scene id set: shown without";
    EXPECT_EQ(m_Sdk->Count("show:mv-1:"), 1);
    m_Display->HideMixView(7);
    EXPECT_EQ(m_Sdk->Count("hide:mv-1"), 1);
    EXPECT_EQ(m_Sdk->Count("load:mv-1"), 2) << "a hidden mix view loads its next advert";

    ads->set_isNoAdsMode(true);  // hides every advert
    EXPECT_EQ(m_Sdk->Count("hide:bn-1"), 2);
}

}  // namespace
