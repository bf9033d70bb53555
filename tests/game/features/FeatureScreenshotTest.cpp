// The task panel and the lucky wheel drawn headless, one picture each
// (task_panel.png, wheel_panel.png, wheel_spun.png), in the working folder
// or $TALLOWIN_FEATURE_SCREENSHOTS.
#include "game/features/task/TaskItems.h"
#include "tests/game/features/FeaturePanelSupport.h"
#include "tests/game/features/FeatureScreenshots.h"

namespace {

using namespace feature_test;

class FeatureScreenshotTest : public FeaturePanelTest {
protected:
    void Save(const char* name) {
        step();
        m_Shots.Save(name);
    }
    static void ExpectFilledTexts(engine::GameObject* root) { FeatureScreenshots::ExpectFilledTexts(root); }

    FeatureScreenshots m_Shots{runtime()};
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
