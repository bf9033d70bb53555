// Pop-up menus: sub-buttons taken from the last child backwards, stacked one
// size apart along the direction, hidden at once when unused, folded back and
// hidden at the end of the move; the arrow turns; a sliding action that is
// already out does not restart.
#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/widgets/PopupMenu.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec3;
using namespace ui_test;

// Drives a pop-up menu and a sliding action through their buttons and reads back positions, active
// flags and the arrow's angle after a number of frames. The fixture gives every test a canvas, a
// root with three sub-buttons of 60 by 40, and a menu wired to that root, a controller button and
// an arrow. The menu tests work on this shared set, while the sliding tests use just the canvas
// and build their own host. Moves run on stepped frames, sixty to a second, so a check on an end
// position needs enough steps before it.
class PopupMenuTest : public UiScene {
protected:
    PopupMenuTest() {
        make_event_system();
        m_canvas = make_canvas("Canvas");
        m_root = make_node("Root", m_canvas, Rect(100, 100, 40, 40));
        for (int i = 0; i < 3; ++i) {
            GameObject* child = GameObject::create_ui("Sub" + std::to_string(i), m_root);
            child->transform().set_size_delta({60, 40});
            child->add_component<engine::Image>();
            child->add_component<engine::Button>();
            GameObject::create_ui("Text", child)->add_component<engine::Text>();
        }
        GameObject* host = make_node("Menu", m_canvas, Rect(0, 0, 40, 40));
        // The host stays inactive until the root, the controller and the arrow are assigned, so
        // the menu is first activated with all three references in place.
        host->set_active(false);
        m_controller = host->add_component<engine::Button>();
        host->add_component<engine::Image>();
        m_arrow = make_node("Arrow", host, Rect(0, 0, 10, 10))->add_component<engine::Image>();
        m_menu = host->add_component<Morvik::PopupMenu>();
        m_menu->m_ContextRoot = engine::Ref<GameObject>(m_root);
        m_menu->m_ControllerButton = engine::Ref<engine::Button>(m_controller);
        m_menu->m_DirImage = engine::Ref<engine::Image>(m_arrow);
        host->set_active(true);
    }
    GameObject* child(int i) const { return m_root->child(i); }

    GameObject* m_canvas = nullptr;
    GameObject* m_root = nullptr;
    engine::Button* m_controller = nullptr;
    engine::Image* m_arrow = nullptr;
    Morvik::PopupMenu* m_menu = nullptr;
};

TEST_F(PopupMenuTest, TwoSubButtonsUnfoldFromTheLastChildOneSizeApart) {
    step(2);
    EXPECT_EQ(m_menu->currentState(), Morvik::PopupMenu::eState::kPull);
    int picked = -1;
    // The first button added takes child 2 and the second takes child 1, which leaves child 0
    // unused. The values stored in picked follow those child indexes.
    EXPECT_TRUE(m_menu->AddSubButton("浇水", [&] { picked = 2; }));
    EXPECT_TRUE(m_menu->AddSubButton("施肥", [&] { picked = 1; }));
    EXPECT_EQ(child(2)->find_child("Text")->get_component<engine::Text>()->text(), "浇水");
    m_controller->on_click().invoke();
    EXPECT_EQ(m_menu->currentState(), Morvik::PopupMenu::eState::kPop);
    // Checked before any frame has passed, so hiding the unused child cannot depend on a tween.
    EXPECT_FALSE(child(0)->active_self()) << "the unused first child hides at once";
    // The farther button needs 85 / 200 = 0.425 seconds, about 26 frames, so 60 frames leave a
    // wide margin.
    step(60);  // 85 units at 200 per second
    EXPECT_TRUE(child(2)->active_self());
    EXPECT_NEAR(child(2)->transform().local_position().y, 45, 1e-3);
    // The two heights differ by 85 - 45 = 40, the height given to each sub-button in the fixture.
    EXPECT_NEAR(child(1)->transform().local_position().y, 85, 1e-3);
    EXPECT_NEAR(m_arrow->transform().local_rotation(), 180, 1e-3);
    child(1)->get_component<engine::Button>()->on_click().invoke();
    EXPECT_EQ(picked, 1);

    m_controller->on_click().invoke();  // fold
    // Two frames are about 0.03 seconds, a small part of the time the unfolding took, so the
    // buttons must still be active here. They may be hidden just when the way back is finished.
    step(2);
    EXPECT_TRUE(child(1)->active_self()) << "still on its way home";
    step(60);
    EXPECT_FALSE(child(1)->active_self());
    EXPECT_FALSE(child(2)->active_self());
    EXPECT_NEAR(child(2)->transform().local_position().y, 0, 1e-3);
    EXPECT_NEAR(m_arrow->transform().local_rotation(), 0, 1e-3);
}

