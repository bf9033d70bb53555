// The display panel's roads over the real ad layer and the mediation
// stand-in: a video watched or closed early, the bounded wait, the no-ads
// mode, a closed placement, an interstitial standing in for the video, the
// second interstitial, repeated transaction ids, and a closed panel that
// hears nothing more.
#include "tests/bridges/MediationAdTestSupport.h"

namespace {

using mediation_test::Into;
using mediation_test::MediationAdTest;
using mediation_test::Result;
using Morvik::AdDisplayer;

class AdDisplayRoadTest : public MediationAdTest {
protected:
    void Request(Result& result, const std::string& placement, bool force = true, const std::string& tag = "btn_test") {
        Morvik::AdDisplayRequest request;
        request.placementId = placement;
        request.forceShow = force;
        request.onAdShowResult = Into(result);
        m_Display->Show(std::move(request), tag);
    }
    // Until the panel has reported and closed.
    bool Reported(const Result& result) {
        // Both conditions matter: a report alone would let the next Request start while the old
        // panel is still open, and a closed panel alone says nothing about the callback.
        return Deliver([&] { return result.calls > 0 && !PanelOpen(); });
    }
};

TEST_F(AdDisplayRoadTest, AVideoWatchedToTheRewardOrClosedEarly) {
    StartAds();
    ASSERT_TRUE(LoadUntilReady("Reward0"));
    // The best unit loaded first; the second only once the first is gone.
    EXPECT_EQ(m_Sdk->Count("load:rv-300"), 1);
    m_Sdk->ScriptShow("rv-300", {.rewarded = true, .clicked = true, .transactionId = "tx-1"});
    Result watched;
    Request(watched, "MainReward", true, "btn_speed");
    ASSERT_TRUE(Reported(watched));
    EXPECT_EQ(watched.calls, 1);
    EXPECT_TRUE(watched.shown);
    EXPECT_TRUE(watched.rewarded);
    EXPECT_TRUE(watched.clicked);
    EXPECT_EQ(watched.tid, "tx-1");
    EXPECT_EQ(m_Sdk->Count("show:rv-300:btn_speed"), 1) << "the caller's tag is the scene id";
    EXPECT_EQ(Morvik::AdsAnalysisMgr::S()->rewardShowCount(), 1);

    // After the first show another advert has to be loaded. Both units are scripted without a
    // reward, so the outcome does not depend on which of them serves the second video.
    ASSERT_TRUE(LoadUntilReady("Reward0"));
    m_Sdk->ScriptShow("rv-300", {.rewarded = false});
    m_Sdk->ScriptShow("rv-100", {.rewarded = false});
    Result early;
    Request(early, "MainReward");
    ASSERT_TRUE(Reported(early));
    EXPECT_TRUE(early.shown);
    EXPECT_FALSE(early.rewarded);
    EXPECT_FALSE(early.clicked);
    // The count stays at the 1 left by the first video: one closed early is reported as shown, but
    // adds nothing here.
    EXPECT_EQ(Morvik::AdsAnalysisMgr::S()->rewardShowCount(), 1);
}

TEST_F(AdDisplayRoadTest, BothRewardEventsCountOneShowInThePacing) {
    StartAds();
    ASSERT_TRUE(LoadUntilReady("Reward0"));
    // This script delivers the completion event as well as the reward event for one video. If the
    // pacing counted each of them, the last check would read 2.
    m_Sdk->ScriptShow("rv-300", {.completedAndRewarded = true});
    Result result;
    Request(result, "ShopReward");
    ASSERT_TRUE(Reported(result));
    EXPECT_TRUE(result.rewarded);
    EXPECT_EQ(Morvik::AdsAnalysisMgr::S()->rewardShowCount(), 1);
}

TEST_F(AdDisplayRoadTest, WithoutANetworkTheSpinnerWaitsAtMostTheWaitTime) {
    // With neither unit ever ready, only the time limit can end the wait.
    m_Sdk->ScriptUnit("rv-300", {.neverReady = true});
    m_Sdk->ScriptUnit("rv-100", {.neverReady = true});
    StartAds();
    Result result;
    Request(result, "ShopReward");
    step(2);
    ASSERT_TRUE(PanelOpen());
    ASSERT_TRUE(Panel()->isWaiting());
    ASSERT_NE(Panel()->loadingRoot(), nullptr);
    EXPECT_TRUE(Panel()->loadingRoot()->active_self());
    // The spinner turns backwards, a full turn in 5 s.
    const float before = Panel()->loadingRoot()->transform().local_rotation();
    // A turn of 360 degrees in 5 s is 72 degrees a second, so 1.25 s gives 90 degrees, negative
    // because it turns backwards.
    advance(1.25, 0.25);
    EXPECT_NEAR(Panel()->loadingRoot()->transform().local_rotation() - before, -90.0f, 1.0f);
    // This brings the wait to about 4.25 s, still under the limit of 5 s, so no callback may have
    // come yet. The next second carries it past the limit.
    Seconds(3.0);
    EXPECT_EQ(result.calls, 0);
    Seconds(1.0);  // the row's 5 s are over
    ASSERT_TRUE(Reported(result));
    EXPECT_FALSE(result.shown || result.rewarded || result.clicked);
}

TEST_F(AdDisplayRoadTest, AFailedLoadEndsTheWaitEarly) {
    // One unit answers with an error after 1 s and the other never answers, so the failure is the
    // only load result the panel can get.
    m_Sdk->ScriptUnit("rv-300", {.loadDelay = 1.0f, .loadError = "network error"});
    m_Sdk->ScriptUnit("rv-100", {.neverReady = true});
    Result result;
    StartAds();
    Request(result, "ShopReward");
    Seconds(5.5);  // the waterfall's first tick, then the failing unit's answer
    ASSERT_TRUE(Reported(result));
    EXPECT_FALSE(result.shown);
    EXPECT_TRUE(Morvik::AdsMgr::S()->GetAdInterface("Reward0")->GetHandlerList()[0]->isAdPlatformEnable())
        << "a network error pauses nothing";
}

TEST_F(AdDisplayRoadTest, RoadsThatDecideWithoutAnAdvert) {
    StartAds();
    struct Case {
        const char* placement;
        bool force;
        bool noAds;
        bool shown, rewarded;
    };
    // The columns are placement, forced, no-ads mode, then the expected shown and rewarded. The
    // first row is reported as shown and rewarded although no video runs.
    const Case cases[] = {
        {"MainReward", false, true, true, true},  // no-ads mode, not forced
        {"Closed", true, false, true, true},      // closed placement that rewards
        {"ClosedNoReward", true, false, false, false},
        {"NoWait", true, false, false, false},   // nothing ready and no wait
        {"Missing", true, false, false, false},  // its interface does not exist
    };
    for (const Case& c : cases) {
        // The mode is set in every round, because the first row switches it on and it would
        // otherwise carry over into the rows after it.
        Morvik::AdsMgr::S()->set_isNoAdsMode(c.noAds);
        Result result;
        Request(result, c.placement, c.force);
        ASSERT_TRUE(Reported(result)) << c.placement;
        EXPECT_EQ(result.shown, c.shown) << c.placement;
        EXPECT_EQ(result.rewarded, c.rewarded) << c.placement;
        EXPECT_FALSE(result.clicked) << c.placement;
    }
    EXPECT_EQ(m_Sdk->Count("show:rv-300:btn_test"), 0);
    // The last row leaves the mode off, so the stored value is 0. The default of -1 tells a stored
    // 0 from a key that was never written.
    EXPECT_EQ(engine::Preferences::get_int(Morvik::AdsMgr::KEY_NO_ADS, -1), 0);
}

TEST_F(AdDisplayRoadTest, AnInvalidPlacementOpensNothing) {
    StartAds();
    for (const char* placement : {"Unknown", "Broken"}) {
        Result result;
        // The log is emptied for each placement, so the single error counted below belongs to this
        // round.
        m_log.clear();
        Request(result, placement);
        // No callback is expected, so Reported could never succeed here. A few frames are run
        // instead, to give a wrong panel the chance to open.
        step(3);
        EXPECT_EQ(result.calls, 0) << placement;
        EXPECT_FALSE(PanelOpen()) << placement;
        EXPECT_EQ(m_log.count(engine::LogKind::Error, "Invalid First AD PlacementID."), 1) << placement;
    }
}

// The placement's first interface is an interstitial, which has no reward event of its own to wait
// for. Being shown is enough for the reward, and the show goes into the interstitial count.
TEST_F(AdDisplayRoadTest, AnInterstitialAsFirstInterfaceRewardsWhenShown) {
    StartAds();
    ASSERT_TRUE(LoadUntilReady("Inter0"));
    Result result;
    Request(result, "Inter");
    ASSERT_TRUE(Reported(result));
    EXPECT_TRUE(result.shown);
    EXPECT_TRUE(result.rewarded);
    EXPECT_EQ(Morvik::AdsAnalysisMgr::S()->interShowCount(), 1);
}

TEST_F(AdDisplayRoadTest, ANonOrganicUserGetsTheSecondInterstitial) {
    mediation_test::MediationAdTest::ClearAdState();
    LoadTables(mediation_test::kAdConfig, mediation_test::kPlacements);
    Morvik::TableBytes remote =
        mediation_test::Bytes(mediation_test::Table("string\tstring", "Id\tValue", {"secinter_time\t100"}));
    ASSERT_TRUE(Morvik::TDRemoteConfigTable::Parse(&remote));
    // The instance is dropped after the remote table is parsed, so the one used from here on is
    // created with secinter_time at 100 already in place.
    Morvik::AdsAnalysisMgr::ResetInstance();
    StartAds();
    // The second value carries spaces and capitals on purpose: it must still be recognised as
    // non-organic.
    for (const char* attribution : {"organic", " Non-Organic "}) {
        engine::Preferences::set_string("AppsFlyerAttr", attribution);
        ASSERT_TRUE(LoadUntilReady("Reward0"));
        ASSERT_TRUE(LoadUntilReady("Inter0"));
        // Calls of the previous round are cleared, so the count of "show:it-150" covers this
        // attribution only.
        m_Sdk->ClearCalls();
        Result result;
        Request(result, "MainReward");
        ASSERT_TRUE(Reported(result)) << attribution;
        EXPECT_TRUE(result.rewarded);
        // The attribution is wrapped in a std::string because comparing two char pointers would
        // compare addresses, not text.
        EXPECT_EQ(m_Sdk->Count("show:it-150:btn_test"), std::string(attribution) == "organic" ? 0 : 1) << attribution;
    }
}

TEST_F(AdDisplayRoadTest, ARepeatedTransactionIdIsReportedEmpty) {
    StartAds();
    std::vector<std::string> tids;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(LoadUntilReady("Reward0"));
        m_Sdk->ScriptShow("rv-300", {.transactionId = "tx-7"});
        // The second round may be served by either unit, so both carry the same id and the repeat
        // happens in any case.
        m_Sdk->ScriptShow("rv-100", {.transactionId = "tx-7"});
        Result result;
        Request(result, "ShopReward");
        ASSERT_TRUE(Reported(result));
        tids.push_back(result.tid);
    }
    EXPECT_EQ(tids, (std::vector<std::string>{"tx-7", ""}));
    EXPECT_EQ(m_Analytics->Count("RepeatTid"), 1);
    // The repeated id is not stored a second time. Each kept id ends with a semicolon.
    EXPECT_EQ(engine::Preferences::get_string(AdDisplayer::TID_KEY), "tx-7;");
}

