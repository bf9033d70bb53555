// Interstitial pacing on the manual clock: the interval from the remote
// weights, the grade, the 1 s gate, the second interstitial, the reward
// counter, and the counters across a restart.
#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/ads/AdServices.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/ports/AdDisplayService.h"
#include "tests/framework/ads/AdTestSupport.h"

namespace {

using Morvik::AdsAnalysisMgr;

// Each test starts a pacing manager over its own remote rows, drives it with counted ticks or
// minutes, and reads the result from the manager, the stored preferences and the recorded events.
// The interval follows one sum throughout: show_inter_time holds base#step, and each counter times
// its weight takes that many steps off the base. The gate opens one tick after the interval has
// run, so 60 opens on tick 61.
class AdsAnalysisMgrTest : public ad_test::AdFixture {
protected:
    // A fresh manager over the remote rows given.
    AdsAnalysisMgr* Start(const std::vector<std::string>& remoteRows) {
        // No rows means no remote table at all, which differs from a row with an empty value; both
        // cases are tested. The rows go in first because the new manager works from them.
        if (!remoteRows.empty()) LoadRemoteConfig(remoteRows);
        return AdsAnalysisMgr::ResetInstance();
    }
    // Frames of 1.01 s: each passes one due tick of a 1 s timer, so frame n is tick n.
    void Ticks(int n) { advance(1.01 * n, 1.01); }
    std::vector<std::string> Labels(const std::string& eventId) const {
        std::vector<std::string> out;
        // Events without a label are left out, so the result can be shorter than the number of
        // events with that id.
        for (const auto& e : m_Analytics->events())
            if (e.eventId == eventId && e.label) out.push_back(Morvik::AnalyticsValueText(*e.label));
        return out;
    }
};

TEST_F(AdsAnalysisMgrTest, WithoutWeightsTheBaseIntervalHoldsTheGradeAndOpensTheGateOnTick61) {
    AdsAnalysisMgr* pacing = Start({"show_inter_time\t60#5"});
    EXPECT_EQ(pacing->showInterInterval(), 60);
    // Ten thresholds, each a tenth of the base interval apart: 60 / 10 = 6.
    EXPECT_EQ(pacing->userGradeValues(), (std::array<int, 10>{0, 6, 12, 18, 24, 30, 36, 42, 48, 54}));
    EXPECT_EQ(pacing->userGradeIndex(), 0);  // no threshold reaches 60: unchanged from a fresh install
    EXPECT_TRUE(Labels("User_Grade").empty());
    EXPECT_EQ(engine::Preferences::get_int("Inter_Interval", 0), 60);

    Ticks(60);
    EXPECT_FALSE(pacing->InterIsReady());
    Ticks(1);
    EXPECT_TRUE(pacing->IsInterAvailable());
    Ticks(5);
    EXPECT_TRUE(pacing->InterIsReady());  // the gate stays open until the next interstitial
}

TEST_F(AdsAnalysisMgrTest, RewardedVideosShortenTheIntervalAndRaiseTheGrade) {
    AdsAnalysisMgr* pacing = Start({"show_inter_time\t60#5", "reward_weight\t1"});
    for (int i = 0; i < 3; ++i) pacing->AddRewardShowCount();
    // 60 - 5 x (1 x 3) = 45.
    EXPECT_EQ(pacing->showInterInterval(), 45);
    EXPECT_EQ(pacing->userGradeIndex(), 2);
    EXPECT_EQ(engine::Preferences::get_int("User_Grade", 0), 2);
    // Each change of grade is reported once, with the install day.
    ASSERT_FALSE(Labels("User_Grade").empty());
    // Compares only the start of the label, because the install day follows the grade.
    EXPECT_EQ(Labels("User_Grade").back().rfind("User_Grade2", 0), 0u);
    EXPECT_EQ(pacing->rewardShowCount(), 3);
}

TEST_F(AdsAnalysisMgrTest, WithoutTheListTheStoredIntervalStaysTheGradeIsTenAndTheGateOpensOnTickOne) {
    for (const std::vector<std::string>& remote :
         {std::vector<std::string>{}, std::vector<std::string>{"show_inter_time\t"}}) {
        // The second pass must not see what the first one stored, or the interval would no longer
        // be the -1 of a fresh install.
        Morvik::TDRemoteConfigTable::Clear();
        engine::Preferences::delete_all();
        AdsAnalysisMgr* pacing = Start(remote);
        EXPECT_EQ(pacing->showInterInterval(), -1);
        EXPECT_EQ(pacing->userGradeIndex(), 10);
        EXPECT_FALSE(pacing->InterIsReady());
        Ticks(1);
        EXPECT_TRUE(pacing->InterIsReady());
    }
}

TEST_F(AdsAnalysisMgrTest, AnInterstitialClosesTheGateAtTheNextTickAndCountsTowardsTheInterval) {
    AdsAnalysisMgr* pacing = Start({"show_inter_time\t10#2", "inter_weight\t-1"});
    // An interval of 10 opens on tick 11.
    Ticks(11);
    ASSERT_TRUE(pacing->InterIsReady());
    pacing->AddInterShowCount();
    EXPECT_EQ(pacing->showInterInterval(), 12);  // 10 - 2 x (-1)
    EXPECT_TRUE(pacing->InterIsReady());         // unchanged until the new timer's first tick
    Ticks(1);
    EXPECT_FALSE(pacing->InterIsReady());
    // With the tick before, this makes 12 ticks of the new timer, which is the interval itself;
    // the 13th opens the gate.
    Ticks(11);
    EXPECT_FALSE(pacing->InterIsReady());
    Ticks(1);
    EXPECT_TRUE(pacing->InterIsReady());
}

TEST_F(AdsAnalysisMgrTest, PlayedMinutesCountInRealTimeAndFeedTheInterval) {
    AdsAnalysisMgr* pacing = Start({"show_inter_time\t60#5", "playtime_weight\t0.5"});
    // Without a reward_weight this leaves the interval alone and only marks minute 0 as the last
    // video, from which the 4 minutes below are counted.
    pacing->AddRewardShowCount();
    EXPECT_EQ(pacing->lastVideoShowTime(), 0);
    advance(60.01 * 4, 60.01);  // each frame passes one due minute
    EXPECT_EQ(pacing->playMinTime(), 4);
    EXPECT_EQ(pacing->showInterInterval(), 50);  // 60 - 5 x trunc(0.5 x 4)
    EXPECT_EQ(pacing->lastShowVideoPassTime(), 4);
    EXPECT_EQ(engine::Preferences::get_int("Play_MinTime", 0), 4);
}

TEST_F(AdsAnalysisMgrTest, TheSecondInterstitialNeedsTheThresholdAndTheDraw) {
    // The default -99 never allows one.
    AdsAnalysisMgr* pacing = Start({"show_inter_time\t60#5", "reward_weight\t1"});
    for (int i = 0; i < 3; ++i) pacing->AddRewardShowCount();
    // Asked 20 times because the answer may depend on a draw, and one refusal would prove little.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(pacing->IsSecInterAvaliable());

    // At the threshold, grade 2 passes the draws 0, 1 and 2 of 0..9.
    Morvik::TDRemoteConfigTable::Clear();
    // The reward counter is stored, so the new manager comes back to interval 45 and grade 2
    // without further rewards. The threshold is set to exactly that interval.
    pacing = Start({"show_inter_time\t60#5", "reward_weight\t1", "secinter_time\t45"});
    ASSERT_EQ(pacing->showInterInterval(), 45);
    ASSERT_EQ(pacing->userGradeIndex(), 2);
    int allowed = 0;
    for (int i = 0; i < 1000; ++i) allowed += pacing->IsSecInterAvaliable() ? 1 : 0;
    // Three draws in ten give about 300 of 1000. The bounds lie nearly seven standard deviations
    // away, so chance alone practically never fails this.
    EXPECT_GT(allowed, 200);
    EXPECT_LT(allowed, 400);
}

TEST_F(AdsAnalysisMgrTest, ThePacingCountersSurviveARestart) {
    AdsAnalysisMgr* pacing = Start({"show_inter_time\t60#5", "reward_weight\t1", "inter_weight\t1"});
    pacing->AddRewardShowCount();
    pacing->AddRewardShowCount();
    pacing->AddInterShowCount();
    pacing->SetGameProcess();
    // Just past one minute, so that a played minute is among the stored counters.
    advance(61, 0.5);
    const int interval = pacing->showInterInterval();
    const int grade = pacing->userGradeIndex();

    // The same data folder in a new run.
    m_runtime.reset();
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = data_dir();
    m_runtime = std::make_unique<engine::Runtime>(std::move(options));
    // The new runtime brings its own clock, so the setup of the fixture's constructor has to be
    // repeated for it.
    clock().set_frame_step(0);
    Morvik::ThreadMgr::S()->Init();

    pacing = AdsAnalysisMgr::ResetInstance();
    EXPECT_EQ(pacing->rewardShowCount(), 2);
    EXPECT_EQ(pacing->interShowCount(), 1);
    EXPECT_EQ(pacing->gameProcess(), 1);
    EXPECT_EQ(pacing->playMinTime(), 1);
    EXPECT_EQ(pacing->showInterInterval(), interval);
    EXPECT_EQ(pacing->userGradeIndex(), grade);
    EXPECT_EQ(pacing->lastVideoShowTime(), 0);
    EXPECT_FALSE(pacing->InterIsReady());  // the gate starts closed in every run
}

// The reward counter, reached through the rewarded-video shortcut.
class RewardedDisplay final : public Morvik::IAdDisplayService {
public:
    bool IsAdReady(const std::string&) override { return true; }
    bool HasPlacement(const std::string&) override { return true; }
    bool IsTimeShowAble(const std::string&) override { return true; }
    bool IsPlacementAdReady(const std::string&, int) override { return true; }
    // Answers inside the call, so a play is finished when PlayAd returns and the test needs no
    // frames.
    void Show(Morvik::AdDisplayRequest request, const std::string&) override {
        request.onAdShowResult(true, rewarded, false, "", "tid");
    }
    void PlayInter(const std::string&, const std::string&, const std::string&) override {}
    std::string GetChannel() override { return {}; }
    bool rewarded = true;
};

TEST_F(AdsAnalysisMgrTest, TheTenthGrantedRewardOfAnInterfaceIsReportedWithItsCount) {
    Morvik::AdAnalysisMgr::ResetInstance();
    auto display = std::make_shared<RewardedDisplay>();
    auto counter = std::make_shared<Morvik::AdRewardCounter>();
    Morvik::AdDisplayService::Install(display);
    Morvik::AdRewardRecorder::Install(counter);

    int granted = 0;
    // Counts calls of the reward callback, whatever value it passes. An unrewarded show does not
    // reach it, so the 12 plays below give 11 grants.
    auto play = [&](const std::string& inter) {
        Morvik::CustomExtensions::PlayAd("tag", Morvik::Run<bool>([&](bool) { ++granted; }), Morvik::Run<>(), inter,
                                         "MainReward");
    };
    for (int i = 0; i < 9; ++i) play("Reward0");
    display->rewarded = false;
    play("Reward0");  // shown but not rewarded: not counted
    display->rewarded = true;
    // The tenth grant overall, but only the first of Inter0. Counts are kept per interface, so
    // nothing is reported yet.
    play("Inter0");
    EXPECT_TRUE(Labels("RewardCount").empty());
    play("Reward0");

    EXPECT_EQ(granted, 11);
    EXPECT_EQ(Labels("RewardCount"), std::vector<std::string>{"Reward0-10"});
    // Unlike RewardCount, this event comes with each grant: ten of Reward0 and one of Inter0.
    EXPECT_EQ(static_cast<int>(Labels("InterfaceCount").size()), 11);
    EXPECT_EQ(engine::Preferences::get_int("Reward0", 0), 10);
    EXPECT_EQ(engine::Preferences::get_int("Inter0", 0), 1);

    // A new run goes on from the stored count.
    Morvik::AdAnalysisMgr::ResetInstance();
    // These are grants 11 to 20 of Reward0; starting again from zero would report Reward0-10 a
    // second time.
    for (int i = 0; i < 10; ++i) play("Reward0");
    EXPECT_EQ(Labels("RewardCount"), (std::vector<std::string>{"Reward0-10", "Reward0-20"}));

    // Both services were installed through static calls and must be taken out before the test
    // ends. The checks above are EXPECTs, so a failing one still gets here, where an ASSERT would
    // return early.
    Morvik::AdRewardRecorder::Uninstall(counter.get());
    Morvik::AdDisplayService::Uninstall(display.get());
}

}  // namespace