TEST_F(PopupMenuTest, NoMoreSubButtonsThanChildren) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m_menu->AddSubButton("x", nullptr));
    // The root has three children, so a fourth request finds none left. The text variant reports
    // this with false and the custom variant with a null pointer, and neither raises the count.
    EXPECT_FALSE(m_menu->AddSubButton("x", nullptr));
    EXPECT_EQ(m_menu->AddCustomSubButton(nullptr), nullptr);
    EXPECT_EQ(m_menu->buttonCount(), 3);
    m_menu->ResetSubButtons();
    // After a reset the handing out begins again at the last child, and the custom variant returns
    // that child's own transform for the caller to fill.
    EXPECT_EQ(m_menu->AddCustomSubButton(nullptr), &child(2)->transform());
}

TEST_F(PopupMenuTest, ASlidingActionAlreadyOutDoesNotRestart) {
    GameObject* panel = make_node("Slide", m_canvas, Rect(0, 0, 10, 10));
    panel->transform().set_local_position({0, 0, 0});
    GameObject* host = make_node("Action", m_canvas, Rect(0, 0, 10, 10));
    host->set_active(false);
    auto* action = host->add_component<Morvik::PopupAction>();
    Morvik::PopItem item;
    item.m_ContextRoot = engine::Ref<GameObject>(panel);
    // The unfolded place is m_StartPos and the folded one m_EndPos: the panel reaches y = 100 when
    // it pops and y = -100 when it is pulled back.
    item.m_StartPos = {0, 100, 0};
    item.m_EndPos = {0, -100, 0};
    action->m_PopItemArray.push_back(item);
    host->set_active(true);  // unfolds on creation
    step(80);
    EXPECT_NEAR(panel->transform().local_position().y, 100, 1e-3);
    // The number of running tweens is the evidence here. A restart would end at the same position
    // and so could not be seen there, but it would add a tween to this count.
    const int playing = engine::tween::playing_count();
    action->Pop(false);
    EXPECT_EQ(engine::tween::playing_count(), playing);
    action->OnClickControlButton();
    EXPECT_EQ(action->currentState(), Morvik::PopupAction::eState::kPull);
    step(80);  // 200 units at 200 per second
    EXPECT_NEAR(panel->transform().local_position().y, -100, 1e-3);
}

TEST_F(PopupMenuTest, ATemplateNamesTheSlidingItems) {
    // The component types are registered first, because the template names PopupAction by a string
    // that has to be known when the object is built.
    Morvik::RegisterUIComponents();
    GameObject* made = engine::Template::instantiate(nlohmann::json::parse(R"({
        "name": "Host", "ui": true,
        "components": [{"type": "PopupAction", "m_PopItemArray": [
            {"m_ContextRoot": "Drawer", "m_StartPos": [0, 50, 0], "m_EndPos": [0, -50, 0], "m_AnimSpeed": 100}]}],
        "children": [{"name": "Drawer", "ui": true}]})"),
                                                     m_canvas);
    ASSERT_NE(made, nullptr);
    auto* action = made->get_component<Morvik::PopupAction>();
    ASSERT_EQ(action->m_PopItemArray.size(), 1u);
    // The name "Drawer" in the template has to turn into a reference to the child of the object
    // just made.
    EXPECT_EQ(action->m_PopItemArray[0].m_ContextRoot.get(), made->find_child("Drawer"));
    EXPECT_FLOAT_EQ(action->m_PopItemArray[0].m_AnimSpeed, 100);
    // A copy has to point at its own Drawer. If the reference were carried over unchanged, the
    // copy's action would move the first object's drawer.
    GameObject* copy = GameObject::instantiate(*made, m_canvas);
    EXPECT_EQ(copy->get_component<Morvik::PopupAction>()->m_PopItemArray[0].m_ContextRoot.get(),
              copy->find_child("Drawer"));
}

}  // namespace
