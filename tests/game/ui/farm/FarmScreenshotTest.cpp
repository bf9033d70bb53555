// A window-sized picture of the farm with plots in every state, written to
// farm_screenshot.png in the working folder (or $TALLOWIN_FARM_SCREENSHOT),
// and checked for what a player must see.
#include <cstdlib>

#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/graphics/Text.h"
#include "tests/game/ui/farm/FarmTestSupport.h"

namespace {

using namespace farm_test;

class FarmScreenshotTest : public FarmTest {};

TEST_F(FarmScreenshotTest, EveryPlotStateOnOneScreen) {
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    engine::SdlRenderer* target = renderer.get();
    runtime().set_renderer(std::move(renderer));

    TapPlot(4);
    WatchVideo();                            // plot 4 unlocked, plot 5 waits
    ASSERT_TRUE(Land(0)->SetCropId(2, 45));  // carrot
    ASSERT_TRUE(Land(2)->SetCropId(4, 90));  // tomato
    FarmDataMgr::GetCropByKey(7)->apearWormCropSum = 9;
    ASSERT_TRUE(Land(4)->SetCropId(7, 30));  // pumpkin, ripens with a worm
    advance(32);
    ASSERT_TRUE(Land(1)->SetCropId(3, 60));  // corn, just planted
    Land(2)->Boost(600);                     // the tomato is ripe
    advance(1.5);

    EXPECT_EQ(Anim(0), "grow2");
    EXPECT_EQ(Anim(1), "grow1");
    EXPECT_EQ(Land(2)->state(), eLandState::Ripe);
    EXPECT_EQ(Land(3)->state(), eLandState::Idle);
    EXPECT_TRUE(Land(4)->isHasWorn);
    EXPECT_EQ(Land(5)->state(), eLandState::CanUnLock);

    const char* env = std::getenv("TALLOWIN_FARM_SCREENSHOT");
    const std::string path = env && *env ? env : "farm_screenshot.png";
    ASSERT_TRUE(target->save_png(path));
    auto frame = target->last_frame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->width, 720);
    EXPECT_EQ(frame->height, 1280);
    // The soil of an idle plot is drawn where the plot is.
    engine::Camera* cam = GameCamMgr::S()->gamingCamera();
    const engine::Vec3 p = cam->world_to_screen_point(Plot(3)->transform().position() + engine::Vec3{-0.4f, 0, 0});
    const auto px = frame->pixel(static_cast<int>(p.x), 1280 - static_cast<int>(p.y));
    EXPECT_GT(px[0], px[2] + 40) << "brown soil, not grass or sky";

    // The crops panel over the lifted farm, and the warehouse after a harvest.
    TapPlot(3);
    advance(0.5);
    ASSERT_NE(OpenCropsPanel(), nullptr);
    ASSERT_TRUE(target->save_png(std::filesystem::path(path).replace_extension("").string() + "_crops.png"));
    Click(OpenCropsPanel()->m_BtnClose.get());
    advance(0.5);
    // Before the first harvest the warehouse says it is empty and how to fill it.
    TapWorld(farm->HousePos());
    advance(0.6);
    auto* house = dynamic_cast<WareHousePanel*>(Morvik::UIMgr::S()->FindPanel(UIID::WareHousePanel));
    ASSERT_NE(house, nullptr);
    ASSERT_NE(house->m_ObjEmpty.get(), nullptr);
    EXPECT_TRUE(house->m_ObjEmpty->active_in_hierarchy());
    const engine::Text* empty = house->m_ObjEmpty->get_component<engine::Text>();
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(empty->text().find("仓库还是空的"), std::string::npos);
    ASSERT_TRUE(target->save_png(std::filesystem::path(path).replace_extension("").string() + "_warehouse_empty.png"));
    Click(house->m_BtnClose.get());
    advance(1);
    ASSERT_EQ(Morvik::UIMgr::S()->FindPanel(UIID::WareHousePanel), nullptr);

    TapPlot(2);
    TapWorld(farm->HousePos());
    advance(0.6);
    house = dynamic_cast<WareHousePanel*>(Morvik::UIMgr::S()->FindPanel(UIID::WareHousePanel));
    ASSERT_NE(house, nullptr);
    EXPECT_FALSE(house->m_ObjEmpty->active_in_hierarchy()) << "a crop is in store";
    EXPECT_TRUE(house->m_ArrHouseItem[3]->game_object()->active_self()) << "the tomato is in store";
    EXPECT_FALSE(house->m_ArrHouseItem[0]->game_object()->active_self());
    ASSERT_TRUE(target->save_png(std::filesystem::path(path).replace_extension("").string() + "_warehouse.png"));
}

}  // namespace
