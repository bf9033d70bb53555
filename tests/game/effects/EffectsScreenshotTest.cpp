// Pictures of the farm effects in mid-flight over the farm, written next to
// effects.png in the working folder (or $TALLOWIN_EFFECTS_SCREENSHOT):
// _harvest (icons to the house, the burst, the rising icon, red packets
// bursting), _redpackets (the pieces on their way to the cash counter),
// _boost (the boost burst and tip) and _unlock (the unlock animation).
#include <cstdlib>

#include "engine/render/backend/SdlRenderer.h"
#include "engine/scene/Camera.h"
#include "game/core/base/EventID.h"
#include "tests/game/effects/EffectsTestSupport.h"

namespace {

using namespace effects_test;

class EffectsScreenshotTest : public EffectsTest {
protected:
    EffectsScreenshotTest() {
        auto renderer = engine::SdlRenderer::create_headless(720, 1280);
        target = renderer.get();
        runtime().set_renderer(std::move(renderer));
        scene->cropsArrive = [](engine::Vec3) {
            if (FarmMgr* farm = FarmMgr::S()) farm->PlayCollectEff();
        };
        const char* env = std::getenv("TALLOWIN_EFFECTS_SCREENSHOT");
        base = std::filesystem::path(env && *env ? env : "effects.png").replace_extension("").string();
    }
    void Save(const std::string& suffix) { ASSERT_TRUE(target->save_png(base + "_" + suffix + ".png")); }
    // The colour under a world point of the farm, or a UI point of the screen.
    std::array<std::uint8_t, 4> PixelAtWorld(engine::Vec3 world) {
        const engine::Vec3 p = GameCamMgr::S()->gamingCamera()->world_to_screen_point(world);
        return PixelAtScreen(p);
    }
    std::array<std::uint8_t, 4> PixelAtScreen(engine::Vec3 p) {
        auto frame = target->last_frame();
        EXPECT_TRUE(frame.has_value());
        if (!frame) return {};
        const auto px = frame->pixel(static_cast<int>(p.x), 1280 - static_cast<int>(p.y));
        return {px[0], px[1], px[2], px[3]};
    }
    static bool Reddish(const std::array<std::uint8_t, 4>& px) { return px[0] > 150 && px[0] > px[1] + 70; }

    engine::SdlRenderer* target = nullptr;
    std::string base;
};

TEST_F(EffectsScreenshotTest, HarvestRedPacketsBoostAndUnlockMidFlight) {
    Morvik::AbstractPanel* panel = OpenMainPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Land(0)->SetCropId(2, 45));
    ASSERT_TRUE(Land(2)->SetCropId(4, 60));
    Land(2)->Boost(600);
    advance(1);
    ASSERT_EQ(Land(2)->state(), eLandState::Ripe);

    // The harvest: icons leave for the house, the icon rises, the packets burst.
    game_test::EventProbe collected(EventID::OnCollectRedPacket);
    TapPlot(2);
    advance(0.25);
    auto* crops = engine::GameObject::find_object_of_type<EffCropsCtrl>();
    ASSERT_NE(crops, nullptr);
    ASSERT_EQ(crops->flying(), 3);
    Save("harvest");
    const auto lead = PixelAtWorld(crops->m_ArrTrs[0]->transform().position());
    EXPECT_GT(lead[0] + lead[1], 300) << "the lead tomato icon is drawn, bright";

    // The red packets on their way to the cash counter.
    auto* packets = engine::GameObject::find_object_of_type<EffRipeRedPacketCtrl>();
    ASSERT_NE(packets, nullptr);
    advance(packets->duration() * 0.4);
    Save("redpackets");
    int red = 0;
    // Below the gold clasp each piece is red.
    for (const auto& piece : packets->m_ArrTrs)
        red += Reddish(PixelAtScreen(piece->transform().position() - engine::Vec3{0, 14, 0})) ? 1 : 0;
    EXPECT_GE(red, 4) << "the pieces are drawn where they are";
    advance(2);
    EXPECT_EQ(collected.count, 1) << "one harvest, one collect event";
    EXPECT_EQ(crops->flying(), 0);
    EXPECT_FALSE(packets->game_object()->active_in_hierarchy());

    // A boost: the green burst and the tip over the plot.
    farm->PlayBoostEff(0);
    advance(0.3);
    engine::GameObject* tip = Plot(0)->game_object()->find_child("eff_crop_boost_tip");
    ASSERT_NE(tip, nullptr);
    Save("boost");
    const auto bolt = PixelAtWorld(tip->transform().position() + engine::Vec3{0, 0.1f, 0});
    EXPECT_GT(bolt[0], 200) << "the orange bolt";
    EXPECT_LT(bolt[2], 120);
    advance(1);

    // The unlock animation over plot 4.
    TapPlot(4);
    WatchVideo();
    advance(0.4);
    engine::GameObject* unlock = Plot(4)->game_object()->find_child("eff_spin_land_lock");
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->active_in_hierarchy());
    Save("unlock");
}

}  // namespace
