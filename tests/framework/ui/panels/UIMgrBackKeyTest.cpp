// The back key walks the open panels from the top down.
#include "framework/core/input/KeyCodeTracker.h"
#include "tests/framework/ui/PanelTestSupport.h"

namespace panel_test {
namespace {

using Morvik::BackKeyCodeResult;
using R = Morvik::BackKeyCodeResult;

// The default listener counts the key presses that no panel processed, which is how the tests tell
// a processed press from an unprocessed one.
class BackKeyTest : public PanelTest {
protected:
    BackKeyTest() {
        m_Tracker.SetDefaultProcessListener(Morvik::Run<>([this] { ++m_DefaultCalls; }));
    }
    Morvik::KeyCodeTracker m_Tracker;
    int m_DefaultCalls = 0;
};

TEST_F(BackKeyTest, WalksFromTheTopPanelDown) {
    struct Case {
        R top, middle, bottom;
        std::vector<std::string> asked;
        bool processed;
    };
    const std::vector<std::string> all{"PanelB:OnBackKeyDown", "PanelA:OnBackKeyDown", "Multi:OnBackKeyDown"};
    // PROCESS marks the key as handled but lets the walk go on, BLOCK ends the walk without
    // handling it, and PROCESS_AND_BLOCK does both. In the second row the top panel processes and
    // the middle one blocks, so two panels are asked, the bottom one is not, and the default
    // listener stays silent.
    const Case cases[] = {
        {R::NONE, R::NONE, R::NONE, all, false},
        {R::PROCESS, R::BLOCK, R::NONE, {all[0], all[1]}, true},
        {R::BLOCK, R::PROCESS, R::PROCESS, {all[0]}, false},
        {R::PROCESS_AND_BLOCK, R::NONE, R::NONE, {all[0]}, true},
        {R::NONE, R::NONE, R::PROCESS, all, true},
    };
    RecordingPanel* bottom = Open(kMulti);
    RecordingPanel* middle = Open(kPanelA);
    RecordingPanel* top = Open(kPanelB);
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.asked));
        top->m_BackResult = c.top;
        middle->m_BackResult = c.middle;
        bottom->m_BackResult = c.bottom;
        Journal().clear();
        const int before = m_DefaultCalls;
        // A new tracker keeps one case from depending on the press before it. The assignment also
        // replaces the listener, so it has to be set again.
        m_Tracker = Morvik::KeyCodeTracker();
        m_Tracker.SetDefaultProcessListener(Morvik::Run<>([this] { ++m_DefaultCalls; }));
        m_Tracker.ProcessKeyDown();
        EXPECT_EQ(Journal(), c.asked);
        EXPECT_EQ(m_DefaultCalls - before, c.processed ? 0 : 1);
    }
}

TEST_F(BackKeyTest, HiddenPanelStillAnswersBeforeThoseBelow) {
    RecordingPanel* a = Open(kPanelA);
    // This panel turns PanelA UnVisible, yet the walk goes by the open records and still reaches
    // it.
    Open(kHide);
    step();
    ASSERT_EQ(Info(a)->panelState(), Morvik::ePanelState::UnVisible);
    a->m_BackResult = R::PROCESS;
    m_Tracker.ProcessKeyDown();
    EXPECT_EQ(Journal().back(), "PanelA:OnBackKeyDown");
    EXPECT_EQ(m_DefaultCalls, 0);
}

TEST_F(BackKeyTest, EscapeKeyReachesThePanelThroughTheTracker) {
    RecordingPanel* a = Open(kPanelA);
    a->m_BackResult = R::PROCESS_AND_BLOCK;
    step();
    runtime().input().queue_key(engine::Key::Escape, true);
    step();
    // The queued key needs a step before the tracker can see it. Only the change from up to down
    // asks the panels: neither the held key nor its release adds a second call.
    m_Tracker.Tick();
    EXPECT_EQ(CountOf("PanelA:OnBackKeyDown"), 1);
    step();
    m_Tracker.Tick();  // still held, not pressed again
    runtime().input().queue_key(engine::Key::Escape, false);
    step();
    m_Tracker.Tick();
    EXPECT_EQ(CountOf("PanelA:OnBackKeyDown"), 1);
    EXPECT_EQ(m_DefaultCalls, 0);
}

}  // namespace
}  // namespace panel_test
