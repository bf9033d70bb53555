// The order chat panel: the script moves on only while the panel is open,
// the order is accepted by being shown, its completion brings the red
// packet, the guide's hooks, and the panel registry.
#include "framework/core/input/KeyCodeTracker.h"
#include "framework/ui/panels/UIDataTable.h"
#include "game/ui/chat/ChatRedPacketPanel.h"
#include "tests/game/ui/chat/ChatTestSupport.h"

namespace {

using namespace chat_test;
using game_test::EventProbe;

class OrderGroupPanelTest : public ChatTest {};

// Follows one opening of the chat from the single stored message to the accepted order, then
// closes and reopens it. Both probes exist before the panel opens, so they count the events of
// every opening in this test.
TEST_F(OrderGroupPanelTest, WordsComeOneAfterAnotherWhileOpenAndStopAtTheOrder) {
    EventProbe orderShown(EventID::OnGuideChatOrderShow);
    EventProbe mainAnim(EventID::OnPlayMainOrderAnim);
    advance(5);
    EXPECT_EQ(ChatIds(), std::vector<int>{1}) << "nothing moves while the panel is closed";

    OrderGroupPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(hub->Count("panel_open", "storypanel"), 1);
    // RunUntilCount steps 2 ms frames and returns the time it took, so each pass measures one
    // pause between messages. The 0.004 allows two frames of overshoot and the 1e-6 covers
    // rounding in the summed frames. The limit of 2 ends the wait if the chat stalls, and the
    // bounds then fail.
    for (std::size_t count = 2; count <= 4; ++count) {
        const double waited = RunUntilCount(count, 2);
        EXPECT_GE(waited, 0.75 - 1e-6) << "message " << count;
        EXPECT_LE(waited, 0.8 + 0.004) << "message " << count;
    }
    EXPECT_EQ(ChatIds(), (std::vector<int>{1, 2, 3, 4}));
    // Three seconds is well past the 0.8 s pause, so a count still at 4 means the script is held
    // and not merely slow.
    advance(3);
    EXPECT_EQ(ChatIds().size(), 4u) << "the order waits for its crops";

    // The order cell accepted the order when it was laid out.
    EXPECT_EQ(Message(3).orderState, static_cast<int>(OrderState::Get));
    EXPECT_TRUE(panel->isClickGetOrder());
    EXPECT_GE(orderShown.count, 1);
    ChatItemCell* order = Cell(3);
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(Shown(order->m_ObjOrder));
    EXPECT_EQ(order->m_OrderDes->text(), "完成1级订单");
    EXPECT_EQ(order->m_OrderState->text(), "去完成");
    EXPECT_TRUE(order->m_BtnClickOrder->interactable());
    EXPECT_EQ(panel->GetGuideOrderBtnTrans(), &order->transform());

    // Every word cell is a robot bubble with the row's text; the name is filled in.
    ChatItemCell* first = Cell(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first->m_SysDialog));
    EXPECT_TRUE(Shown(first->m_NormalDialog));
    EXPECT_FALSE(Shown(first->m_SelfDialog));
    EXPECT_FALSE(Shown(first->m_ObjOrder));
    // The row's {0} is filled from the account. With wxnickname empty and nickname "游客1024", the
    // text shows just "1024", without the leading "游客".
    EXPECT_EQ(first->m_TxtDialog->text(), "欢迎来到农场，1024！");
    EXPECT_EQ(first->m_TxtRobotName->text(), "农场助手小禾");
    ASSERT_TRUE(first->m_ImgRobotHead->sprite());
    EXPECT_EQ(first->m_ImgRobotHead->sprite()->name(), "robot_05");
    // Rows 1 and 2 name robot 5, rows 3 and 4 robot 1. The first cell therefore shows robot_05,
    // while the title has moved on to the robot of row 4.
    EXPECT_EQ(panel->TmpName()->text(), "王大爷") << "the title names the last robot laid out";

    // Accepting the order does not send this event by itself. It goes out when the panel closes,
    // and only if the order was accepted during that opening.
    EXPECT_EQ(mainAnim.count, 0);
    Close();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(mainAnim.count, 1) << "the order was accepted in this opening";
    Open();
    Close();
    EXPECT_EQ(mainAnim.count, 1) << "a later opening accepted nothing";
}

