// Sort indices of the layers, the canvas orders they turn into, and the
// order of the open records after a re-sort.
#include "tests/framework/ui/PanelTestSupport.h"

namespace panel_test {
namespace {

using Morvik::PanelType;
using Morvik::UIRoot;

TEST_F(PanelTest, LayersGiveSortIndicesAndCanvasOrders) {
    // Bottom panels share index 0 and use up no numbers of the normal layer, so PanelA still gets
    // 20, the first normal index.
    mgr().OpenBottomPanel(kMulti);
    mgr().OpenBottomPanel(kMulti);
    Open(kPanelA);
    Open(kThreeCanvas);
    Open(kPanelB, PanelType::Top);
    step();

    std::vector<int> sortIndices;
    for (const PanelInfo* info : mgr().activePanelInfoList()) sortIndices.push_back(info->sortIndex());
    EXPECT_EQ(sortIndices, (std::vector<int>{0, 0, 20, 30, UIRoot::TOP_PANEL_INDEX + 10}));
    EXPECT_EQ(OpenUIIDs(), (std::vector<int>{kMulti, kMulti, kPanelA, kThreeCanvas, kPanelB}));

    // Each panel's base is the previous panel's maximum; 10 per canvas inside a panel.
    const auto& records = mgr().activePanelInfoList();
    EXPECT_EQ(CanvasOrder(records[0]->panel()), 0);
    EXPECT_EQ(CanvasOrder(records[1]->panel()), 10);
    EXPECT_EQ(CanvasOrder(records[2]->panel()), 20);
    auto* three = Panel(kThreeCanvas);
    EXPECT_EQ(CanvasOrder(three, 0), 30);
    EXPECT_EQ(CanvasOrder(three, 1), 40);
    EXPECT_EQ(CanvasOrder(three, 2), 50);
    EXPECT_EQ(three->maxSortingOrder(), 60);
    // The canvas orders follow the position in the sorted list, not the size of the sort index.
    // PanelB has an index far above the others, yet its canvas starts at 60, where the panel
    // before it ended.
    EXPECT_EQ(CanvasOrder(Panel(kPanelB)), 60);
    // The objects under the root must stand in the same order as the records. The true argument is
    // there to include inactive canvases in the check.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(records[i]->panel()->game_object()->sibling_index(), i);
        auto canvases = records[i]->panel()->game_object()->get_components_in_children<engine::Canvas>(true);
        for (engine::Canvas* canvas : canvases) EXPECT_TRUE(canvas->override_sorting());
    }
}

TEST_F(PanelTest, OnlyTheLastIndexOfALayerIsGivenBack) {
    Open(kPanelA);
    Open(kPanelB);
    EXPECT_EQ(root().autoPanelOrder(), 30);
    // PanelB holds 30, the latest index handed out, so closing it takes the counter back to 20 and
    // the next open gets 30 again. PanelA holds 20 while the counter is at 30, so closing it
    // changes nothing and PanelA comes back with 40.
    mgr().ClosePanelAsUIID(kPanelB);
    EXPECT_EQ(root().autoPanelOrder(), 20);
    Open(kPanelB);
    EXPECT_EQ(SortIndexOf(kPanelB), 30);
    mgr().ClosePanelAsUIID(kPanelA);
    EXPECT_EQ(root().autoPanelOrder(), 30);
    Open(kPanelA);
    EXPECT_EQ(SortIndexOf(kPanelA), 40);

    Open(kHide, PanelType::Top);
    EXPECT_EQ(SortIndexOf(kHide), UIRoot::TOP_PANEL_INDEX + 10);
    mgr().ClosePanelAsUIID(kHide);
    // The top layer has a counter of its own, which goes back in the same way.
    EXPECT_EQ(root().topPanelOrder(), UIRoot::TOP_PANEL_INDEX);
}

TEST_F(PanelTest, FixedIndexPanelTakesANormalIndexAndNeverGivesItBack) {
    Open(kToast);
    // The open moves the normal counter from 10 to 20 although the panel is sorted by its fixed
    // index. On closing, that fixed index does not match the counter, so the counter stays at 20.
    EXPECT_EQ(root().autoPanelOrder(), 20);
    EXPECT_EQ(SortIndexOf(kToast), UIRoot::FLOAT_PANEL_INDEX);
    Open(kPanelB, PanelType::Top);
    step();
    // The fixed index lies above the top layer, so the toast comes last even though PanelB was
    // opened after it.
    EXPECT_EQ(OpenUIIDs(), (std::vector<int>{kPanelB, kToast}));
    mgr().ClosePanelAsUIID(kToast);
    EXPECT_EQ(root().autoPanelOrder(), 20);
}

TEST_F(PanelTest, ReopeningASingletonMovesItToTheTopOfTheLayer) {
    Open(kPanelA);
    Open(kPanelB);
    step();
    RecordingPanel* a = Panel(kPanelA);
    Open(kPanelA);
    step();
    EXPECT_EQ(Panel(kPanelA), a);
    // PanelA had 20 and PanelB 30. The reopen hands out a new index, 40, to the same object, and
    // the old 20 is not used again.
    EXPECT_EQ(SortIndexOf(kPanelA), 40);
    EXPECT_EQ(OpenUIIDs(), (std::vector<int>{kPanelB, kPanelA}));
    EXPECT_EQ(mgr().FindTopPanel(), kPanelA);
}

TEST_F(PanelTest, EqualSortIndicesKeepTheOrderTheyWereOpenedIn) {
    std::vector<int> opened;
    // All these records have sort index 0, so only a stable sort keeps their order. The number
    // matters: a sort that is not stable can still look right on a short list.
    for (int i = 0; i < 24; ++i) {
        mgr().OpenBottomPanel(kMulti);
        opened.push_back(mgr().activePanelInfoList().back()->panelID());
    }
    Open(kPanelA);
    step();
    // Opening and closing another panel forces further re-sorts, so the order has to survive more
    // than one.
    mgr().ClosePanelAsUIID(kPanelA);
    step();
    std::vector<int> sorted;
    for (const PanelInfo* info : mgr().activePanelInfoList()) sorted.push_back(info->panelID());
    EXPECT_EQ(sorted, opened);
    for (std::size_t i = 0; i < sorted.size(); ++i)
        EXPECT_EQ(mgr().FindPanelInfo(sorted[i])->panel()->game_object()->sibling_index(), static_cast<int>(i));
}

TEST_F(PanelTest, FindTopPanelWithAndWithoutFilter) {
    // With nothing open the answer is -1, the same as when a filter leaves no panel.
    EXPECT_EQ(mgr().FindTopPanel(), -1);
    Open(kPanelA);
    Open(kPanelB);
    step();
    struct Case {
        std::vector<int> filter;
        bool white;
        int expected;
    };
    // With white false the listed ids are skipped, and with white true only they are considered.
    // Leaving out PanelB gives PanelA below it, leaving out both gives -1, and asking only for
    // kHide gives -1 because it is not open.
    const Case cases[] = {
        {{kPanelB}, false, kPanelA},
        {{kPanelB}, true, kPanelB},
        {{kPanelA, kPanelB}, false, -1},
        {{kHide}, true, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(mgr().FindTopPanel(c.filter, c.white), c.expected);
    EXPECT_EQ(mgr().FindTopPanel(), kPanelB);
}

}  // namespace
}  // namespace panel_test
