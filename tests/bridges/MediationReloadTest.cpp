// Units whose loads fail, over time on the manual clock: the stand-in's ad
// object loads again by itself after a failure, so a handler back from its
// wait (which asks an existing ad object for no new load) finds the unit
// ready once the fill returns, for every kind, after any number of failures.
#include "framework/ads/handlers/AdHandler.h"
#include "framework/ads/interfaces/AdInterface.h"
#include "tests/bridges/MediationAdTestSupport.h"

namespace {

using mediation_test::MediationAdTest;
using mediation_test::Result;
using Morvik::AdsMgr;
using Morvik::AdState;

// One unit per interface, so that no second unit of the interface stands in for a failed one.
const std::vector<std::string> kOneUnitEach = {
    "Reward0_A\t2\tReward0\tzindosdk\t300\trv-300",
    "Inter0_A\t1\tInter0\tzindosdk\t150\tit-150",
    "Banner0_A\t0\tBanner0\tzindosdk\t50\tbn-050",
};
const std::vector<std::string> kOnePlacementEach = {
    "ShopReward\tReward0\t\ttrue\tfalse\t0\t-1\t5",
    "Inter\tInter0\t\ttrue\tfalse\t0\t-1\t5",
};

class MediationReloadTest : public MediationAdTest {
protected:
    std::shared_ptr<Morvik::AdHandler> Handler(const std::string& adInterface) {
        auto ad = AdsMgr::S()->GetAdInterface(adInterface);
        return ad && !ad->GetHandlerList().empty() ? ad->GetHandlerList()[0] : nullptr;
    }
    // Seconds, in half seconds, until the handler's ad is ready; -1 when it is not within most.
    double SecondsUntilReady(const std::string& adInterface, double most) {
        auto handler = Handler(adInterface);
        for (double passed = 0; passed <= most; passed += 0.5) {
            if (handler && handler->isAdReady() && handler->adState() == AdState::Loaded) return passed;
            Seconds(0.5);
        }
        return -1;
    }
    // Half a second at a time, each with the SDK thread's answers delivered, so they come on time.
    void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.5) Seconds(0.5);
    }
    // A display on the placement, answered.
    Result Play(const std::string& placement) {
        Result result;
        Morvik::AdDisplayRequest request;
        request.placementId = placement;
        request.forceShow = true;
        request.onAdShowResult = mediation_test::Into(result);
        m_Display->Show(std::move(request), "reload_test");
        EXPECT_TRUE(Deliver([&] { return result.calls == 1; })) << placement;
        return result;
    }
    static float BackOff() { return static_cast<float>(Morvik::AdLoadSettings::AD_FAILED_WAIT_DURATION); }
};

TEST_F(MediationReloadTest, TheStandInTriesAgainSoonerThanTheHandlersBackOff) {
    EXPECT_LT(bridges::DesktopMediationSdk::RETRY_AFTER_FAILED_LOAD_SECONDS, BackOff());
}

// Fail, fail, succeed, for each kind: the ad object's own reloads bring the
// unit back; the handler, back from its wait, finds a load running.
TEST_F(MediationReloadTest, AUnitOfEveryKindLoadsAgainAfterFailures) {
    struct Case {
        const char* adInterface;
        const char* unit;
        int failures;
    };
    for (const Case& c : {Case{"Reward0", "rv-300", 2}, Case{"Inter0", "it-150", 2}, Case{"Banner0", "bn-050", 2},
                          Case{"Reward0", "rv-300", 5}}) {
        SCOPED_TRACE(std::string(c.unit) + " after " + std::to_string(c.failures) + " failures");
        ClearAdState();
        LoadTables(kOneUnitEach, kOnePlacementEach);
        m_Sdk->ClearCalls();
        const bridges::MediationLoadCounts before = m_Sdk->LoadCounts(c.unit);
        m_Sdk->ScriptLoads(c.unit, std::vector<std::string>(c.failures, "no fill"));
        StartAds();
        auto handler = Handler(c.adInterface);
        ASSERT_NE(handler, nullptr);
        const float retry = bridges::DesktopMediationSdk::RETRY_AFTER_FAILED_LOAD_SECONDS;
        // Each failure waits the stand-in's retry and a load's second; the first load comes with the waterfall.
        const double waited = SecondsUntilReady(c.adInterface, c.failures * (retry + 1.5) + 10);
        EXPECT_GE(waited, 0) << "still " << Morvik::EnumName(handler->adState());
        EXPECT_EQ(m_Sdk->Count("reload:" + std::string(c.unit)), c.failures);
        EXPECT_EQ(m_Sdk->LoadCounts(c.unit).refused - before.refused, c.failures);
        EXPECT_EQ(m_Sdk->LoadCounts(c.unit).filled - before.filled, 1);
        // The handler's reset after its back-off finds the unit loaded and leaves it so.
        Pass(BackOff() + 5);
        EXPECT_EQ(handler->adState(), AdState::Loaded);
        EXPECT_TRUE(handler->isAdReady());
    }
}

