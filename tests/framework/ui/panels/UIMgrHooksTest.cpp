// The order of the open hooks, the panel-update event after each re-sort,
// hooks that open panels, and failing hooks.
#include "engine/render/scene/Drawable.h"
#include "engine/render/scene/RenderComponents.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/resources/model/IRes.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/ui/panels/PanelEventRecorder.h"
#include "tests/framework/ui/PanelTestSupport.h"

namespace panel_test {
namespace {

using Morvik::PanelOpenCallback;
using Morvik::PanelType;

TEST_F(PanelTest, OpenHooksRunInOrderAndEndWithPanelUpdate) {
    // OpenPanel only queues the callback; it runs in the next step, after the panel's own open
    // hooks. The argument 42 comes back in the "OnPanelOpen:42" entry.
    mgr().OpenPanel(kPanelA, PanelOpenCallback([](Morvik::AbstractPanel* p) { Note("callback:" + p->uiName()); }),
                    EventParams{42});
    step();
    const std::vector<std::string> opened{
        "PanelA:OnUIInit",      "PanelA:OnBecomeVisible", "PanelA:OnOpen",
        "PanelA:OnViewEvent:4", "PanelA:OnPanelOpen:42",  "PanelA:OnParamUpdate",
        "PanelA:OnViewEvent:6", "callback:PanelA",        "OnPanelUpdate",
    };
    // The check must come first and be fatal, because the next line builds a range of that length
    // from the start of the journal.
    ASSERT_GE(Journal().size(), opened.size());
    EXPECT_EQ(std::vector<std::string>(Journal().begin(), Journal().begin() + opened.size()), opened);

    // Its start asks for one more re-sort, which now reaches it.
    step(2);
    const std::vector<std::string> started(Journal().begin() + opened.size(), Journal().end());
    EXPECT_EQ(started,
              (std::vector<std::string>{"PanelA:OnSortingLayerUpdate", "PanelA:OnViewEvent:7", "OnPanelUpdate"}));
    EXPECT_TRUE(Panel(kPanelA)->hasStart());
    EXPECT_EQ(mgr().panelEventRecorder()->entries().size(), 0u);  // log type None
}

TEST_F(PanelTest, EveryCompletedReSortSendsOnePanelUpdate) {
    // Marking the order dirty leaves the work to the next step, and steps with no mark send
    // nothing. ReSortPanel below does the work within the call, so the count rises without a step.
    mgr().SetPanelSortingOrderDirty();
    step();
    EXPECT_EQ(m_PanelUpdates, 1);
    step(3);
    EXPECT_EQ(m_PanelUpdates, 1);  // nothing changed
    mgr().ReSortPanel();
    EXPECT_EQ(m_PanelUpdates, 2);
}

TEST_F(PanelTest, HookOpeningAPanelRestartsTheWalkInTheSameFrame) {
    // The hook runs inside the re-sort that is opening PanelA. PanelB is added to the records at
    // that moment and must still get its own open hooks before the step ends.
    Actions()["PanelA:OnPanelOpen"] = [](Morvik::AbstractPanel&) { UIMgr::S()->OpenPanel(kPanelB); };
    Open(kPanelA);
    step();
    EXPECT_EQ(CountOf("PanelB:OnOpen"), 1);
    // PanelA took index 20, so PanelB gets 30. Two panels were opened, but only the walk that ran
    // to its end sends the update, hence one event.
    EXPECT_EQ(SortIndexOf(kPanelB), 30);
    EXPECT_EQ(m_PanelUpdates, 1);
}

TEST_F(PanelTest, HookClosingItsOwnPanelSkipsTheWaitingCallbacks) {
    // OnPanelOpen comes before the waiting callbacks, so by the time they would run the panel is
    // already closed. The callback is dropped rather than given a closed panel, and OnClose still
    // runs once.
    Actions()["PanelA:OnPanelOpen"] = [](Morvik::AbstractPanel& self) { self.CloseSelfPanel(); };
    bool called = false;
    mgr().OpenPanel(kPanelA, PanelOpenCallback([&](Morvik::AbstractPanel*) { called = true; }));
    step(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(mgr().FindPanel(kPanelA), nullptr);
    EXPECT_EQ(CountOf("PanelA:OnClose"), 1);
}

TEST_F(PanelTest, FailingOpenHookIsLoggedAndTheRestStillRuns) {
    RecordingPanel* a = Open(kPanelA, PanelType::Auto, EventParams{5});
    // Setting the flag after Open is in time, because the hooks do not run until the step.
    a->m_ThrowOnOpen = true;
    bool called = false;
    // Opening again before the first step replaces the waiting arguments, so the hook sees 6.
    mgr().OpenPanel(kPanelA, PanelOpenCallback([&](Morvik::AbstractPanel*) { called = true; }), EventParams{6});
    step();
    EXPECT_GE(m_log.count("open failed"), 1);
    EXPECT_EQ(CountOf("PanelA:OnPanelOpen:6"), 1);
    EXPECT_TRUE(called);
    // The exception costs only the hook that threw: the later hooks and the callback run, and the
    // panel still counts as opened.
    EXPECT_TRUE(a->hasOpen());
}

TEST_F(PanelTest, OpenAndCloseAreReportedToThePanelEventLogger) {
    // The log type is read from the template, so the template has to be written before the panel
    // is opened. Type 1 arrives as Single; without this field nothing is recorded, as the first
    // test shows.
    WritePanel("Test/PanelB", PanelJson("PanelB", 0, R"(, "m_PanelEventLogType": 1)"));
    Open(kPanelB);
    step();
    mgr().ClosePanelAsUIID(kPanelB);
    step();
    const auto& entries = mgr().panelEventRecorder()->entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].open);
    EXPECT_EQ(entries[0].name, "PanelB");
    EXPECT_EQ(entries[0].eventType, Morvik::PanelEventLogType::Single);
    EXPECT_FALSE(entries[1].open);

