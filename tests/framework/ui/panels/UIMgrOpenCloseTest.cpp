// Records, masters, caching and the failure roads of opening and closing.
#include "tests/framework/ui/PanelTestSupport.h"

namespace panel_test {
namespace {

using engine::LogKind;
using Morvik::PanelOpenCallback;
using Morvik::PanelType;

TEST_F(PanelTest, NonSingletonOpensTwoRecords) {
    // A panel that is not a singleton gets a new record, a new panel id and a new object on each
    // open.
    mgr().OpenPanel(kMulti);
    mgr().OpenPanel(kMulti);
    ASSERT_EQ(mgr().activePanelInfoList().size(), 2u);
    const PanelInfo* first = mgr().activePanelInfoList()[0];
    const PanelInfo* second = mgr().activePanelInfoList()[1];
    EXPECT_NE(first->panelID(), second->panelID());
    EXPECT_NE(first->panel(), second->panel());
}

TEST_F(PanelTest, SingletonReopenRunsTheNewCallbackAtOnceAndDeliversTheNewArguments) {
    mgr().OpenPanel(kPanelA, PanelOpenCallback([](Morvik::AbstractPanel*) { Note("first callback"); }), EventParams{1});
    EXPECT_TRUE(JournalOf("first").empty());  // waits for the re-sort
    step();
    EXPECT_EQ(CountOf("first callback"), 1);
    EXPECT_EQ(CountOf("PanelA:OnPanelOpen:1"), 1);

    mgr().OpenPanel(kPanelA, PanelOpenCallback([](Morvik::AbstractPanel*) { Note("second callback"); }),
                    EventParams{2});
    // The panel is already open, so the callback runs inside OpenPanel, while the new arguments
    // wait for the next re-sort. That re-sort repeats OnPanelOpen and OnParamUpdate but not
    // OnOpen, which belongs to the change from closed to open.
    EXPECT_EQ(CountOf("second callback"), 1);
    EXPECT_EQ(CountOf("PanelA:OnPanelOpen:2"), 0);
    step();
    EXPECT_EQ(CountOf("PanelA:OnPanelOpen:2"), 1);
    EXPECT_EQ(CountOf("PanelA:OnParamUpdate"), 2);
    EXPECT_EQ(CountOf("PanelA:OnOpen"), 1);
    EXPECT_EQ(CountOf("second callback"), 1);
}

TEST_F(PanelTest, ABundledPanelLoadsFromTheResourcesWhenNoBundleIndexNamesIt) {
    // This id was registered under bundle mode, so its path is only the short name. Opening it
    // must still find the template and log no error.
    EXPECT_EQ(Morvik::UIDataTable::Get(kBundled)->fullPath(), "PanelA");
    EXPECT_NE(Open(kBundled), nullptr);  // a run from the source assets
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(PanelTest, CacheCountKeepsClosedPanelsForReuse) {
    RecordingPanel* cached = Open(kCached);
    step();
    const int panelID = cached->panelID();
    // The Ref turns false once the object is destroyed, which the raw pointer cannot show. The
    // tests below use it the same way to tell a cached panel from a destroyed one.
    engine::Ref<RecordingPanel> handle(cached);

    mgr().ClosePanel(cached);
    step();
    ASSERT_TRUE(handle);
    // A cached panel is closed for its callers: it cannot be found and its OnClose has run. Only
    // its object lives on, moved to the parked layer.
    EXPECT_EQ(mgr().FindPanel(kCached), nullptr);
    EXPECT_EQ(mgr().cachedPanelList().size(), 1u);
    EXPECT_EQ(cached->game_object()->layer(), engine::kParkedUiLayer);
    EXPECT_EQ(CountOf("Cached:OnClose"), 1);

    // Closing a cached panel again is not an error.
    mgr().ClosePanel(cached);
    EXPECT_EQ(m_log.errors(), 0);

    EXPECT_EQ(Open(kCached), cached);
    step();
    // The reopened panel is the same object with the same panel id. OnOpen runs again, but
    // OnUIInit does not, because it runs once in the life of the object.
    EXPECT_EQ(cached->panelID(), panelID);
    EXPECT_TRUE(mgr().cachedPanelList().empty());
    EXPECT_EQ(cached->game_object()->layer(), engine::kUiLayer);
    EXPECT_EQ(CountOf("Cached:OnOpen"), 2);
    EXPECT_EQ(CountOf("Cached:OnUIInit"), 1);
}

TEST_F(PanelTest, CacheCountCountsOpenAndCachedRecordsTogether) {
    mgr().OpenPanel(kCached);
    mgr().OpenPanel(kCached);
    step();
    engine::Ref<Morvik::AbstractPanel> first(mgr().activePanelInfoList()[0]->panel());
    engine::Ref<Morvik::AbstractPanel> second(mgr().activePanelInfoList()[1]->panel());

    // The allowance is compared with open and cached records together. Here 2 > 1, so the first
    // panel is destroyed although the cache is empty; at the second close only one record is left,
    // 1 is within the allowance, and it is kept.
    mgr().ClosePanel(first.get());  // two records > allowance 1
    step();
    EXPECT_FALSE(first);
    mgr().ClosePanel(second.get());
    step();
    EXPECT_TRUE(second);
    EXPECT_EQ(mgr().cachedPanelList().size(), 1u);
}

TEST_F(PanelTest, CacheCountZeroDestroysAndReturnsTheRecord) {
    engine::Ref<RecordingPanel> panel(Open(kMulti));
    step();
    // With an allowance of 0 the single record is already too many, so the object is destroyed
    // after its BeforDestroy hook and neither list keeps the record.
    mgr().ClosePanel(panel.get());
    step();
    EXPECT_FALSE(panel);
    EXPECT_TRUE(mgr().activePanelInfoList().empty());
    EXPECT_TRUE(mgr().cachedPanelList().empty());
    EXPECT_EQ(CountOf("Multi:BeforDestroy"), 1);
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(PanelTest, ShortCacheRaisesTheAllowanceUntilLoweredWithClean) {
    Morvik::UIData* data = Morvik::UIDataTable::Get(kShort);
    // Each call raises the allowance by one, so two calls take it from 0 to 2.
    mgr().ShortCachePanel(kShort);
    mgr().ShortCachePanel(kShort);
    EXPECT_EQ(data->cacheCount(), 2);

    engine::Ref<RecordingPanel> panel(Open(kShort));
    step();
    mgr().ClosePanel(panel.get());
    step();
    EXPECT_TRUE(panel);
    mgr().UnShortCachePanel(kShort, true);  // still 1: kept
    step();
    EXPECT_TRUE(panel);
    // The first lowering went from 2 to 1 and the one cached panel still fitted. This one goes to
    // 0, and the true argument has the surplus panel destroyed now instead of at a later close.
    mgr().UnShortCachePanel(kShort, true);
    step();
    EXPECT_FALSE(panel);
    EXPECT_TRUE(mgr().cachedPanelList().empty());
    EXPECT_EQ(data->cacheCount(), 0);
}

TEST_F(PanelTest, DependentStaysForItsMasterAndClosesWithIt) {
    RecordingPanel* a = Open(kPanelA);
    step();
    mgr().OpenDependPanel(a->panelID(), kDependent);
    // A dependent sits just above its master: 20 + 1 = 21. The direct open below gives it an index
    // of its own from the normal layer, and that one is used while it lasts.
    EXPECT_EQ(SortIndexOf(kDependent), 21);
    Open(kDependent);  // also opened directly: its own index 30 wins
    EXPECT_EQ(SortIndexOf(kDependent), 30);
    step();

    // This ends only the direct open. The master still needs the panel, so it stays and falls back
    // to the index 21 derived from the master.
    mgr().ClosePanel(Panel(kDependent));
    step();
    ASSERT_NE(Panel(kDependent), nullptr);
    EXPECT_EQ(SortIndexOf(kDependent), 21);

    mgr().ClosePanel(a);
    step();
    EXPECT_EQ(Panel(kDependent), nullptr);
    EXPECT_TRUE(mgr().activePanelInfoList().empty());
}

TEST_F(PanelTest, ClosingAMasterClosesItsDependentsInTurn) {
    RecordingPanel* a = Open(kPanelA);
    RecordingPanel* b = Open(kPanelB);
    step();
    // The last argument is the offset from the master, so the dependent gets 20 + 5 = 25. Its own
    // dependent is opened with the default offset of 1 and gets 26, still below PanelB at 30.
    mgr().OpenDependPanel(a->panelID(), kDependent, PanelOpenCallback(), 5);
    step();
    mgr().OpenDependPanel(Panel(kDependent)->panelID(), kDependent2);
    step();
    EXPECT_EQ(SortIndexOf(kDependent2), 26);

    // Closing passes down the chain: the first dependent loses its only master and closes, which
    // in turn takes away the master of the second.
    mgr().ClosePanel(a);
    step();
    EXPECT_EQ(OpenUIIDs(), (std::vector<int>{kPanelB}));
    EXPECT_EQ(Panel(kPanelB), b);

    mgr().OpenDependPanel(b->panelID(), kDependent);
    step();
    // Only the link to this master is removed. The dependent was not opened directly and has no
    // other master, so it closes while PanelB stays.
    mgr().CloseDependPanel(b->panelID(), kDependent);
    step();
    EXPECT_EQ(OpenUIIDs(), (std::vector<int>{kPanelB}));
}

TEST_F(PanelTest, CloseParentPanelClosesTheMasterItIsShownFor) {
    RecordingPanel* a = Open(kPanelA);
    step();
    mgr().OpenDependPanel(a->panelID(), kDependent);
    step();
    mgr().OpenDependPanel(Panel(kDependent)->panelID(), kDependent2);
    step();
    // With false the call goes up one level. The master of the second dependent is the first one,
    // so both close and PanelA stays.
    mgr().CloseParentPanel(Panel(kDependent2), false);  // its master: the dependent, and so itself
    step();
    EXPECT_EQ(OpenUIIDs(), (std::vector<int>{kPanelA}));

    mgr().OpenDependPanel(a->panelID(), kDependent);
    step();
    mgr().OpenDependPanel(Panel(kDependent)->panelID(), kDependent2);
    step();
    // With true the call climbs to the top of the chain, which is PanelA, and closing that takes
    // both dependents along.
    mgr().CloseParentPanel(Panel(kDependent2), true);  // the root master
    step();
    EXPECT_TRUE(OpenUIIDs().empty());
}

TEST_F(PanelTest, UnregisteredIdIsLoggedAndNeverCallsBack) {
    bool called = false;
    // The lookup fails before any record is made, so the callback has nothing to wait on and is
    // dropped, even after a step.
    mgr().OpenPanel(99999, PanelOpenCallback([&](Morvik::AbstractPanel*) { called = true; }));
    step();
    EXPECT_FALSE(called);
    EXPECT_EQ(m_log.count(LogKind::Error, "Failed to OpenPanel, Not Find UIData for UIID:99999"), 1);
    EXPECT_TRUE(mgr().activePanelInfoList().empty());
}

TEST_F(PanelTest, DependentOfAnUnknownPanelIsLogged) {
    // The first argument is the panel id of an open record, not a ui id. When no record has it,
    // the dependent is not opened on its own either.
    mgr().OpenDependPanel(777, kDependent);
    EXPECT_EQ(m_log.count(LogKind::Error, "OpenDependPanel Not Find PanelID:777"), 1);
    EXPECT_TRUE(mgr().activePanelInfoList().empty());
}

// A template that cannot be made into a panel leaves no record behind, so a later open tries again.
TEST_F(PanelTest, FailedTemplateDropsTheRecordAndALaterOpenRetries) {
    struct Case {
        int uiID;
        const char* error;
    };
    // The templates fail at different points: one cannot be loaded, one has no panel component,
    // and one is a resource of the wrong kind.
    const Case cases[] = {
        {kMissing, "Failed to Load UI Res:Resources/UI/Panels/Test/Missing"},
        {kNoPanel, "Not Find AbstractPanel In Panel"},
        {kNotTemplate, "Panel Res Is Not A Template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        bool called = false;
        mgr().OpenPanel(c.uiID, PanelOpenCallback([&](Morvik::AbstractPanel*) { called = true; }));
        step();
        EXPECT_FALSE(called);
        EXPECT_GE(m_log.count(LogKind::Error, c.error), 1);
        EXPECT_TRUE(mgr().activePanelInfoList().empty());
        // Dropping the record also gives back the sort index it had taken, so the counter is at
        // its start value of 10 before the next case.
        EXPECT_EQ(root().autoPanelOrder(), 10);
    }
    // Nothing of the panel without a panel component is left under the panel root.
    EXPECT_EQ(root().panelRoot()->child_count(), 0);

    // The ui id was registered all along and only its template was lacking, so writing the
    // template is enough for the next open to succeed.
    WritePanel("Test/Missing", PanelJson("Missing"));
    bool called = false;
    mgr().OpenPanel(kMissing, PanelOpenCallback([&](Morvik::AbstractPanel*) { called = true; }));
    step();
    EXPECT_TRUE(called);
    EXPECT_NE(Panel(kMissing), nullptr);
}

TEST_F(PanelTest, DestroyAllPanelHonoursTheFilterAndEmptiesTheCache) {
    engine::Ref<RecordingPanel> cached(Open(kCached));
    step();
    mgr().ClosePanel(cached.get());
    engine::Ref<RecordingPanel> a(Open(kPanelA));
    engine::Ref<RecordingPanel> b(Open(kPanelB));
    step();
    // The filter gets the panel id and the ui id, and true means destroy. It chooses among the
    // open panels only: the cached panel goes as well, although the filter would return false for
    // it.
    mgr().DestroyAllPanel([](int, int uiID) { return uiID == kPanelA; });
    step();
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_FALSE(cached);
    EXPECT_EQ(OpenUIIDs(), (std::vector<int>{kPanelB}));
    EXPECT_TRUE(mgr().cachedPanelList().empty());
}

TEST_F(PanelTest, PanelDestroyedOutsideTheManagerIsForgotten) {
    RecordingPanel* a = Open(kPanelA);
    step();
    mgr().OpenDependPanel(a->panelID(), kDependent);
    step();
    // The object is destroyed through the engine, without ClosePanel. The manager has to drop the
    // record itself and also close the dependent that has lost its master; a stale record would
    // get in the way of opening the singleton again.
    engine::GameObject::destroy(a->game_object());
    step();
    EXPECT_EQ(mgr().FindPanel(kPanelA), nullptr);
    EXPECT_TRUE(mgr().activePanelInfoList().empty());
    EXPECT_NE(Open(kPanelA), nullptr);
}

}  // namespace
}  // namespace panel_test
