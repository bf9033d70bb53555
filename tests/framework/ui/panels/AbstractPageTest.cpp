// Pages attached to panels, and what every view can do: close, hide and
// show its panel, broadcast view events, register events for its open time,
// and find sprites.
#include "tests/framework/ui/PanelTestSupport.h"

namespace panel_test {
namespace {

using engine::LogKind;
using Morvik::AbstractPage;
using Morvik::PageOpenCallback;

class PageTest : public PanelTest {
protected:
    // A singleton page under the panel's object.
    AbstractPage* Attach(RecordingPanel* panel, int uiID = kPage) {
        // Stays null if the page cannot be attached. The callback writes to this local and the
        // tests use the result at once, so it has to run before AttachPage returns.
        AbstractPage* got = nullptr;
        mgr().AttachPage(panel->panelID(), uiID, panel->game_object(),
                         PageOpenCallback([&](AbstractPage* p) { got = p; }), true);
        return got;
    }
};

TEST_F(PageTest, SingletonPageAttachesOnceAndOpensWithItsPanel) {
    RecordingPanel* panel = Open(kPanelA);
    step();
    AbstractPage* page = Attach(panel);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentPage(), panel);
    EXPECT_EQ(page->uiID(), kPage);
    EXPECT_EQ(page->panelID(), panel->panelID());
    EXPECT_TRUE(page->hasOpen());
    EXPECT_EQ(mgr().FindPanelPage(panel->panelID(), kPage), page);
    EXPECT_EQ(CountOf("Page:OnUIInit"), 1);

    // Counted after the first attach, so an equal count below shows that the second one added no
    // object.
    const int children = panel->game_object()->child_count();
    EXPECT_EQ(Attach(panel), page);  // joins, loads nothing
    EXPECT_EQ(panel->game_object()->child_count(), children);
    EXPECT_EQ(page->GetPage(kPage), page);
}

TEST_F(PageTest, PageClosesAndReopensWithACachedPanel) {
    RecordingPanel* panel = Open(kCached);
    step();
    AbstractPage* page = Attach(panel);
    ASSERT_NE(page, nullptr);
    // The page's event registration lasts as long as it is open: one listener now, none after the
    // close, and one again after the reopening.
    EXPECT_EQ(Morvik::EventSystem::S()->ListenerCount(RecordingPage::EVENT_KEY), 1);

    // Only the panel is closed; the page has to follow it. The page pointer stays usable because a
    // cached panel keeps its objects.
    mgr().ClosePanel(panel);
    step();
    EXPECT_FALSE(page->hasOpen());
    EXPECT_EQ(CountOf("Page:OnClose"), 1);
    EXPECT_EQ(Morvik::EventSystem::S()->ListenerCount(RecordingPage::EVENT_KEY), 0);

    Open(kCached);
    step();
    EXPECT_TRUE(page->hasOpen());
    EXPECT_EQ(CountOf("Page:OnOpen"), 2);
    EXPECT_EQ(Morvik::EventSystem::S()->ListenerCount(RecordingPage::EVENT_KEY), 1);
}

TEST_F(PageTest, PageClosesThePanelItBelongsTo) {
    RecordingPanel* panel = Open(kPanelA);
    step();
    AbstractPage* page = Attach(panel);
    ASSERT_NE(page, nullptr);
    // Called on the page, but it is the owning panel that closes, as the null lookup and the
    // panel's own OnClose note show.
    page->CloseSelfPanel();
    step();
    EXPECT_EQ(mgr().FindPanel(kPanelA), nullptr);
    EXPECT_EQ(CountOf("PanelA:OnClose"), 1);
}

TEST_F(PageTest, ViewEventsReachThePanelAndItsPages) {
    RecordingPanel* panel = Open(kPanelA);
    step();
    auto* page = dynamic_cast<RecordingPage*>(Attach(panel));
    ASSERT_NE(page, nullptr);
    // Drops the notes made while opening, so the exact comparison below sees only the view event.
    Journal().clear();
    panel->SendViewEvent(Morvik::ViewEvent::DumpTest, EventParams{9});
    // The panel hears the event before its page. The 8 is the number noted for the event, and the
    // 9 is the argument that was sent.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"PanelA:OnViewEvent:8", "Page:OnViewEvent:8"}));
    EXPECT_EQ(page->m_ViewEventArgs, (std::vector<std::string>{"9"}));
}

TEST_F(PageTest, AttachFailuresAreLoggedAndALaterAttachRetries) {
    RecordingPanel* panel = Open(kPanelA);
    step();
    // Three attaches that fail for different reasons: no parent object, no open panel with id 555,
    // and no panel data for id 99999. Each must log its own message exactly once.
    mgr().AttachPage(panel->panelID(), kPage, nullptr, PageOpenCallback(), true);
    mgr().AttachPage(555, kPage, panel->game_object(), PageOpenCallback(), true);
    mgr().AttachPage(panel->panelID(), 99999, panel->game_object(), PageOpenCallback(), true);
    EXPECT_EQ(m_log.count(LogKind::Error, "Failed to Open Page, parent is Null."), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Not Find Panel To Attach Page:555"), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Failed to load UI, Not Find UIData For:99999"), 1);

    EXPECT_EQ(Attach(panel, kMissingPage), nullptr);
    // At least one, because the test does not fix how often a failed load is reported.
    EXPECT_GE(m_log.count(LogKind::Error, "Failed to Load UI Res:Resources/UI/Panels/Test/MissingPage"), 1);
    // The file now exists, so the same id attaches. The earlier failure must not have been
    // remembered.
    WritePanel("Test/MissingPage", R"({"name": "Late", "ui": true, "components": [{"type": "RecordingPage"}]})");
    EXPECT_NE(Attach(panel, kMissingPage), nullptr);
}

TEST_F(PageTest, HiddenPanelStaysOpen) {
    RecordingPanel* panel = Open(kPanelA);
    step();
    panel->HideSelfPanel();
    step();
    EXPECT_FALSE(panel->customVisibleFlag());
    // Hiding changes the visible flag and the panel's state but does not close it, so hasOpen
    // stays true and showing it again makes it interactive.
    EXPECT_EQ(Info(panel)->panelState(), Morvik::ePanelState::UnVisible);
    EXPECT_TRUE(panel->hasOpen());
    panel->ShowSelfPanel();
    step();
    EXPECT_EQ(Info(panel)->panelState(), Morvik::ePanelState::Interactive);
}

TEST_F(PageTest, UINameAndMissingSprites) {
    RecordingPanel* panel = Open(kPanelA);
    step();
    EXPECT_EQ(panel->uiName(), "PanelA");
    // An id without panel data gives an empty name rather than an error. The real id is put back
    // afterwards so that later calls which go by id still match the panel.
    panel->set_uiID(-1);
    EXPECT_EQ(panel->uiName(), "");
    panel->set_uiID(kPanelA);

    EXPECT_EQ(panel->FindSprite("no_such_sprite", false), nullptr);
    EXPECT_EQ(m_log.count(LogKind::Warning, "Not Find Sprite:no_such_sprite"), 1);
}

}  // namespace
}  // namespace panel_test