TEST_F(OrderGroupPanelTest, ClosingDuringThePauseRestartsItWithoutDuplicates) {
    Open();
    // Half a second is inside the first pause, so closing here interrupts it with message 2 still
    // to come.
    advance(0.5);
    Close();
    advance(3);
    EXPECT_EQ(ChatIds(), std::vector<int>{1});

    Open();
    // A resumed pause would have at most 0.3 s left and would end within these 0.7 s. A fresh one
    // needs at least 0.75 s, so only message 1 may be there.
    advance(0.7);
    EXPECT_EQ(ChatIds(), std::vector<int>{1}) << "a fresh pause, not the rest of the old one";
    // 0.7 s have already passed, so 0.1 s more reaches the 0.8 s upper bound of a single pause.
    const double waited = RunUntilCount(2, 1);
    EXPECT_LE(waited, 0.1 + 0.004);
    // Shorter than a full pause, so message 3 is not due yet. A timer surviving from the first
    // opening would show up here as an extra or repeated id.
    advance(0.5);
    EXPECT_EQ(ChatIds(), (std::vector<int>{1, 2}));

    // Reopening while two or more messages are there catches up to the order at once.
    Close();
    Open();
    // Open() runs a single step, so messages 3 and 4 arrived without their pauses, and the order
    // was accepted in the same go.
    EXPECT_EQ(ChatIds(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Message(3).orderState, static_cast<int>(OrderState::Get));
    Close();
    Open();
    EXPECT_EQ(ChatIds().size(), 4u);
}

TEST_F(OrderGroupPanelTest, TheCompletedOrderBringsTheRedPacketAndStops) {
    Open();
    RunUntilCount(4, 5);
    Close();
    // Harvests the two of crop 1 that the order asks for while the chat is closed, so the next
    // opening has to find the order complete.
    Harvest(1, 2);

    EventProbe packShown(EventID::OnGuideChatPackShow);
    EventProbe opened(EventID::OnGuideClickRedPacket);
    OrderGroupPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Message(3).orderState, static_cast<int>(OrderState::Complete));
    ChatItemCell* order = Cell(3);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->m_OrderState->text(), "已完成");
    EXPECT_FALSE(order->m_BtnClickOrder->interactable());

    // Completing the order releases two rows, the answer and the red packet, and each keeps to the
    // usual pause of at most 0.8 s.
    EXPECT_LE(RunUntilCount(5, 2), 0.8 + 0.004);
    EXPECT_LE(RunUntilCount(6, 2), 0.8 + 0.004);
    EXPECT_EQ(ChatIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    advance(3);
    EXPECT_EQ(ChatIds().size(), 6u) << "the red packet waits for its claim";

    // The player's answer in the player's frame, the packet in the guide's slot.
    ChatItemCell* answer = Cell(4);
    ASSERT_NE(answer, nullptr);
    // Row 5 carries -1 where the other rows carry a robot id, and its cell shows the self bubble
    // in place of the robot one.
    EXPECT_TRUE(Shown(answer->m_SelfDialog));
    EXPECT_FALSE(Shown(answer->m_SysDialog));
    EXPECT_EQ(answer->m_TxtSelfWord->text(), "没问题，包在我身上。");
    EXPECT_EQ(answer->m_SelfName->text(), "1024");
    EXPECT_TRUE(Shown(answer->m_ImgDefaultPortrail)) << "no portrait URL";
    ChatItemCell* pack = Cell(5);
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(Shown(pack->m_ObjPack));
    EXPECT_GE(packShown.count, 1);
    // The order cell and the packet cell share one guide slot. The packet was laid out later, so
    // it has taken the place of the order.
    EXPECT_EQ(panel->GetGuidePackBtnTrans(), &pack->transform());

    Click(pack->m_BtnPack.get());
    EXPECT_EQ(hub->Count("story_red", "0"), 1);
    EXPECT_EQ(opened.count, 1);
}

