// The UI event system driven by injected input: clicks, drags, ray casters,
// canvas groups, listeners that change the listener list, toggles, and the
// pointer-over-UI questions.
#include <stdexcept>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PointerPhase;
using engine::Rect;
using engine::Vec2;
using namespace ui_test;

// The button covers x 50..150 and y 50..110. Its centre (100, 80) is the usual target, and (10,
// 10) is a point with no UI under it.
class UiInputTest : public UiScene {
protected:
    UiInputTest() {
        make_event_system();
        m_canvas = make_canvas("Canvas");
        m_button = make_button("Button", m_canvas, Rect(50, 50, 100, 60));
        m_button->on_click().add_listener([this] { ++m_clicks; });
    }

    // The image gives the button an area that can be hit, and both sit on the same object.
    engine::Button* make_button(const std::string& name, GameObject* parent, Rect r) {
        engine::Image* image = make_image(name, parent, r, Color::white());
        return image->game_object()->add_component<engine::Button>();
    }

    GameObject* m_canvas = nullptr;
    engine::Button* m_button = nullptr;
    int m_clicks = 0;
};

TEST_F(UiInputTest, TapOnTheButtonClicksItAndATapBesideItDoesNot) {
    tap({100, 80});
    EXPECT_EQ(m_clicks, 1);
    tap({10, 10});
    EXPECT_EQ(m_clicks, 1);
    // Down on the button, up beside it: no click.
    pointer(PointerPhase::Down, {100, 80});
    pointer(PointerPhase::Up, {10, 10});
    EXPECT_EQ(m_clicks, 1);
    // The same through a tap queued in one go (its up arrives a frame later).
    runtime().input().queue_tap({60, 60});
    step(2);
    EXPECT_EQ(m_clicks, 2);
}

