// The tutorial's chat steps, chained by a guide table as the game's tutorial
// chains them: the order is taken in a chat the player cannot leave, the
// highlighted order closes it, the completed order keeps the player in the
// chat until the red packet shows, and opening it ends the chain.
#include <cstdlib>

#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "framework/core/persistence/DataRecord.h"
#include "framework/guide/Guide.h"
#include "framework/guide/GuideFactory.h"
#include "framework/guide/GuideMgr.h"
#include "framework/guide/GuideStep.h"
#include "framework/guide/panels/GuidePanels.h"
#include "framework/ui/panels/EngineUI.h"
#include "game/core/base/UIID.h"
#include "game/tutorial/ChatGuideCommands.h"
#include "game/tutorial/TutorialPanels.h"
#include "tests/framework/guide/GuideTableText.h"
#include "tests/game/ui/chat/ChatTestSupport.h"

namespace {

using namespace chat_test;
using Morvik::EngineUI;

// Loads one guide whose four steps each wait for the one before, and gives the tests a view of its
// steps and of the chat's close buttons. The test plays the player and the game: it taps cells,
// harvests and sends the events, and the commands react.
class ChatGuideCommandsTest : public ChatTest {
protected:
    ChatGuideCommandsTest() {
        Morvik::GuideMgr::RegisterBuiltIns();
        Morvik::RegisterGuidePanels();
        RegisterTutorialComponents();
        RegisterTutorialPanels();
        // The table names its commands as text, and a name the factory does not know yields no
        // command, so these are registered before a guide is started.
        auto* commands = Morvik::GuideCommandFactory::S();
        commands->Register<ChatOrderOpenCommand>();
        commands->Register<ChatOrderClickCommand>();
        commands->Register<WaitChatOpenCommand>();
        commands->Register<ChatPackClickCommand>();
        // The last but one column names the step before: 0, 10, 11, 12. The lone x gives a command
        // without settings a non-empty parameter list, since an empty one is warned about.
        guide_test::LoadGuideTables(
            "1\tEmptyTrigger\t\t0\t\n",
            "10\t1\tEmptyTrigger\tChatOrderOpenCommand:x\t\t0\t0\n"
            "11\t1\tEmptyTrigger\tChatOrderClickCommand:0|320|0,0|0|0,新订单来啦！点一下订单，去农场种出小麦吧~"
            "\t\t10\t0\n"
            "12\t1\tEmptyTrigger\tWaitChatOpenCommand:x\t\t11\t0\n"
            "13\t1\tEmptyTrigger\tChatPackClickCommand:0|320|0,0|0|0,订单完成啦！快打开红包领取奖励~\t\t12\t1\n");
    }

    // Returns null both for an unknown step and when guide 1 is no longer tracked, so Active() is
    // also false after the guide has finished.
    std::shared_ptr<Morvik::GuideStep> Step(int stepID) {
        auto guide = Morvik::GuideMgr::S()->FindTrackingGuide(1);
        if (!guide) return nullptr;
        for (const auto& step : guide->steps())
            if (step->stepID() == stepID) return step;
        return nullptr;
    }
    bool Active(int stepID) {
        auto step = Step(stepID);
        return step && step->isActive();
    }
    static bool IsOpen(int uiID) { return Morvik::UIMgr::S()->FindPanel(uiID) != nullptr; }
    // The chat's close controls answer touches.
    bool TouchOn() {
        OrderGroupPanel* panel = Panel();
        // Once the chat has closed there is no open panel to ask, so the remembered one is read
        // instead. With neither, the answer is false, so a test that expects false should first
        // make sure a panel exists.
        if (!panel) panel = lastPanel;
        return panel && panel->m_BtnBack->interactable() && panel->m_BtnBack2->interactable() &&
               panel->m_BtnBack3->interactable();
    }
    // Looks at the step's first command only. The cast goes to the base that the order and packet
    // commands share, so it serves steps 11 and 13 and gives null for the other two.
    ChatSlotClickCommand* ClickCommand(int stepID) {
        auto step = Step(stepID);
        if (!step || step->commands().empty()) return nullptr;
        return dynamic_cast<ChatSlotClickCommand*>(step->commands().front().get());
    }

