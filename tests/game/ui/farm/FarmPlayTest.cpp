// The farm played from a new record to a harvest: unlock by video, planting,
// the countdown and the crop's stages on the manual clock, boosts, a game
// closed and reopened, a worm, and the harvest with its effects and mission.
#include "game/core/base/EventID.h"
#include "game/orders/ChatData.h"
#include "game/orders/OrdersData.h"
#include "game/orders/SkipSchemes.h"
#include "tests/game/ui/farm/FarmTestSupport.h"

namespace {

using namespace farm_test;

class FarmPlayTest : public FarmTest {};

TEST_F(FarmPlayTest, AFarmPlayedFromItsFirstPlotToAHarvest) {
    ASSERT_FALSE(LogInToCreditServer().empty());
    // A new farm: four idle plots, one to unlock, four locked.
    ASSERT_EQ(farm->plots().size(), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const eLandState want = i < 4 ? eLandState::Idle : i == 4 ? eLandState::CanUnLock : eLandState::Lock;
        EXPECT_EQ(Land(i)->state(), want);
        EXPECT_EQ(Shown(Plot(i)->ObjCanUnLock()), i == 4);
        EXPECT_EQ(Shown(Plot(i)->m_ObjLock.get()), i > 4);
        EXPECT_EQ(Plot(i)->IconLand()->sprite()->name(), i < 4 ? "zjm_bg_di002" : "zjm_bg_di003");
    }
    EXPECT_TRUE(Plot(0)->landBtnTips()->fingerShown()) << "the finger marks the plot the next planting fills";
    EXPECT_FALSE(Plot(1)->landBtnTips()->fingerShown());

    // The unlockable plot plays the video; its payout unlocks it and the next one waits.
    TapPlot(4);
    ASSERT_EQ(ads->shows.size(), 1u);
    EXPECT_EQ(ads->shows[0].second, "unlock_tudi");
    EXPECT_EQ(ads->shows[0].first, "MainReward");
    WatchVideo();
    EXPECT_EQ(Land(4)->state(), eLandState::Idle);
    EXPECT_EQ(Land(5)->state(), eLandState::CanUnLock);
    EXPECT_TRUE(Shown(Plot(5)->ObjCanUnLock()));
    EXPECT_EQ(taps->taps, 1);

    // A tap on an idle plot opens the crops panel; a carrot goes into the first idle plot.
    TapPlot(2);
    CropsPanel* panel = OpenCropsPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->cropsList().size(), 9u);
    Click(CropButton(panel, 2)->m_BtnSelf.get());
    EXPECT_EQ(Land(0)->state(), eLandState::Grow);
    EXPECT_EQ(Land(0)->cropId, 2);
    EXPECT_EQ(Land(0)->m_growTime, 45) << "the carrot's first tier";
    EXPECT_EQ(CdText(0), "00:00:45");
    EXPECT_EQ(Anim(0), "grow1") << "the first half of the growth";
    EXPECT_TRUE(Plot(1)->landBtnTips()->fingerShown()) << "the finger moved on";
    EXPECT_TRUE(Plot(0)->landBtnTips()->activeSelf()) << "a growing plot shows its boost bubble";

    // The countdown and the stages follow the clock: one step a second, at
    // least a second apart, so a little more than ten seconds make ten steps.
    advance(10.5);
    EXPECT_EQ(CdText(0), "00:00:35");
    EXPECT_NEAR(Plot(0)->SpriteCdProgress()->size().x, 1.06f * 10 / 45, 1e-3);
    advance(13);
    EXPECT_EQ(CdText(0), "00:00:22");
    EXPECT_EQ(Anim(0), "grow2");

    // A boost costs 15 diamonds and 600 s: the carrot is ripe at once.
    Diamonds()->diamondCount = 29;
    Click(panel->m_BtnClose.get());
    advance(0.5);
    EXPECT_EQ(OpenCropsPanel(), nullptr);
    TapPlot(0);
    EXPECT_EQ(Diamonds()->diamondCount, 14);
    EXPECT_EQ(Land(0)->state(), eLandState::Ripe);
    EXPECT_EQ(Anim(0), "ripe");
    EXPECT_EQ(hub->Count("speed_one", "0"), 1);

    // With 14 diamonds a boost opens the diamond tip and changes nothing.
    ASSERT_TRUE(Land(1)->SetCropId(9, 300));
    step();
    TapPlot(1);
    EXPECT_EQ(keptTips->Count(TipsType::DiamondGet), 1);
    EXPECT_EQ(Diamonds()->diamondCount, 14);
    EXPECT_EQ(Land(1)->state(), eLandState::Grow);

