// Full-screen loading through one waterfall per platform (the SDKs answering
// from their own threads), the interstitial gate, the placements' intervals,
// and a rebuild after a remote reload.
#include <gtest/gtest.h>

#include "framework/ads/AdServices.h"
#include "framework/ads/base/AdTime.h"
#include "framework/ads/interfaces/AdFullScreenInterface.h"
#include "tests/framework/ads/AdTestSupport.h"

namespace {

using Morvik::AdHandler;
using Morvik::AdState;
using Morvik::AdType;

// Two platforms stand behind one handler source, each answering from an SDK thread of its own. A
// test writes config rows, builds an interface over them, moves the manual clock with Seconds or
// Tick, and posts SDK answers that Deliver waits for. What the waterfalls asked for is read from
// each adapter's call log, in order. Deliver leaves the clock where it is, so an answer costs no
// waterfall time and the tick arithmetic in the tests stays exact.
class AdWaterfallTest : public ad_test::AdFixture {
protected:
    AdWaterfallTest() {
        m_Zindo = m_Source.Add(std::make_shared<ad_test::TestAdapter>("zindosdk"));
        m_Other = m_Source.Add(std::make_shared<ad_test::TestAdapter>("othersdk"));
    }
    // Cells are id, ad type, interface, platform, ecpm and unit. The rows must name Reward0, and a
    // row gets no handler if its unit is empty, its ecpm is below the minimum, or its platform,
    // type and unit were handed out earlier in the test.
    std::shared_ptr<Morvik::AdFullScreenInterface> Reward(const std::vector<std::string>& rows) {
        LoadAdConfig(rows);
        return Make<Morvik::AdFullScreenInterface>("Reward0", AdType::RewardedVideo);
    }
    // Gives null for an id without a handler, and callers use the result directly, so ask only for
    // rows that were just built.
    static std::shared_ptr<AdHandler> ById(const Morvik::AdInterface& i, const std::string& id) {
        for (const auto& h : i.GetHandlerList())
            if (h->config()->id() == id) return h;
        return nullptr;
    }
    ad_test::TestAdapter& AdapterOf(const std::shared_ptr<AdHandler>& h) {
        // With just two adapters, a handler that is not zindosdk's is taken as othersdk's; a third
        // platform would need its own case here.
        return h->adapter() == m_Zindo ? *m_Zindo : *m_Other;
    }
    // A handler loaded outside the waterfall, answered by its SDK's thread.
    bool Loaded(const std::shared_ptr<AdHandler>& handler) {
        // The request comes before the answer, and the handler notes it in its adapter's log like
        // a waterfall load would.
        handler->PreLoadAd();
        AdapterOf(handler).Loaded(handler);
        return Deliver([&] { return handler->adState() == AdState::Loaded; });
    }
    // One waterfall tick: its 3 s period plus the 0.5 s frame it fires in.
    void Tick() { Seconds(3.5); }