    // Set by a test while the chat is open; not owned.
    OrderGroupPanel* lastPanel = nullptr;
};

TEST_F(ChatGuideCommandsTest, TheFirstOrderChainRunsFromTheChatToTheRedPacket) {
    Morvik::GuideMgr::S()->StartGuideTrack();
    step(3);
    // The chat opens with its touch off and its script runs on to the order.
    ASSERT_NE(Panel(), nullptr);
    lastPanel = Panel();
    EXPECT_FALSE(TouchOn());
    // The order is the fourth message, so it has index 3 in Message() and Cell() below.
    RunUntilCount(4, 5);
    step(3);
    EXPECT_EQ(Message(3).orderState, static_cast<int>(OrderState::Get)) << "shown, so taken";
    ASSERT_TRUE(Active(11));

    // The order cell sits above the mask, with the guide words beside it.
    ChatSlotClickCommand* click = ClickCommand(11);
    ASSERT_NE(click, nullptr);
    ChatItemCell* order = Cell(3);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(click->target(), order->game_object());
    EXPECT_TRUE(IsOpen(Morvik::ToUIID(EngineUI::HighlightMaskPanel)));
    advance(0.25);
    auto* mask = Morvik::UIMgr::S()->FindPanel(EngineUI::HighlightMaskPanel);
    ASSERT_NE(mask, nullptr);
    engine::Canvas* canvas = order->game_object()->get_component<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The cell gets a canvas of its own, one order above the mask, so it is drawn over the dim
    // while the rest of the chat stays under it.
    EXPECT_EQ(canvas->own_sorting_order(), mask->sortingOrder() + 1);
    EXPECT_NE(order->game_object()->get_component<engine::GraphicRaycaster>(), nullptr);
    EXPECT_FALSE(TouchOn()) << "the player cannot leave the chat";

    // A tap on the highlighted order closes the chat and ends the step.
    engine::Button* added = order->game_object()->get_component<engine::Button>();
    // This button is put on the cell by the step itself; the checks after the tap expect it to be
    // gone again.
    ASSERT_NE(added, nullptr);
    Click(added);
    step(3);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(Active(12));
    EXPECT_TRUE(TouchOn()) << "the chat answers again once the step is over";
    EXPECT_FALSE(IsOpen(Morvik::ToUIID(EngineUI::HighlightMaskPanel)));
    // Cells are reused for other messages, so whatever the step added has to come off. A canvas
    // left behind would keep a later message above its neighbours, and a button would keep it
    // clickable.
    EXPECT_EQ(order->game_object()->get_component<engine::Canvas>(), nullptr);
    EXPECT_EQ(order->game_object()->get_component<engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(order->game_object()->get_component<engine::Button>(), nullptr) << "the cell is recycled";

    // The harvest completes the order, opens the chat and tells the guide.
    Harvest(1, 2);
    Morvik::UIMgr::S()->OpenTopPanel(ChatUIID::MainPanel);
    step();
    // The test sends the event itself, after the chat is open. No frame runs before the next
    // check, so the waiting command has to switch the touch off inside Send.
    Morvik::EventSystem::S()->Send(EventID::OnGuideOrderComplete);
    EXPECT_FALSE(TouchOn()) << "no closing or scrolling until the red packet shows";
    EXPECT_TRUE(Active(12));
    // Two more messages arrive after the order, and the red packet is the sixth, so its cell has
    // index 5.
    RunUntilCount(6, 3);
    step(3);
    ASSERT_TRUE(Active(13)) << "the red packet message ended the wait";
    EXPECT_FALSE(TouchOn());

    // Opening the red packet with the cell's own button ends the chain.
    ChatItemCell* pack = Cell(5);
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(ClickCommand(13), nullptr);
    EXPECT_EQ(ClickCommand(13)->target(), pack->game_object());
    // The packet cell brings its own m_BtnPack, so the step listens to that one. A second button
    // over it would compete for the tap.
    EXPECT_EQ(pack->game_object()->get_component<engine::Button>(), nullptr) << "the packet step adds no button";
    Click(pack->m_BtnPack.get());
    step(3);
    EXPECT_FALSE(Active(13));
    EXPECT_TRUE(TouchOn());
    EXPECT_FALSE(IsOpen(Morvik::ToUIID(EngineUI::HighlightMaskPanel)));
    // The default is false, so a key that was never stored fails the check as well.
    EXPECT_TRUE(Morvik::DataRecord::S()->GetBool(Morvik::GuideMgr::GetGuideKey(1), false)) << "the guide is done";
}

// A picture of the order step: the order cell above the mask, the character's
// words below it (tutorial_screenshot_chat.png, or $TALLOWIN_TUTORIAL_SCREENSHOT
// with "_chat" added).
TEST_F(ChatGuideCommandsTest, TheHighlightedOrderWithTheWordsBesideIt) {
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    engine::SdlRenderer* target = renderer.get();
    runtime().set_renderer(std::move(renderer));
    Morvik::GuideMgr::S()->StartGuideTrack();
    step(3);
    RunUntilCount(4, 5);
    step(3);
    ASSERT_TRUE(Active(11));
    // The words type in over one second, so after 1.5 s the picture holds the full sentence.
    advance(1.5);
    EXPECT_TRUE(IsOpen(Morvik::ToUIID(Tallowin::Game::UIID::GuideWordsPanel)));
    const char* env = std::getenv("TALLOWIN_TUTORIAL_SCREENSHOT");
    std::string path = env && *env ? env : "tutorial_screenshot.png";
    // Inserts before a four-character extension: tutorial_screenshot.png becomes
    // tutorial_screenshot_chat.png. A path given in the variable must therefore end in something
    // like .png.
    path.insert(path.size() - 4, "_chat");
    ASSERT_TRUE(target->save_png(path));
}

// With no chat open there is no cell to highlight. Both click commands must then start and finish
// without a target and without leaving the mask open, or the player would be stuck behind it.
TEST_F(ChatGuideCommandsTest, ClickStepsWithoutAnOpenChatEndAtOnce) {
    for (bool pack : {false, true}) {
        SCOPED_TRACE(pack ? "pack" : "order");
        std::shared_ptr<Morvik::AbstractGuideCommand> command;
        if (pack)
            command = std::make_shared<ChatPackClickCommand>();
        else
            command = std::make_shared<ChatOrderClickCommand>();
        // The command gets a step of its own, which is in no table, so ending it moves no guide.
        // The local pointer keeps that step alive for the whole pass.
        auto owner = std::make_shared<Morvik::GuideStep>(99);
        command->set_guideStep(owner);
        command->SetParam({std::string("0|0|0"), std::string("0|0|0"), std::string("x")});
        command->Start();
        step();
        EXPECT_EQ(static_cast<ChatSlotClickCommand*>(command.get())->target(), nullptr);
        EXPECT_FALSE(IsOpen(Morvik::ToUIID(EngineUI::HighlightMaskPanel)));
        command->Finish(false);
    }
}

// Both events go out after the wait has finished. The first would switch the chat's touch off if
// the command were still listening, so touch staying on shows that Finish ended its subscription.
TEST_F(ChatGuideCommandsTest, AFinishedWaitIgnoresALaterRedPacket) {
    auto command = std::make_shared<WaitChatOpenCommand>();
    command->Start();
    command->Finish(false);
    OrderGroupPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Morvik::EventSystem::S()->Send(EventID::OnGuideOrderComplete);
    Morvik::EventSystem::S()->Send(EventID::OnGuideChatPackShow);
    lastPanel = panel;
    EXPECT_TRUE(TouchOn());
}

// SetParam alone must report the empty list, without a Start, once per command and under that
// command's own name.
TEST_F(ChatGuideCommandsTest, AnEmptyParameterListIsNamedInTheWarning) {
    WaitChatOpenCommand wait;
    wait.SetParam({});
    ChatOrderOpenCommand open;
    open.SetParam({});
    EXPECT_EQ(m_log.count("WaitChatOpenCommand Init With Invalid Param."), 1);
    EXPECT_EQ(m_log.count("ChatOrderOpenCommand Init With Invalid Param."), 1);
}

}  // namespace
