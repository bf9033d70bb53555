// The rewarded-video and interstitial shortcuts over the whole ad road: the
// ad manager, the display panel and the mediation stand-in.
#include <gtest/gtest.h>

#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/ports/AdRewardListener.h"
#include "framework/core/ports/ToastService.h"
#include "tests/bridges/MediationAdTestSupport.h"
#include "tests/support/AnalyticsHubFill.h"

namespace {

using Morvik::CustomExtensions;

// Keeps the toast texts in order, so that a test can check both their wording and that none
// appeared.
class RecordingToasts final : public Morvik::IToastService {
public:
    void ShowToast(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Installs recorders for toasts and paid-out videos around the started ads. The helpers below play
// on Reward0 and collect the callbacks in a Calls, which must outlive the display because the
// callbacks hold a reference to it.
class PlayAdTest : public mediation_test::MediationAdTest {
private:
    // Declared first, so the hub is filled before the constructor's body starts the ads and is
    // released after the other members.
    testing_support::AnalyticsHubFill m_HubFill;  // the hub as the composition root fills it

protected:
    // The recorders go in before StartAds, so nothing the ads do from their start on is missed.
    PlayAdTest() {
        Morvik::ToastService::Install(m_Toasts);
        Morvik::AdRewardListenerSlot::Install(m_Rewarded);
        StartAds();
    }
    ~PlayAdTest() override {
        Morvik::AdRewardListenerSlot::Uninstall(m_Rewarded.get());
        Morvik::ToastService::Uninstall(m_Toasts.get());
    }

    // The transaction starts as "unset" to tell a callback that never ran from one that passed an
    // empty id.
    struct Calls {
        int success = 0;
        int fail = 0;
        bool clicked = false;
        std::string transaction = "unset";
        int total() const { return success + fail; }
    };

    // The callback with one parameter selects the PlayAd form without a transaction id;
    // PlayWithTransaction selects the other form by its second parameter.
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
    // Waits for the callback and for the panel to close, so that a following play does not meet a
    // panel still open.
    bool Done(const Calls& calls) {
        return Deliver([&] { return calls.total() > 0 && !PanelOpen(); });
    }
    // Label of the index-th event with this id, counted from 0. The index goes down only on a
    // matching id: with index 1 the first match lowers it to 0 and the second is returned. An
    // event without a label gives an empty text, too few events give "none".
    std::string LabelOf(const std::string& eventId, int index = 0) {
        for (const auto& event : m_Analytics->events())
            if (event.eventId == eventId && index-- == 0)
                return event.label ? Morvik::AnalyticsValueText(*event.label) : "";
        return "none";
    }

    std::shared_ptr<RecordingToasts> m_Toasts = std::make_shared<RecordingToasts>();
    // Counts the paid-out videos it is told of.
    struct Rewarded final : Morvik::IAdRewardListener {
        void OnAdRewarded() override { ++calls; }
        int calls = 0;
    };
    std::shared_ptr<Rewarded> m_Rewarded = std::make_shared<Rewarded>();
    // A reference into m_Rewarded, so it has to stay declared after it.
    int& m_CommonCalls = m_Rewarded->calls;
};

TEST_F(PlayAdTest, ARewardedVideoPaysOutWhenItsDisplayCloses) {
    ASSERT_TRUE(LoadUntilReady("Reward0"));
    // Scripted before the play, since the display uses the script for its click and transaction
    // id.
    m_Sdk->ScriptShow("rv-300", {.clicked = true, .transactionId = "tx-1"});
    Calls calls;
    Play(calls);
    EXPECT_EQ(calls.success, 0) << "nothing is paid before the advert closes";
    ASSERT_TRUE(Done(calls));
    EXPECT_EQ(calls.success, 1);
    EXPECT_TRUE(calls.clicked);
    EXPECT_EQ(calls.fail, 0);
    // The common listener hears of the payout once, besides the caller's own callback.
    EXPECT_EQ(m_CommonCalls, 1);
    EXPECT_EQ(m_Sdk->Count("show:rv-300:btn_speed"), 1);
    EXPECT_EQ(LabelOf("ads_show_ylhm_Reward0"), "success");
    ASSERT_EQ(m_Analytics->Count("w_ad_reward"), 1);
    for (const auto& event : m_Analytics->events()) {
        if (event.eventId == "w_ad_reward") {
            // The reward event names the button tag given to PlayAd, not the placement or the
            // unit.
            EXPECT_EQ(Morvik::AnalyticsValueText(event.params.at("item_id")), "btn_speed");
        }
    }
    EXPECT_TRUE(m_Toasts->shown.empty());
}

// No load is awaited, so Reward0 is not ready yet. Both plays fail inside the call itself, before
// any frame has run, and only MainReward shows the toast.
TEST_F(PlayAdTest, NotReadyToastsOnlyForTheMainPlacementAndFails) {
    Calls main, shop;
    Play(main, "MainReward");
    Play(shop, "ShopReward");
    EXPECT_EQ(main.fail, 1);
    EXPECT_EQ(shop.fail, 1);
    EXPECT_EQ(m_Toasts->shown, std::vector<std::string>{"正在加载视频，请稍后再试"});
    // Gives a panel that was wrongly requested two frames in which to appear.
    step(2);
    EXPECT_EQ(Panel(), nullptr) << "no panel opens";
    ASSERT_EQ(m_Analytics->Count("ads_show_ylhm_Reward0"), 2);
    EXPECT_EQ(LabelOf("ads_show_ylhm_Reward0"), "defeat");
    EXPECT_EQ(main.success + shop.success, 0);
    EXPECT_EQ(m_CommonCalls, 0);
}

TEST_F(PlayAdTest, AnInterstitialPlaysOnlyWhenItsInterfaceIsReadyAndPaysNothing) {
    // Too early on purpose: this call shows nothing and leaves only the "defeat" event, which is
    // why that label comes at index 0 and "success" at index 1.
    CustomExtensions::PlayInter("full_ads_texture", "Inter0", "Inter");
    ASSERT_TRUE(LoadUntilReady("Inter0"));
    CustomExtensions::PlayInter("full_ads_texture", "Inter0", "Inter");
    ASSERT_TRUE(Deliver([&] { return m_Sdk->Count("show:it-150:full_ads_texture") == 1 && !PanelOpen(); }));
    EXPECT_EQ(LabelOf("ads_show_ylhm_Inter0", 0), "defeat");
    EXPECT_EQ(LabelOf("ads_show_ylhm_Inter0", 1), "success");
    EXPECT_EQ(m_CommonCalls, 0);
    EXPECT_TRUE(m_Toasts->shown.empty());
}

// The advert is really shown here, but closes without its reward. That counts as a failure for the
// caller, and neither the common listener nor the reward event is triggered.
TEST_F(PlayAdTest, AVideoClosedBeforeTheRewardFails) {
    ASSERT_TRUE(LoadUntilReady("Reward0"));
    m_Sdk->ScriptShow("rv-300", {.rewarded = false});
    Calls calls;
    Play(calls, "ShopReward");
    ASSERT_TRUE(Done(calls));
    EXPECT_EQ(calls.fail, 1);
    EXPECT_EQ(calls.success, 0);
    EXPECT_EQ(m_CommonCalls, 0);
    EXPECT_EQ(m_Analytics->Count("w_ad_reward"), 0);
}

TEST_F(PlayAdTest, AnInvalidPlacementCallsNothing) {
    // With a unit ready, the refusal can only come from the placement.
    ASSERT_TRUE(LoadUntilReady("Reward0"));
    for (const char* placement : {"Unknown", "Broken"}) {
        Calls calls;
        // Cleared for each placement, so that the count of 1 below belongs to this one alone.
        m_log.clear();
        Play(calls, placement);
        // Leaves three frames for a late callback; neither success nor fail may come.
        step(3);
        EXPECT_EQ(calls.total(), 0) << placement;
        EXPECT_EQ(m_log.count(engine::LogKind::Error, "Invalid First AD PlacementID."), 1) << placement;
    }
    EXPECT_EQ(m_Sdk->Count("show:rv-300:btn_speed"), 0);
    EXPECT_EQ(m_CommonCalls, 0);
}

// Both displays report the id tx-7. The first passes it on; the second still pays out but passes
// an empty id, so a transaction is not handed to the caller twice.
TEST_F(PlayAdTest, TheSecondFormPassesTheTransactionIdOnce) {
    std::vector<std::string> transactions;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(LoadUntilReady("Reward0"));
        m_Sdk->ScriptShow("rv-300", {.transactionId = "tx-7"});
        // Either unit of the interface may be the one displayed, so both carry the same id.
        m_Sdk->ScriptShow("rv-100", {.transactionId = "tx-7"});
        Calls calls;
        PlayWithTransaction(calls, "ShopReward");
        ASSERT_TRUE(Done(calls));
        transactions.push_back(calls.transaction);
    }
    EXPECT_EQ(transactions, (std::vector<std::string>{"tx-7", ""}));
    EXPECT_EQ(m_CommonCalls, 2);
    EXPECT_EQ(m_Analytics->Count("w_ad_reward"), 2);
    EXPECT_EQ(m_Analytics->Count("ads_show_ylhm_Reward0"), 0);  // no readiness event in this form
}

// IsAdReady asks about an interface, IsMixViewAdReady about a placement, which can be held back by
// its own pacing while its interface is ready.
TEST_F(PlayAdTest, ReadinessOfInterfacesAndPlacements) {
    ASSERT_TRUE(LoadUntilReady("Reward0"));
    EXPECT_TRUE(CustomExtensions::IsAdReady("Reward0"));
    EXPECT_FALSE(CustomExtensions::IsAdReady("Reward9"));
    EXPECT_FALSE(CustomExtensions::IsMixViewAdReady("Paced")) << "its 30 s since start have not passed";
    Seconds(30);
    ASSERT_TRUE(CustomExtensions::IsMixViewAdReady("Paced"));
    Calls calls;
    Play(calls, "Paced");
    ASSERT_TRUE(Done(calls));
    EXPECT_EQ(calls.success, 1);
    // Waits for the next advert first, so that the false below comes from the 30 seconds since the
    // last display and not from an empty interface.
    ASSERT_TRUE(LoadUntilReady("Reward0"));
    EXPECT_FALSE(CustomExtensions::IsMixViewAdReady("Paced"));
    Seconds(30);
    EXPECT_TRUE(CustomExtensions::IsMixViewAdReady("Paced"));

    m_log.clear();
    EXPECT_FALSE(CustomExtensions::IsMixViewAdReady("Unknown"));
}

// A plain test without the fixture, so StartAds has not run here; both queries must still answer
// false.
TEST(PlayAdWithoutAdsTest, NothingIsEverReady) {
    testing_support::LogCapture log;
    EXPECT_FALSE(CustomExtensions::IsAdReady("Reward0"));
    EXPECT_FALSE(CustomExtensions::IsMixViewAdReady("MainReward"));
}

}  // namespace
