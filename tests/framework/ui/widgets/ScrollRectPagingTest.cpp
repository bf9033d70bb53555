// Paging a plain scroll view: the drag tips the choice of cell, next and
// previous stop at the ends, fewer than two cells page to 0, and the
// protector pulls an overshoot back inside 0 .. 1.
#include "engine/ui/controls/ScrollRect.h"
#include "framework/ui/widgets/ScrollRectPaging.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using namespace ui_test;

// Pages a view of 100 by 100 over content of 500 by 500 and reads the normalized scroll position
// after each glide. The tests either hand the pager a begin and an end of a drag or call its move
// methods, then step past the glide. With five cells the stops lie 1 / 4 = 0.25 apart, and most
// expected values are such stops. The protector is tested on the same scroll view, but it is added
// only in its own test.
class ScrollRectPagingTest : public UiScene {
protected:
    ScrollRectPagingTest() {
        GameObject* canvas = make_canvas("Canvas");
        GameObject* view = make_node("View", canvas, Rect(0, 0, 100, 100));
        GameObject* content = engine::GameObject::create_ui("Content", view);
        content->transform().set_anchor_min({0, 1});
        content->transform().set_anchor_max({0, 1});
        content->transform().set_pivot({0, 1});
        content->transform().set_size_delta({500, 500});
        m_scroll = view->add_component<engine::ScrollRect>();
        m_scroll->set_content(content);
        // With unrestricted movement the scroll view leaves positions beyond its ends alone, so a
        // pull back from 1.2 can be credited to the protector.
        m_scroll->set_movement_type(engine::ScrollRect::MovementType::Unrestricted);
        m_pager = view->add_component<Morvik::ScrollRectAutoAdjustPosition>();
        m_pager->m_ScrollRect = engine::Ref<engine::ScrollRect>(m_scroll);
    }
    // Hands both drag events straight to the pager, so what counts is the distance between the two
    // positions. At sixty frames a second the 16 steps last about 0.27 seconds.
    void drag_by(Vec2 delta) {
        engine::PointerEventData data;
        data.position = {50, 50};
        m_pager->OnBeginDrag(data);
        data.position = data.position + delta;
        m_pager->OnEndDrag(data);
        step(16);  // past the quarter-second glide
    }
    engine::ScrollRect* m_scroll = nullptr;
    Morvik::ScrollRectAutoAdjustPosition* m_pager = nullptr;
};

TEST_F(ScrollRectPagingTest, TheDragDistanceTipsTheChoiceOfCell) {
    struct Case {
        Morvik::Layout layout;
        float start;
        Vec2 drag;
        float expected;
    };
    using Morvik::Layout;
    // The stops are 0, 0.25, 0.5, 0.75 and 1, and the nearest one to the tipped position wins. The
    // scale differs by axis: 250 units count as 0.5 horizontally but as 0.25 vertically.
    const Case cases[] = {
        {Layout::Horizontal, 0.5f, {-100, 0}, 0.75f},  // 0.5 + 0.2 = 0.7: cell 3
        {Layout::Horizontal, 0.5f, {-10, 0}, 0.5f},    // 0.52: back to cell 2
        {Layout::Horizontal, 0.5f, {250, 0}, 0.0f},    // 0.5 - 0.5
        {Layout::Vertical, 0.5f, {0, 250}, 0.25f},     // 0.5 - 0.25
    };
    m_pager->EnableAutoAdjust(5);
    for (const Case& c : cases) {
        m_pager->m_Layout = c.layout;
        // Both axes are put back for each case, because the previous case left the view on another
        // cell and the layout decides which axis is read.
        m_scroll->set_normalized_position({c.start, c.start});
        drag_by(c.drag);
        const float got = c.layout == Layout::Horizontal ? m_scroll->horizontal_normalized_position()
                                                         : m_scroll->vertical_normalized_position();
        EXPECT_NEAR(got, c.expected, 1e-4) << c.drag.x << "," << c.drag.y;
    }
}

TEST_F(ScrollRectPagingTest, NextAndPreviousStopAtTheEnds) {
    m_pager->EnableAutoAdjust(5);
    // The view starts on the last cell, so the step forward has to stay at 1 instead of wrapping
    // round, and the step back then lands on 1 - 0.25 = 0.75.
    m_scroll->set_horizontal_normalized_position(1);
    m_pager->Move2Next();
    step(16);
    EXPECT_NEAR(m_scroll->horizontal_normalized_position(), 1.0f, 1e-4);
    m_pager->Move2Pre();
    step(16);
    EXPECT_NEAR(m_scroll->horizontal_normalized_position(), 0.75f, 1e-4);
}

TEST_F(ScrollRectPagingTest, ADragDuringAGlideStopsItAndFewCellsPageToZero) {
    m_pager->EnableAutoAdjust(5);
    m_pager->Move2Target(1);
    // Five frames are about 0.08 of the 0.25 seconds, so the glide is still under way when the
    // drag begins.
    step(5);
    engine::PointerEventData data;
    m_pager->OnBeginDrag(data);
    const float held = m_scroll->horizontal_normalized_position();
    // The drag is never ended, so no new glide may start. The 20 frames would have been enough for
    // the old one to finish had it gone on.
    step(20);
    EXPECT_FLOAT_EQ(m_scroll->horizontal_normalized_position(), held);

    // The spacing of count - 1 steps has no sensible value here: one cell would divide by 0 and
    // none by -1. Both counts therefore give a spacing of 0.
    for (int count : {0, 1}) {
        m_pager->EnableAutoAdjust(count);
        EXPECT_EQ(m_pager->cellPrecent(), 0.0f);
        // The start at 0.6 makes the move to 0 visible, as a view already at 0 would pass without
        // moving.
        m_scroll->set_horizontal_normalized_position(0.6f);
        m_pager->Move2Next();
        step(16);
        EXPECT_NEAR(m_scroll->horizontal_normalized_position(), 0.0f, 1e-4) << count;
    }
}

TEST_F(ScrollRectPagingTest, ProtectClampsAnOvershootEveryFrame) {
    auto* protect = m_scroll->game_object()->add_component<Morvik::ScrollRectProtect>();
    // The test never assigns m_Rect, so the protector has to find the scroll view on its own
    // object.
    EXPECT_EQ(protect->m_Rect.get(), m_scroll);
    // One axis is out of range and the other within it, which shows that each is clamped
    // separately: 1.2 becomes 1 while 0.5 stays. The second round does the same at the lower end
    // of the other axis.
    m_scroll->set_normalized_position({1.2f, 0.5f});
    step();
    EXPECT_NEAR(m_scroll->normalized_position().x, 1.0f, 1e-4);
    EXPECT_NEAR(m_scroll->normalized_position().y, 0.5f, 1e-4);
    m_scroll->set_normalized_position({0.3f, -0.4f});
    step();
    EXPECT_NEAR(m_scroll->normalized_position().x, 0.3f, 1e-4);
    EXPECT_NEAR(m_scroll->normalized_position().y, 0.0f, 1e-4);
}

}  // namespace
