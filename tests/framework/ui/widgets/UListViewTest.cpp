// The recycling list view: cells only for the rows in view plus the margin,
// renders only for newly shown indices while scrolling (vertical, horizontal
// and grid), freed cells hidden and reused, taps mapped to indices, paging
// glides, and the edge cases of empty and one-item lists.
#include <map>
#include <set>

#include "engine/ui/controls/ScrollRect.h"
#include "framework/ui/widgets/UListViews.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using Morvik::Layout;
using namespace ui_test;

template <typename Base>
class Recording : public Base {
public:
    std::vector<int> clicks;
    std::vector<float> progress;

protected:
    void OnClick(int index) override { clicks.push_back(index); }
    void OnProgress(float p) override { progress.push_back(p); }
};

// Item views whose height depends on the index: 50 for even, 150 for odd.
class TwoSizeItemView : public Morvik::IUListItemView {
public:
    Vec2 GetItemSize(int index) const override { return {300, index < 0 || index % 2 == 0 ? 50.0f : 150.0f}; }
};

class UListViewTest : public UiScene {
protected:
    UListViewTest() : UiScene(600, 700) {
        make_event_system();
        m_canvas = make_canvas("Canvas");
        m_item = make_node("Item", m_canvas, Rect(0, 0, 100, 100));
        m_item->set_active(false);
    }

    // A list of a view size at (50, 100), with its scroll view; items of the given size.
    template <typename View>
    Recording<View>* make_list(Vec2 view, Layout layout, Vec2 item, Vec2 spacing = {}) {
        m_item->transform().set_size_delta(item);
        if (!m_item->get_component<Morvik::IUListItemView>()) m_item->add_component<Morvik::UListItemView>();
        GameObject* object = make_node("List", m_canvas, Rect(50, 100, view.x, view.y));
        object->add_component<engine::Image>();  // takes the taps and drags
        m_scroll = object->add_component<engine::ScrollRect>();
        m_scroll->set_movement_type(engine::ScrollRect::MovementType::Unrestricted);
        m_scroll->set_inertia(false);
        auto* list = object->add_component<Recording<View>>();
        list->itemTemplate = engine::Ref<GameObject>(m_item);
        list->layout = layout;
        list->spacing = spacing;
        list->SetCellRenderer([this](engine::Transform& root, int index) {
            m_rendered.push_back(index);
            root.game_object().set_name("cell " + std::to_string(index));
        });
        return list;
    }

    // Scrolls the view by a distance along the list's direction, as a drag would.
    void scroll_to(Morvik::IUListView* list, float distance) {
        const engine::Rect content = list->content()->transform().rect();
        const engine::Rect view = m_scroll->game_object()->transform().rect();
        if (list->layout == Layout::Vertical)
            m_scroll->set_vertical_normalized_position(1 - distance / (content.height - view.height));
        else
            m_scroll->set_horizontal_normalized_position(distance / (content.width - view.width));
        step();
    }

    static std::set<int> shown(const Morvik::IUListView* list) {
        std::set<int> out;
        for (const auto& c : list->cells())
            if (c.dataIndex() >= 0) out.insert(c.dataIndex());
        return out;
    }
    static int active_cells(const Morvik::IUListView* list) {
        int n = 0;
        for (const auto& c : list->cells()) n += c.handlerObjcet()->active_self() ? 1 : 0;
        return n;
    }

    GameObject* m_canvas = nullptr;
    GameObject* m_item = nullptr;
    engine::ScrollRect* m_scroll = nullptr;
    std::vector<int> m_rendered;
};