TEST_F(OrderGroupPanelTest, TheBackKeyClosesTheRedPacketOverTheChatFirstThenTheChat) {
    // The fixture's constructor does not make this registration, so it has to come before the red
    // packet panel is opened.
    Tallowin::Game::RegisterChatRedPacketComponents();
    ASSERT_NE(Open(), nullptr);
    Morvik::UIMgr::S()->OpenTopPanel(ChatUIID::RedPacket, {}, Morvik::EventParams{1});
    advance(0.5);
    // Looks the panel up by id each time, because a pointer kept from before the key press could
    // outlive its panel.
    auto open = [](ChatUIID id) { return Morvik::UIMgr::S()->FindPanel(id) != nullptr; };
    ASSERT_TRUE(open(ChatUIID::RedPacket));
    Morvik::KeyCodeTracker keys;
    keys.ProcessKeyDown();
    // Time passes before the lookup so that a close spread over several frames has finished. Only
    // then does the second key press go to the chat.
    advance(1);
    EXPECT_FALSE(open(ChatUIID::RedPacket));
    EXPECT_TRUE(open(ChatUIID::MainPanel)) << "the chat under the packet stays";
    keys.ProcessKeyDown();
    advance(1);
    EXPECT_FALSE(open(ChatUIID::MainPanel));
}

TEST_F(OrderGroupPanelTest, TheAcceptedOrdersButtonClosesTheChat) {
    Open();
    RunUntilCount(4, 5);
    // Created after the order has arrived, so the probes count only what the click and the closing
    // send. The main animation event is due because the order was accepted in this opening.
    EventProbe closed(EventID::OnGuideChatOrderPanelClose);
    EventProbe mainAnim(EventID::OnPlayMainOrderAnim);
    Click(Cell(3)->m_BtnClickOrder.get());
    step();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(closed.count, 1);
    EXPECT_EQ(mainAnim.count, 1);
    EXPECT_EQ(hub->Count("story_quwancheng", "0"), 1);

    // The blank area closes too, with its own report.
    Open();
    Click(Panel()->m_BtnBack2.get());
    step();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(hub->Count("story_kongbaichufanhui", "0"), 1);
}

TEST_F(OrderGroupPanelTest, TheGuideCanHoldThePlayerOnTheChat) {
    OrderGroupPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Disabling comes first, so the second pass proves that the same call gives control back. All
    // three back buttons and the list's scrolling must change together, or the player could still
    // leave or move the chat.
    for (bool enable : {false, true}) {
        panel->SetGuideTouchEnable(enable);
        for (auto* button : {panel->m_BtnBack.get(), panel->m_BtnBack2.get(), panel->m_BtnBack3.get()})
            EXPECT_EQ(button->interactable(), enable);
        EXPECT_EQ(panel->m_LstView->scrollRect()->enabled(), enable);
    }
    // One slot for the order and the red packet.
    engine::Transform& title = panel->m_TmpName->transform();
    // Writes through one setter and reads through the other getter, in both directions. The title
    // serves as a transform that no cell would have put there.
    panel->SetGuidePackBtnTrs(&title);
    EXPECT_EQ(panel->GetGuideOrderBtnTrans(), &title);
    panel->SetGuideOrderBtnTrs(nullptr);
    EXPECT_EQ(panel->GetGuidePackBtnTrans(), nullptr);
}

TEST_F(OrderGroupPanelTest, TheChatModuleRegistersItsPanelsOutsideTheBundles) {
    struct Case {
        ChatUIID id;
        const char* name;
    };
    for (const Case& c : {Case{ChatUIID::MainPanel, "ChatPanel/OrderGroupPanel"},
                          Case{ChatUIID::RedPacket, "ChatPanel/ChatRedPacketPanel"},
                          Case{ChatUIID::Reward, "ChatPanel/ChatRedBonusPanel"}}) {
        const Morvik::UIData* data = Morvik::UIDataTable::Get(c.id);
        ASSERT_NE(data, nullptr) << c.name;
        EXPECT_EQ(data->name(), c.name);
        EXPECT_FALSE(data->isABMode());
        EXPECT_TRUE(data->isSingleton());
        EXPECT_EQ(data->cacheCount(), 1);
        EXPECT_FALSE(data->panelClassType().has_value());
    }
    // The fixture already ran Init with its own mode. Switching the mode on first makes a second
    // Init that leaves it off visible.
    Morvik::UIDataTable::SetABMode(true);
    ChatModuleMgr::S()->Init();
    EXPECT_TRUE(Morvik::UIDataTable::isABMode()) << "the registry's mode is left as it was";
    // The mode is static and would carry over into later tests, so it is switched off again.
    Morvik::UIDataTable::SetABMode(false);
}

}  // namespace
