// Window-sized pictures of the farm with a cash floater rising and the
// drifting object on its path (rewards_screenshot.png, or
// $TALLOWIN_REWARDS_SCREENSHOT; a coin floater in "_coin"), and of the main panel with the winnings
// marquee mid-scroll (the same name with "_marquee"), checked for what a
// player must see.
#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/render/backend/SdlRenderer.h"
#include "tests/game/ui/rewards/RewardsTestSupport.h"

namespace {

using namespace rewards_test;

class RewardsScreenshotTest : public RewardsTest {
protected:
    // The pixel where a UI object's centre shows, seen through the farm camera.
    std::array<std::uint8_t, 4> PixelAt(const engine::FrameImage& frame, engine::Transform& t, engine::Vec2 offset) {
        engine::Camera* cam = GameCamMgr::S()->gamingCamera();
        const engine::Vec3 p = cam->world_to_screen_point(t.position());
        return frame.pixel(static_cast<int>(p.x + offset.x), frame.height - static_cast<int>(p.y + offset.y));
    }
};

TEST_F(RewardsScreenshotTest, AFloaterAndTheDriftingObjectOverTheFarmAndTheMarqueeMidScroll) {
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    engine::SdlRenderer* target = renderer.get();
    runtime().set_renderer(std::move(renderer));
    LoadRewardLayer();
    SetOrderLevel(1);

    ASSERT_TRUE(WaitForFloater());
    FlowFactory_Cash cash;
    flow->ShowFlow(cash);
    advance(6);
    flotage->StartMove();
    advance(6);

    const char* env = std::getenv("TALLOWIN_REWARDS_SCREENSHOT");
    const std::string path = env && *env ? env : "rewards_screenshot.png";
    ASSERT_TRUE(target->save_png(path));
    auto frame = target->last_frame();
    ASSERT_TRUE(frame.has_value());
    // The red packet's body, just below the centre of the floater.
    const auto packet = PixelAt(*frame, View()->transform(), {0, -10});
    EXPECT_GT(packet[0], 180);
    EXPECT_LT(packet[1], 120) << "red, not the farm's green";
    // The pink balloon of the drifting object, above its centre.
    const auto balloon = PixelAt(*frame, flotage->transform(), {-50, 10});
    EXPECT_GT(balloon[0], 200);
    EXPECT_GT(balloon[0], balloon[1] + 60) << "pink, not the sky or the grass";

    // The coin floater on its way, a moment after the cash one was tapped.
    Click(View()->btnBg.get());
    step();
    FlowFactory_Coin coin;
    flow->ShowFlow(coin);
    advance(12);
    const std::string base = std::filesystem::path(path).replace_extension("").string();
    ASSERT_TRUE(target->save_png(base + "_coin.png"));
    frame = target->last_frame();
    ASSERT_TRUE(frame.has_value());
    const auto gold = PixelAt(*frame, View()->transform(), {0, 40});
    EXPECT_GT(gold[0], 200);
    EXPECT_GT(gold[1], 130);
    EXPECT_LT(gold[2], 120) << "gold, not the farm's green";

    Morvik::TableBytes rows = farm_test::ShippedTable("FloatReward");
    ASSERT_TRUE(TDFloatRewardTable::Parse(&rows).ok);
    LoadMainPanel();
    step();
    advance(3.5);
    ASSERT_TRUE(marquee->m_bg->game_object()->active_in_hierarchy());
    ASSERT_TRUE(target->save_png(base + "_marquee.png"));
}

}  // namespace