TEST_F(UiInputTest, MovingPastTheDragThresholdCancelsTheClick) {
    struct Case {
        Vec2 to;
        int clicks;
    };
    // Moves of 5 and 9 pixels still click, while 11 sideways and 12 along y do not, so the limit
    // lies between 9 and 11. All end points are still on the button, so distance alone decides.
    for (const Case& c : {Case{{105, 80}, 1}, Case{{109, 80}, 1}, Case{{111, 80}, 0}, Case{{100, 92}, 0}}) {
        m_clicks = 0;
        drag({100, 80}, c.to);
        EXPECT_EQ(m_clicks, c.clicks) << "to " << c.to.x << "," << c.to.y;
    }
    // An up far away after a down, without moves in between, is a drag too.
    m_clicks = 0;
    pointer(PointerPhase::Down, {60, 60});
    // The release is 80 pixels away but still inside the button, which ends at x 150. What cancels
    // the click is therefore the distance, not a release on something else.
    pointer(PointerPhase::Up, {140, 60});
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(UiInputTest, DisabledRaycasterIsSkippedButAnswersWhenAskedDirectly) {
    auto* raycaster = m_canvas->get_component<engine::GraphicRaycaster>();
    // The event system passes over a disabled ray caster, both for taps and for the screen point
    // question. A direct call to raycast() does not look at the enabled state and still finds the
    // button.
    raycaster->set_enabled(false);
    tap({100, 80});
    EXPECT_EQ(m_clicks, 0);
    EXPECT_FALSE(engine::EventSystem::is_screen_point_over_ui({100, 80}));

    std::vector<engine::RaycastResult> hits;
    raycaster->raycast(Vec2{100, 80}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].game_object.get(), m_button->game_object());
    // A hit names the ray caster that produced it.
    EXPECT_EQ(hits[0].module, raycaster);

    raycaster->set_enabled(true);
    tap({100, 80});
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(UiInputTest, ListenersMayRemoveThemselvesAndOthersDuringTheClick) {
    std::vector<std::string> calls;
    // The ids are declared before the listeners because the lambdas capture them by reference:
    // each id is known only once add_listener has returned, and the lambdas read it later, during
    // the click.
    engine::UiListenerId self = 0, later = 0;
    self = m_button->on_click().add_listener([&] {
        calls.push_back("self");
        m_button->on_click().remove_listener(self);
    });
    m_button->on_click().add_listener([&] {
        calls.push_back("remover");
        // This runs before the turn of the listener it removes, so that one is never called, even
        // in the click already under way. On the second click the id is already gone, and removing
        // it again changes nothing.
        m_button->on_click().remove_listener(later);
        // Added during the click: first called by the next one.
        m_button->on_click().add_listener([&] { calls.push_back("added"); });
    });
    later = m_button->on_click().add_listener([&] { calls.push_back("later"); });
    // The exception stops neither the click nor the listeners after it: it is logged once per
    // click, and "last" still runs.
    m_button->on_click().add_listener([&] { throw std::runtime_error("broken listener"); });
    m_button->on_click().add_listener([&] { calls.push_back("last"); });

    tap({100, 80});
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover", "last"}));
    EXPECT_EQ(m_log.count(engine::LogKind::Exception, "broken listener"), 1);
    calls.clear();
    tap({100, 80});
    // "self" and "later" are gone. "remover" adds another listener during this click too, but that
    // one has to wait for a third click, so "added" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "last", "added"}));
}

TEST_F(UiInputTest, TopmostCanvasTakesTheClick) {
    // The 10 puts this canvas above the fixture's one, so where the two buttons overlap, x 50..120
    // and y 50..110, the cover gets the tap.
    GameObject* top = make_canvas("Top", 10);
    engine::Button* cover = make_button("Cover", top, Rect(0, 0, 120, 120));
    int cover_clicks = 0;
    cover->on_click().add_listener([&] { ++cover_clicks; });
    tap({100, 80});
    EXPECT_EQ(cover_clicks, 1);
    EXPECT_EQ(m_clicks, 0);
    // Beyond the cover the button below still works.
    tap({140, 100});
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(UiInputTest, CanvasGroupsBlockHitsOrInteraction) {
    GameObject* top = make_canvas("Top", 10);
    engine::Button* cover = make_button("Cover", top, Rect(0, 0, 200, 200));
    int cover_clicks = 0;
    cover->on_click().add_listener([&] { ++cover_clicks; });
    // The group sits on the canvas object and acts on the cover below it, whose own settings stay
    // untouched throughout the test.
    auto* group = top->add_component<engine::CanvasGroup>();

    // Without blocking, the cover is no longer found by hit tests, so the tap reaches the lower
    // canvas.
    group->set_blocks_raycasts(false);
    tap({100, 80});
    EXPECT_EQ(cover_clicks, 0);
    EXPECT_EQ(m_clicks, 1);  // the hit went through to the button below

    group->set_blocks_raycasts(true);
    group->set_interactable(false);
    tap({100, 80});
    EXPECT_EQ(cover_clicks, 0);
    EXPECT_EQ(m_clicks, 1);  // hit, but not interactable, and it still covers the button
    // The button's own flag was never changed: is_interactable() takes the groups above it into
    // account, and the tint follows.
    EXPECT_FALSE(cover->is_interactable());
    EXPECT_EQ(cover->target_graphic()->tint(), cover->colors().disabled);
}

TEST_F(UiInputTest, PressTintsTheTargetGraphicUntilRelease) {
    const auto& colors = m_button->colors();
    pointer(PointerPhase::Down, {100, 80});
    EXPECT_EQ(m_button->target_graphic()->tint(), colors.pressed);
    pointer(PointerPhase::Up, {100, 80});
    // Checks only that the pressed tint is gone and leaves open which tint replaces it.
    EXPECT_NE(m_button->target_graphic()->tint(), colors.pressed);
    m_button->set_interactable(false);
    tap({100, 80});
    // The one click comes from the down and up above; the tap on the disabled button adds none.
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(m_button->target_graphic()->tint(), colors.disabled);
}

TEST_F(UiInputTest, PointerOverUiFollowsTheLastPointerPosition) {
    auto* system = engine::EventSystem::current();
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->is_pointer_over_game_object());  // no pointer yet
    tap({100, 80});
    // The tap is over by now, so the answer comes from the last known position, not from a pointer
    // still held down.
    EXPECT_TRUE(system->is_pointer_over_game_object());
    tap({10, 10});
    EXPECT_FALSE(system->is_pointer_over_game_object());
    // This form takes its own point and ignores the pointer, which was last at (10, 10).
    EXPECT_TRUE(engine::EventSystem::is_screen_point_over_ui({60, 60}));
    EXPECT_FALSE(engine::EventSystem::is_screen_point_over_ui({200, 60}));
}

TEST_F(UiInputTest, ToggleGroupKeepsOneToggleOn) {
    auto* group = m_canvas->add_component<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The boxes start at x 10, 50 and 90 and are 30 wide, so 10 + 40 + 15 = 65 is the middle
        // of the second one.
        engine::Image* box =
            make_image("Toggle" + std::to_string(i), m_canvas, Rect(10 + 40.0f * i, 200, 30, 30), Color::white());
        engine::Image* check = make_image("Check", box->game_object(), Rect(5, 5, 20, 20), Color::green());
        auto* toggle = box->game_object()->add_component<engine::Toggle>();
        toggle->set_graphic(check);
        toggle->set_group(group);
        // The index is captured by value because it changes with the loop; each toggle must report
        // its own number.
        toggle->on_value_changed().add_listener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    // No toggle was switched on by the test: the group turns on the first one itself when the
    // frame runs.
    step();  // the group starts with one on
    EXPECT_TRUE(toggles[0]->is_on());
    // The check mark is hidden through the alpha of its tint, not by disabling the graphic.
    EXPECT_EQ(toggles[0]->graphic()->tint().a, 1);
    EXPECT_EQ(toggles[1]->graphic()->tint().a, 0);
    // Forgets what was reported while the group set itself up, so only the tap's changes are
    // compared.
    changes.clear();

    tap({10 + 40 + 15, 215});
    EXPECT_FALSE(toggles[0]->is_on());
    EXPECT_TRUE(toggles[1]->is_on());
    // The toggle that goes off reports before the one that comes on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    tap({10 + 40 + 15, 215});  // the last one on cannot be turned off
    EXPECT_TRUE(toggles[1]->is_on());

    // Once switching off is allowed, the same tap that had no effect above leaves the group with
    // no toggle on.
    group->set_allow_switch_off(true);
    tap({10 + 40 + 15, 215});
    EXPECT_FALSE(group->any_toggles_on());
}

// Records the events it gets.
struct Recorder : engine::Component,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerEnterHandler,
                  engine::IPointerExitHandler,
                  engine::IBeginDragHandler,
                  engine::IDragHandler,
                  engine::IEndDragHandler {
    // Must be set before the first event arrives, since the handlers write to it without a check.
    // Sharing one log between components records the order of events across objects.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnPointerDown(engine::PointerEventData&) override { log->push_back(name + " down"); }
    void OnPointerUp(engine::PointerEventData&) override { log->push_back(name + " up"); }
    void OnPointerEnter(engine::PointerEventData&) override { log->push_back(name + " enter"); }
    void OnPointerExit(engine::PointerEventData&) override { log->push_back(name + " exit"); }
    void OnBeginDrag(engine::PointerEventData&) override { log->push_back(name + " begin"); }
    void OnDrag(engine::PointerEventData&) override { log->push_back(name + " drag"); }
    void OnEndDrag(engine::PointerEventData&) override { log->push_back(name + " end"); }
};

TEST_F(UiInputTest, DragGoesToTheNearestDragHandlerAndLetsThePressGo) {
    std::vector<std::string> log;
    // A list (drag handler) holding an item (press handler); the item's image is the hit.
    GameObject* list = make_node("List", m_canvas, Rect(0, 150, 240, 100));
    auto* list_recorder = list->add_component<Recorder>();
    list_recorder->log = &log;
    list_recorder->name = "list";
    engine::Image* item = make_image("Item", list, Rect(10, 10, 100, 50), Color::white());
    // It handles presses but no drags, so the search for a drag handler goes on to the parent
    // list.
    struct ItemPress : engine::Component, engine::IPointerDownHandler, engine::IPointerUpHandler {
        std::vector<std::string>* log = nullptr;
        void OnPointerDown(engine::PointerEventData&) override { log->push_back("item down"); }
        void OnPointerUp(engine::PointerEventData&) override { log->push_back("item up"); }
    };
    item->game_object()->add_component<ItemPress>()->log = &log;

    // The item covers y 160..210. The two moves of 20 pixels each pass the drag threshold at the
    // first one, so the drag begins there and both moves are reported as drags.
    drag({50, 165}, {50, 205}, 2);  // stays over the item
    // The item gets its up right after the drag begins, not at the release, and no second one
    // follows. The list gets the enter and exit although the pointer is over its child.
    const std::vector<std::string> expected{"list enter", "item down", "list begin", "item up",
                                            "list drag",  "list drag", "list end",   "list exit"};
    EXPECT_EQ(log, expected);
}

TEST_F(UiInputTest, SliderFollowsThePointerAlongItsArea) {
    // A 200 wide area at (20, 200) with a fill and a handle.
    GameObject* area = make_node("Area", m_canvas, Rect(20, 200, 200, 20));
    engine::Image* background = make_image("Background", area, Rect(0, 0, 200, 20), Color::grey());
    engine::Image* fill = make_image("Fill", area, Rect(0, 0, 0, 20), Color::green());
    engine::Image* handle = make_image("Handle", area, Rect(0, 0, 10, 20), Color::white());
    // The slider sits on the background, which fills the area and takes the hits; fill and handle
    // are siblings that it moves.
    auto* slider = background->game_object()->add_component<engine::Slider>();
    slider->set_max_value(10);
    slider->set_fill_rect(fill->game_object());
    slider->set_handle_rect(handle->game_object());
    std::vector<float> values;
    slider->on_value_changed().add_listener([&](float v) { values.push_back(v); });

    // The press alone sets the value: 50 of 200 pixels is 0.25, times the maximum of 10 gives 2.5.
    // The same 0.25 goes to the anchors of the fill and the handle.
    pointer(PointerPhase::Down, {20 + 50, 210});
    EXPECT_NEAR(slider->value(), 2.5f, 1e-4);
    EXPECT_NEAR(fill->transform().anchor_max().x, 0.25f, 1e-5);
    EXPECT_NEAR(handle->transform().anchor_min().x, 0.25f, 1e-5);
    // Dragging moves it from the first pixel (no threshold), and past the end it stops at the maximum.
    pointer(PointerPhase::Move, {20 + 52, 210});
    EXPECT_NEAR(slider->value(), 2.6f, 1e-4);
    // The area ends at x 220, so 400 is far past it and the value stops at 10.
    pointer(PointerPhase::Move, {400, 210});
    pointer(PointerPhase::Up, {400, 210});
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->set_whole_numbers(true);
    slider->set_value(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // The release repeats the value 10, and turning on whole numbers leaves it at 10, so neither
    // adds an entry. Setting 3.4 from code reports the rounded 3.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 2.6f, 10, 3}));
}

}  // namespace
