// Scroll views: the normalised position against the content's position,
// drags with each movement type, inertia, and taps on items inside.
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PointerPhase;
using engine::Rect;
using engine::ScrollRect;
using engine::Vec2;
using namespace ui_test;

class UiScrollRectTest : public UiScene {
protected:
    // A 100x100 viewport at (20, 20) with content of the given size hung from its top-left corner.
    UiScrollRectTest() {
        make_event_system();
        GameObject* canvas = make_canvas("Canvas");
        engine::Image* view = make_image("View", canvas, Rect(20, 20, 100, 100), Color::blue());
        view->game_object()->add_component<engine::RectMask2D>();
        m_content = engine::GameObject::create_ui("Content", view->game_object());
        m_content->transform().set_anchor_min({0, 1});
        m_content->transform().set_anchor_max({0, 1});
        m_content->transform().set_pivot({0, 1});
        m_content->transform().set_size_delta({100, 300});
        m_content->transform().set_anchored_position({0, 0});
        m_content->add_component<engine::Image>()->set_color(Color::white());
        m_scroll = view->game_object()->add_component<ScrollRect>();
        m_scroll->set_content(m_content);
        m_scroll->on_value_changed().add_listener([this](Vec2 p) { m_changes.push_back(p); });
    }

    float content_y() const { return m_content->transform().anchored_position().y; }

    GameObject* m_content = nullptr;
    ScrollRect* m_scroll = nullptr;
    std::vector<Vec2> m_changes;
};

TEST_F(UiScrollRectTest, NormalizedPositionAndContentPositionAgree) {
    // 300 high in a 100 high view: 200 hidden. 1 shows the top, 0 the bottom.
    EXPECT_NEAR(m_scroll->vertical_normalized_position(), 1, 1e-5);
    struct Case {
        float normalized, content_y;
    };
    for (const Case& c : {Case{0, 200}, Case{0.25f, 150}, Case{1, 0}, Case{1.5f, -100}, Case{-0.5f, 300}}) {
        m_scroll->set_vertical_normalized_position(c.normalized);
        EXPECT_NEAR(content_y(), c.content_y, 1e-3) << c.normalized;
        EXPECT_NEAR(m_scroll->vertical_normalized_position(), c.normalized, 1e-5) << c.normalized;
        // And the other way round: moving the content moves the position.
        m_content->transform().set_anchored_position({0, c.content_y});
        EXPECT_NEAR(m_scroll->vertical_normalized_position(), c.normalized, 1e-5) << c.normalized;
    }
    ASSERT_FALSE(m_changes.empty());
    EXPECT_NEAR(m_changes.back().y, -0.5f, 1e-5);

    // Horizontally: 400 wide, 300 hidden; 0 shows the left end.
    m_content->transform().set_size_delta({400, 100});
    m_content->transform().set_anchored_position({0, 0});
    EXPECT_NEAR(m_scroll->horizontal_normalized_position(), 0, 1e-5);
    m_scroll->set_horizontal_normalized_position(0.5f);
    EXPECT_NEAR(m_content->transform().anchored_position().x, -150, 1e-3);
    // The content lays out in the view whatever the view's scale.
    m_scroll->game_object()->transform().set_local_scale({2, 2, 1});
    m_scroll->set_horizontal_normalized_position(1);
    EXPECT_NEAR(m_content->transform().anchored_position().x, -300, 1e-3);
}

TEST_F(UiScrollRectTest, ClampedDragFollowsTheFingerAndStopsAtTheEnds) {
    m_scroll->set_movement_type(ScrollRect::MovementType::Clamped);
    m_scroll->set_inertia(false);
    drag({70, 40}, {70, 90});  // up by 50: shows further down
    EXPECT_NEAR(content_y(), 50, 1e-3);
    EXPECT_NEAR(m_scroll->vertical_normalized_position(), 0.75f, 1e-5);
    ASSERT_FALSE(m_changes.empty());
    EXPECT_NEAR(m_changes.back().y, 0.75f, 1e-5);

    drag({70, 30}, {70, 110});
    drag({70, 30}, {70, 110});
    drag({70, 30}, {70, 110});
    EXPECT_NEAR(content_y(), 200, 1e-3);
    drag({70, 110}, {70, 30});
    EXPECT_NEAR(content_y(), 120, 1e-3);
    // A horizontal drag on a vertical-only view moves nothing sideways.
    m_scroll->set_horizontal(false);
    drag({30, 70}, {110, 70});
    EXPECT_NEAR(m_content->transform().anchored_position().x, 0, 1e-3);
}

TEST_F(UiScrollRectTest, ElasticDragOvershootsThenSpringsBack) {
    m_scroll->set_inertia(false);
    pointer(PointerPhase::Down, {70, 100});
    pointer(PointerPhase::Move, {70, 60});  // pulls the top down by 40
    const float pulled = content_y();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -40);  // against resistance
    EXPECT_GT(m_scroll->vertical_normalized_position(), 1);
    pointer(PointerPhase::Up, {70, 60});
    for (int i = 0; i < 60; ++i) step();
    EXPECT_NEAR(content_y(), 0, 0.5);
    EXPECT_NEAR(m_scroll->vertical_normalized_position(), 1, 0.01);
}

TEST_F(UiScrollRectTest, InertiaKeepsTheContentMovingAfterRelease) {
    for (bool inertia : {false, true}) {
        m_content->transform().set_anchored_position({0, 0});
        m_scroll->set_inertia(inertia);
        m_scroll->set_movement_type(ScrollRect::MovementType::Clamped);
        drag({70, 30}, {70, 70}, 4);
        const float released = content_y();
        for (int i = 0; i < 300; ++i) step();
        if (inertia) {
            EXPECT_GT(content_y(), released + 5);
            EXPECT_NEAR(m_scroll->velocity().y, 0, 1e-3);  // it came to rest
        } else {
            EXPECT_NEAR(content_y(), released, 1e-3);
        }
    }
}

TEST_F(UiScrollRectTest, DragOverAnItemScrollsWithoutClickingIt) {
    GameObject* item = make_node("Item", m_content, Rect(0, 200, 100, 50));
    item->add_component<engine::Image>();
    auto* button = item->add_component<engine::Button>();
    int clicks = 0;
    button->on_click().add_listener([&] { ++clicks; });
    m_scroll->set_inertia(false);
    // The item sits 200..250 above the content's bottom: on screen, 20..70 inside the view.
    const auto corners = item->transform().world_corners();
    const Vec2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    drag(centre, centre + Vec2(0, 40));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content_y(), 40, 1e-3);
    const auto moved = item->transform().world_corners();
    tap({(moved[0].x + moved[2].x) / 2, (moved[0].y + moved[2].y) / 2});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScrollRectTest, AWheelTurnOverTheViewScrollsIt) {
    m_scroll->set_movement_type(ScrollRect::MovementType::Clamped);
    runtime().input().queue_pointer(PointerPhase::Move, {70, 70});
    runtime().input().queue_scroll({0, -1});  // towards the user: show what lies below
    step();
    EXPECT_GT(content_y(), 0);
    float after_one = content_y();
    runtime().input().queue_pointer(PointerPhase::Move, {300, 300});  // outside the view
    runtime().input().queue_scroll({0, -1});
    step();
    EXPECT_FLOAT_EQ(content_y(), after_one);
}

}  // namespace
