// Window-sized pictures of the prize wheel and of the coupon list
// (credit_wheel.png and credit_coupons.png, or the folder in
// $TALLOWIN_CREDIT_SCREENSHOTS), checked for what a player must see.
#include <cstdlib>
#include <filesystem>

#include "engine/render/backend/SdlRenderer.h"
#include "framework/credit/rewards/coupon/CreditCouponData.h"
#include "framework/credit/rewards/coupon/CreditCouponPanels.h"
#include "framework/credit/rewards/coupon/CreditCouponUIID.h"
#include "framework/credit/rewards/wheel/CreditWheelMgr.h"
#include "framework/credit/rewards/wheel/CreditWheelPanel.h"
#include "framework/credit/rewards/wheel/CreditWheelUIID.h"
#include "tests/framework/credit/rewards/CreditRewardsPanelFixture.h"

namespace {

class CreditRewardsScreenshotTest : public credit_rewards_test::CreditRewardsPanelTest {
protected:
    CreditRewardsScreenshotTest() {
        auto renderer = engine::SdlRenderer::create_headless(720, 1280);
        // The raw pointer is taken before the move, which empties the local handle. The runtime
        // owns the renderer from then on, so target must not be used after the runtime replaces or
        // destroys it.
        target = renderer.get();
        runtime().set_renderer(std::move(renderer));
    }
    std::filesystem::path Picture(const char* name) const {
        // An unset and an empty variable both mean the current directory. With "shots" the wheel
        // picture goes to shots/credit_wheel.png; the folder is not created here.
        const char* env = std::getenv("TALLOWIN_CREDIT_SCREENSHOTS");
        return std::filesystem::path(env && *env ? env : ".") / name;
    }
    engine::SdlRenderer* target = nullptr;
};

TEST_F(CreditRewardsScreenshotTest, TheWheelAndTheCouponList) {
    Morvik::CreditWheelMgr::ResetInstance()->Init();
    Morvik::UIMgr::S()->OpenTopPanel(Morvik::CreditWheelUIID::CreditWheelPanel);
    advance(0.5);
    ASSERT_NE(Morvik::UIMgr::S()->FindPanel(Morvik::CreditWheelUIID::CreditWheelPanel), nullptr);
    ASSERT_TRUE(target->save_png(Picture("credit_wheel.png").string()));
    auto frame = target->last_frame();
    ASSERT_TRUE(frame.has_value());
    // The red pointer over the top of the wheel.
    const auto pointer = frame->pixel(360, 410);
    // x = 360 is the middle of the 720 pixel width. Both channels are tested because a bright red
    // alone proves little: white (255, 255, 255) passes the first check and fails the second,
    // while (200, 40, 40) passes both.
    EXPECT_GT(pointer[0], 180);
    EXPECT_LT(pointer[1], 110) << "the pointer is red";
    // The wheel is closed and two steps run before the coupon list opens, keeping the two pictures
    // separate.
    Morvik::UIMgr::S()->ClosePanelAsUIID(Morvik::CreditWheelUIID::CreditWheelPanel);
    step(2);

    Morvik::CreditCouponInfoMgr::Unload();
    Morvik::RegisterCreditCouponPanels();
    // Constructed before the static data() is used below; the object itself is not referred to
    // again.
    Morvik::CreditCouponInfoMgr coupons;
    Morvik::CreditCouponInfoMgr::data()->maxLoginDays = 3;
    // Login days and the state of coupon 1 are set before the panel opens, so it is built from
    // these values.
    Morvik::CreditCouponInfoMgr::data()->GetDataById(1)->SetState(2);
    Morvik::UIMgr::S()->OpenTopPanel(Morvik::CreditCouponUIID::CreditCouponPanel, {},
                                     Morvik::EventParams{std::string("cash_2026_h2")});
    advance(0.5);
    ASSERT_NE(Morvik::UIMgr::S()->FindPanel(Morvik::CreditCouponUIID::CreditCouponPanel), nullptr);
    ASSERT_TRUE(target->save_png(Picture("credit_coupons.png").string()));
    // Panels go first and a step runs before the coupon data is unloaded. If an earlier assertion
    // ends the test, the fixture's destructor still destroys the panels.
    Morvik::UIMgr::S()->DestroyAllPanel();
    step();
    Morvik::CreditCouponInfoMgr::Unload();
}

}  // namespace
