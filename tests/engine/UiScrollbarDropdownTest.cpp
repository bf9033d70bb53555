// The scroll bar (handle placement, dragging, paging beside the handle, steps,
// following a scroll view) and the drop-down (its list from the template,
// choosing, closing on a click outside, the hooks around the list).
#include "engine/ui/UiRegistration.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PointerPhase;
using engine::Rect;
using engine::Vec2;
using namespace ui_test;

// With a size of 0.25 on the 200-long track the handle is 50 long and has 150 of travel. The
// positions expected in the tests follow from these two numbers.
class UiScrollbarTest : public UiScene {
protected:
    UiScrollbarTest() {
        make_event_system();
        m_canvas = make_canvas("Canvas");
        // A 200 x 20 track at (20, 20); the handle stretches on its anchors.
        GameObject* track = make_image("Track", m_canvas, Rect(20, 20, 200, 20), Color::blue())->game_object();
        GameObject* handle = GameObject::create_ui("Handle", track);
        // A zero size delta and position make the handle fill exactly the span of its anchors, so
        // moving the anchors is enough to place and size it.
        handle->transform().set_size_delta({0, 0});
        handle->transform().set_anchored_position({0, 0});
        handle->add_component<engine::Image>()->set_color(Color::white());
        m_bar = track->add_component<engine::Scrollbar>();
        m_bar->set_handle_rect(handle);
        m_bar->set_size(0.25f);
        // Records the values sent to listeners, so tests can tell a silent change from a notified
        // one.
        m_bar->on_value_changed().add_listener([this](float v) { m_values.push_back(v); });
        step();
    }
    // Corner 0 is the lower left and corner 2 the upper right, so their difference is the size.
    // This holds for an unrotated handle.
    Rect handle_screen() const {
        const auto corners = m_bar->handle_rect()->transform().world_corners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    GameObject* m_canvas = nullptr;
    engine::Scrollbar* m_bar = nullptr;
    std::vector<float> m_values;
};

// The left edge is 20 + value * 150, so 0.5 gives 95. RightToLeft mirrors the value, and 0 then
// lands at 170.
TEST_F(UiScrollbarTest, HandleCoversItsShareAtTheValue) {
    struct Case {
        engine::Scrollbar::Direction direction;
        float value;
        float left;
    };
    using D = engine::Scrollbar::Direction;
    const Case cases[] = {{D::LeftToRight, 0, 20},
                          {D::LeftToRight, 1, 170},
                          {D::LeftToRight, 0.5f, 95},
                          {D::RightToLeft, 0, 170},
                          {D::RightToLeft, 1, 20}};
    for (const Case& c : cases) {
        m_bar->set_direction(c.direction);
        // The silent setter is what lets the final check demand an empty m_values. No frame runs
        // before the handle is read, so the new position has to show at once.
        m_bar->set_value_without_notify(c.value);
        const Rect h = handle_screen();
        EXPECT_NEAR(h.x, c.left, 0.01) << c.value;
        EXPECT_NEAR(h.width, 50, 0.01);
        EXPECT_NEAR(h.height, 20, 0.01);
    }
    EXPECT_TRUE(m_values.empty());
}

TEST_F(UiScrollbarTest, DragMovesTheHandleWithThePointerAndATrackPressPages) {
    // Grab the handle 10 points right of its centre and drag 75 points: half the room.
    drag({55, 30}, {130, 30});
    // The handle covers 20 to 70, with its centre at 45, and 75 / 150 = 0.5. The grab offset must
    // be kept: centring the handle on the pointer would give (130 - 25 - 20) / 150, about 0.57,
    // and fail here.
    EXPECT_NEAR(m_bar->value(), 0.5f, 0.01);
    EXPECT_FALSE(m_values.empty());
    // A press right of the handle moves one handle length (0.25 of the value's span is not it: the size).
    m_values.clear();
    // At 0.5 the handle covers 95 to 145, so x = 215 is bare track. At 0.75 it ends at 182.5, and
    // a second press still pages.
    tap({215, 30});
    EXPECT_NEAR(m_bar->value(), 0.75f, 0.01);
    tap({215, 30});
    EXPECT_NEAR(m_bar->value(), 1.0f, 0.01);
    // At 1.0 the handle covers 170 to 220, so this press lands on the handle itself. The value
    // stays put and the event count stays at two.
    tap({215, 30});
    EXPECT_EQ(m_values.size(), 2u) << "no change, no event";
}

// Five steps mean four intervals, with stops at 0, 0.25, 0.5, 0.75 and 1. The nearest stop wins:
// 0.3 * 4 = 1.2 rounds to 1, giving 0.25, and 0.9 * 4 = 3.6 rounds to 4, giving 1.
TEST_F(UiScrollbarTest, StepsSnapTheValue) {
    m_bar->set_number_of_steps(5);
    m_bar->set_value(0.3f);
    EXPECT_FLOAT_EQ(m_bar->value(), 0.25f);
    m_bar->set_value(0.9f);
    EXPECT_FLOAT_EQ(m_bar->value(), 1.0f);
}

TEST_F(UiScrollbarTest, FollowsAndScrollsAScrollView) {
    engine::Image* view = make_image("View", m_canvas, Rect(20, 100, 100, 100), Color::green());
    GameObject* content = GameObject::create_ui("Content", view->game_object());
    // Anchors and pivot at the top left pin the content's top edge to the view's, so the view
    // starts at the top of the content.
    content->transform().set_anchor_min({0, 1});
    content->transform().set_anchor_max({0, 1});
    content->transform().set_pivot({0, 1});
    content->transform().set_size_delta({100, 400});
    auto* scroll = view->game_object()->add_component<engine::ScrollRect>();
    scroll->set_content(content);
    scroll->set_horizontal(false);
    // The scroll position counts 1 as the top, so the bar has to run upwards for its value to
    // match.
    m_bar->set_direction(engine::Scrollbar::Direction::BottomToTop);
    m_bar->set_scroll_rect(scroll);
    step();
    // The share shown is 100 of view over 400 of content.
    EXPECT_FLOAT_EQ(m_bar->size(), 0.25f);
    EXPECT_FLOAT_EQ(m_bar->value(), 1.0f);  // the top shows
    scroll->set_vertical_normalized_position(0.5f);
    // The bar picks up the view's movement during a frame. The other way round, below, set_value
    // moves the view with no step in between.
    step();
    EXPECT_FLOAT_EQ(m_bar->value(), 0.5f);
    m_bar->set_value(0);
    EXPECT_NEAR(scroll->vertical_normalized_position(), 0, 1e-4);
}

// A drop-down at (20, 260) 160 x 40; its template hangs below with an item of a toggle and a label.
class RecordingDropdown : public engine::Dropdown {
public:
    // Hook calls in the order they came, for checking that they pair up around one opening of the
    // list.
    std::vector<std::string> hooks;

protected:
    void on_list_creating() override { hooks.push_back("creating"); }
    void on_list_destroying() override { hooks.push_back("destroying"); }
};

// The box spans y 260 to 300 and starts with two options and the first one chosen. Taps in the
// tests are aimed using these numbers.
class UiDropdownTest : public UiScene {
protected:
    UiDropdownTest() : UiScene(240, 320) {
        engine::register_ui_components();  // cloning the template makes its components by type
        make_event_system();
        GameObject* canvas = make_canvas("Canvas");
        GameObject* box = make_image("Box", canvas, Rect(20, 260, 160, 40), Color::white())->game_object();
        auto* caption = make_node("Caption", box, Rect(0, 0, 160, 40))->add_component<engine::Text>();
        // The caption covers the whole box, so it must not take the pointer hits meant for the
        // box. The item's label is treated the same way for the toggle under it.
        caption->set_raycast_target(false);
        GameObject* list = make_image("Template", box, Rect(0, -130, 160, 130), Color::blue())->game_object();
        // The item fills the top 40 of the 130-high template, 90 to 130, so the first copy touches
        // the box's lower edge.
        GameObject* item = make_image("Item", list, Rect(0, 90, 160, 40), Color::green())->game_object();
        item->add_component<engine::Toggle>();
        auto* label = make_node("Label", item, Rect(0, 0, 160, 40))->add_component<engine::Text>();
        label->set_raycast_target(false);
        // The template stays hidden; what opens is a copy of it.
        list->set_active(false);
        m_dropdown = box->add_component<RecordingDropdown>();
        m_dropdown->set_template(list);
        m_dropdown->set_item(item);
        m_dropdown->set_item_text(label);
        m_dropdown->set_caption_text(caption);
        m_dropdown->set_options({"白菜", "萝卜"});
        m_dropdown->on_value_changed().add_listener([this](int v) { m_values.push_back(v); });
        step();
    }
    RecordingDropdown* m_dropdown = nullptr;
    std::vector<int> m_values;
};

TEST_F(UiDropdownTest, ClickShowsOneItemPerOptionAndAnItemChooses) {
    EXPECT_EQ(m_dropdown->caption_text()->text(), "白菜");
    tap({100, 280});
    ASSERT_TRUE(m_dropdown->is_expanded());
    const auto& items = m_dropdown->shown_items();
    ASSERT_EQ(items.size(), 2u);
    ASSERT_NE(items[1].get(), nullptr);
    ASSERT_NE(items[1]->find_child("Label"), nullptr);
    ASSERT_NE(items[1]->get_component<engine::Toggle>(), nullptr);
    EXPECT_EQ(items[1]->find_child("Label")->get_component<engine::Text>()->text(), "萝卜");
    EXPECT_TRUE(items[0]->get_component<engine::Toggle>()->is_on());
    EXPECT_FALSE(items[1]->get_component<engine::Toggle>()->is_on());
    // The list grows downwards by one item; the second item sits one item below the first.
    const auto first_corners = items[0]->transform().world_corners();
    const auto second_corners = items[1]->transform().world_corners();
    // The first item's top meets the box's lower edge at 260, and the second is 40 lower.
    EXPECT_NEAR(first_corners[1].y, 260, 0.01);
    EXPECT_NEAR(second_corners[1].y, 220, 0.01);
    // The template's 130 grows by 40 for the second option, so the list's bottom is at 260 - 170 =
    // 90.
    EXPECT_NEAR(m_dropdown->shown_list()->transform().world_corners()[0].y, 90, 0.01);
    // The toggle is fetched before it is switched, because choosing closes the list and the items
    // should not be read after that.
    engine::Toggle* second = items[1]->get_component<engine::Toggle>();
    second->set_is_on(true);
    EXPECT_EQ(m_values, std::vector<int>{1});
    EXPECT_EQ(m_dropdown->caption_text()->text(), "萝卜");
    EXPECT_FALSE(m_dropdown->is_expanded());
    // Both hooks have run by now, with no frame since the choice.
    EXPECT_EQ(m_dropdown->hooks, (std::vector<std::string>{"creating", "destroying"}));
}

TEST_F(UiDropdownTest, ATapOutsideClosesWithoutChoosing) {
    tap({100, 280});
    ASSERT_TRUE(m_dropdown->is_expanded());
    // The list covers x 20 to 180 and y 90 to 260, so this point is clear of both the list and the
    // box.
    tap({230, 20});  // nothing there but the blocker
    EXPECT_FALSE(m_dropdown->is_expanded());
    EXPECT_TRUE(m_values.empty());
    // Closing shows in is_expanded() at once, while the objects themselves need this frame to go.
    step();
    // The list and the blocker are gone after the frame.
    EXPECT_EQ(m_dropdown->game_object()->find_child("Dropdown List"), nullptr);
}

// Takes the pointer's route to a choice, where the earlier test switched the toggle directly.
TEST_F(UiDropdownTest, ATapOnTheListItemChoosesIt) {
    tap({100, 280});
    ASSERT_TRUE(m_dropdown->is_expanded());
    tap({100, 200});  // the second item: 180 to 220
    EXPECT_EQ(m_dropdown->value(), 1);
    EXPECT_EQ(m_values, std::vector<int>{1});
    EXPECT_FALSE(m_dropdown->is_expanded());
}

// Two options make 1 the highest index, so 7 becomes 1. With no options the value is 0 although no
// option has that index, so code that looks up the chosen option must check for an empty list.
TEST_F(UiDropdownTest, ValueIsClampedToTheOptions) {
    m_dropdown->set_value(7);
    EXPECT_EQ(m_dropdown->value(), 1);
    m_dropdown->clear_options();
    EXPECT_EQ(m_dropdown->value(), 0);
    EXPECT_EQ(m_dropdown->caption_text()->text(), "");
}

}  // namespace
