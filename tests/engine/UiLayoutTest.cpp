// Layout groups and the content-size fitter: where children land and what
// size they get, for rows, columns and grids, with padding, spacing,
// alignment, control and expansion; a text that sizes its box; and a pass
// forced before the frame ends.
#include "engine/ui/graphics/ContentSizeFitter.h"
#include "engine/ui/graphics/LayoutGroup.h"
#include "engine/ui/graphics/Text.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::TextAnchor;
using engine::Vec2;
using namespace ui_test;

// Tests build a group under one shared canvas, force or await a layout pass, then compare child
// boxes measured from the parent's top-left corner.
class UiLayoutTest : public UiScene {
protected:
    UiLayoutTest() { m_canvas = make_canvas("Canvas"); }

    GameObject* make_group_node(Rect r) { return make_node("Group", m_canvas, r); }
    // The size goes in as the size delta, so it holds only on an axis the group does not control.
    // Tests that pass {0, 0} rely on the group or a LayoutElement for the size.
    static GameObject* child(GameObject* parent, Vec2 size, const std::string& name = "Child") {
        GameObject* c = GameObject::create_ui(name, parent);
        c->transform().set_size_delta(size);
        return c;
    }
    // A child's rectangle in its parent's space, from the parent's top-left corner (y downwards).
    static Rect box(GameObject* c) {
        // Rectangles are relative to their own pivot with y upwards, so the child's top edge is
        // p.y + r.y + r.height from the parent's pivot. Taking that from the parent's top, pr.y +
        // pr.height, turns it into a distance down: a parent top of 50 and a child top of 45 give
        // 5. Scale and rotation are not taken into account.
        const Rect r = c->transform().rect();
        const Rect pr = c->parent()->transform().rect();
        const engine::Vec3 p = c->transform().local_position();
        return {p.x + r.x - pr.x, (pr.y + pr.height) - (p.y + r.y + r.height), r.width, r.height};
    }
    // The child's name goes into the failure text because one test checks several children through
    // this helper. The 0.01 tolerance absorbs float rounding.
    static void expect_box(GameObject* c, Rect expected) {
        const Rect b = box(c);
        EXPECT_NEAR(b.x, expected.x, 0.01) << c->name();
        EXPECT_NEAR(b.y, expected.y, 0.01) << c->name();
        EXPECT_NEAR(b.width, expected.width, 0.01) << c->name();
        EXPECT_NEAR(b.height, expected.height, 0.01) << c->name();
    }

    GameObject* m_canvas = nullptr;
};

// With control and expansion off, children keep their own sizes and the alignment alone places the
// spare room. Horizontally the 140 spare puts A at 10, at 10 + 70 = 80 or at 10 + 140 = 150.
// Vertically A leaves 80 - 40 = 40 spare, so its top is at 5, 25 or 45.
TEST_F(UiLayoutTest, HorizontalRowWithoutControlAlignsTheBlock) {
    // The expected position is child A's; B's is derived from it in the loop.
    struct Case {
        TextAnchor alignment;
        float first_x, y;
    };
    // Group 300 x 100, padding 10 left, 20 right, 5 top, 15 bottom; children 50 x 40 and 70 x 20, spacing 10.
    // Room for the row: 300 - 30 - 130 = 140 to spare; height 100 - 20 = 80.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 10, 5},
        {TextAnchor::MiddleCenter, 80, 25},
        {TextAnchor::LowerRight, 150, 45},
    };
    for (const Case& c : cases) {
        GameObject* g = make_group_node(Rect(0, 0, 300, 100));
        auto* group = g->add_component<engine::HorizontalLayoutGroup>();
        // The sides come as left, right, top, bottom. All four differ, so a mixed-up side would
        // shift at least one expected box.
        group->set_padding({10, 20, 5, 15});
        group->set_spacing(10);
        group->set_child_alignment(c.alignment);
        group->set_child_control_width(false);
        group->set_child_control_height(false);
        group->set_child_force_expand_width(false);
        group->set_child_force_expand_height(false);
        GameObject* a = child(g, {50, 40}, "A");
        GameObject* b = child(g, {70, 20}, "B");
        // Forcing the pass here lets the boxes be read without running a frame.
        engine::rebuild_layout(*g);
        expect_box(a, Rect(c.first_x, c.y, 50, 40));
        // The cross axis aligns each child on its own.
        const float b_y = c.y == 5 ? 5 : c.y == 25 ? 35 : 65;
        // B starts after A's 50 and the spacing of 10. Being 20 high it leaves 60 spare in the 80
        // of height, so its top is at 5, 5 + 30 = 35 or 5 + 60 = 65, unlike A's.
        expect_box(b, Rect(c.first_x + 60, b_y, 70, 20));
        GameObject::destroy_immediate(g);
    }
}

