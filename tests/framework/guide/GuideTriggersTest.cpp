// Triggers and node finders: the top panel without the guide's own panels,
// events by registered name, visible nodes, component functions by name,
// and the position threshold.
#include "engine/ui/graphics/Image.h"
#include "framework/guide/GuideTriggers.h"
#include "framework/guide/PositionTrigger.h"
#include "framework/guide/UINodeFinder.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIDataTable.h"
#include "tests/framework/guide/GuideTestSupport.h"

namespace guide_test {
namespace {

using engine::LogKind;
using guide_fixture::TestPanel;
using Morvik::EngineUI;

constexpr int kOtherPanel = 109050;  // a second panel from the same template

// Builds the finder parameter the triggers take. An empty path leaves the second entry out instead
// of passing an empty string. The base pointer is returned because an EventParams entry is a
// std::any, which keeps the exact type it was given.
std::shared_ptr<Morvik::IRuntimeParam> Finder(const std::string& panel, const std::string& path) {
    auto finder = std::make_shared<Morvik::UINodeFinder>();
    finder->SetParam(path.empty() ? EventParams{panel} : EventParams{panel, path});
    return finder;
}

// Opens the test panel before each test, so a test body can look up its nodes at once. Listen()
// records the reports of a trigger in m_Reports, oldest first.
class GuideTriggersTest : public GuideTest {
protected:
    GuideTriggersTest() {
        // The constructor runs for each test, but the panel entry is added once per process, under
        // an id of its own beside TestPanel::UIID.
        static std::once_flag once;
        std::call_once(once,
                       [] { Morvik::UIDataTable::AddPanelData(kOtherPanel, std::nullopt, "Test/TestPanel", true, 0); });
        // Opening is not complete on return; the two frames let the panel come up.
        ui().OpenPanel(TestPanel::UIID);
        step(2);
    }
    // The listener captures the fixture. The triggers are locals of the test bodies, so they are
    // gone before m_Reports is.
    void Listen(Morvik::ITrigger& trigger) {
        trigger.Start([this](bool ready, Morvik::ITrigger*) { m_Reports.push_back(ready); });
    }
    std::vector<bool> m_Reports;
};

TEST_F(GuideTriggersTest, TheTopPanelIsFoundBelowTheHandAndTheMask) {
    Morvik::TopPanelTrigger trigger;
    trigger.SetParam({std::string("TestPanel")});
    Listen(trigger);
    step(2);
    EXPECT_TRUE(trigger.isReady());

    engine::GameObject* icon = Morvik::UINodeFinder::FindTransformInPanel("TestPanel", "Window/Icon");
    ui().OpenTopPanel(EngineUI::HighlightMaskPanel);
    ui().OpenTopPanel(EngineUI::GuideHandPanel, Morvik::PanelOpenCallback(),
                      EventParams{engine::Ref<engine::GameObject>(icon)});
    step(2);
    // Shows that the hand really is open; without this, the ready trigger on the next line would
    // prove nothing about skipping it.
    EXPECT_NE(ui().FindPanel(EngineUI::GuideHandPanel), nullptr);
    EXPECT_TRUE(trigger.isReady());

    // An ordinary panel, unlike the hand and the mask, takes the top place and makes the trigger
    // unready.
    ui().OpenPanel(kOtherPanel);
    step(2);
    EXPECT_FALSE(trigger.isReady());
    // Has to be an ASSERT, since back() on an empty vector is undefined.
    ASSERT_FALSE(m_Reports.empty());
    EXPECT_FALSE(m_Reports.back());  // re-evaluated on the panel update

    // A name that is not registered gives the id -1, and such a trigger is not ready whatever
    // panel is on top.
    Morvik::TopPanelTrigger unknown;
    unknown.SetParam({std::string("NoSuchPanel")});
    EXPECT_EQ(unknown.uiID(), -1);
    EXPECT_FALSE(unknown.isReady());
}

TEST_F(GuideTriggersTest, AnEventTriggerNeedsTheEventWhileStartedAndThenStaysReady) {
    Morvik::EventTrigger trigger;
    trigger.SetParam({std::string("Morvik.EngineEventID"), std::string("OnShare2Social")});
    EXPECT_EQ(trigger.eventID(), 1000009);
    // Sent before Start, so the trigger is not listening yet and must miss it; it is still unready
    // after Listen().
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnShare2Social);
    Listen(trigger);
    EXPECT_FALSE(trigger.isReady());
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnShare2Social);
    EXPECT_TRUE(trigger.isReady());
    EXPECT_EQ(m_Reports, std::vector<bool>{true});
    // Stop and a new Start do not forget the event: the trigger stays ready without a further
    // send.
    trigger.Stop();
    Listen(trigger);
    EXPECT_TRUE(trigger.isReady());

    // Three ways to name no event: wrong case in the event name, a type that is not registered,
    // and no parameters at all. Each gives -1 and logs one error, hence the count of 3.
    for (EventParams names : {EventParams{std::string("Morvik.EngineEventID"), std::string("onShare2Social")},
                              EventParams{std::string("System.IO.File"), std::string("Delete")}, EventParams{}}) {
        Morvik::EventTrigger bad;
        bad.SetParam(names);
        EXPECT_EQ(bad.eventID(), -1);
    }
    EXPECT_EQ(m_log.count(LogKind::Error, "EventTrigger Not Find Event:"), 3);
}