// The ids reported are kept across launches, so the stand-in of the next
// launch must not hand out those of this one.
TEST_F(AdDisplayRoadTest, AFreshIdOfTheNextLaunchIsNoRepeat) {
    std::vector<std::string> tids;
    for (int launch = 0; launch < 2; ++launch) {
        if (launch > 0) {
            Morvik::MediationSdkSlot::Uninstall(m_Sdk.get());
            ClearAdState();
            m_Sdk->Flush();
            LoadTables(mediation_test::kAdConfig, mediation_test::kPlacements);
            m_Sdk = std::make_shared<bridges::DesktopMediationSdk>();
            Morvik::MediationSdkSlot::Install(m_Sdk);
        }
        StartAds();
        ASSERT_TRUE(LoadUntilReady("Reward0")) << launch;
        Result result;
        Request(result, "ShopReward");
        ASSERT_TRUE(Reported(result)) << launch;
        EXPECT_TRUE(result.rewarded) << launch;
        tids.push_back(result.tid);
    }
    EXPECT_FALSE(tids[0].empty());
    EXPECT_FALSE(tids[1].empty()) << "taken for a repeat of the first launch's";
    EXPECT_NE(tids[0], tids[1]);
    EXPECT_EQ(m_Analytics->Count("RepeatTid"), 0);
    EXPECT_EQ(engine::Preferences::get_string(AdDisplayer::TID_KEY), tids[0] + ";" + tids[1] + ";");
}