// Width control and expansion stay at their defaults, and the expected boxes hold only if both are
// on. Spare width is divided in proportion to flexibility, on top of the preferred widths.
TEST_F(UiLayoutTest, ControlledAndExpandedChildrenShareTheRoomByFlexibility) {
    GameObject* g = make_group_node(Rect(0, 0, 320, 60));
    auto* group = g->add_component<engine::HorizontalLayoutGroup>();
    group->set_spacing(10);
    group->set_padding({10, 10, 10, 10});
    GameObject* a = child(g, {0, 0}, "A");
    auto* ea = a->add_component<engine::LayoutElement>();
    ea->set_preferred_width(100);
    GameObject* b = child(g, {0, 0}, "B");
    auto* eb = b->add_component<engine::LayoutElement>();
    eb->set_preferred_width(50);
    eb->set_flexible_width(3);  // expansion makes A's flexibility 1
    engine::rebuild_layout(*g);
    // 300 - 10 spacing = 290 for the two; 140 spare: A gets 35, B 105.
    expect_box(a, Rect(10, 10, 135, 40));
    // B's left edge is 10 padding + 135 for A + 10 spacing = 155. Its width is 50 preferred + 105
    // spare, also 155 by coincidence. The height is 60 - 20 = 40.
    expect_box(b, Rect(155, 10, 155, 40));
}

// When the room lies between the summed minimums and the summed preferred widths, children get the
// same fraction of the way from one to the other. Here it is (100 - 40) / (200 - 40) = 0.375, and
// 20 + 0.375 * 80 = 50.
TEST_F(UiLayoutTest, ShortRoomShrinksControlledChildrenTowardTheirMinimum) {
    GameObject* g = make_group_node(Rect(0, 0, 100, 30));
    auto* group = g->add_component<engine::HorizontalLayoutGroup>();
    group->set_child_force_expand_width(false);
    GameObject* a = child(g, {0, 0}, "A");
    a->add_component<engine::LayoutElement>()->set_min_width(20);
    a->get_component<engine::LayoutElement>()->set_preferred_width(100);
    GameObject* b = child(g, {0, 0}, "B");
    b->add_component<engine::LayoutElement>()->set_min_width(20);
    b->get_component<engine::LayoutElement>()->set_preferred_width(100);
    engine::rebuild_layout(*g);
    // 100 of room between mins 40 and preferred 200: each takes 20 + 80 * 60 / 160.
    expect_box(a, Rect(0, 0, 50, 30));
    expect_box(b, Rect(50, 0, 50, 30));
}

// A skipped child must cost neither its height nor a spacing. B therefore starts at 6 + 30 + 8 =
// 44; counting one skipped child would push it to 82.
TEST_F(UiLayoutTest, VerticalColumnSkipsInactiveAndIgnoringChildren) {
    GameObject* g = make_group_node(Rect(0, 0, 200, 400));
    auto* group = g->add_component<engine::VerticalLayoutGroup>();
    group->set_spacing(8);
    group->set_padding({4, 4, 6, 0});
    group->set_child_force_expand_height(false);
    // Heights stay as the children set them, 30 and 50, while width is still controlled: 200 - 4 -
    // 4 = 192 replaces their own 10.
    group->set_child_control_height(false);
    GameObject* a = child(g, {10, 30}, "A");
    GameObject* hidden = child(g, {10, 30}, "Hidden");
    hidden->set_active(false);
    GameObject* free = child(g, {10, 30}, "Free");
    free->add_component<engine::LayoutElement>()->set_ignore_layout(true);
    // An arbitrary position that the pass must leave as it is; the last check reads it back.
    free->transform().set_anchored_position({7, 7});
    GameObject* b = child(g, {10, 50}, "B");
    engine::rebuild_layout(*g);
    expect_box(a, Rect(4, 6, 192, 30));
    expect_box(b, Rect(4, 44, 192, 50));
    EXPECT_EQ(free->transform().anchored_position(), Vec2(7, 7));
}

