// The farm manager: plot numbering, touches, the finger hint, the lifted
// root and the boost effects.
#include "engine/anim/ParticleEffect.h"
#include "tests/game/ui/farm/FarmTestSupport.h"

namespace {

using namespace farm_test;

// Taps the farm at world points or plants straight into the land data, then runs the manual clock
// and reads what the plots, the root and the effects show. A new record gives plots 0 to 3 idle,
// plot 4 waiting for its video and the rest locked. A tap goes through the gaming camera's
// projection and two steps, so its result can be read right after it.
class FarmMgrTest : public FarmTest {};

TEST_F(FarmMgrTest, TheLastHolderIsPlotZeroAndItsColliderCarriesTheIndex) {
    ASSERT_EQ(farm->m_ObjParent.size(), 9u);
    // The list is not in plot order: its last entry is plot 0. Look plots up by index through the
    // manager, not by position here.
    EXPECT_EQ(farm->m_ObjParent.back()->name(), "Land0");
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Plot(i)->LandIndex(), i);
        EXPECT_EQ(Plot(i)->game_object()->name(), "Land" + std::to_string(i));
        EXPECT_NE(Plot(i)->game_object()->find_child(std::to_string(i)), nullptr);
    }
    // The camera shows 2 / 2.3 of the background's width, whatever the screen.
    engine::Camera* cam = GameCamMgr::S()->gamingCamera();
    // Orthographic size is half the height, so size * 2 * aspect is the visible width: 14 / 2.3,
    // about 6.09 world units.
    EXPECT_NEAR(cam->orthographic_size() * 2 * cam->aspect(), 7.0f * 2 / 2.3f, 1e-3);
}

TEST_F(FarmMgrTest, TapsReachPlotsAndTheHouseAndCountOnlyThen) {
    TapWorld({0, -4.6f, 0});  // the path below the plots
    EXPECT_EQ(taps->taps, 0);

    TapWorld(farm->HousePos());
    EXPECT_EQ(taps->taps, 1);
    auto* house = Morvik::UIMgr::S()->FindPanel(UIID::WareHousePanel);
    ASSERT_NE(house, nullptr);
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::WareHousePanel);
    step();

    TapPlot(0);
    EXPECT_EQ(taps->taps, 2);
    ASSERT_NE(OpenCropsPanel(), nullptr);
    // While the crops panel is open the farm ignores taps.
    TapPlot(4);
    // Plot 4 would have played its unlock video, so the empty show list also proves that the tap
    // did not get through.
    EXPECT_EQ(taps->taps, 2);
    EXPECT_TRUE(ads->shows.empty());
}

TEST_F(FarmMgrTest, TheFingerMarksTheFirstIdlePlotAndMovesOn) {
    ASSERT_TRUE(Land(0)->SetCropId(1, 30));
    ASSERT_TRUE(Land(2)->SetCropId(1, 30));
    step();
    // Idle plots 1 and 3.
    EXPECT_TRUE(Plot(1)->landBtnTips()->fingerShown());
    EXPECT_FALSE(Plot(3)->landBtnTips()->fingerShown());
    EXPECT_FALSE(Plot(1)->landBtnTips()->activeSelf()) << "the finger shows while the bubble is hidden";
    ASSERT_TRUE(Land(1)->SetCropId(1, 30));
    step();
    EXPECT_FALSE(Plot(1)->landBtnTips()->fingerShown());
    EXPECT_TRUE(Plot(3)->landBtnTips()->fingerShown());
}

TEST_F(FarmMgrTest, TheRootRisesWhileTheCropsPanelIsOpen) {
    engine::Transform& root = farm->m_TrsRoot->transform();
    TapPlot(0);
    ASSERT_NE(OpenCropsPanel(), nullptr);
    advance(0.15);
    // The wide bounds only show that the root is on its way at this moment and did not jump to
    // 2.0.
    EXPECT_GT(root.local_position().y, 0.2f);
    EXPECT_LT(root.local_position().y, 1.8f);
    advance(0.3);
    EXPECT_NEAR(root.local_position().y, 2.0f, 1e-4);
    Click(OpenCropsPanel()->m_BtnBg.get());
    advance(0.5);
    EXPECT_NEAR(root.local_position().y, 0.0f, 1e-4);
    EXPECT_EQ(OpenCropsPanel(), nullptr);
}

TEST_F(FarmMgrTest, ABoostPlaysItsBurstAndTipAtThePlot) {
    // 900 s outlasts one 600 s boost, so the crop still grows with 300 s left. At 600 s or less it
    // would ripen at once and leave no countdown to read.
    ASSERT_TRUE(Land(2)->SetCropId(9, 900));
    step();
    TapPlot(2);
    EXPECT_EQ(Land(2)->GetRipeSurplusTime(), 300);
    EXPECT_EQ(CdText(2), "00:05:00") << "the countdown restarts from the new stamp";
    engine::GameObject* burst = Plot(2)->game_object()->find_child("QuickenGrowth");
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->active_self());
    EXPECT_TRUE(burst->get_component<engine::ParticleEffect>()->is_playing());
    EXPECT_NE(Plot(2)->game_object()->find_child("eff_crop_boost_tip"), nullptr);
    advance(2);
    EXPECT_FALSE(burst->active_in_hierarchy()) << "back in its pool once its particles are gone";
}

}  // namespace
