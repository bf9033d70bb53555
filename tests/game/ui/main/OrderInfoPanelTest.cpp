// The order information panel: one item per table level with its badge,
// title and lines; the header; a table with a gap; the close paths.
#include <gtest/gtest.h>

#include "tests/game/ui/main/MainTestSupport.h"

namespace {

using namespace main_test;

class OrderInfoPanelTest : public MainTest {
protected:
    OrderInfoPanel* Open() { return OpenPanel<OrderInfoPanel>(UIID::OrderInfoPanel, true); }
    // A pooled cell of the list, rendered for a level as the list renders it when scrolled there.
    OrderInfoItem* Item(OrderInfoPanel* panel, int level) {
        // The first cell is reused for whatever level is asked, so a returned item is overwritten
        // by the next call: finish checking one level before asking for another. Levels count from
        // 1 and list indexes from 0, so level 3 is rendered as index 2.
        const auto& cells = panel->listView->cells();
        if (cells.empty() || !cells.front().root()) {
            ADD_FAILURE() << "the list shows no cell";
            return nullptr;
        }
        panel->CellRenderer(*cells.front().root(), level - 1);
        return cells.front().handlerObjcet()->get_component<OrderInfoItem>();
    }
    // Joins the names of all visible badges, so two shown together give a string like "donenow"
    // and fail the comparison, and none gives an empty string.
    static std::string Badge(OrderInfoItem* item) {
        return std::string(ShownRef(item->m_BtnFinish) ? "done" : "") + (ShownRef(item->m_BtnContinue) ? "now" : "") +
               (ShownRef(item->m_BtnUnReceive) ? "later" : "");
    }
    // Hidden line views are skipped, so comparing the result also checks how many lines are shown.
    static std::vector<std::string> Lines(OrderInfoItem* item) {
        std::vector<std::string> out;
        for (const auto& line : item->m_Items)
            if (ShownObj(line.get())) out.push_back(TextOf(line->m_TmpProgress));
        return out;
    }
};

TEST_F(OrderInfoPanelTest, EveryLevelWithItsStateTitleAndLines) {
    SetLevel(5);  // two carrots and three corn
    AcceptOrder();
    SetUnspent(2, 1);
    OrderInfoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->listView->lstCount(), TDOrderTable::count());
    EXPECT_EQ(panel->listView->cells().front().dataIndex(), 0) << "the list opens at the first level";
    EXPECT_EQ(hub->Count("panel_open", "detail_order"), 1);
    EXPECT_EQ(TextOf(panel->m_TmpCurLevel), "当前订单：5级");
    EXPECT_EQ(TextOf(panel->m_TmpCurReward), "1");
    EXPECT_EQ(TextOf(panel->m_TmpAllReward), std::to_string(TDOrderTable::GetAllReward()) + "元");

    struct Case {
        int level;
        const char* badge;
        std::vector<std::string> lines;
    };
    // With level 5 current and one carrot unspent, a past level shows full lines whatever is in
    // stock, the current one counts the stock (1/2 and 0/3), and a later one stays at zero.
    const Case cases[] = {{3, "done", {"2/2", "2/2"}}, {5, "now", {"1/2", "0/3"}}, {6, "later", {"0/4"}}};
    for (const Case& c : cases) {
        OrderInfoItem* item = Item(panel, c.level);
        ASSERT_NE(item, nullptr) << c.level;
        EXPECT_EQ(Badge(item), c.badge) << c.level;
        EXPECT_EQ(Lines(item), c.lines) << c.level;
        EXPECT_EQ(TextOf(item->m_TmpRewardSum), "1元");
    }
}

TEST_F(OrderInfoPanelTest, TitlesInChineseNumeralsSizedByLength) {
    OrderInfoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int level;
        const char* title;
        float size;
    };
    // Four characters give 23, five give 19.5 and six give 16. Level 10 is there because its
    // numeral is a single character, so its title is as short as that of level 3.
    const Case cases[] = {
        {3, "三级订单", 23}, {15, "十五级订单", 19.5f}, {21, "二十一级订单", 16}, {10, "十级订单", 23}};
    for (const Case& c : cases) {
        OrderInfoItem* item = Item(panel, c.level);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(TextOf(item->m_TmpOrderSum), c.title);
        EXPECT_FLOAT_EQ(OrderInfoItem::TitleFontSize(c.title), c.size) << c.title;
        // The text holds a whole font size, and lround rounds halves away from zero: 19.5 becomes
        // 20.
        EXPECT_EQ(item->m_TmpOrderSum->font_size(), static_cast<int>(std::lround(c.size)));
    }
}

// Rows 1, 2 and 4 exist, so the total reward is 1 + 2 + 4 = 7 and level 3 is a hole inside the
// list.
TEST_F(OrderInfoPanelTest, AGapInTheTableShowsAnEmptyItemAndIsLogged) {
    ParseOrders(
        "1\t2\t0\t0\t0\t0\t0\t0\t0\t0\t1\n"
        "2\t0\t3\t0\t0\t0\t0\t0\t0\t0\t2\n"
        "4\t0\t0\t1\t0\t0\t0\t0\t0\t0\t4\n");
    OrderInfoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->m_TmpAllReward), "7元");
    // Counted before Item renders level 3 again, so that the number covers the list's own drawing
    // alone.
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "no order row 3"), 1) << "the list reaches the gap";
    OrderInfoItem* gap = Item(panel, 3);
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->conf(), nullptr);
    EXPECT_EQ(Badge(gap), "");
    EXPECT_TRUE(Lines(gap).empty());
    EXPECT_EQ(TextOf(gap->m_TmpOrderSum), "");
    m_log.clear();
}

TEST_F(OrderInfoPanelTest, TheCloseButtonAndTheBackKeyCloseWithTheAnimation) {
    OrderInfoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Click(panel->m_BtnClose.get());
    EXPECT_TRUE(IsOpen(UIID::OrderInfoPanel)) << "the close state plays first";
    advance(0.4);
    EXPECT_FALSE(IsOpen(UIID::OrderInfoPanel));

    // The first panel has closed by now, so its pointer must be replaced before the back key is
    // tried on a new one.
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->OnBackKeyDown(), Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK);
    advance(0.4);
    EXPECT_FALSE(IsOpen(UIID::OrderInfoPanel));
}

}  // namespace
