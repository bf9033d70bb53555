// The shipped welfare panel against the loopback credit server: a stage's
// videos, its claim that raises the packet, the packet's display and its
// withdrawal.
#include <gtest/gtest.h>

#include "game/core/base/TipsType.h"
#include "game/features/welfare/WelfarePanel.h"
#include "tests/game/features/welfare/WelfareUITestSupport.h"

namespace {

using namespace welfare_test;

// Presses the panel's own buttons and reads its texts, button states and stored data back. Packets
// come from the loopback server after Init() and a settle, or from StorePacket(), which writes the
// welfare record directly and needs no guest or request. Stage() and the checks on Panel() reach
// into the open panel, so Open() has to come first. Videos end when WatchVideo() closes the held
// ad, and server answers take effect once the loopback has settled.
class WelfarePanelTest : public WelfareUITest {
protected:
    WelfarePanel* Panel() const { return Find<WelfarePanel>(WelfareUIID::MainPanel); }
    // Runs half a second after asking for the panel, then looks it up. The result is null if no
    // such panel is open, so callers assert on it.
    WelfarePanel* Open() {
        Morvik::UIMgr::S()->OpenPanel(WelfareUIID::MainPanel);
        advance(0.5);
        return Panel();
    }
    // Which button of the item shows: "video", "claim", "end" (or "none"/"many").
    static std::string State(WelfareItem* item) {
        const bool v = Shown(item->m_BtnUnComplete), c = Shown(item->m_BtnComplete), e = Shown(item->m_BtnEnd);
        // The three flags add up to the number of visible buttons. A sum of 0 gives "none", 2 or 3
        // gives "many", and a sum of 1 names the button.
        if (v + c + e != 1) return v + c + e ? "many" : "none";
        return v ? "video" : c ? "claim" : "end";
    }
    // Searches by stage id because a claimed stage moves to the end, which makes its position
    // unreliable.
    WelfareItem* Stage(int id) const {
        for (WelfareItem* item : Panel()->m_LstItems)
            if (item->WelfareId() == id) return item;
        return nullptr;
    }
    // The packet as an answer of the welfare ladder would store it.
    void StorePacket(double percent, const std::string& type = "extreme_wx") {
        Morvik::CreditLadderItems items = Packets({0});
        items[0].id = "meirifuli_red_1";
        items[0].name = "0.3元";
        items[0].percent = percent;
        items[0].withdraw_type = type;
        // The 20 in this JSON text is the number of pieces that the panel's description shows.
        items[0].detail = R"({"targetSum": 20})";
        Data()->RefreshRecord(items);
    }
};

TEST_F(WelfarePanelTest, AStageCountsItsVideosThenItsClaimRaisesThePacketAndMovesItLast) {
    loop.RegisterGuest();
    Ladder()->Init();
    ASSERT_TRUE(loop.Settle());
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Panel()->m_LstItems.size(), 2u);
    WelfareItem* stage = Stage(2);  // target 3
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(Text(stage->m_TxtDesc), "看3个视频");
    // The video button has to be back before each of the three watches; the claim button may
    // appear after the third at the earliest.
    for (int video = 0; video < 3; ++video) {
        EXPECT_EQ(State(stage), "video") << video;
        Click(stage->m_BtnUnComplete);
        WatchVideo();
    }
    EXPECT_EQ(ads->Tags(), (std::vector<std::string>{"stage_video", "stage_video", "stage_video"}));
    EXPECT_EQ(State(stage), "claim");

    // A refused submit leaves the stage claimable.
    loop.faults().Set(CreditHttpApiPath::LADDER_MISSION_SUBMIT, servers::Fault::Code(-1, 1));
    Click(stage->m_BtnComplete);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(State(stage), "claim");
    EXPECT_FALSE(Data()->GetWelfareItemData(2)->IsComplete);