TEST_F(GuideTriggersTest, AVisibleNodeNeedsOnlyItsOwnActiveFlag) {
    engine::GameObject* window = Morvik::UINodeFinder::FindTransformInPanel("TestPanel", "Window");
    ASSERT_NE(window, nullptr);
    Morvik::UINodeVisibleTrigger trigger;
    trigger.SetParam({Finder("TestPanel", "Window/Status")});
    Listen(trigger);
    EXPECT_EQ(m_Reports, std::vector<bool>{true});  // reports at once
    // Only the window is switched off. Status keeps its own flag, so the trigger stays ready until
    // Status itself is switched off two lines below.
    window->set_active(false);
    EXPECT_TRUE(trigger.isReady());  // the parent's flag is not looked at
    window->find_child("Status")->set_active(false);
    EXPECT_FALSE(trigger.isReady());

    // An empty path means the root object of the panel. A path or a panel that does not exist
    // gives null.
    EXPECT_EQ(Morvik::UINodeFinder::FindTransformInPanel("TestPanel", ""),
              ui().FindPanel(TestPanel::UIID)->game_object());
    EXPECT_EQ(Morvik::UINodeFinder::FindTransformInPanel("TestPanel", "Window/Nope"), nullptr);
    EXPECT_EQ(Morvik::UINodeFinder::FindTransformInPanel("NoSuchPanel", "Window"), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Morvik::UINodeFinder>(Finder("TestPanel", "Window"))->ToString(),
              "Panel:TestPanel,UI:Window");
}

TEST_F(GuideTriggersTest, ComponentFunctionsAreCalledOnlyByRegisteredNames) {
    // The registry is filled once per process; GetParent ignores its arguments, SetAlpha reads the
    // first one as a number.
    static std::once_flag once;
    std::call_once(once, [] {
        auto* names = Morvik::GuideNameRegistry::S();
        names->RegisterComponentFunc<engine::Image>(
            "UnityEngine.UI.Image", "GetParent",
            [](engine::Image& image, const std::vector<std::string>&) { return image.game_object()->parent(); });
        names->RegisterComponentFunc<engine::Image>(
            "UnityEngine.UI.Image", "SetAlpha",
            [](engine::Image& image, const std::vector<std::string>& args) -> engine::GameObject* {
                // The argument arrives as text: "0.5" becomes alpha 0.5, and without an argument
                // the image is opaque.
                image.set_color(engine::Color(1, 1, 1, args.empty() ? 1.0f : std::stof(args[0])));
                return nullptr;  // answers no node
            });
    });
    // Parameters go in the order finder, type name, function name, then the arguments of the
    // function. The names are taken as std::string so that the std::any entries hold strings and
    // not char pointers.
    auto call = [&](std::string type, std::string func, std::string path = "Window/Icon") {
        auto c = std::make_shared<Morvik::ComponentFuncCall>();
        c->SetParam({Finder("TestPanel", path), type, func, std::string("0.5")});
        return c->FindNode(true);
    };
    engine::GameObject* window = Morvik::UINodeFinder::FindTransformInPanel("TestPanel", "Window");
    EXPECT_EQ(call("UnityEngine.UI.Image", "GetParent"), window);
    // A null answer from the function is not an error. The alpha of 0.5 below shows that it ran,
    // and the error count stays at 0.
    EXPECT_EQ(call("UnityEngine.UI.Image", "SetAlpha"), nullptr);
    EXPECT_FLOAT_EQ(window->find_child("Icon")->get_component<engine::Image>()->color().a, 0.5f);
    EXPECT_EQ(m_log.errors(), 0);

    // The three calls fail at different points: an unknown type, a known type with an unknown
    // function, and a known pair on a node without that component. Each returns null and logs its
    // own message.
    EXPECT_EQ(call("System.Diagnostics.Process", "Start"), nullptr);
    EXPECT_EQ(call("UnityEngine.UI.Image", "Destroy"), nullptr);
    EXPECT_EQ(call("UnityEngine.UI.Image", "GetParent", "Window/Title"), nullptr);  // a text, no image
    EXPECT_EQ(m_log.count(LogKind::Error, "Not Find Type Class:System.Diagnostics.Process"), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Not Find Method Info:Destroy"), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Not Find Componment:UnityEngine.UI.Image"), 1);
}

TEST_F(GuideTriggersTest, APositionThresholdMovesOnWhilePassedAndStopsOnADistanceThatDoesNotMove) {
    Morvik::PositionTrigger trigger;
    engine::Vec3 position{0, 35, 0};
    int calls = 0;
    float distance = 10;
    // The threshold starts at y 10 and grows by what the second callback returns each time it is
    // passed. At y 35 it goes 10, 20, 30, 40 within one Update and rests at 40, the first value
    // not yet reached.
    trigger.Init(
        {0, 10, 0}, [&] { return position; },
        [&] {
            ++calls;
            return distance;
        },
        Morvik::PositionTrigger::DirMode::Y);
    trigger.Update();
    EXPECT_EQ(calls, 3);  // 10, 20, 30 passed
    EXPECT_FLOAT_EQ(trigger.triggerPosition().y, 40);
    position.y = 60;
    // At y 60 the threshold of 40 is passed again, but a distance of 0 would leave it there and
    // the loop would not end. The trigger asks once, warns and stops, which makes the fourth call.
    distance = 0;
    trigger.Update();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(m_log.count(LogKind::Warning, "PositionTrigger Invalid Distance"), 1);
}

}  // namespace
}  // namespace guide_test
