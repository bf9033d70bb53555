// The fixture tutorial end to end, headless: guides with prerequisites and a
// jump, triggers on panels, nodes and events, every framework command, the
// progress stored in the key/value record and resumed after a relaunch.
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "framework/ui/panels/EngineUI.h"
#include "tests/framework/guide/GuideTestSupport.h"

namespace guide_test {
namespace {

using engine::LogKind;
using guide_fixture::TestPanel;
using Morvik::EngineUI;
using Morvik::PanelHideMask;
using Strings = std::vector<std::string>;

class GuideFixtureTest : public GuideTest {
protected:
    GuideFixtureTest() { LoadFixtureTables(); }
    TestPanel* Panel() { return dynamic_cast<TestPanel*>(ui().FindPanel(TestPanel::UIID)); }
    bool Open(EngineUI id) { return ui().FindPanel(id) != nullptr; }
    void Tap(engine::Vec2 at) {
        runtime().input().queue_tap(at);
        step(3);
    }
    std::string Record() { return dynamic_cast<Morvik::DataRecord_Default*>(Morvik::DataRecord::S())->Serialise(); }
};

TEST_F(GuideFixtureTest, TheTutorialPlaysThroughARelaunch) {
    mgr().StartGuideTrack();
    EXPECT_TRUE(Stored(3));  // skipped by its jump trigger
    ASSERT_TRUE(Guide(4));   // its prerequisite is done, it waits for its event
    EXPECT_FALSE(Guide(2));  // waits for guide 1
    step(2);

    // 101 opened the panel; 102 points at the water button over the mask.
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(ResumePoint(1), 101);
    EXPECT_TRUE(Open(EngineUI::HighlightMaskPanel));
    EXPECT_TRUE(Open(EngineUI::GuideHandPanel));
    Tap(kClose);  // the mask takes it
    ASSERT_NE(Panel(), nullptr);
    Tap(kWater);
    EXPECT_EQ(Panel()->clickCount(), 1);

    // 103 waits a second and a half of game time, then closes the hand and the mask.
    EXPECT_TRUE(Step(1, 103)->isActive());
    advance(1.0);
    EXPECT_TRUE(Open(EngineUI::GuideHandPanel));
    advance(0.6);
    EXPECT_FALSE(Open(EngineUI::GuideHandPanel));
    EXPECT_FALSE(Open(EngineUI::HighlightMaskPanel));
    EXPECT_EQ(ResumePoint(1), 103);
    EXPECT_NE(Record().find("|guide_3:1"), std::string::npos);
    EXPECT_NE(Record().find("|guidekey_1:103"), std::string::npos);
    EXPECT_TRUE(Step(1, 104)->isActive());  // the close button is on screen already

    Restart();
    LoadFixtureTables();
    mgr().StartGuideTrack();
    ASSERT_TRUE(Guide(1));
    EXPECT_EQ(Guide(1)->steps().size(), 1u);  // only 104 is left
    EXPECT_FALSE(Stored(1));
    EXPECT_TRUE(Stored(3));

    // The player opens the panel again; 104 lets only the close button take a touch.
    ui().OpenPanel(TestPanel::UIID);
    step(3);
    EXPECT_TRUE(Step(1, 104)->isActive());
    EXPECT_EQ(ui().topPanelHideMask(), PanelHideMask::UnInteractive);
    // The plain sound name goes to the audio manager; this package has no such clip.
    EXPECT_EQ(m_log.count(LogKind::Error, "Not Find ResCreate For Res:guide_tip"), 2);
    Tap(kWater);
    EXPECT_EQ(Panel()->clickCount(), 0);
    Tap(kClose);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(m_Finished, std::vector<int>{1});
    EXPECT_TRUE(Stored(1));
    ASSERT_TRUE(Guide(2));
    EXPECT_FALSE(Guide(2)->isActive());

    // Guide 2 starts on its event and keeps the UI still for a second.
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnShare2Social);
    EXPECT_EQ(ui().topPanelHideMask(), PanelHideMask::UnInteractive);
    advance(1.1);
    EXPECT_EQ(ui().topPanelHideMask(), PanelHideMask::None);
    EXPECT_EQ(m_Finished, (std::vector<int>{1, 2}));

    // Guide 4 opens the panel on a new day.
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnDateUpdate);
    step(3);
    EXPECT_NE(Panel(), nullptr);
    EXPECT_EQ(m_Finished, (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(mgr().trackingGuides().empty());

    // 104 started before the relaunch and again after it (it is no key step); it finished once.
    EXPECT_EQ(Analytics(),
              (Strings{"101:start", "101:finish", "102:start", "102:finish", "103:start", "103:finish", "104:start",
                       "104:start", "104:finish", "201:start", "201:finish", "401:start", "401:finish"}));
}

}  // namespace
}  // namespace guide_test
