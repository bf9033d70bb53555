// The level ladder's pack panel and the ladder commit form against the
// loopback credit server: a video opens the current packet and shows what it
// added, a full packet or a lost answer, and the form that withdraws either
// ladder's packet with the real-name data it keeps nowhere.
#include <gtest/gtest.h>

#include "framework/credit/rewards/ladder/CreditLadderUI.h"
#include "tests/game/features/welfare/WelfareUITestSupport.h"

namespace {

using namespace welfare_test;
using Morvik::CreditLadderUI;

// Panels are looked up again at each use instead of being kept, because a click or an answer can
// close them. A null from Pack() or Form() is how the tests see that a panel is gone.
class LadderPanelsTest : public WelfareUITest {
protected:
    LadderPanelsTest() {
        // The guest comes before the ladder cache is asked for, and Settle lets the answers arrive
        // before a test opens a panel.
        loop.RegisterGuest();
        Morvik::CreditLadderMgr::S()->GenLadderCache();
        EXPECT_TRUE(loop.Settle());
    }
    CreditLadderPackPanel* Pack() const { return Find<CreditLadderPackPanel>(CreditLadderUI::CreditLadderPackPanel); }
    CreditLadderWithdrawCommitPanel* Form() const {
        return Find<CreditLadderWithdrawCommitPanel>(CreditLadderUI::CreditLadderWithdrawCommitPanel);
    }
    template <typename T>
    T* OpenPanel(CreditLadderUI id, Morvik::EventParams args = {}) {
        Morvik::UIMgr::S()->OpenPanel(id, std::move(args));
        // Gives the opening time to finish; the lookup after it returns null if the panel did not
        // come up.
        advance(0.5);
        return Find<T>(id);
    }
    // Needs the panel to be open, since Pack() is used unchecked.
    bool UnopenShown() const { return Pack()->m_CtrllerUnopen->game_object()->active_self(); }
    bool OpenedShown() const { return Pack()->m_CtrllerOpened->game_object()->active_self(); }
    void Fill(engine::InputField* input, const std::string& text) { input->set_text(text); }
    void FillForm(const std::string& phone = "13800138000") {
        Fill(Form()->m_InputName.get(), "张三");
        Fill(Form()->m_InputID.get(), "110101199001011234");
        Fill(Form()->m_InputPhone.get(), phone);
    }
};

TEST_F(LadderPanelsTest, AVideoOpensTheCurrentPacketAndShowsTheProgressItAdded) {
    ASSERT_NE(OpenPanel<CreditLadderPackPanel>(CreditLadderUI::CreditLadderPackPanel), nullptr);
    EXPECT_TRUE(UnopenShown());
    EXPECT_FALSE(OpenedShown());
    Click(Pack()->m_CtrllerUnopen->m_BtnGet);
    WatchVideo(false);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(ads->Tags(), (std::vector<std::string>{"LadderPackOpen"}));
    EXPECT_TRUE(UnopenShown()) << "a video without its reward changes nothing";
    EXPECT_EQ(Sent(CreditHttpApiPath::LADDER_MISSION_SUBMIT), 0);

    // Replaces the server's answer for one submit only, with a bonus and percent of 12.5 on the
    // packet the panel is showing.
    loop.faults().Set(CreditHttpApiPath::LADDER_MISSION_SUBMIT,
                      servers::Fault::Body(R"({"code":0,"msg":"","data":{"record":{"bonus":12.5},"percent":12.5,)"
                                           R"("packet_id":"level_red_1"}})",
                                           1));
    Click(Pack()->m_CtrllerUnopen->m_BtnGet);
    WatchVideo();
    ASSERT_TRUE(loop.Settle());
    const auto sent = loop.Received(CreditHttpApiPath::LADDER_MISSION_SUBMIT);
    // Two videos were played, but only the rewarded one sent a submit.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(CreditLoopback::Value(sent[0], "mission_id"), "rewardvideo");
    EXPECT_EQ(CreditLoopback::Value(sent[0], "packet_id"), "level_red_1");
    EXPECT_EQ(CreditLoopback::Value(sent[0], "ladder_id"), "Level_Red_Reward");
    EXPECT_FALSE(UnopenShown());
    ASSERT_TRUE(OpenedShown());
    EXPECT_EQ(Text(Pack()->m_CtrllerOpened->m_TxtVal), "+12.5%");
    Click(Pack()->m_CtrllerOpened->m_BtnGet);
    advance(1);
    EXPECT_EQ(Pack(), nullptr) << "its button hides the panel";
}

TEST_F(LadderPanelsTest, AFullPacketClosesThePanelWithItsMessageAndALostAnswerBringsTheVideoBack) {
    ASSERT_NE(OpenPanel<CreditLadderPackPanel>(CreditLadderUI::CreditLadderPackPanel), nullptr);
    // Closes the connection instead of answering, until the fault is cleared below.
    loop.faults().Set(CreditHttpApiPath::LADDER_MISSION_SUBMIT,
                      servers::Fault::Of(servers::FaultKind::CloseConnection));
    Click(Pack()->m_CtrllerUnopen->m_BtnGet);
    WatchVideo();
    // While the submit is waiting for its answer, the video button is out of view and cannot be
    // pressed twice.
    EXPECT_FALSE(UnopenShown());
    // The client's retries and the panel's wait both run on the clock.
    ASSERT_TRUE(pump_until([&] { return Pack() && UnopenShown(); }, 30, 1.0));
    EXPECT_TRUE(UnopenShown()) << "no answer: the video can be tried again";
    EXPECT_EQ(toasts->texts.back(), "网络异常,请稍后重试");
    loop.faults().Clear(CreditHttpApiPath::LADDER_MISSION_SUBMIT);
    // No request may still be pending here: a late retry would use up the single fault set next,
    // which is meant for the new submit.
    ASSERT_TRUE(pump_until([] { return engine::WebClient::get().pending() == 0; }, 30, 1.0));

    loop.faults().Set(CreditHttpApiPath::LADDER_MISSION_SUBMIT, servers::Fault::Code(-625, 1));
    // Cleared so that the pop-up id counted below can come only from this submit.
    m_log.clear();
    Click(Pack()->m_CtrllerUnopen->m_BtnGet);
    WatchVideo();
    ASSERT_TRUE(loop.Settle());
    advance(1);
    EXPECT_EQ(Pack(), nullptr) << "a failed submit hides the panel";
    EXPECT_GE(m_log.count("400003"), 1) << "the common pop-up is asked for";
}

TEST_F(LadderPanelsTest, TheFormWithdrawsEitherLaddersPacketAndClosesOnlyAfterTheAnswer) {
    ASSERT_NE(OpenPanel<CreditLadderWithdrawCommitPanel>(CreditLadderUI::CreditLadderWithdrawCommitPanel), nullptr);
    EXPECT_TRUE(Form()->m_TrsPhone->active_self()) << "the phone it asks for is in view";
    FillForm();
    // The form was opened without a packet, so filled fields still end in the parameter error.
    Click(Form()->m_BtnWithdraw);
    EXPECT_EQ(toasts->texts.back(), "参数错误");
    // With the phone emptied the message changes, which shows that the fields are checked before
    // the packet.
    Fill(Form()->m_InputPhone.get(), "");
    Click(Form()->m_BtnWithdraw);
    EXPECT_EQ(toasts->texts.back(), "姓名、身份证号或手机号不能为空");
    // Removes the form opened without arguments, so the next opening is given the record and the
    // ladder id.
    Morvik::UIMgr::S()->DestroyAllPanel();
    step();

    // A full welfare packet, as the welfare panel hands it over.
    for (int i = 0; i < 2; ++i) {
        advance(1);
        // Both submits go to the first welfare packet, and together they fill it.
        credit->LadderMissionSubmit("Meirifuli_Red_Reward", "meirifuli_red_1", "video_jieti", {}, {}, 0);
        ASSERT_TRUE(loop.Settle());
    }
    // The submits above were sent with empty callbacks, so the ladder is loaded again before it is
    // asked for a full packet.
    Ladder()->Init();
    ASSERT_TRUE(loop.Settle());
    Morvik::CreditLadderProgressRecord* record = Ladder()->GetLastUnWithdrawsSuccessPack();
    ASSERT_NE(record, nullptr);
    // The form works for either ladder because the caller passes the record and its ladder id;
    // both ids are checked in the request below.
    ASSERT_NE(OpenPanel<CreditLadderWithdrawCommitPanel>(CreditLadderUI::CreditLadderWithdrawCommitPanel,
                                                         {record, Ladder()->ladderId()}),
              nullptr);
    FillForm();
    toasts->texts.clear();
    m_log.clear();
    Click(Form()->m_BtnWithdraw);
    // Checked before Settle, while the request is still on its way.
    EXPECT_TRUE(toasts->texts.empty()) << "nothing is promised before the answer";
    ASSERT_TRUE(loop.Settle());
    const auto sent = loop.Received(CreditHttpApiPath::REQUEST_LADDER_WITHDRAW);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(CreditLoopback::Value(sent[0], "packet_id"), "meirifuli_red_1");
    EXPECT_EQ(CreditLoopback::Value(sent[0], "ladder_id"), "Meirifuli_Red_Reward");
    EXPECT_EQ(toasts->texts, (std::vector<std::string>{"提现申请提交成功"}));
    // The log was cleared just before the click, so this covers the whole submit and its answer.
    EXPECT_EQ(m_log.count("110101199001011234"), 0) << "the identity card is never logged";
    EXPECT_EQ(m_log.count("张三"), 0);
    // Read before time advances, because the form is gone one second later.
    EXPECT_TRUE(Form()->m_InputID->text().empty()) << "nothing typed stays in the form";
    advance(1);
    EXPECT_EQ(Form(), nullptr);
    ASSERT_TRUE(loop.Settle());
    // With the first packet withdrawn, the same lookup moves on to the second one.
    EXPECT_EQ(Ladder()->GetLastUnWithdrawsSuccessPack()->id, "meirifuli_red_2") << "the paid packet is done";
}

}  // namespace