    // Harvest: it counts, plays its effects and submits the mission.
    TapPlot(0);
    EXPECT_EQ(Land(0)->state(), eLandState::Idle);
    EXPECT_EQ(FarmDataMgr::GetCropByKey(2)->reapSum, 1);
    EXPECT_EQ(FarmDataMgr::GetCropByKey(2)->surplusReapSum, 1);
    EXPECT_EQ(hub->Count("shouhuo", "2"), 1);
    ASSERT_TRUE(creditServer->Settle());
    EXPECT_EQ(creditServer->SubmittedMissions(), std::vector<std::string>{"shouhuo_red"});
    EXPECT_EQ(Morvik::CreditLocalInfoMgr::S()->ServerCoin(), 5) << "the harvest's bonus, as the server paid it";
    auto* crops = engine::GameObject::find_object_of_type<EffCropsCtrl>();
    ASSERT_NE(crops, nullptr);
    EXPECT_EQ(crops->flying(), 3) << "three crop icons fly to the farm house";
    EXPECT_TRUE(crops->game_object()->active_in_hierarchy());
    advance(3);
    EXPECT_EQ(crops->flying(), 0);
    EXPECT_FALSE(crops->game_object()->active_in_hierarchy()) << "back in its pool";
}

TEST_F(FarmPlayTest, AGameClosedWithTenMinutesLeftAndReopenedTwentyMinutesLaterStartsRipe) {
    ASSERT_TRUE(Land(0)->SetCropId(9, 1200));
    SetUtcSeconds(kStart + 600);  // ten minutes later ten are left
    Land(0)->SetLandState(eLandState::Grow);
    EXPECT_EQ(CdText(0), "00:10:00");
    CloseGame();
    SetUtcSeconds(kStart + 600 + 1200);
    ReopenGame();
    EXPECT_EQ(Land(0)->state(), eLandState::Ripe);
    EXPECT_EQ(Plot(0)->stateBase(), Plot(0)->landRipeState());
    EXPECT_EQ(Plot(0)->IconLand()->sprite()->name(), "zjm_bg_di001");
    EXPECT_EQ(Anim(0), "ripe");
    EXPECT_TRUE(Shown(Plot(0)->m_ObjRipe.get()));
}

TEST_F(FarmPlayTest, AWormBlocksTheHarvestUntilItIsRemoved) {
    FarmDataMgr::GetCropByKey(1)->apearWormCropSum = 9;  // nine harvests since the last worm
    ASSERT_TRUE(Land(0)->SetCropId(1, 30));
    advance(31);
    ASSERT_EQ(Land(0)->state(), eLandState::Ripe);
    ASSERT_TRUE(Land(0)->isHasWorn);
    auto* normal = Plot(0)->landBtnTips()->m_NormalSprite.get();
    EXPECT_EQ(normal->sprite()->name(), "zjm_icon_main001");

    TapPlot(0);
    ASSERT_EQ(keptTips->Count(TipsType::Worm), 1);
    EXPECT_EQ(Land(0)->state(), eLandState::Ripe);
    EXPECT_EQ(FarmDataMgr::GetCropByKey(1)->reapSum, 0) << "no harvest while the worm is there";

    // The tip's answer: removed with a video.
    const auto answer = std::any_cast<Morvik::Run<bool>>(keptTips->shown.back().at(1));
    answer(true);
    EXPECT_FALSE(Land(0)->isHasWorn);
    EXPECT_EQ(FarmDataMgr::GetCropByKey(1)->apearWormCropSum, 0);
    EXPECT_EQ(keptTips->Count(TipsType::DiamondReward), 1);
    EXPECT_EQ(normal->sprite()->name(), "zjm_icon_main002");

    TapPlot(0);
    EXPECT_EQ(Land(0)->state(), eLandState::Idle);
    EXPECT_EQ(FarmDataMgr::GetCropByKey(1)->reapSum, 1);
}

}  // namespace

namespace {

class FarmOrderHandInTest : public farm_test::FarmTest {};

TEST_F(FarmOrderHandInTest, TheHarvestThatCompletesAnAcceptedOrderOpensTheChat) {
    using namespace Tallowin::Game;
    RegisterSkipSchemes();
    Morvik::TableBytes orders = farm_test::ShippedTable("Order"), chat = farm_test::ShippedTable("OrderChatInfo");
    ASSERT_TRUE(TDOrderTable::Parse(&orders).ok);
    ASSERT_TRUE(TDOrderChatInfoTable::Parse(&chat).ok);
    OrdersDataMgr::Unload();
    ChatDataMgr::Unload();
    OrdersDataMgr::Load();
    ChatDataMgr::Load();
    ASSERT_EQ(OrdersDataMgr::data()->targetOrderLevel, 1);  // two wheat
    ASSERT_FALSE(ChatDataMgr::GetChatOrderDate()->lstChatOrderDatas.empty());
    ChatDataMgr::GetChatOrderDate()->lstChatOrderDatas.front()->orderState = static_cast<int>(OrderState::Get);
    game_test::EventProbe complete(EventID::OnGuideOrderComplete);

    for (int harvest = 1; harvest <= 2; ++harvest) {
        ASSERT_TRUE(Land(0)->SetCropId(1, 30));
        Land(0)->Boost(600);
        TapPlot(0);
        EXPECT_EQ(complete.count, harvest == 2 ? 1 : 0) << harvest;
    }
    EXPECT_EQ(FarmDataMgr::GetCropByKey(1)->surplusReapSum, 2) << "the order is paid by the chat, not here";
    ChatDataMgr::Unload();
    OrdersDataMgr::Unload();
}

}  // namespace
