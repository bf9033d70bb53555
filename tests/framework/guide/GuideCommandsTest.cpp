// The framework's commands inside real steps over the test panel.
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "framework/guide/PanelCommands.h"
#include "framework/guide/UINodeFinder.h"
#include "framework/guide/WaitCommands.h"
#include "framework/ui/panels/EngineUI.h"
#include "tests/framework/guide/GuideTestSupport.h"

namespace guide_test {
namespace {

using engine::LogKind;
using guide_fixture::TestPanel;
using Morvik::EngineUI;
using Morvik::PanelHideMask;

// Runs guide commands over a real panel. Most tests write table text for a guide, start the track,
// then drive frames, the clock and touches until the guide is reported finished; others call a
// command object directly to reach SetParam, Start and Finish one by one. In table text a command
// refers to a common parameter of its step by index, so "#0" stands for this finder of the confirm
// button. The panel has to be open before a guide starts, which the fixture sees to.
const std::string kWaterFinder = "UINodeFinder:TestPanel,Window/BtnConfirm";

class GuideCommandsTest : public GuideTest {
protected:
    GuideCommandsTest() {
        ui().OpenPanel(TestPanel::UIID);
        step(2);
    }
    // One guide of one step (id 10) with these triggers, commands and common parameters.
    void Run(const std::string& trigger, const std::string& commands, const std::string& common = "") {
        // The columns are parted by tabs, and the common parameters fill the fifth. Commands
        // within their column are parted by semicolons.
        LoadGuideTables("1\tEmptyTrigger\t\t0\t\n", "10\t1\t" + trigger + "\t" + commands + "\t" + common + "\t0\t0\n");
        mgr().StartGuideTrack();
        step(2);
    }
    // Null once the panel is closed, which some tests use as their proof.
    TestPanel* Panel() { return dynamic_cast<TestPanel*>(ui().FindPanel(TestPanel::UIID)); }
    engine::GameObject* Node(const std::string& path) {
        return Morvik::UINodeFinder::FindTransformInPanel("TestPanel", path);
    }
    // Compares the whole list, so guide 1 finishing twice would not count as done.
    bool Done() const { return m_Finished == std::vector<int>{1}; }
};

TEST_F(GuideCommandsTest, ADelayCountsGameTime) {
    Run("EmptyTrigger", "DelayCommand:2.5");
    // With the time scale at 0 the five seconds do not count towards the delay. After that 2.4 is
    // still short of 2.5, and 0.2 more passes it.
    clock().set_time_scale(0);
    advance(5);
    EXPECT_FALSE(Done());
    clock().set_time_scale(1);
    advance(2.4);
    EXPECT_FALSE(Done());
    advance(0.2);
    EXPECT_TRUE(Done());
}

TEST_F(GuideCommandsTest, AButtonStepEndsOnTheClickOfItsButton) {
    // The trigger is met from the start, because the fixture has already opened the test panel.
    Run("TopPanelTrigger:TestPanel", "ButtonCommand:#0", kWaterFinder);
    runtime().input().queue_tap(kClose + engine::Vec2(0, 200));  // elsewhere on the window
    step(3);
    EXPECT_FALSE(Done());
    runtime().input().queue_tap(kWater);
    step(3);
    EXPECT_TRUE(Done());
    // The button got its own click as well, so the command listens to it without taking it away.
    EXPECT_EQ(Panel()->clickCount(), 1);
}

TEST_F(GuideCommandsTest, TheButtonHackTakesTheTouchItselfWhileTheUIIsUninteractive) {
    Run("EmptyTrigger", "ButtonHackCommand:#0", kWaterFinder);
    // While the command runs the UI is closed to touches and the panel's ray caster is off, so a
    // click can reach the button only through the command.
    EXPECT_EQ(ui().topPanelHideMask(), PanelHideMask::UnInteractive);
    auto* raycaster = Panel()->game_object()->get_component<engine::GraphicRaycaster>();
    EXPECT_FALSE(raycaster->enabled());

    runtime().input().queue_tap(kClose);  // the close button does not get it
    step(3);
    // A tap that got through to the close button would have closed the panel, so finding it still
    // there shows the tap was held back.
    ASSERT_NE(Panel(), nullptr);

    runtime().input().queue_pointer(engine::PointerPhase::Down, kWater);  // pressed inside, released outside
    step();
    runtime().input().queue_pointer(engine::PointerPhase::Move, kWater + engine::Vec2(0, 300));
    // The release lies 300 units above the button. A press counts as a click only when it also
    // ends on the button.
    runtime().input().queue_pointer(engine::PointerPhase::Up, kWater + engine::Vec2(0, 300));
    step(2);
    EXPECT_FALSE(Done());
    EXPECT_EQ(Panel()->clickCount(), 0);

    runtime().input().queue_tap(kWater);
    step(3);
    EXPECT_TRUE(Done());
    EXPECT_EQ(Panel()->clickCount(), 1);  // through the disabled ray caster
    // Ending the step has to undo both the mask and the disabled ray caster, or the panel would
    // stay dead to touches.
    EXPECT_EQ(ui().topPanelHideMask(), PanelHideMask::None);
    EXPECT_TRUE(raycaster->enabled());
}

TEST_F(GuideCommandsTest, AHighlightedNodeStaysAboveTheMaskAndGetsItsCanvasBack) {
    struct Case {
        const char* path;
        bool ownCanvas;
    };
    // The icon is given a canvas of its own, whose settings must come back; the status node has
    // none, so the one added for the highlight must go.
    for (Case c : {Case{"Window/Icon", true}, Case{"Window/Status", false}}) {
        SCOPED_TRACE(c.path);
        engine::GameObject* node = Node(c.path);
        engine::Canvas* own = nullptr;
        if (c.ownCanvas) {
            own = node->add_component<engine::Canvas>();
            own->set_override_sorting(true);
            own->set_sorting_order(5);
        }
        auto command = std::make_shared<Morvik::HighlightUICommand>();
        auto finder = std::make_shared<Morvik::UINodeFinder>();
        finder->SetParam({std::string("TestPanel"), std::string(c.path)});
        // std::any matches on the exact type it holds, so the finder is turned into a pointer to
        // its base first. A pointer to UINodeFinder would not be found by a cast to the base
        // pointer.
        command->SetParam({std::shared_ptr<Morvik::IRuntimeParam>(finder)});
        command->Start();
        step(2);
        auto* mask = dynamic_cast<Morvik::AbstractPanel*>(ui().FindPanel(EngineUI::HighlightMaskPanel));
        ASSERT_NE(mask, nullptr);
        ui().SetPanelSortingOrderDirty();  // a re-sort puts the panel's canvases back in place
        advance(0.3);
        engine::Canvas* canvas = node->get_component<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        // Read after the re-sort, so an order set only once at the start would have been lost
        // here. One above the mask is what keeps the node visible.
        EXPECT_EQ(canvas->own_sorting_order(), mask->sortingOrder() + 1);
        EXPECT_TRUE(canvas->override_sorting());
        EXPECT_NE(node->get_component<engine::GraphicRaycaster>(), nullptr);

        command->Finish(false);
        step(2);
        EXPECT_EQ(ui().FindPanel(EngineUI::HighlightMaskPanel), nullptr);
        EXPECT_EQ(node->get_component<engine::GraphicRaycaster>(), nullptr);  // only added ones go
        if (c.ownCanvas) {
            // The same canvas object with its old order 5, not a new one in its place.
            EXPECT_EQ(node->get_component<engine::Canvas>(), own);
            EXPECT_EQ(own->own_sorting_order(), 5);
        } else {
            EXPECT_EQ(node->get_component<engine::Canvas>(), nullptr);
        }
    }
}

TEST_F(GuideCommandsTest, AHandWithoutTheCloseFlagStaysUntilALaterStepClosesIt) {
    // The second hand parameter is the close flag. Step 10 passes 0 and leaves the hand open when
    // it ends; step 11 passes 1, and the hand goes with it.
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n",
                    "10\t1\tEmptyTrigger\tGuideHandCommand:#0,0;FlagTrigger:x;ButtonCommand:#0\t" + kWaterFinder +
                        "\t0\t0\n11\t1\tEmptyTrigger\tGuideHandCommand:#0,1;ButtonCommand:#0\t" + kWaterFinder +
                        "\t10\t0\n");
    mgr().StartGuideTrack();
    step(2);
    EXPECT_NE(ui().FindPanel(EngineUI::GuideHandPanel), nullptr);
    runtime().input().queue_tap(kWater);
    step(3);
    EXPECT_TRUE(Step(1, 11)->isActive());
    EXPECT_NE(ui().FindPanel(EngineUI::GuideHandPanel), nullptr);
    runtime().input().queue_tap(kWater);
    step(3);
    EXPECT_TRUE(Done());
    EXPECT_EQ(ui().FindPanel(EngineUI::GuideHandPanel), nullptr);
}

TEST_F(GuideCommandsTest, AHandParameterOfTheWrongKindIsAnErrorAndAnEmptyOneIsMissing) {
    Morvik::GuideHandCommand hand;
    // This call adds neither an error nor the warning to the counts below, while the plain text on
    // the next line is the first of the two errors.
    hand.SetParam({std::any()});  // an unresolved "#" reference
    hand.SetParam({std::string("TestPanel")});
    auto finder = std::make_shared<Morvik::UINodeFinder>();
    // "1|2" is read as x and y, and z stays 0.
    hand.SetParam({std::shared_ptr<Morvik::IRuntimeParam>(finder), std::string("0"), std::string("1|2")});
    EXPECT_FALSE(hand.needClose());
    EXPECT_EQ(hand.offset(), engine::Vec3(1, 2, 0));
    // Parameters are taken in order, so the flag "1" is already set when the finder in the place
    // of the offset is refused.
    hand.SetParam({std::shared_ptr<Morvik::IRuntimeParam>(finder), std::string("1"),
                   std::shared_ptr<Morvik::IRuntimeParam>(finder)});
    EXPECT_TRUE(hand.needClose());  // kept what was set before the wrong one
    EXPECT_EQ(m_log.count(LogKind::Error, "GuideHandCommand Invalid Param At"), 2);
    hand.SetParam({});
    EXPECT_EQ(m_log.count(LogKind::Warning, "GuideHandCommand Init With Invalid Param."), 1);
}

TEST_F(GuideCommandsTest, OpeningAPanelEndsTheStepAlsoWhenTheNameIsUnknown) {
    // Closed first, so that a panel found at the end could only have come from the command.
    ui().ClosePanelAsUIID(TestPanel::UIID);
    step(2);
    Run("EmptyTrigger", "OpenPanelCommand:Tallowin.Tests.FixtureUI,TestPanels");
    // The step ends in spite of the error, so a wrong name in the table does not leave the guide
    // hanging.
    EXPECT_TRUE(Done());
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(m_log.count(LogKind::Error, "OpenPanelCommand Not Find UIID:Tallowin.Tests.FixtureUI.TestPanels"), 1);
}

TEST_F(GuideCommandsTest, OnlyPlainSoundNamesReachTheAudioManager) {
    // The refused names hold a slash, a backslash or a colon, or are just dots or empty.
    for (const char* name :
         {"Resources/Sounds/tip", "NetText:http://example.com/a", "..", "a\\b", "LocalMusic:/etc/passwd", ""})
        EXPECT_FALSE(Morvik::PlayAudioCommand::IsPlainSoundName(name)) << name;
    EXPECT_TRUE(Morvik::PlayAudioCommand::IsPlainSoundName("guide_tip"));

    Run("EmptyTrigger", "PlayAudioCommand:Resources/UI/UIRoot.json,1;PlayAudioCommand:;ButtonCommand:#0", kWaterFinder);
    EXPECT_EQ(m_log.count(LogKind::Error, "PlayAudioCommand Refuse Sound Name:Resources/UI/UIRoot.json"), 1);
    EXPECT_EQ(m_log.count(LogKind::Warning, "PlayAudioCommand Init With Invalid Param."), 1);
    // The refused sound carries the finish flag 1 yet does not end the step; that is left to the
    // button, which nobody taps here.
    EXPECT_FALSE(Done());
}

}  // namespace
}  // namespace guide_test