    std::shared_ptr<ad_test::TestAdapter> m_Zindo;
    std::shared_ptr<ad_test::TestAdapter> m_Other;
};

TEST_F(AdWaterfallTest, LoadsFromTheTopOneHandlerPerTickAndStopsBelowALoadedOne) {
    // The rows are out of ecpm order on purpose: the expected order 300, 200 comes from the
    // interface, not from the table.
    auto reward = Reward({"R100\t2\tReward0\tzindosdk\t100\tu100", "R300\t2\tReward0\tzindosdk\t300\tu300",
                          "R200\t2\tReward0\tzindosdk\t200\tu200"});
    reward->PreLoadAd();
    reward->PreLoadAd();  // falls into the running timer
    // Stops exactly on the due time of the first tick; the timer fires on the frame after it, at
    // 3.5 s.
    Seconds(3);
    EXPECT_TRUE(m_Zindo->calls().empty());  // the first load waits one period
    Seconds(0.5);
    EXPECT_EQ(m_Zindo->calls(), std::vector<std::string>{"load:R300"});
    Tick();  // the top one still loading is passed over
    EXPECT_EQ(m_Zindo->calls(), (std::vector<std::string>{"load:R300", "load:R200"}));

    m_Zindo->Loaded(ById(*reward, "R300"));
    ASSERT_TRUE(Deliver([&] { return reward->isAdReady(); }));
    m_Zindo->Failed(ById(*reward, "R200"), "no fill");
    ASSERT_TRUE(Deliver([&] { return ById(*reward, "R200")->adState() == AdState::Failed; }));
    // These 17.5 s also show that the failed R200 is not asked for again while R300 is loaded.
    for (int i = 0; i < 5; ++i) Tick();
    // A better ad of this platform is ready: the idle 100 waits.
    EXPECT_EQ(m_Zindo->calls().size(), 2u);
    EXPECT_EQ(ById(*reward, "R100")->adState(), AdState::NONE);
}

TEST_F(AdWaterfallTest, NothingMoreLoadsOnceTheInterfaceHoldsTheLoadedCap) {
    // One count on each side of the cap. The expectation follows the constant, so both outcomes
    // are covered only while MAX_LOADED_AD_COUNT is 12.
    for (int loadedBelow : {11, 12}) {
        // The unit carries the pass number because the source lives for the whole test and hands
        // out each platform, type and unit once. With plain units the second pass would get no
        // handlers.
        std::vector<std::string> rows{"Top\t2\tReward0\tzindosdk\t500\tu-top-" + std::to_string(loadedBelow)};
        // Ecpms run from 400 down to 389 at the lowest, all under Top's 500, so no better ad holds
        // Top back and only the cap can.
        for (int i = 0; i < loadedBelow; ++i)
            rows.push_back("L" + std::to_string(i) + "\t2\tReward0\tothersdk\t" + std::to_string(400 - i) + "\tu" +
                           std::to_string(i) + "_" + std::to_string(loadedBelow));
        auto reward = Reward(rows);
        for (const auto& h : reward->GetHandlerList())
            if (h->adapter() == m_Other) {
                ASSERT_TRUE(Loaded(h));
            }
        ASSERT_EQ(reward->GetAlreadyLoadCount(), loadedBelow);

        // Drops the load of Top noted in the pass before.
        m_Zindo->calls().clear();
        reward->PreLoadAd();
        Tick();
        Tick();
        const bool loads = loadedBelow < Morvik::AdInterface::MAX_LOADED_AD_COUNT;
        EXPECT_EQ(m_Zindo->calls(), loads ? std::vector<std::string>{"load:Top"} : std::vector<std::string>{})
            << loadedBelow;
    }
}

TEST_F(AdWaterfallTest, TwoBetterLoadedAdsOfAnotherPlatformHoldAnIdleHandlerBack) {
    // Z100 has two better rows. With O300 and O200 both loaded it must wait; with O300 alone it
    // loads on the first tick.
    for (int otherLoaded : {2, 1}) {
        auto reward = Reward({"O300\t2\tReward0\tothersdk\t300\to300-" + std::to_string(otherLoaded),
                              "O200\t2\tReward0\tothersdk\t200\to200-" + std::to_string(otherLoaded),
                              "Z100\t2\tReward0\tzindosdk\t100\tz100-" + std::to_string(otherLoaded)});
        ASSERT_TRUE(Loaded(ById(*reward, "O300")));
        if (otherLoaded == 2) {
            ASSERT_TRUE(Loaded(ById(*reward, "O200")));
        }
        m_Zindo->calls().clear();
        reward->PreLoadAd();
        Tick();
        EXPECT_EQ(m_Zindo->calls().size(), otherLoaded == 2 ? 0u : 1u) << otherLoaded << " loaded";
    }
}

TEST_F(AdWaterfallTest, APausedPlatformIsPassedOverUntilItsPauseEnds) {
    auto reward = Reward({"Z300\t2\tReward0\tzindosdk\t300\tz300", "Z200\t2\tReward0\tzindosdk\t200\tz200"});
    reward->PreLoadAd();
    Tick();
    // The answer arrives at 3.5 s, so the 35 s pause runs to 38.5 s. Nine more ticks bring the
    // clock to 35 s, still inside it, and the last 7 s bring it to 42 s.
    m_Zindo->Failed(ById(*reward, "Z300"), "internal error");
    ASSERT_TRUE(Deliver([&] { return ById(*reward, "Z300")->adState() == AdState::Failed; }));
    for (int i = 0; i < 9; ++i) Tick();  // 31.5 s of the 35 s pause
    EXPECT_EQ(m_Zindo->calls(), std::vector<std::string>{"load:Z300"});
    Seconds(7);  // the pause ends between these two ticks
    EXPECT_EQ(m_Zindo->calls(), (std::vector<std::string>{"load:Z300", "load:Z200"}));
}

TEST_F(AdWaterfallTest, AnInterstitialWithALoadedAdIsNotReadyWhileTheGateIsClosed) {
    LoadRemoteConfig({"show_inter_time\t10#5"});
    // The manager is made anew after the remote rows are loaded, so that it paces by the 10 s base
    // interval.
    Morvik::AdsAnalysisMgr::ResetInstance();
    LoadAdConfig({"I100\t1\tInter0\tzindosdk\t100\ti100"});
    auto inter = Make<Morvik::AdFullScreenInterface>("Inter0", AdType::Interstitial);
    std::vector<bool> readiness;
    inter->On_AdStateUpdateEvent += Morvik::Run<bool>([&](bool ready) { readiness.push_back(ready); });
    ASSERT_TRUE(Loaded(inter->GetHandlerList()[0]));
    // Readiness is reported from the waterfall's ticks, so the waterfall has to run even though
    // the only ad is already loaded.
    inter->PreLoadAd();
    Seconds(10);
    EXPECT_TRUE(inter->GetHandlerList()[0]->isAdReady());
    // The handler is ready and the interface is not: for an interstitial the interface also asks
    // the gate, and it stays silent towards its listeners until both agree.
    EXPECT_FALSE(inter->isAdReady());
    EXPECT_TRUE(readiness.empty());

    Seconds(10);  // the gate opens on its 11th tick; the waterfall's next tick reports it
    EXPECT_TRUE(Morvik::AdsAnalysisMgr::S()->InterIsReady());
    EXPECT_TRUE(inter->isAdReady());
    EXPECT_EQ(readiness, std::vector<bool>{true});
}

TEST_F(AdWaterfallTest, ARebuildAfterARemoteReloadAddsOnlyNewRowsInEcpmOrderAndTakesTheNewPeriod) {
    auto reward = Reward({"R300\t2\tReward0\tzindosdk\t300\tu300", "R100\t2\tReward0\tzindosdk\t100\tu100"});
    Morvik::AdRemoteData remote;
    remote.AddInterface(reward);
    EXPECT_EQ(remote.AdConfigTable().tableName(), "ad_config");

    // The table is unchanged, so a rebuild must not add a handler for a unit that already has one.
    remote.ReInitAllAdData();
    EXPECT_EQ(reward->GetHandlerList().size(), 2u);

    // R200 is last in the table but belongs between the other two by ecpm, hence index 1 below.
    LoadAdConfig({"R300\t2\tReward0\tzindosdk\t300\tu300", "R100\t2\tReward0\tzindosdk\t100\tu100",
                  "R200\t2\tReward0\tzindosdk\t200\tu200"});
    // The new period has to be in the remote table before the rebuild, which is what copies it
    // into the static offset.
    LoadRemoteConfig({"ad_fullscreen_load_offset\t5"});
    remote.ReInitAllAdData();
    ASSERT_EQ(reward->GetHandlerList().size(), 3u);
    EXPECT_EQ(reward->GetHandlerList()[1]->config()->id(), "R200");

    EXPECT_EQ(Morvik::AdInterface::FULLSCREEN_AD_LOAD_OFFSET, 5.0f);
    // The waterfall starts after the rebuild, so its first tick already takes the 5 s period:
    // nothing at 5 s, R300 at 5.5 s.
    reward->PreLoadAd();
    Seconds(5);
    EXPECT_TRUE(m_Zindo->calls().empty());
    Seconds(0.5);
    EXPECT_EQ(m_Zindo->calls(), std::vector<std::string>{"load:R300"});
    Seconds(5.5);  // the new handler has its place in the waterfall
    EXPECT_EQ(m_Zindo->calls(), (std::vector<std::string>{"load:R300", "load:R200"}));
}

class AdPlacementTest : public ad_test::AdFixture {
protected:
    // Tests call this several times in a row and take the front of the list each time, so every
    // parse must leave its own row there.
    Morvik::AdPlacement Placement(const std::string& row) {
        Morvik::TableBytes bytes = ad_test::Bytes(
            ad_test::Table("string\tstring\tint\tint", "Id\tAdInterface0\tTimeInterval\tTimeIntervalGroup", {row}));
        // An ASSERT cannot be used here, since it needs a function that returns void.
        EXPECT_TRUE(Morvik::TDAdPlacementTable::Parse(&bytes));
        return Morvik::AdPlacement(Morvik::TDAdPlacementTable::dataList().front());
    }
};

TEST_F(AdPlacementTest, PlacementsOfAGroupShareTheLastShowButKeepTheirOwnIntervals) {
    Morvik::AdPlacement a = Placement("A\tInter0\t30\t2");
    Morvik::AdPlacement b = Placement("B\tInter0\t60\t2");
    // Group -1 means no group, so this one keeps its own time and stays at 0 when a records a
    // show.
    Morvik::AdPlacement alone = Placement("C\tInter0\t30\t-1");
    Seconds(100);
    a.RecordShowTime();
    EXPECT_EQ(b.lastShowTime(), 100);
    EXPECT_EQ(alone.lastShowTime(), 0);

    // The show was at 100 s, so a (30 s) opens at 130 and b (60 s) at 160, each exactly on its
    // interval. The instants are multiples of the 0.5 s frame.
    struct Check {
        double at;
        bool a, b;
    } checks[] = {{129.5, false, false}, {130, true, false}, {159.5, true, false}, {160, true, true}};
    for (const Check& c : checks) {
        Seconds(c.at - Morvik::AdRealTimeSinceStart());
        EXPECT_EQ(a.IsTimeShowAble(), c.a) << c.at;
        EXPECT_EQ(b.IsTimeShowAble(), c.b) << c.at;
        EXPECT_TRUE(alone.IsTimeShowAble()) << c.at;
    }
}

TEST_F(AdPlacementTest, APlacementOfItsOwnIsNotShowableBeforeItsIntervalSinceStart) {
    // Its last show time is 0 until it is shown, so the 30 s count from the start: closed at 10 s,
    // open at 30 s.
    Morvik::AdPlacement alone = Placement("C\tInter0\t30\t-1");
    Seconds(10);
    EXPECT_FALSE(alone.IsTimeShowAble());
    Seconds(20);
    EXPECT_TRUE(alone.IsTimeShowAble());
    alone.RecordShowTime();
    EXPECT_FALSE(alone.IsTimeShowAble());
}

TEST_F(AdPlacementTest, AnInterfaceNamedByNoInterfaceIsReportedOncePerName) {
    // Solo ends in a TAB, so its second interface cell is there but empty, and an empty name is
    // skipped rather than looked up.
    Morvik::TableBytes bytes = ad_test::Bytes(ad_test::Table("string\tstring\tstring", "Id\tAdInterface0\tAdInterface1",
                                                             {"MainReward\tReward0\tNoSuch", "Solo\tReward0\t"}));
    ASSERT_TRUE(Morvik::TDAdPlacementTable::Parse(&bytes));
    auto known = [](const std::string& name) { return name == "Reward0"; };
    EXPECT_FALSE(Morvik::AdPlacement(Morvik::TDAdPlacementTable::GetData("MainReward")).CheckAdInterfaceValid(known));
    EXPECT_TRUE(Morvik::AdPlacement(Morvik::TDAdPlacementTable::GetData("Solo")).CheckAdInterfaceValid(known));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Not Find AdInterface For AdPlacement:MainReward"), 1);
}

}  // namespace