TEST_F(UListViewTest, ScrollingRendersOnlyTheIndicesThatCameIntoView) {
    auto* list = make_list<Morvik::USimpleListView>({300, 500}, Layout::Vertical, {300, 100});
    list->SetDataCount(20);
    EXPECT_EQ(list->GetMaxShowItemNum(), 6);
    EXPECT_EQ(m_rendered, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(list->content()->transform().rect().size(), Vec2(300, 2000));
    m_rendered.clear();
    scroll_to(list, 250);
    EXPECT_EQ(list->GetStartIndex(), 2);
    EXPECT_EQ(m_rendered, (std::vector<int>{6, 7}));
    EXPECT_EQ(shown(list), (std::set<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(list->cells().size(), 6u) << "the cells of 0 and 1 were reused";
    // Within the same start index nothing is placed.
    m_rendered.clear();
    scroll_to(list, 280);
    EXPECT_TRUE(m_rendered.empty());
    // A cell sits where the layout puts its index: row 6 from the content's top.
    const engine::Transform* six = list->GetCellRootByIndex(6);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->anchored_position(), Vec2(0, (2000 - 100) / 2.0f - 600));
    EXPECT_EQ(list->GetCellRootByIndex(0), nullptr);
}

TEST_F(UListViewTest, AThousandItemsKeepTheirCellsToTheVisibleRowsPlusTheMargin) {
    struct Case {
        const char* name;
        Layout layout;
        bool grid;
        int expected_cells;
    };
    // 500 x 500 views of 100 x 100 items with 10 spacing.
    const Case cases[] = {
        {"vertical", Layout::Vertical, false, 6},  // ceil(500 / 110) + 1
        {"horizontal", Layout::Horizontal, false, 6},
        {"grid", Layout::Vertical, true, 4 * 7},  // 4 per row x (int(500 / 100) + 2) rows
    };
    for (const Case& c : cases) {
        m_rendered.clear();
        Morvik::IUListView* list = c.grid
                                       ? static_cast<Morvik::IUListView*>(make_list<Morvik::UGridListView>(
                                             {500, 500}, c.layout, {100, 100}, {10, 10}))
                                       : make_list<Morvik::USimpleListView>({500, 500}, c.layout, {100, 100}, {10, 10});
        list->SetDataCount(1000);
        EXPECT_EQ(static_cast<int>(list->cells().size()), c.expected_cells) << c.name;
        std::map<int, int> renders;
        for (int i : m_rendered) ++renders[i];
        // Scroll the whole way in uneven steps; every render is of an index that was not shown.
        const float length = c.layout == Layout::Vertical ? list->content()->transform().rect().height
                                                          : list->content()->transform().rect().width;
        for (float d = 0; d < length - 500; d += 97) {
            const std::set<int> before = shown(list);
            m_rendered.clear();
            scroll_to(list, d);
            for (int i : m_rendered) EXPECT_FALSE(before.contains(i)) << c.name << " index " << i << " again at " << d;
            for (int i : m_rendered) ++renders[i];
        }
        EXPECT_EQ(static_cast<int>(list->cells().size()), c.expected_cells) << c.name << ": the pool did not grow";
        EXPECT_EQ(renders.size(), 1000u) << c.name << ": every index showed once on the way down";
        GameObject::destroy_immediate(list->game_object());
    }
}

TEST_F(UListViewTest, FewerItemsFreeAndHideTheRestOfThePool) {
    auto* list = make_list<Morvik::USimpleListView>({300, 1100}, Layout::Vertical, {300, 100});
    list->SetDataCount(10);
    EXPECT_EQ(active_cells(list), 10);
    m_rendered.clear();
    list->SetDataCount(3);
    EXPECT_EQ(m_rendered, (std::vector<int>{0, 1, 2})) << "a new count renders every shown cell again";
    EXPECT_EQ(list->cells().size(), 10u);
    EXPECT_EQ(active_cells(list), 3);
    EXPECT_EQ(shown(list), (std::set<int>{0, 1, 2}));
}

TEST_F(UListViewTest, ATapMapsToTheItemUnderItAndTheGapToNothing) {
    // View at (50, 100) 300 x 500: its top edge at y 600; items 100 high with 20 between.
    auto* list = make_list<Morvik::USimpleListView>({300, 500}, Layout::Vertical, {300, 100}, {0, 20});
    list->SetDataCount(20);
    tap({200, 550});  // 50 below the top: item 0
    tap({200, 430});  // 170 below: item 1 (120 .. 220)
    tap({200, 490});  // 110 below: the gap between 0 and 1
    EXPECT_EQ(list->clicks, (std::vector<int>{0, 1}));
    scroll_to(list, 240);  // item 2 now at the top
    tap({200, 590});
    EXPECT_EQ(list->clicks.back(), 2);
}

TEST_F(UListViewTest, PagingGlidesToTheNearestCellInAQuarterSecond) {
    auto* list = make_list<Morvik::USimpleListView>({100, 100}, Layout::Horizontal, {100, 100});
    list->SetDataCount(5);
    EXPECT_FLOAT_EQ(list->cellPrecent(), 0.25f);
    list->MoveByIndex(2);
    step(8);  // 8 / 60 s: on the way
    const float midway = m_scroll->horizontal_normalized_position();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 0.5f);
    step(8);  // past 0.25 s
    EXPECT_NEAR(m_scroll->horizontal_normalized_position(), 0.5f, 1e-4);
    list->Move2Next();
    step(16);
    EXPECT_NEAR(m_scroll->horizontal_normalized_position(), 0.75f, 1e-4);
    list->Move2Next();
    list->Move2Next();  // the second starts from where the first has got to: still the last cell
    step(16);
    EXPECT_NEAR(m_scroll->horizontal_normalized_position(), 1.0f, 1e-4);
    list->MoveToTarget(0.375f);  // halves go to the even cell: 1.5 -> 2
    step(16);
    EXPECT_NEAR(m_scroll->horizontal_normalized_position(), 0.5f, 1e-4);
    // A drag's end settles on the nearest cell when asked to.
    list->set_autoAdjustPosition(true);
    m_scroll->set_horizontal_normalized_position(0.6f);
    engine::PointerEventData drag;
    list->OnEndDrag(drag);
    step(16);
    EXPECT_NEAR(m_scroll->horizontal_normalized_position(), 0.5f, 1e-4);
}

TEST_F(UListViewTest, OneOrNoItemsHaveNothingToPageOrJumpBetween) {
    auto* list = make_list<Morvik::USimpleListView>({300, 500}, Layout::Vertical, {300, 100});
    list->SetDataCount(0);
    const Vec2 before = m_scroll->normalized_position();
    list->Jump2Index(3);
    EXPECT_EQ(m_scroll->normalized_position(), before);
    EXPECT_TRUE(list->cells().empty());
    for (int count : {0, 1}) {
        list->SetDataCount(count);
        EXPECT_EQ(list->cellPrecent(), 0.0f) << count;
        list->Move2Next();
        step(16);
        const float v = m_scroll->vertical_normalized_position();
        EXPECT_FALSE(std::isnan(v)) << count;
    }
    list->SetDataCount(20);
    list->Jump2Index(0);
    EXPECT_NEAR(m_scroll->vertical_normalized_position(), 0.001f, 1e-5);
    list->Jump2Index(40);
    EXPECT_NEAR(m_scroll->vertical_normalized_position(), 0.999f, 1e-5);
}

TEST_F(UListViewTest, GridFitsItsRowAndSaysWhenNothingFits) {
    auto* grid = make_list<Morvik::UGridListView>({500, 300}, Layout::Vertical, {100, 100}, {10, 10});
    grid->SetDataCount(10);
    EXPECT_EQ(grid->numPerRow, 4);
    EXPECT_EQ(grid->GetContentSize(), Vec2(500, 10 * 2 + 100 * 3));
    // Index 5: row 1, column 1.
    const engine::Transform* five = grid->GetCellRootByIndex(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->anchored_position(), Vec2((100 - 500) / 2.0f + 110, (320 - 100) / 2.0f - 110));

    auto* tiny = make_list<Morvik::UGridListView>({50, 50}, Layout::Vertical, {100, 100});
    tiny->SetDataCount(10);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "ScrollRect size is too small to contain even one item"), 1);
    EXPECT_TRUE(tiny->cells().empty());
}

TEST_F(UListViewTest, DifferentSizesStackAndScrollingPastTheEndStartsOver) {
    m_item->add_component<TwoSizeItemView>();
    auto* list = make_list<Morvik::USimpleDiffSizeListView>({300, 400}, Layout::Vertical, {300, 50});
    list->SetDataCount(6);  // 50 + 150 + 50 + 150 + 50 + 150 = 600
    EXPECT_EQ(list->GetContentSize(), Vec2(300, 600));
    // Index 1's centre: 300 + 75 - 200 from the content's centre.
    EXPECT_EQ(list->GetItemAnchorPos(1).y, 300 + 75 - 200.0f);
    scroll_to(list, 210);
    EXPECT_EQ(list->GetStartIndex(), 2);  // 50 + 150 + 50 > 210 first at index 2
    scroll_to(list, 700);
    EXPECT_EQ(list->GetStartIndex(), 0);
    EXPECT_TRUE(shown(list).contains(0));
}

}  // namespace