    // The fault was set for a single submit, so the same press now goes through and completes the
    // stage.
    Click(stage->m_BtnComplete);
    ASSERT_TRUE(loop.Settle());
    step();
    EXPECT_EQ(State(stage), "end");
    EXPECT_TRUE(Data()->GetWelfareItemData(2)->IsComplete);
    EXPECT_EQ(stage->game_object()->sibling_index(), Panel()->m_TrsParent->child_count() - 1)
        << "a claimed stage goes last";
    EXPECT_EQ(Text(Panel()->m_TmpProgress), "50.00%") << "one of two pieces";
    // The bar takes a fraction from 0 to 1, so the 50.00% of the text is 0.5 here.
    EXPECT_FLOAT_EQ(Panel()->m_ImgProgress->fill_amount(), 0.5f);
}

TEST_F(WelfarePanelTest, ThePanelShowsThePacketOrNoneAndRefusesWhatCannotBeWithdrawn) {
    ASSERT_NE(Open(), nullptr);
    // No packet has been stored yet, so the panel shows its placeholder texts.
    EXPECT_EQ(Text(Panel()->m_TmpProgress), "0/0");
    EXPECT_EQ(Text(Panel()->m_TmpCash), "0元");
    EXPECT_EQ(Text(Panel()->m_TmpDesc), "0");
    Click(Panel()->m_BtnWithdraw);
    EXPECT_EQ(toasts->texts, (std::vector<std::string>{"请检测网络"}));

    StorePacket(45.5);
    EXPECT_EQ(Text(Panel()->m_TmpProgress), "45.50%");
    EXPECT_EQ(Text(Panel()->m_TmpCash), "0.3元");
    EXPECT_EQ(Text(Panel()->m_TmpDesc), "集齐20片金叶子，直接兑换微信红包");

    // Emptied so that the list below holds just the next two refusals, in order.
    toasts->texts.clear();
    Click(Panel()->m_BtnWithdraw);
    Morvik::CreditLocalInfoMgr::S()->localData().wechatId = "wx-1";
    // 99.99 is just short of full, so being close is not enough. The press before this one, at
    // 45.5 and without a WeChat id, was refused for the missing id, which shows that the binding
    // is checked before the amount.
    StorePacket(99.99);
    Click(Panel()->m_BtnWithdraw);
    EXPECT_EQ(toasts->texts, (std::vector<std::string>{"请先绑定微信", "金叶子数量不足"}));
    // The refusals are decided in the panel, before any withdrawal request goes out.
    EXPECT_EQ(Sent(CreditHttpApiPath::REQUEST_LADDER_WITHDRAW), 0);
}

TEST_F(WelfarePanelTest, AFullDirectPacketIsWithdrawnOnceAndSuccessIsShownOnlyAfterTheAnswer) {
    loop.RegisterGuest();
    Morvik::CreditLocalInfoMgr::S()->localData().wechatId = "wx-1";
    // The packet needs two pieces, so two submits bring it to 100 percent.
    for (int i = 0; i < 2; ++i) {
        advance(1);
        credit->LadderMissionSubmit("Meirifuli_Red_Reward", "meirifuli_red_1", "video_jieti", {}, {}, 0);
        ASSERT_TRUE(loop.Settle());
    }
    // Started after the submits, so that its fetch already finds the full packet.
    Ladder()->Init();
    ASSERT_TRUE(loop.Settle());
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(Text(Panel()->m_TmpProgress), "100.00%");

    Click(Panel()->m_BtnWithdraw);
    Click(Panel()->m_BtnWithdraw);  // a second tap while the first waits
    EXPECT_TRUE(tips->single.empty()) << "nothing before the answer";
    ASSERT_TRUE(loop.Settle());
    const auto sent = loop.Received(CreditHttpApiPath::REQUEST_LADDER_WITHDRAW);
    // The second press must not send a request of its own, or one packet would be withdrawn twice.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(CreditLoopback::Value(sent[0], "packet_id"), "meirifuli_red_1");
    EXPECT_EQ(CreditLoopback::Value(sent[0], "ladder_id"), "Meirifuli_Red_Reward");
    EXPECT_EQ(tips->single, (std::vector<TipsType>{TipsType::Common}));
    EXPECT_EQ(Text(Panel()->m_TmpCash), "0.6元") << "the next packet is current";
}

}  // namespace
