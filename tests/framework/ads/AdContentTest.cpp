// The game's own ad tables: every placement's interfaces exist, the rewarded
// interface has its three tiers, each mix interface has its view, and the
// pacing keys give a sensible interval.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "framework/ads/interfaces/AdFullScreenInterface.h"
#include "framework/ads/interfaces/AdMixAdInterface.h"
#include "tests/framework/ads/AdTestSupport.h"

namespace {

using Morvik::TableBytes;

// A file that cannot be opened gives an empty text and no error here, so a missing asset can show
// only through the parse of the empty bytes. Binary mode keeps the line ends as they are stored.
TableBytes ReadAsset(const std::string& table) {
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config" / (table + ".txt"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return ad_test::Bytes(text.str());
}

class AdContentTest : public ad_test::AdFixture {
protected:
    AdContentTest() {
        // All five shipped tables are parsed before a test body runs, because the tests read them
        // through the tables' static lookups. EXPECT is used since ASSERT returns from its
        // function and cannot stand in a constructor; the streamed name tells which table failed.
        for (auto [parse, name] : {std::pair{&Morvik::TDAdConfigTable::Parse, "ad_config"},
                                   std::pair{&Morvik::TDAdPlacementTable::Parse, "ad_placement"},
                                   std::pair{&Morvik::TDAdNativeViewTable::Parse, "ad_native_view"},
                                   std::pair{&Morvik::TDAdSceneConfigTable::Parse, "ad_scene_config"},
                                   std::pair{&Morvik::TDRemoteConfigTable::Parse, "remote_config"}}) {
            TableBytes bytes = ReadAsset(name);
            EXPECT_TRUE(parse(&bytes)) << name;
        }
        m_Zindo = m_Source.Add(std::make_shared<ad_test::TestAdapter>("zindosdk"));
    }
    std::shared_ptr<ad_test::TestAdapter> m_Zindo;
};

TEST_F(AdContentTest, TheTablesReadCleanAndEveryPlacementNamesKnownInterfaces) {
    // The log belongs to the base fixture and so has already seen the parses of the constructor. A
    // repeated id is logged as an error by the ad tables, so zero errors also means that no ad row
    // was dropped as a duplicate.
    EXPECT_EQ(m_log.errors(), 0);
    std::set<std::string> interfaces;
    for (const auto& row : Morvik::TDAdConfigTable::dataList()) {
        EXPECT_EQ(row->adPlatform(), "zindosdk") << row->id();
        EXPECT_FALSE(row->unitID().empty()) << row->id();
        interfaces.insert(row->adInterface());
    }
    // MainInter1 is the interstitial that the taps pace.
    for (const char* id : {"MainReward", "MainInter", "Inter", "MainInter1", "MixView", "MixViewPerson", "InfoMixView",
                           "FullscreenMixView"}) {
        auto placement = Morvik::TDAdPlacementTable::GetData(id);
        ASSERT_NE(placement, nullptr) << id;
        EXPECT_TRUE(placement->isEnable()) << id;
        // The placement asks this callback about its interface names, and it answers from the set
        // gathered above, so the loop over the ad config has to run first. A name counts as known
        // once one ad row carries it.
        EXPECT_TRUE(Morvik::AdPlacement(placement).CheckAdInterfaceValid([&](const std::string& name) {
            return interfaces.contains(name);
        })) << id;
        EXPECT_NE(Morvik::TDAdSceneConfigTable::FindData(id), nullptr) << id;
    }
    auto main = Morvik::TDAdPlacementTable::GetData("MainReward");
    EXPECT_EQ(main->adInterface0(), "Reward0");
    EXPECT_EQ(main->adInterface1(), "Inter0");
    EXPECT_EQ(main->maxWaitTime(), 5);
    EXPECT_TRUE(interfaces.contains("Banner0"));
    EXPECT_TRUE(interfaces.contains("Splash0"));
}

TEST_F(AdContentTest, TheRewardedInterfaceLoadsItsThreeTiersBestFirst) {
    auto reward = Make<Morvik::AdFullScreenInterface>("Reward0", Morvik::AdType::RewardedVideo);
    // ASSERT rather than EXPECT, because the next lines index the list up to 2.
    ASSERT_EQ(reward->GetHandlerList().size(), 3u);
    EXPECT_GT(reward->GetHandlerList()[0]->ecpm(), reward->GetHandlerList()[1]->ecpm());
    EXPECT_GT(reward->GetHandlerList()[1]->ecpm(), reward->GetHandlerList()[2]->ecpm());
    reward->PreLoadAd();
    // Long enough for the waterfall's first tick. The adapter answers nothing here, so the best
    // tier stays loading, and comparing the whole call list proves that neither lower tier was
    // asked as well.
    Seconds(3.5);
    EXPECT_EQ(m_Zindo->calls(), std::vector<std::string>{"load:Reward0_High"});
}

TEST_F(AdContentTest, EachMixInterfaceHasAScreenSizedView) {
    // Set before the interfaces are made, since a Ratio width is a share of the screen: a ratio of
    // 0.5 would give 360 here, and 720 is the upper limit checked below.
    runtime().application().set_screen(720, 1280);
    for (const auto& row : Morvik::TDAdConfigTable::dataList()) {
        const int type = row->adType();
        if (type != Morvik::AdType::MixView && type != Morvik::AdType::MixFullScreen) continue;
        auto view = Morvik::TDAdNativeViewTable::FindData(row->adInterface());
        ASSERT_NE(view, nullptr) << row->adInterface();
        EXPECT_EQ(view->widthType(), "Ratio");
        auto mix = Make<Morvik::AdMixAdInterface>(row->adInterface(), type);
        EXPECT_GT(mix->view().m_Width, 0) << row->adInterface();
        EXPECT_LE(mix->view().m_Width, 720) << row->adInterface();
        EXPECT_GT(mix->view().m_Height, 0) << row->adInterface();
        EXPECT_FALSE(mix->view().m_AdStyle.empty()) << row->adInterface();
    }
}

TEST_F(AdContentTest, ThePacingKeysStartANewPlayerAtTheBaseInterval) {
    // A fresh instance starts without shows counted by an earlier test; the numbers below are
    // exact and depend on that.
    Morvik::AdsAnalysisMgr* pacing = Morvik::AdsAnalysisMgr::ResetInstance();
    EXPECT_EQ(pacing->showInterInterval(), 60);
    // Rewarded videos bring the next interstitial closer, interstitials push it away.
    pacing->AddRewardShowCount();
    pacing->AddRewardShowCount();
    // Two rewarded videos take 5 each off the base, 60 - 2 * 5 = 50, and the one interstitial
    // after them adds 5 again, which makes 55.
    EXPECT_EQ(pacing->showInterInterval(), 50);
    pacing->AddInterShowCount();
    EXPECT_EQ(pacing->showInterInterval(), 55);
}

}  // namespace
