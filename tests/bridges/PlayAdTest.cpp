#include <gtest/gtest.h>

#include "bridges/ads/DesktopAdDisplay.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/core/ports/ToastService.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/core/ports/AdRewardListener.h"
#include "tests/support/RecordingAnalyticsAdapter.h"
#include "tests/support/AnalyticsHubFill.h"
#include "tests/support/TestSupport.h"

namespace {

using bridges::AdOutcome;
using bridges::DesktopAdDisplay;
using Morvik::CustomExtensions;

class RecordingToasts final : public Morvik::IToastService {
public:
    void ShowToast(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class PlayAdTest : public testing_support::RuntimeTest {
private:
    testing_support::AnalyticsHubFill m_HubFill;  // the hub as the composition root fills it

protected:
    PlayAdTest() {
        Morvik::MainThreadHandler::Loop().OnceLoop();  // leftovers of earlier tests
        Morvik::ThreadMgr::S()->Init();
        Morvik::DataAnalysisMgr::S()->RegisterAdapter(m_Analytics);
        Morvik::AdDisplayService::Install(m_Ads);
        Morvik::ToastService::Install(m_Toasts);
        m_Ads->AddPlacement("MainReward", "Reward0");
        m_Ads->AddPlacement("ShopReward", "Reward0");
        m_Ads->AddPlacement("Broken", "");
        Morvik::AdRewardListenerSlot::Install(m_Rewarded);
    }
    ~PlayAdTest() override {
        Morvik::AdRewardListenerSlot::Uninstall(m_Rewarded.get());
        Morvik::AdDisplayService::Uninstall(m_Ads.get());
        Morvik::ToastService::Uninstall(m_Toasts.get());
    }

    struct Calls {
        int success = 0;
        int fail = 0;
        bool clicked = false;
        std::string transaction = "unset";
    };

    void Play(Calls& calls, const std::string& placement = "MainReward", const std::string& tag = "btn_speed") {
        CustomExtensions::PlayAd(
            tag,
            [&calls](bool clicked) {
                ++calls.success;
                calls.clicked = clicked;
            },
            [&calls] { ++calls.fail; }, "Reward0", placement);
    }
    void PlayWithTransaction(Calls& calls, const std::string& placement = "MainReward") {
        CustomExtensions::PlayAd(
            "btn_gift",
            [&calls](bool clicked, std::string transaction) {
                ++calls.success;
                calls.clicked = clicked;
                calls.transaction = transaction;
            },
            [&calls] { ++calls.fail; }, "Reward0", placement);
    }

    std::shared_ptr<DesktopAdDisplay> m_Ads = std::make_shared<DesktopAdDisplay>();
    std::shared_ptr<RecordingToasts> m_Toasts = std::make_shared<RecordingToasts>();
    std::shared_ptr<Morvik::RecordingAnalyticsAdapter> m_Analytics =
        std::make_shared<Morvik::RecordingAnalyticsAdapter>();
    // Counts the paid-out videos it is told of.
    struct Rewarded final : Morvik::IAdRewardListener {
        void OnAdRewarded() override { ++calls; }
        int calls = 0;
    };
    std::shared_ptr<Rewarded> m_Rewarded = std::make_shared<Rewarded>();
    int& m_CommonCalls = m_Rewarded->calls;
};

TEST_F(PlayAdTest, ARewardedVideoPaysOutWhenItsDisplayCloses) {
    m_Ads->SetInterfaceReady("Reward0", true);
    m_Ads->ScriptOutcome({true, true, true, "", "tx-1"});
    Calls calls;
    Play(calls);

    // The display is open: nothing is paid before it closes.
    EXPECT_EQ(calls.success, 0);
    ASSERT_EQ(m_Ads->Shows().size(), 1u);
    EXPECT_EQ(m_Ads->Shows()[0].tag, "btn_speed");
    EXPECT_TRUE(m_Ads->Shows()[0].forceShow);
    EXPECT_EQ(m_Ads->SceneId("Reward0"), "btn_speed");

    step();
    EXPECT_EQ(calls.success, 1);
    EXPECT_TRUE(calls.clicked);
    EXPECT_EQ(calls.fail, 0);
    EXPECT_EQ(m_CommonCalls, 1);

    const auto& events = m_Analytics->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].eventId, "ads_show_ylhm_Reward0");
    EXPECT_EQ(Morvik::AnalyticsValueText(*events[0].label), "success");
    EXPECT_EQ(events[1].eventId, "w_ad_reward");
    ASSERT_EQ(events[1].params.size(), 1u);
    EXPECT_EQ(Morvik::AnalyticsValueText(events[1].params.at("item_id")), "btn_speed");
    EXPECT_TRUE(m_Toasts->shown.empty());
}

TEST_F(PlayAdTest, NotReadyToastsOnlyForTheMainPlacementAndFails) {
    m_Ads->SetInterfaceReady("Reward0", false);
    Calls main, shop;
    Play(main, "MainReward");
    Play(shop, "ShopReward");
    EXPECT_EQ(main.fail, 1);
    EXPECT_EQ(shop.fail, 1);
    EXPECT_EQ(m_Toasts->shown, std::vector<std::string>{"正在加载视频，请稍后再试"});
    EXPECT_TRUE(m_Ads->Shows().empty());
    ASSERT_EQ(m_Analytics->Count("ads_show_ylhm_Reward0"), 2);
    EXPECT_EQ(Morvik::AnalyticsValueText(*m_Analytics->events()[0].label), "defeat");
    step();
    EXPECT_EQ(main.success + shop.success, 0);
    EXPECT_EQ(m_CommonCalls, 0);
}

TEST_F(PlayAdTest, AnInterstitialPlaysOnlyWhenItsInterfaceIsReadyAndPaysNothing) {
    for (bool ready : {false, true}) {
        m_Ads->SetInterfaceReady("inter_picture", ready);
        CustomExtensions::PlayInter("full_ads_texture", "inter_picture", "MainInter1");
    }
    ASSERT_EQ(m_Ads->Inters().size(), 1u);
    EXPECT_EQ(m_Ads->Inters()[0].placementId, "MainInter1");
    EXPECT_EQ(m_Ads->Inters()[0].tag, "full_ads_texture");
    EXPECT_TRUE(m_Ads->Shows().empty()) << "not the rewarded road";
    ASSERT_EQ(m_Analytics->Count("ads_show_ylhm_inter_picture"), 2);
    EXPECT_EQ(Morvik::AnalyticsValueText(*m_Analytics->events()[0].label), "defeat");
    EXPECT_EQ(Morvik::AnalyticsValueText(*m_Analytics->events()[1].label), "success");
    step();
    EXPECT_EQ(m_CommonCalls, 0);
    EXPECT_TRUE(m_Toasts->shown.empty());
}

TEST_F(PlayAdTest, AVideoClosedBeforeTheRewardFails) {
    m_Ads->SetInterfaceReady("Reward0", true);
    m_Ads->SetAutoClose(false);
    m_Ads->ScriptOutcome({true, false, false, "", ""});
    Calls calls;
    Play(calls);
    step(3);
    EXPECT_EQ(calls.fail, 0);  // still open
    EXPECT_TRUE(m_Ads->CloseNext());
    EXPECT_EQ(calls.fail, 1);
    EXPECT_EQ(calls.success, 0);
    EXPECT_EQ(m_CommonCalls, 0);
    EXPECT_EQ(m_Analytics->Count("w_ad_reward"), 0);
}

TEST_F(PlayAdTest, AnInvalidPlacementCallsNothing) {
    m_Ads->SetInterfaceReady("Reward0", true);
    for (const char* placement : {"Unknown", "Broken"}) {
        Calls calls;
        m_log.clear();
        Play(calls, placement);
        step(3);
        EXPECT_EQ(calls.success + calls.fail, 0) << placement;
        EXPECT_EQ(m_log.count(engine::LogKind::Error, "Invalid First AD PlacementID."), 1) << placement;
    }
    EXPECT_TRUE(m_Ads->Shows().empty());
    EXPECT_EQ(m_CommonCalls, 0);
}

TEST_F(PlayAdTest, TheSecondFormPassesTheTransactionIdOnce) {
    m_Ads->SetInterfaceReady("Reward0", true);
    m_Ads->ScriptOutcome({true, true, false, "", "tx-7"});
    m_Ads->ScriptOutcome({true, true, false, "", "tx-7"});
    Calls first, second;
    PlayWithTransaction(first);
    PlayWithTransaction(second);
    step();
    EXPECT_EQ(first.transaction, "tx-7");
    EXPECT_EQ(second.transaction, "");  // delivered before
    EXPECT_EQ(m_CommonCalls, 2);
    EXPECT_EQ(m_Analytics->Count("w_ad_reward"), 2);
    EXPECT_EQ(m_Analytics->Count("ads_show_ylhm_Reward0"), 0);  // no readiness event in this form

    m_Ads->SetInterfaceReady("Reward0", false);
    Calls shop;
    PlayWithTransaction(shop, "ShopReward");
    EXPECT_EQ(shop.fail, 1);
    EXPECT_EQ(m_Toasts->shown.size(), 1u);  // every placement toasts in this form
}

TEST_F(PlayAdTest, ReadinessOfInterfacesAndPlacements) {
    m_Ads->SetInterfaceReady("Reward0", true);
    m_Ads->AddPlacement("Paced", "Reward0", "", 30);
    EXPECT_TRUE(CustomExtensions::IsAdReady("Reward0"));
    EXPECT_FALSE(CustomExtensions::IsAdReady("Reward9"));
    EXPECT_TRUE(CustomExtensions::IsMixViewAdReady("Paced"));

    Calls calls;
    Play(calls, "Paced");
    step();
    EXPECT_FALSE(CustomExtensions::IsMixViewAdReady("Paced"));  // its 30 s have not passed
    advance(30, 0.5);
    EXPECT_TRUE(CustomExtensions::IsMixViewAdReady("Paced"));

    m_log.clear();
    EXPECT_FALSE(CustomExtensions::IsMixViewAdReady("Unknown"));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Not Find Placement:Unknown"), 1);
    m_Ads->SetInterfaceReady("Reward0", false);
    EXPECT_FALSE(CustomExtensions::IsMixViewAdReady("MainReward"));
}

TEST(PlayAdWithoutAdsTest, NothingIsEverReady) {
    testing_support::LogCapture log;
    EXPECT_FALSE(CustomExtensions::IsAdReady("Reward0"));
    EXPECT_FALSE(CustomExtensions::IsMixViewAdReady("MainReward"));
}

}  // namespace
