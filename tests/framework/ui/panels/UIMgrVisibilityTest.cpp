// Hide masks, custom visibility and the parking of hidden panels.
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "tests/framework/ui/PanelTestSupport.h"

namespace panel_test {
namespace {

using Morvik::ePanelState;
using Morvik::PanelHideMask;
using Morvik::PanelType;

// Reads the raycaster on the panel's own object, not on its children, so the panel's template must
// have one there.
bool RaycasterEnabled(const Morvik::AbstractPanel* panel) {
    return panel->game_object()->get_component<engine::GraphicRaycaster>()->enabled();
}

TEST_F(PanelTest, HideMaskParksThePanelsBelowAndClosingBringsThemBack) {
    RecordingPanel* three = Open(kThreeCanvas);
    RecordingPanel* a = Open(kPanelA);
    RecordingPanel* b = Open(kPanelB);
    step();
    // Parking moves the transform itself, so the home positions have to be noted before the hiding
    // panel opens.
    const engine::Vec3 aHome = a->transform().local_position();
    const engine::Vec3 bHome = b->transform().local_position();
    // Clears the OnBecomeVisible entries of the first showing; the counts of 1 at the end then
    // stand for the return alone.
    Journal().clear();

    Open(kHide);
    step();
    // Walked from the top: B is parked first.
    EXPECT_EQ(b->transform().local_position().x, 5000);
    // Parked panels are spread out 1000 apart in the order of the walk: PanelB at 6000, PanelA at
    // 7000 and the three-canvas panel at 8000. The objects stay active and are taken out of view
    // by their position and layer.
    EXPECT_EQ(b->transform().local_position().y, 6000);
    EXPECT_EQ(a->transform().local_position().y, 7000);
    for (RecordingPanel* p : {a, b}) {
        EXPECT_TRUE(p->game_object()->active_self());
        EXPECT_EQ(p->game_object()->layer(), engine::kParkedUiLayer);
        EXPECT_EQ(Info(p)->panelState(), ePanelState::UnVisible);
    }
    EXPECT_EQ(JournalOf("PanelB:OnBecome"), (std::vector<std::string>{"PanelB:OnBecomeHide"}));
    EXPECT_EQ(JournalOf("PanelA:OnBecome"), (std::vector<std::string>{"PanelA:OnBecomeHide"}));
    EXPECT_EQ(Info(Panel(kHide))->panelState(), ePanelState::Interactive);
    EXPECT_EQ(three->transform().local_position().y, 8000);
    // The layer change has to reach the children too, since nested canvases sit on objects of
    // their own; closing must undo it there as well.
    EXPECT_EQ(three->game_object()->child(1)->layer(), engine::kParkedUiLayer);

    mgr().ClosePanelAsUIID(kHide);
    step();
    EXPECT_EQ(a->transform().local_position().y, aHome.y);
    EXPECT_EQ(b->transform().local_position().x, bHome.x);
    EXPECT_EQ(a->game_object()->layer(), engine::kUiLayer);
    EXPECT_EQ(three->game_object()->child(1)->layer(), engine::kUiLayer);
    EXPECT_EQ(CountOf("PanelA:OnBecomeVisible"), 1);
    EXPECT_EQ(CountOf("PanelB:OnBecomeVisible"), 1);
    EXPECT_EQ(Info(a)->panelState(), ePanelState::Interactive);
}

TEST_F(PanelTest, UnInteractiveMaskKeepsPanelsBelowVisibleWithoutInput) {
    RecordingPanel* a = Open(kPanelA);
    Open(kBlock);
    step();
    // OnlyVisible is the state between the other two: the panel keeps its normal layer and is not
    // parked, and only its raycaster is switched off.
    EXPECT_EQ(Info(a)->panelState(), ePanelState::OnlyVisible);
    EXPECT_EQ(a->game_object()->layer(), engine::kUiLayer);
    EXPECT_FALSE(RaycasterEnabled(a));
    EXPECT_TRUE(RaycasterEnabled(Panel(kBlock)));

    mgr().ClosePanelAsUIID(kBlock);
    step();
    EXPECT_TRUE(RaycasterEnabled(a));
    EXPECT_EQ(Info(a)->panelState(), ePanelState::Interactive);
}

TEST_F(PanelTest, TopHideMaskHidesEveryPanel) {
    RecordingPanel* a = Open(kPanelA);
    RecordingPanel* b = Open(kPanelB, PanelType::Top);
    step();
    // The manager's own mask acts as if a hiding panel lay above all the others, so it also
    // reaches PanelB in the top layer. Setting it to None brings both back at the next step.
    mgr().set_topPanelHideMask(PanelHideMask::Hide);
    step();
    EXPECT_EQ(Info(a)->panelState(), ePanelState::UnVisible);
    EXPECT_EQ(Info(b)->panelState(), ePanelState::UnVisible);
    mgr().set_topPanelHideMask(PanelHideMask::None);
    step();
    EXPECT_EQ(Info(a)->panelState(), ePanelState::Interactive);
    EXPECT_EQ(Info(b)->panelState(), ePanelState::Interactive);
}

TEST_F(PanelTest, InvisiblePanelPassesNoMaskDown) {
    RecordingPanel* a = Open(kPanelA);
    RecordingPanel* hide = Open(kHide);
    step();
    ASSERT_EQ(Info(a)->panelState(), ePanelState::UnVisible);

    // The panel stays open but is no longer visible, so its mask stops counting and PanelA becomes
    // interactive again.
    hide->HideSelfPanel();
    step();
    EXPECT_EQ(Info(hide)->panelState(), ePanelState::UnVisible);
    EXPECT_EQ(Info(a)->panelState(), ePanelState::Interactive);
    EXPECT_NE(Panel(kHide), nullptr);  // hidden, not closed

    // Once the panel is visible again its mask applies again, and PanelA goes back to UnVisible.
    mgr().SetPanelVisible(kHide, true);
    step();
    EXPECT_TRUE(hide->customVisibleFlag());
    EXPECT_EQ(Info(a)->panelState(), ePanelState::UnVisible);
}

TEST_F(PanelTest, PanelOpenedUnderAHidePanelWaitsInactiveUntilShown) {
    Open(kHide, PanelType::Top);
    step();
    RecordingPanel* a = Open(kPanelA);
    // Several steps make no difference. A panel that has not been shown yet is kept inactive,
    // unlike one hidden later, which is parked while active. Its OnUIInit and OnOpen wait until it
    // is first shown, so code relying on them must not expect them right after the open.
    step(3);
    EXPECT_FALSE(a->game_object()->active_self());
    EXPECT_TRUE(JournalOf("PanelA:OnUIInit").empty());
    EXPECT_TRUE(JournalOf("PanelA:OnOpen").empty());

    mgr().ClosePanelAsUIID(kHide);
    step();
    EXPECT_TRUE(a->game_object()->active_self());
    EXPECT_EQ(CountOf("PanelA:OnUIInit"), 1);
    EXPECT_EQ(CountOf("PanelA:OnOpen"), 1);
}

TEST_F(PanelTest, StateDirtyReappliesAnUnchangedState) {
    RecordingPanel* a = Open(kPanelA);
    step();
    Journal().clear();
    // A re-sort alone leaves a panel whose state has not changed untouched, so its hook does not
    // run again.
    mgr().SetPanelSortingOrderDirty();
    step();
    EXPECT_EQ(CountOf("PanelA:OnBecomeVisible"), 0);
    // This marks the one panel so that its state is applied again even if it is the same; the
    // re-sort requested next is what carries it out.
    mgr().SetPanelStateDirtyByPanelId(a->panelID());
    mgr().SetPanelSortingOrderDirty();
    step();
    EXPECT_EQ(CountOf("PanelA:OnBecomeVisible"), 1);
}

}  // namespace
}  // namespace panel_test