    // A logger in the slot takes over from the recorder.
    auto logger = std::make_shared<Morvik::PanelEventRecorder>();
    Morvik::ServiceSlot<Morvik::IPanelEventLogger>::Install(logger);
    Open(kPanelB);
    step();
    // The slot is shared by the whole process, so the logger is taken out before the fatal check
    // below; a failure there would otherwise leave it installed for later tests.
    Morvik::ServiceSlot<Morvik::IPanelEventLogger>::Uninstall(logger.get());
    ASSERT_EQ(logger->entries().size(), 1u);
    EXPECT_EQ(logger->entries()[0].name, "PanelB");
    // The reference still points at the manager's own recorder, whose two entries show that the
    // second open went to the logger alone.
    EXPECT_EQ(entries.size(), 2u);
}

TEST_F(PanelTest, CanvasOrdersReachObserversOfOtherRenderers) {
    // The renderer types must be registered before a template that names them, such as the
    // ShapeRenderer below, can be built.
    engine::register_render_components();
    WritePanel("Test/PanelA", R"({"name": "PanelA", "ui": true,
        "components": [{"type": "Canvas"}, {"type": "RecordingPanel"}],
        "children": [{"name": "Effect", "components": [{"type": "ShapeRenderer"},
                      {"type": "SortingOrderObserver", "m_TargetCanvas": "", "m_OrderOffset": 3,
                       "m_Renderer": "Effect"}]}]})");
    Open(kPanelB);
    RecordingPanel* a = Open(kPanelA);
    step(3);
    // PanelB was opened first and takes orders 0 to 10, so PanelA's canvas starts at 10 and ends
    // at 20. The observer adds its offset of 3 to the canvas order and passes 13 to the renderer
    // on "Effect".
    EXPECT_EQ(a->sortingOrder(), 10);
    EXPECT_EQ(a->maxSortingOrder(), 20);
    auto* effect = a->game_object()->find_child("Effect")->get_component<engine::Drawable>();
    EXPECT_EQ(effect->sorting_order(), 13);
}

TEST_F(PanelTest, PanelClassCanAddResourcesToItsTemplate) {
    WriteFile("Resources/UI/Panels/Test/Extra.txt", "extra");
    // The provider is registered for the panel class, not for a ui id, so it is asked for both
    // panels below and tells them apart by their arguments. With 77 it returns a path, which is
    // loaded along with the template; with 1 it returns an int, which adds nothing and does not
    // stop the panel from opening.
    UIMgr::RegisterPrepareDynamicResource(std::type_index(typeid(RecordingPanel)), [](const EventParams& args) {
        return FirstArg(args) == "77" ? std::any(std::string("Resources/UI/Panels/Test/Extra")) : std::any(3);
    });
    // Looks through the resources held by the loader of the panel's own record, so a resource
    // loaded for another panel does not count.
    auto holds = [this](const Morvik::AbstractPanel* panel, const std::string& name) {
        for (const Morvik::IRes* res : Info(panel)->resLoader()->resArray())
            if (res->name() == name) return true;
        return false;
    };
    RecordingPanel* a = Open(kPanelA, Morvik::PanelType::Auto, EventParams{77});
    RecordingPanel* b = Open(kPanelB, Morvik::PanelType::Auto, EventParams{1});
    // The registration is static and outlives the test. It is replaced by one that adds nothing,
    // ahead of the fatal checks, so that a failure cannot leave it behind.
    UIMgr::RegisterPrepareDynamicResource(std::type_index(typeid(RecordingPanel)),
                                          [](const EventParams&) { return std::any(); });
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(holds(a, "Resources/UI/Panels/Test/Extra"));
    EXPECT_FALSE(holds(b, "Resources/UI/Panels/Test/Extra"));
    EXPECT_TRUE(holds(b, "Resources/UI/Panels/Test/PanelB"));
}

}  // namespace
}  // namespace panel_test