TEST_F(AdDisplayRoadTest, TheKeptIdsStopAtTheirLimitOldestFirst) {
    std::string kept;
    // The list is filled exactly to its limit, old-0 to old-499, so one more id must push out
    // exactly one: old-0 goes and new-1 is added at the end.
    for (std::size_t i = 0; i < AdDisplayer::MAX_KEPT_TIDS; ++i) kept += "old-" + std::to_string(i) + ";";
    engine::Preferences::set_string(AdDisplayer::TID_KEY, kept);
    StartAds();
    ASSERT_TRUE(LoadUntilReady("Reward0"));
    m_Sdk->ScriptShow("rv-300", {.transactionId = "new-1"});
    Result result;
    Request(result, "ShopReward");
    ASSERT_TRUE(Reported(result));
    EXPECT_EQ(result.tid, "new-1");
    const std::string stored = engine::Preferences::get_string(AdDisplayer::TID_KEY);
    EXPECT_EQ(stored.find("old-0;"), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // old-1 is now the first id.
    EXPECT_EQ(stored.rfind("old-1;", 0), 0u);
    EXPECT_TRUE(stored.ends_with("old-499;new-1;"));
}

TEST_F(AdDisplayRoadTest, AClosedPanelHearsNoLaterEvent) {
    StartAds();
    ASSERT_TRUE(LoadUntilReady("Reward0"));
    Result result;
    Request(result, "ShopReward");
    ASSERT_TRUE(Reported(result));
    auto reward = Morvik::AdsMgr::S()->GetAdInterface("Reward0");
    EXPECT_EQ(reward->adEventListener(), nullptr);
    // The events are raised directly on the interface after the panel has let go of it. With the
    // listener gone they reach nobody, and the callback count stays at 1.
    reward->OnAdReward();
    reward->OnAdClose(nullptr);
    step(3);
    EXPECT_EQ(result.calls, 1);
}

}  // namespace
