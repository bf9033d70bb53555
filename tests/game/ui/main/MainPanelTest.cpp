// The main panel: the counters following their events, the cash flow, the
// seven buttons, the activity switches and the music switch.
#include <gtest/gtest.h>

#include "tests/game/ui/main/MainTestSupport.h"

namespace {

using namespace main_test;

class RecordingSign final : public ISignPopups {
public:
    void PopPhoneFeeSignPanel() override { calls.push_back("phone"); }
    // The press of m_BtnSeven ends up here, which is why the daily task popup is recorded as
    // "seven".
    void PopDailyTaskSignPanel() override { calls.push_back("seven"); }
    std::vector<std::string> calls;
};

// Both switches start off, and a test flips the fields directly. The panel sees a flip only after
// OnRefreshSign.
class Switches final : public IActivitySwitches {
public:
    bool GetSevenActivity() override { return seven; }
    bool GetPhoneActivity() override { return phone; }
    bool seven = false, phone = false;
};

class MainPanelTest : public MainTest {};

TEST_F(MainPanelTest, CountersFollowTheirEvents) {
    MainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(TextOf(main->m_TmpDiamond), "200");
    EXPECT_EQ(TextOf(main->m_TmpServerCoin), "0.00元");

    Diamonds()->diamondCount = 315;
    EXPECT_EQ(TextOf(main->m_TmpDiamond), "200") << "the counter waits for its event";
    Morvik::EventSystem::S()->Send(EventID::OnAddDiamond);
    EXPECT_EQ(TextOf(main->m_TmpDiamond), "315");

    // The balance is in hundredths of the shown unit: 12345 gives 123.45 and 5 gives 0.05. Large
    // values get thousands separators, and a negative balance is shown as zero.
    const std::pair<int, const char*> balances[] = {
        {12345, "123.45元"}, {0, "0.00元"}, {5, "0.05元"}, {123456789, "1,234,567.89元"}, {-40, "0.00元"}};
    for (const auto& [balance, shown] : balances) {
        account->SetPtCount(balance);
        EXPECT_EQ(TextOf(main->m_TmpServerCoin), shown) << balance;
    }
    // A paid harvest's balance reaches the counter through the credit facade.
    ASSERT_FALSE(LogInToCreditServer().empty());
    // A local balance of 145 would show as 1.45, so the 0.05 read below can only come from the
    // server's answer.
    account->SetPtCount(145);
    credit->MissionSingleSubmit("shouhuo_red", true);
    // The submission is answered over the loopback server, so the exchange has to settle before
    // the counter is read.
    ASSERT_TRUE(creditServer->Settle());
    EXPECT_EQ(TextOf(main->m_TmpServerCoin), "0.05元") << "the server's balance of the new guest";
}

TEST_F(MainPanelTest, ACollectedRedPacketRaisesTheFlowAndPlaysTheCashButton) {
    MainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    engine::GameObject* flow = main->m_TrsFlow.get();
    ASSERT_NE(flow, nullptr);
    EXPECT_FALSE(flow->active_self());

    Morvik::EventSystem::S()->Send(EventID::OnCollectRedPacket);
    EXPECT_TRUE(flow->active_self());
    EXPECT_EQ(main->m_Anim->current_state(), "anim_cash_btn");
    advance(0.25);
    const float halfway = flow->transform().local_position().y;
    // The marker travels from 0 to 45. The bounds leave room at both ends, so they prove movement
    // without fixing the easing curve.
    EXPECT_GT(halfway, 5.0f);
    EXPECT_LT(halfway, 45.0f);
    // A second packet restarts the marker from zero; the first move's end still hides it.
    Morvik::EventSystem::S()->Send(EventID::OnCollectRedPacket);
    EXPECT_LT(flow->transform().local_position().y, halfway);
    // This is 0.25 + 0.3 = 0.55 s after the first packet but only 0.3 s after the second, so the
    // marker is hidden on the first move's schedule.
    advance(0.3);
    EXPECT_FALSE(flow->active_self());
    Morvik::EventSystem::S()->Send(EventID::OnCollectRedPacket);
    // With a full 0.6 s the move runs to its end, and the marker stays at 45 while hidden.
    advance(0.6);
    EXPECT_FALSE(flow->active_self());
    EXPECT_NEAR(flow->transform().local_position().y, 45.0f, 0.01f);
    // The counter sits where the flying red packets aim.
    EXPECT_EQ(main->ServerCoinPos(), main->m_TmpServerCoin->transform().position());
}

TEST_F(MainPanelTest, BoostAndDiamondButtonsAskForTheirTips) {
    MainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    Click(main->m_BtnBoost.get());
    // With no crop growing, a press gives only this toast and requests no tip.
    EXPECT_EQ(toasts->texts, std::vector<std::string>{"当前没有作物在生长"});
    EXPECT_EQ(keptTips->Count(TipsType::Boost), 0);

    ASSERT_TRUE(Land(0)->SetCropId(1, 60));
    Click(main->m_BtnBoost.get());
    // The boost tip is requested through ShowSingleTipsMsg, so it lands in single and not in
    // shown.
    EXPECT_EQ(keptTips->single.size(), 1u);
    EXPECT_EQ(keptTips->Count(TipsType::Boost), 1);
    // Still the one toast from the first press: a growing crop leads to the tip instead of the
    // message.
    EXPECT_EQ(toasts->texts.size(), 1u);

    Click(main->m_BtnDiamond.get());
    ASSERT_EQ(keptTips->single.size(), 2u);
    EXPECT_EQ(farm_test::KeepingTips::Kind(keptTips->single[1]), TipsType::DiamondGet);
}

TEST_F(MainPanelTest, PanelButtonsAskForTheirPanelsById) {
    MainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    // The personal centre and the withdrawal come with later features: their loads fail and are logged.
    const std::pair<engine::Button*, const char*> buttons[] = {{main->m_BtnPerson.get(), "UIID:10"},
                                                               {main->m_BtnWithdraw.get(), "UIID:21"},
                                                               {main->m_BtnRootChat.get(), "UIID:31600"}};
    for (const auto& [button, logged] : buttons) {
        Click(button);
        // The panel load runs after the click, so its failure is looked for only after two steps.
        step(2);
        EXPECT_EQ(m_log.count(engine::LogKind::Error, logged), 1) << logged;
    }
    EXPECT_TRUE(IsOpen(UIID::MainPanel));
    EXPECT_EQ(main->OnBackKeyDown(), Morvik::BackKeyCodeResult::NONE);
    // Drops the load errors that this test caused on purpose.
    m_log.clear();
}

TEST_F(MainPanelTest, ActivityButtonsFollowTheRemoteSwitches) {
    auto sign = std::make_shared<RecordingSign>();
    auto switches = std::make_shared<Switches>();
    MainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    // Without the remote setting both are off; without a sign-in system a press is only logged.
    EXPECT_FALSE(main->m_BtnSeven->game_object()->active_self());
    EXPECT_FALSE(main->m_BtnPhone->game_object()->active_self());
    Click(main->m_BtnSeven.get());
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "no sign-in system"), 1);

    SignPopupsSlot::Install(sign);
    ActivitySwitchesSlot::Install(switches);
    switches->seven = true;
    EXPECT_FALSE(main->m_BtnSeven->game_object()->active_self()) << "waits for the refresh event";
    Morvik::EventSystem::S()->Send(EventID::OnRefreshSign);
    EXPECT_TRUE(main->m_BtnSeven->game_object()->active_self());
    // The switches are independent: turning on one leaves the other button hidden.
    EXPECT_FALSE(main->m_BtnPhone->game_object()->active_self());
    switches->phone = true;
    Morvik::EventSystem::S()->Send(EventID::OnRefreshSign);
    EXPECT_TRUE(main->m_BtnPhone->game_object()->active_self());

    Click(main->m_BtnSeven.get());
    Click(main->m_BtnPhone.get());
    EXPECT_EQ(sign->calls, (std::vector<std::string>{"seven", "phone"}));
    m_log.clear();
}

TEST_F(MainPanelTest, TheMusicSwitchTurnsMusicAndSoundTogether) {
    Morvik::AudioMgr* audio = Morvik::AudioMgr::S();
    ASSERT_NE(audio, nullptr);
    // Music and sound start out different on purpose, and before the panel opens. Only then can
    // the test see that the set-up takes the music setting and brings the sound into line with it.
    audio->set_isMusicEnable(false);
    audio->set_isSoundEnable(true);
    MainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    engine::Toggle* toggle = main->m_toggleMusic.get();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->is_on()) << "switched on means muted";
    EXPECT_FALSE(audio->isSoundEnable()) << "sound follows the music from the set-up on";

    // The toggle is a mute switch, so false turns both on and true turns both off.
    toggle->set_is_on(false);
    EXPECT_TRUE(audio->isMusicEnable());
    EXPECT_TRUE(audio->isSoundEnable());
    toggle->set_is_on(true);
    EXPECT_FALSE(audio->isMusicEnable());
    EXPECT_FALSE(audio->isSoundEnable());
}

}  // namespace
