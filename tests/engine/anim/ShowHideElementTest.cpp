/*
 * Drives show and hide animations on UI elements built from JSON, by element name or directly on
 * the component. Each test lets frames run, then compares position, the canvas group's alpha and
 * the visible flag with what the durations predict. Listeners append to one shared event list, so
 * its contents prove both which events fired and in what order. Listeners must be attached before
 * the animation they are to record.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/anim/ShowHideElement.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::ShowHideElement;
using engine::ShowHideElements;

class ShowHideTest : public testing_support::RuntimeTest {
protected:
    ShowHideTest() {
        engine::register_engine_components();
        step();
    }
    // Turns seconds into whole frames at 60 per second. Adding 0.5 rounds to the nearest, so a
    // product just under 18 still gives 18 steps and not 17.
    void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }

    // Returns null if the template gives no object or the object has no ShowHideElement.
    ShowHideElement* Make(const std::string& json) {
        engine::GameObject* go = engine::Template::instantiate(nlohmann::json::parse(json));
        return go ? go->get_component<ShowHideElement>() : nullptr;
    }
    std::vector<std::string> m_Events;
    // The name is captured by value because the listeners outlive this call.
    void Listen(ShowHideElement& e, const std::string& name) {
        e.in_start().add_listener([this, name] { m_Events.push_back(name + " in start"); });
        e.in_finish().add_listener([this, name] { m_Events.push_back(name + " in finish"); });
        e.out_start().add_listener([this, name] { m_Events.push_back(name + " out start"); });
        e.out_finish().add_listener([this, name] { m_Events.push_back(name + " out finish"); });
    }
};

TEST_F(ShowHideTest, ShowAndHideByNameRaiseTheirFourEvents) {
    ShowHideElement* e = Make(R"({"name": "Box", "ui": true, "rect": {"anchoredPosition": [10, 20]},
        "components": [{"type": "ShowHideElement", "elementName": "Shop", "startHidden": true,
                        "inDuration": 0.5, "outDuration": 0.25, "inOffset": [0, -100], "inEase": "Linear"}]})");
    ASSERT_NE(e, nullptr);
    Listen(*e, "shop");
    // The JSON lists no CanvasGroup, so this lookup relies on the element having brought one
    // along.
    auto* group = e->game_object()->get_component<engine::CanvasGroup>();
    EXPECT_FALSE(e->visible());
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->blocks_raycasts());

    EXPECT_EQ(ShowHideElements::show_element("Shop"), 1);
    EXPECT_FALSE(e->visible());  // until the in-animation ends
    run(0.25);
    // The offset puts the start at 20 - 100 = -80; a linear half of the way to 20 is -30.
    EXPECT_NEAR(e->transform().anchored_position().y, -30, 3);  // halfway up from 100 below
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
    run(0.25);
    EXPECT_EQ(e->transform().anchored_position(), engine::Vec2(10, 20));
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->blocks_raycasts());
    EXPECT_TRUE(e->visible());
    EXPECT_EQ(ShowHideElements::show_element("Shop"), 0);  // shown already

    // The flag is not symmetrical: it turns true when showing ends, but false as soon as hiding
    // starts.
    EXPECT_EQ(ShowHideElements::hide_element("Shop"), 1);
    EXPECT_FALSE(e->visible());
    run(0.3);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(m_Events,
              (std::vector<std::string>{"shop in start", "shop in finish", "shop out start", "shop out finish"}));
}

TEST_F(ShowHideTest, CategoryInactiveElementsAndInstantHide) {
    ShowHideElement* a = Make(R"({"name": "A", "ui": true, "components": [{"type": "ShowHideElement",
        "elementName": "Tip", "category": "Game", "startHidden": true}]})");
    ShowHideElement* b = Make(R"({"name": "B", "ui": true, "components": [{"type": "ShowHideElement",
        "elementName": "Tip", "startHidden": true}]})");
    ShowHideElement* parked = Make(R"({"name": "C", "ui": true, "components": [{"type": "ShowHideElement",
        "elementName": "Tip", "startHidden": true}]})");
    parked->game_object()->set_active(false);
    // Three elements share the name. The first is passed over for its category and the third for
    // being inactive, which leaves one.
    EXPECT_EQ(ShowHideElements::show_element("Tip"), 1);  // the uncategorised active one
    run(0.5);
    EXPECT_TRUE(b->visible());
    EXPECT_FALSE(a->visible());
    EXPECT_EQ(ShowHideElements::show_element("Tip", "Game"), 1);
    run(0.5);
    // Attached after the element is shown, so the list holds nothing from the in-animation.
    Listen(*a, "a");
    // Without a category, hiding reaches both shown elements, including the one in "Game". The
    // true makes it instant: both out events are recorded with no frame in between.
    EXPECT_EQ(ShowHideElements::hide_element("Tip", true), 2);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"a out start", "a out finish"}));
    EXPECT_EQ(a->game_object()->get_component<engine::CanvasGroup>()->alpha(), 0);
}

TEST_F(ShowHideTest, AnimateAtStartPlaysOnTheFirstFrame) {
    ShowHideElement* e = Make(R"({"name": "Banner", "ui": true, "components": [{"type": "ShowHideElement",
        "elementName": "Banner", "startHidden": true, "animateAtStart": true, "inDuration": 0.2}]})");
    // The listeners go on after instantiation and still hear the start, so the animation waits for
    // a frame to begin.
    Listen(*e, "banner");
    run(0.3);
    EXPECT_TRUE(e->visible());
    EXPECT_EQ(m_Events, (std::vector<std::string>{"banner in start", "banner in finish"}));
    engine::GameObject::destroy(e->game_object());
    // The step lets the destruction take effect; after it the name finds nothing.
    step();
    EXPECT_EQ(ShowHideElements::show_element("Banner"), 0);
}

TEST_F(ShowHideTest, HidingWhileShowingStopsTheInAnimation) {
    ShowHideElement* e = Make(R"({"name": "Box", "ui": true, "components": [{"type": "ShowHideElement",
        "elementName": "Box", "startHidden": true, "inDuration": 1, "outDuration": 0.2}]})");
    Listen(*e, "box");
    e->show();
    run(0.3);
    e->hide();
    // Long enough for the 1 s in-animation to have ended if it were still running, which would add
    // "box in finish" to the list.
    run(1.5);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"box in start", "box out start", "box out finish"}));
    EXPECT_EQ(e->game_object()->get_component<engine::CanvasGroup>()->alpha(), 0);
}

}  // namespace
