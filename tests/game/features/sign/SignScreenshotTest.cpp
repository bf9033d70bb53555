// The seven-day task panel and the phone-fee sign-in drawn headless
// (daily_sign_panel.png, phone_sign_panel.png), in the working folder or
// $TALLOWIN_FEATURE_SCREENSHOTS.
#include <cstdlib>
#include <filesystem>

#include "engine/render/SdlRenderer.h"
#include "tests/game/features/sign/SignTestSupport.h"

namespace {

using namespace sign_test;

constexpr int kWidth = 720, kHeight = 1280;

class SignScreenshotTest : public SignFixture {
protected:
    SignScreenshotTest() {
        auto renderer = engine::SdlRenderer::create_headless(kWidth, kHeight);
        m_Target = renderer.get();
        runtime().set_renderer(std::move(renderer));
        const char* env = std::getenv("TALLOWIN_FEATURE_SCREENSHOTS");
        m_Folder = env && *env ? env : ".";
        std::filesystem::create_directories(m_Folder);
    }
    void Save(const char* name, engine::GameObject* root) {
        advance(0.5);
        for (auto* text : root->get_components_in_children<engine::Text>()) {
            if (!text->game_object()->active_in_hierarchy()) continue;
            EXPECT_FALSE(text->text().empty()) << text->game_object()->name();
            EXPECT_EQ(text->text().find("{0}"), std::string::npos) << text->game_object()->name();
        }
        ASSERT_TRUE(m_Target->save_png(m_Folder / name));
        auto frame = m_Target->last_frame();
        ASSERT_TRUE(frame.has_value());
        const auto px = frame->pixel(kWidth / 2, kHeight / 2);
        EXPECT_GT(px[0] + px[1] + px[2], 60) << name << " draws nothing in the middle";
    }

    engine::SdlRenderer* m_Target = nullptr;
    std::filesystem::path m_Folder;
};

TEST_F(SignScreenshotTest, TheSevenDayTasksOnTheThirdDay) {
    SetPassDay(2);
    Player()->seeAdsCount = 6;  // the video tasks of days 1 to 3 done
    Claimed(2);
    Claimed(6);
    Ox()->DoMission("xinshou_task2", nullptr);
    Ox()->DoMission("xinshou_task6", nullptr);
    Deliver();
    auto* panel = Open<DailySignPanel>(UIID::DailySignPanel);
    ASSERT_NE(panel, nullptr);
    Save("daily_sign_panel.png", panel->game_object());
}

TEST_F(SignScreenshotTest, ThePhoneFeeSignInOnTheFourthDay) {
    Phone()->strFirstStartTime = DaysAgo(3);
    Phone()->signId = 3;
    Phone()->passDay = 2;
    auto* panel = Open<DailyPhoneSignPanel>(UIID::DailyPhoneSignPanel);
    ASSERT_NE(panel, nullptr);
    Save("phone_sign_panel.png", panel->game_object());
}

}  // namespace