// The fifth child has index 4, which is row 1, column 1 when counted from the start corner. From
// the upper left that is x = 10 + 110 = 120 and y = 10 + 60 = 70. Starting from the right changes
// nothing, as column 1 of 3 is the middle one. Starting from the bottom makes the second row the
// upper one, so y = 10.
TEST_F(UiLayoutTest, GridFillsRowsFromTheChosenCorner) {
    struct Case {
        engine::GridLayoutGroup::Corner corner;
        engine::GridLayoutGroup::Axis axis;
        Rect fifth;  // the fifth child's box
    };
    using Corner = engine::GridLayoutGroup::Corner;
    using Axis = engine::GridLayoutGroup::Axis;
    // 350 wide with padding 10 + 10 and cells 100 + spacing 10: 3 columns; 5 children make 2 rows.
    const Case cases[] = {
        {Corner::UpperLeft, Axis::Horizontal, Rect(120, 70, 100, 50)},
        {Corner::UpperRight, Axis::Horizontal, Rect(120, 70, 100, 50)},
        {Corner::LowerLeft, Axis::Horizontal, Rect(120, 10, 100, 50)},
    };
    for (const Case& c : cases) {
        GameObject* g = make_group_node(Rect(0, 0, 350, 300));
        auto* grid = g->add_component<engine::GridLayoutGroup>();
        grid->set_cell_size({100, 50});
        grid->set_spacing({10, 10});
        grid->set_padding({10, 10, 10, 10});
        grid->set_start_corner(c.corner);
        grid->set_start_axis(c.axis);
        std::vector<GameObject*> kids;
        for (int i = 0; i < 5; ++i) kids.push_back(child(g, {1, 1}, std::to_string(i).insert(0, 1, 'C')));
        // The pair is columns, then rows. Three columns take 3 * 100 + 2 * 10 = 320 of the 330
        // inside the padding, and a fourth would not fit.
        EXPECT_EQ(grid->columns_and_rows(5), std::make_pair(3, 2));
        engine::rebuild_layout(*g);
        expect_box(kids[4], c.fifth);
        // Removes this case's group at once, so that the next case starts with an empty canvas.
        GameObject::destroy_immediate(g);
    }
}

// A fixed column count keeps the grid from deriving its columns from the width, which starts at 10
// and would not hold even one cell. The fitter on the same object then takes the grid's preferred
// size as the object's own.
TEST_F(UiLayoutTest, FixedColumnGridAndFitterGrowTheContent) {
    GameObject* g = make_group_node(Rect(0, 0, 10, 10));
    auto* grid = g->add_component<engine::GridLayoutGroup>();
    grid->set_cell_size({40, 40});
    grid->set_spacing({5, 5});
    grid->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->set_constraint_count(4);
    auto* fitter = g->add_component<engine::ContentSizeFitter>();
    fitter->set_horizontal_fit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->set_vertical_fit(engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 10; ++i) child(g, {1, 1});
    step();  // the frame's own pass
    // 4 columns, 3 rows: 4 * 40 + 3 * 5 wide, 3 * 40 + 2 * 5 high.
    EXPECT_EQ(g->transform().rect().size(), Vec2(175, 130));
    // Index 9 is row 2, column 1, so x = 1 * 45 and y = 2 * 45, where 45 is a cell plus its
    // spacing.
    expect_box(g->child(9), Rect(45, 90, 40, 40));
}

// Preferred heights must travel upwards: the icon's 30 becomes the row's, and the row, the spacing
// and the text add up to the column's. The column starts only 10 high, so the final check fails
// unless the fitter grows it.
TEST_F(UiLayoutTest, NestedGroupsAndATextThatSizesItsRow) {
    GameObject* g = make_group_node(Rect(0, 0, 400, 10));
    auto* column = g->add_component<engine::VerticalLayoutGroup>();
    column->set_child_force_expand_height(false);
    column->set_spacing(10);
    g->add_component<engine::ContentSizeFitter>()->set_vertical_fit(engine::ContentSizeFitter::FitMode::PreferredSize);
    GameObject* row = child(g, {0, 0}, "Row");
    auto* row_group = row->add_component<engine::HorizontalLayoutGroup>();
    row_group->set_child_force_expand_width(false);
    GameObject* icon = child(row, {0, 0}, "Icon");
    icon->add_component<engine::LayoutElement>()->set_preferred_width(30);
    icon->get_component<engine::LayoutElement>()->set_preferred_height(30);
    GameObject* label = child(g, {0, 0}, "Label");
    auto* text = label->add_component<engine::Text>();
    text->set_font_size(20);
    text->set_text("一行字");
    engine::rebuild_layout(*g);
    EXPECT_NEAR(box(row).height, 30, 0.01);
    EXPECT_NEAR(box(icon).width, 30, 0.01);
    // The text is asked for its height, so the expected total does not depend on the font's
    // measurements.
    const float text_height = text->preferred_height();
    EXPECT_GT(text_height, 0);
    // The label starts below the row's 30 and the spacing of 10.
    EXPECT_NEAR(box(label).y, 40, 0.01);
    EXPECT_NEAR(g->transform().rect().height, 30 + 10 + text_height, 0.01);
}

// The first frame settles the row with A alone. The second must notice the new child without a
// forced rebuild and put it right after A's 50, as no spacing is set.
TEST_F(UiLayoutTest, TheFramePassMovesAChildAddedLate) {
    GameObject* g = make_group_node(Rect(0, 0, 200, 100));
    auto* group = g->add_component<engine::HorizontalLayoutGroup>();
    group->set_child_control_width(false);
    group->set_child_force_expand_width(false);
    child(g, {50, 50}, "A");
    step();
    GameObject* b = child(g, {50, 50}, "B");
    step();
    EXPECT_NEAR(box(b).x, 50, 0.01);
}

}  // namespace
