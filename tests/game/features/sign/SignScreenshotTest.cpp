// The seven-day task panel, the phone-fee sign-in, its exchange and the
// sign tips drawn headless (daily_sign_panel.png, phone_sign_panel.png,
// phone_fee_exchange_panel.png, sign_tips_panel.png), in the working folder
// or $TALLOWIN_FEATURE_SCREENSHOTS.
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

TEST_F(SignScreenshotTest, TheExchangeWithABoundNumberAndItsNotice) {
    engine::Preferences::set_string(PhoneFeeExchangePanel::BIND_KEY, "13800138000");
    // As the sign-in panel opens it, so that the notice comes over it.
    Morvik::UIMgr::S()->OpenPanel(UIID::PhoneFeeExchangePanel);
    step(2);
    auto* exchange = dynamic_cast<PhoneFeeExchangePanel*>(Morvik::UIMgr::S()->FindPanel(UIID::PhoneFeeExchangePanel));
    ASSERT_NE(exchange, nullptr);
    Save("phone_fee_exchange_panel.png", exchange->game_object());
    Click(exchange->m_ExchangeBtn02.get());
    step(2);
    auto* tips = dynamic_cast<SignTipsPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::SignTipsPanel));
    ASSERT_NE(tips, nullptr);
    Save("sign_tips_panel.png", tips->game_object());
}

}  // namespace