TEST_F(MediationReloadTest, VideosPlayAgainAfterFailuresOfTheirUnit) {
    ClearAdState();
    LoadTables(kOneUnitEach, kOnePlacementEach);
    m_Sdk->ScriptLoads("rv-300", {"no fill", "no fill", ""});
    m_Sdk->ScriptLoads("it-150", {"network error", ""});
    StartAds();
    ASSERT_GE(SecondsUntilReady("Reward0", 60), 0);
    ASSERT_TRUE(LoadUntilReady("Inter0", 60));
    const Result video = Play("ShopReward");
    EXPECT_TRUE(video.shown && video.rewarded);
    const Result inter = Play("Inter");
    EXPECT_TRUE(inter.shown);
}

// Succeed, show, close, fail, succeed: the load that follows the close fails,
// and the unit is ready again within one back-off, for a second video.
TEST_F(MediationReloadTest, AFailedLoadAfterAVideoDoesNotEndTheUnit) {
    ClearAdState();
    LoadTables(kOneUnitEach, kOnePlacementEach);
    StartAds();
    auto handler = Handler("Reward0");
    ASSERT_GE(SecondsUntilReady("Reward0", 10), 0);
    m_Sdk->ScriptLoads("rv-300", {"no fill"});
    const Result first = Play("ShopReward");
    ASSERT_TRUE(first.shown && first.rewarded);
    Seconds(2);  // the load after the close, and its failure
    EXPECT_EQ(handler->adState(), AdState::Failed);
    EXPECT_FALSE(m_Display->IsAdReady("Reward0"));
    const double waited = SecondsUntilReady("Reward0", BackOff());
    ASSERT_GE(waited, 0) << "still " << Morvik::EnumName(handler->adState());
    EXPECT_LT(waited, BackOff());
    const Result second = Play("ShopReward");
    EXPECT_TRUE(second.shown && second.rewarded);
    // The close after it loads the next video as before.
    EXPECT_GE(SecondsUntilReady("Reward0", 5), 0);
}

// Ten minutes without a fill, then fill: a video plays within one back-off.
TEST_F(MediationReloadTest, AfterTenMinutesWithoutFillAVideoPlaysWithinOneBackOff) {
    m_Sdk->SetFill("never");
    StartAds();
    Pass(600);
    EXPECT_FALSE(m_Display->IsAdReady("Reward0"));
    // Every unit of the interface kept trying, not only the first load of each.
    const float retry = bridges::DesktopMediationSdk::RETRY_AFTER_FAILED_LOAD_SECONDS;
    for (const char* unit : {"rv-300", "rv-100"}) {
        EXPECT_GE(m_Sdk->LoadCounts(unit).refused, static_cast<int>(500 / (retry + 1))) << unit;
        EXPECT_EQ(m_Sdk->LoadCounts(unit).filled, 0) << unit;
    }
    Result early;
    Morvik::AdDisplayRequest request;
    request.placementId = "NoWait";
    request.forceShow = true;
    request.onAdShowResult = mediation_test::Into(early);
    m_Display->Show(std::move(request), "no_fill");
    ASSERT_TRUE(Deliver([&] { return early.calls == 1; }));
    EXPECT_FALSE(early.shown);

    m_Sdk->SetFill("always");
    ASSERT_TRUE(LoadUntilReady("Reward0", BackOff()));
    const Result video = Play("ShopReward");
    EXPECT_TRUE(video.shown && video.rewarded);
}

TEST_F(MediationReloadTest, ADestroyedAdObjectDoesNotLoadAgain) {
    m_Sdk->SetFill("never");
    auto ad = m_Sdk->CreateAd(Morvik::MediationAdKind::Banner, "bn-x");
    ad->LoadAd();
    Seconds(1.5);
    ASSERT_EQ(m_Sdk->LoadCounts("bn-x").refused, 1);
    ad->Destroy();
    Pass(bridges::DesktopMediationSdk::RETRY_AFTER_FAILED_LOAD_SECONDS * 3);
    EXPECT_EQ(m_Sdk->Count("reload:bn-x"), 0);
}

TEST_F(MediationReloadTest, ASessionOfHoursKeepsTheRecentCallsOnly) {
    for (std::size_t i = 0; i <= bridges::DesktopMediationSdk::MAX_CALLS; ++i)
        m_Sdk->Record("call:" + std::to_string(i));
    const std::vector<std::string> calls = m_Sdk->Calls();
    EXPECT_LE(calls.size(), bridges::DesktopMediationSdk::MAX_CALLS);
    EXPECT_EQ(calls.back(), "call:" + std::to_string(bridges::DesktopMediationSdk::MAX_CALLS));
    EXPECT_EQ(m_Sdk->Count("call:0"), 0);
}

TEST_F(MediationReloadTest, AFillRateFromOneSeedAnswersTheSameLoadsAlike) {
    auto answers = [this](std::uint32_t seed) {
        m_Sdk->SetFill("0.5");
        m_Sdk->SetFillSeed(seed);
        std::string filled;
        for (int i = 0; i < 40; ++i) filled += m_Sdk->DrawFill() ? '1' : '0';
        return filled;
    };
    const std::string first = answers(7);
    EXPECT_EQ(answers(7), first);
    EXPECT_NE(answers(8), first);
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
}

}  // namespace
