// The seven-day task panel and the phone-fee sign-in drawn headless
// (daily_sign_panel.png, phone_sign_panel.png), in the working folder or
// $TALLOWIN_FEATURE_SCREENSHOTS.
#include "tests/game/features/FeatureScreenshots.h"
#include "tests/game/features/sign/SignTestSupport.h"

namespace {

using namespace sign_test;

class SignScreenshotTest : public SignFixture {
protected:
    void Save(const char* name, engine::GameObject* root) {
        advance(0.5);
        feature_test::FeatureScreenshots::ExpectFilledTexts(root);
        m_Shots.Save(name);
    }

    feature_test::FeatureScreenshots m_Shots{runtime()};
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
