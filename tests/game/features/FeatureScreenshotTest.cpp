// The task panel and the lucky wheel drawn headless, one picture each
// (task_panel.png, wheel_panel.png, wheel_spun.png), in the working folder
// or $TALLOWIN_FEATURE_SCREENSHOTS.
#include <cstdlib>
#include <filesystem>

#include "engine/render/SdlRenderer.h"
#include "game/features/task/TaskItems.h"
#include "tests/game/features/FeaturePanelSupport.h"

namespace {

using namespace feature_test;

constexpr int kWidth = 720, kHeight = 1280;

class FeatureScreenshotTest : public FeaturePanelTest {
protected:
    FeatureScreenshotTest() {
        auto renderer = engine::SdlRenderer::create_headless(kWidth, kHeight);
        m_Target = renderer.get();
        runtime().set_renderer(std::move(renderer));
        const char* env = std::getenv("TALLOWIN_FEATURE_SCREENSHOTS");
        m_Folder = env && *env ? env : ".";
        std::filesystem::create_directories(m_Folder);
    }
    void Save(const char* name) {
        step();
        ASSERT_TRUE(m_Target->save_png(m_Folder / name));
        auto frame = m_Target->last_frame();
        ASSERT_TRUE(frame.has_value());
        const auto px = frame->pixel(kWidth / 2, kHeight / 2);
        EXPECT_GT(px[0] + px[1] + px[2], 60) << name << " draws nothing in the middle";
    }
    // No visible text is empty or an unfilled placeholder.
    static void ExpectFilledTexts(engine::GameObject* root) {
        for (auto* text : root->get_components_in_children<engine::Text>()) {
            if (!text->game_object()->active_in_hierarchy()) continue;
            EXPECT_FALSE(text->text().empty()) << text->game_object()->name();
            EXPECT_EQ(text->text().find("{0}"), std::string::npos) << text->game_object()->name();
        }
    }

    engine::SdlRenderer* m_Target = nullptr;
    std::filesystem::path m_Folder;
};

TEST_F(FeatureScreenshotTest, TaskPanelWithEveryRowState) {
    // A mix a player sees in the afternoon: orders claimable, the free
    // diamonds cooling down, the wheel under way, one achievement stage ready.
    for (int i = 0; i < 3; ++i) Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, 4);
    Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, 7);
    Daily()->SetDailyTaskComplete(2);
    Daily()->GetTaskItemData(6)->isGetRewardToday = true;
    Once()->GetTaskItemData(1)->curAchievementTimes = 12;
    Once()->GetTaskItemData(1)->curTargetIndex = 1;
    Once()->GetTaskItemData(3)->curAchievementTimes = 6;
    auto* panel = Open<TaskPanel>(TaskUIID::MainPanel);
    ASSERT_NE(panel, nullptr);
    advance(0.5);
    ExpectFilledTexts(panel->game_object());
    Save("task_panel.png");
}

TEST_F(FeatureScreenshotTest, WheelBeforeAndAfterASpin) {
    auto* panel = Open<WheelPanel>(UIID::WheelPanel);
    ASSERT_NE(panel, nullptr);
    ExpectFilledTexts(panel->game_object());
    Save("wheel_panel.png");
    Click(panel->m_BtnWheel.get());
    advance(1.2);
    Save("wheel_spinning.png");
    advance(3.0);
    Save("wheel_spun.png");
}

}  // namespace
