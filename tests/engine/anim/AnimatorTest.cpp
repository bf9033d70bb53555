/*
 * Builds a popup from a JSON template and plays its animator states under simulated frames,
 * checking the poses and the end notices. The template gives the popup its Animator and
 * CanvasGroup, and the fixture adds a listener that records ended states and destroys the popup on
 * one event. Component types must be registered before the template is instantiated. Tests start a
 * state with play(), advance time with run(), then read the window's transform, the group's alpha
 * or the listener's record.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Vec3;

// Hears the ends of its object's animator, and closes (destroys) the object on "Close".
class ClosingListener : public engine::Component, public engine::AnimatorListener {
public:
    // Entries read "state:event"; a state without an event leaves nothing after the colon, as in
    // "PanelOpen:".
    std::vector<std::string> heard;
    void OnAnimatorStateEnd(const std::string& state, const std::string& event) override {
        heard.push_back(state + ":" + event);
        // The notice comes from an animator on this same object, so destroy() is used and not
        // destroy_immediate(), which would remove the object while its own code is running.
        if (event == "OnCloseSelf") engine::GameObject::destroy(game_object());
    }
};

// A key is a time followed by its values. A state lasts until its latest key, 0.4 for PanelOpen,
// unless it gives a length, as Wait does. An empty path means the animator's own object, so alpha
// drives the popup's CanvasGroup.
const char* kTemplate = R"({
  "name": "Popup", "ui": true,
  "components": [
    {"type": "CanvasGroup"},
    {"type": "Animator", "states": [
      {"name": "PanelOpen", "tracks": [
        {"path": "Window", "property": "scale", "ease": "OutQuad", "keys": [[0, 0.5], [0.4, 1]]},
        {"path": "", "property": "alpha", "keys": [[0, 0], [0.2, 1]]}]},
      {"name": "PanelClose", "event": "OnCloseSelf", "tracks": [
        {"path": "Window", "property": "anchoredPosition", "keys": [[0, 0, 0], [0.5, 0, -300]]}]},
      {"name": "Wait", "length": 0.75},
      {"name": "Spin", "loop": true, "tracks": [{"path": "Window", "property": "rotation", "keys": [[0, 0], [1, 360]]}]}
    ]}
  ],
  "children": [{"name": "Window", "ui": true, "rect": {"sizeDelta": [200, 100]}}]
})";

class AnimatorTest : public testing_support::RuntimeTest {
protected:
    AnimatorTest() {
        engine::register_engine_components();
        m_Popup = engine::Template::instantiate(nlohmann::json::parse(kTemplate));
        m_Listener = m_Popup->add_component<ClosingListener>();
        m_Animator = m_Popup->get_component<engine::Animator>();
        m_Window = m_Popup->find_child("Window");
        step();
    }
    // Turns seconds into whole frames at 60 a second; the 0.5 rounds to the nearest, so 0.7 gives
    // 42 frames.
    void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }

    engine::GameObject* m_Popup = nullptr;
    engine::GameObject* m_Window = nullptr;
    engine::Animator* m_Animator = nullptr;
    ClosingListener* m_Listener = nullptr;
};

TEST_F(AnimatorTest, StatesComeFromTheTemplateWithTheirLengths) {
    ASSERT_NE(m_Animator, nullptr);
    ASSERT_EQ(m_Animator->states().size(), 4u);
    EXPECT_FLOAT_EQ(m_Animator->states()[0].length, 0.4f);
    EXPECT_FLOAT_EQ(m_Animator->states()[2].length, 0.75f);
    std::vector<engine::AnimatorState> states;
    std::string error;
    // An unknown property must fail the read, and the error has to name it.
    EXPECT_FALSE(engine::Animator::read_states(
        nlohmann::json::parse(R"([{"name": "X", "tracks": [{"property": "colour"}]}])"), states, error));
    EXPECT_NE(error.find("colour"), std::string::npos);
}

TEST_F(AnimatorTest, PlayRunsAStateFromItsStartToItsEnd) {
    ASSERT_TRUE(m_Animator->play("PanelOpen"));
    // play() applies the first keys straight away, before any frame runs.
    EXPECT_FLOAT_EQ(m_Window->transform().local_scale().x, 0.5f);
    EXPECT_FLOAT_EQ(m_Popup->get_component<engine::CanvasGroup>()->alpha(), 0.0f);
    run(0.2);
    // Halfway through, a linear ease would give 0.75. OutQuad gives 0.5 + 0.5 * 0.75 = 0.875, so
    // the bounds prove that the ease is applied. The alpha track has already reached its last key
    // at 0.2.
    EXPECT_GT(m_Window->transform().local_scale().x, 0.75f);
    EXPECT_LT(m_Window->transform().local_scale().x, 1.0f);
    EXPECT_FLOAT_EQ(m_Popup->get_component<engine::CanvasGroup>()->alpha(), 1.0f);
    run(0.25);
    EXPECT_FLOAT_EQ(m_Window->transform().local_scale().x, 1.0f);
    EXPECT_FALSE(m_Animator->is_playing());
    EXPECT_EQ(m_Listener->heard, (std::vector<std::string>{"PanelOpen:"}));
    // Again from the start, not from where it stopped.
    m_Animator->play("PanelOpen");
    EXPECT_FLOAT_EQ(m_Window->transform().local_scale().x, 0.5f);
}

TEST_F(AnimatorTest, TheCloseStateEndClosesThePanel) {
    // A Ref turns false once its object is destroyed, which the raw m_Popup cannot show.
    engine::Ref<engine::GameObject> popup(m_Popup);
    m_Animator->play("PanelClose");
    run(0.25);
    // Half of the 0.5 seconds gives half of -300. The window moves 10 a frame, so 6 allows for
    // roughly half a frame.
    EXPECT_NEAR(m_Window->transform().anchored_position().y, -150, 6);
    ASSERT_TRUE(popup);
    run(0.3);
    EXPECT_FALSE(popup);
}

// Wait has no tracks and lasts 0.75: 42 frames stop short of it and 48 pass it. The further second
// shows that the end is sent once.
TEST_F(AnimatorTest, AStateWithoutClipEndsAfterItsLength) {
    int ends = 0;
    m_Animator->state_end().add_listener(
        [&](const std::string& state, const std::string&) { ends += state == "Wait"; });
    m_Animator->play("Wait");
    run(0.7);
    EXPECT_EQ(ends, 0);
    run(0.1);
    EXPECT_EQ(ends, 1);
    run(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorTest, LoopingStateNeverEndsAndRebindRestoresTheStart) {
    // A scale that neither state uses, so rebind() can be seen to restore the real starting pose.
    m_Window->transform().set_local_scale({2, 2, 1});
    m_Animator->play("PanelOpen");
    run(0.1);
    // Starting Spin cuts PanelOpen off at 0.1, and a state cut off this way sends no end notice.
    m_Animator->play("Spin");
    run(2.25);
    EXPECT_TRUE(m_Animator->is_playing());
    // Two full loops and a quarter leave 0.25 * 360 = 90 degrees.
    EXPECT_NEAR(m_Window->transform().local_rotation(), 90, 2);
    m_Animator->rebind();
    EXPECT_EQ(m_Window->transform().local_rotation(), 0);
    // PanelOpen changed the scale, not Spin, so rebind() has to undo earlier states as well as the
    // current one.
    EXPECT_EQ(m_Window->transform().local_scale(), Vec3(2, 2, 1));
    EXPECT_FALSE(m_Animator->is_playing());
    EXPECT_TRUE(m_Listener->heard.empty());
}

TEST_F(AnimatorTest, UnknownStateIsRefusedAndADisabledAnimatorWaits) {
    EXPECT_FALSE(m_Animator->play("Nope"));
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "no state \"Nope\""), 1);
    m_Animator->play("Wait");
    m_Animator->set_enabled(false);
    // A full second is longer than Wait's 0.75, yet the state is still playing because a disabled
    // animator does not advance. After enabling, 0.8 seconds finish it, with a single notice.
    run(1);
    EXPECT_TRUE(m_Animator->is_playing());
    m_Animator->set_enabled(true);
    run(0.8);
    EXPECT_EQ(m_Listener->heard, (std::vector<std::string>{"Wait:"}));
}

}  // namespace
