// Re-parenting UI nodes, tinting subtrees, the touch-over-UI test and the
// finders with their error lines.
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/UiEventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/widgets/UIFinder.h"
#include "framework/ui/widgets/UIHelper.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::LogKind;
using Morvik::UIFinder;
using Morvik::UIHelper;

// Tests the UI helper functions on small trees below one canvas, which carries a raycaster so that
// pointer positions can hit its graphics. Nodes are made through one helper that puts them on the
// UI layer like the canvas. Most calls act at once and are checked directly; the pointer test
// needs an event system and a step after each queued event. The finder test also reads the log,
// which it clears before counting so that each line belongs to one call.
class UIHelperTest : public testing_support::RuntimeTest {
protected:
    UIHelperTest() {
        m_Canvas = GameObject::create_ui("Canvas");
        m_Canvas->set_layer(engine::kUiLayer);
        m_Canvas->add_component<engine::Canvas>();
        m_Canvas->add_component<engine::GraphicRaycaster>();
    }
    GameObject* Node(const std::string& name, GameObject* parent) {
        GameObject* obj = GameObject::create_ui(name, parent);
        obj->set_layer(engine::kUiLayer);
        return obj;
    }
    GameObject* m_Canvas;
};

TEST_F(UIHelperTest, AttachUIKeepsTheRectangleUnderAScaledParent) {
    GameObject* parent = Node("Parent", m_Canvas);
    // The uneven scale makes a difference visible: had the node kept its world size, its local
    // values would have changed. They have to stay as set, so on screen the node grows with its
    // parent, in x to 1.5 * 2 = 3.
    parent->transform().set_local_scale({2, 3, 1});
    GameObject* node = Node("Node", m_Canvas);
    node->transform().set_anchored_position({10, 20});
    node->transform().set_size_delta({100, 50});
    node->transform().set_local_scale({1.5f, 1.5f, 1});

    UIHelper::AttachUI(node, parent);
    EXPECT_EQ(node->parent(), parent);
    EXPECT_EQ(node->transform().anchored_position(), engine::Vec2(10, 20));
    EXPECT_EQ(node->transform().size_delta(), engine::Vec2(100, 50));
    EXPECT_EQ(node->transform().local_scale().x, 1.5f);
}

TEST_F(UIHelperTest, NodeColorReachesEveryImageAndTextBelow) {
    GameObject* top = Node("Top", m_Canvas);
    auto* image = top->add_component<engine::Image>();
    GameObject* hidden = Node("Hidden", top);
    // The text sits two levels down below an inactive node, so the tint has to go through the
    // whole subtree and include what is hidden.
    hidden->set_active(false);
    auto* text = Node("Label", hidden)->add_component<engine::Text>();

    UIHelper::SetUINodeGrey(top);
    EXPECT_EQ(image->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(text->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    // Returning to normal means plain white, and it has to reach the hidden text just as the grey
    // did.
    UIHelper::SetUINodeNormal(top);
    EXPECT_EQ(text->color(), engine::Color(1, 1, 1, 1));
}

TEST_F(UIHelperTest, OnlyATouchCountsAsPointingOverUI) {
    GameObject::create("EventSystem")->add_component<engine::EventSystem>();
    GameObject* button = Node("Button", m_Canvas);
    // Anchors and pivot in the lower left corner make the button cover 0 to 100 on both axes, so
    // (50, 50) lies on it and (500, 900) does not.
    button->transform().set_anchor_min({0, 0});
    button->transform().set_anchor_max({0, 0});
    button->transform().set_pivot({0, 0});
    button->transform().set_size_delta({100, 100});
    button->add_component<engine::Image>();
    step();

    runtime().input().queue_pointer(engine::PointerPhase::Move, {50, 50});
    step();
    EXPECT_FALSE(UIHelper::IsPointOverSceneObjectMobile());  // a hovering mouse
    runtime().input().queue_pointer(engine::PointerPhase::Down, {50, 50});
    step();
    EXPECT_TRUE(UIHelper::IsPointOverSceneObject());
    // No release is queued, so the pointer is still down here. The answer turns false purely
    // because nothing lies beneath it.
    runtime().input().queue_pointer(engine::PointerPhase::Move, {500, 900});
    step();
    EXPECT_FALSE(UIHelper::IsPointOverSceneObjectMobile());  // pressed, but over nothing
}

TEST_F(UIHelperTest, FindersLogEveryMiss) {
    GameObject* panel = Node("Panel", m_Canvas);
    GameObject* body = Node("Body", panel);
    auto* icon = Node("Icon", body)->add_component<engine::Image>();
    GameObject* off = Node("Off", body);
    off->set_active(false);
    // The sole text in this tree lies below the inactive Off node, and the last two searches
    // depend on that.
    auto* offText = Node("Deep", off)->add_component<engine::Text>();

    EXPECT_EQ(UIFinder::Find<engine::Image>(panel, "Body/Icon"), icon);
    EXPECT_EQ(UIFinder::Find<engine::Text>(panel, "Body/Icon"), nullptr);  // no such component: no log
    EXPECT_EQ(m_log.errors(), 0);

    struct Miss {
        // Yields true when the finder came back with a null pointer, which lets finders with
        // different result types share one table.
        std::function<bool()> call;
        const char* error;
    };
    // The logged name is the part that was looked for: the whole path for Find, but only the
    // child's name, "Lost", for FindInChild, whose parent Body exists.
    const Miss misses[] = {
        {[&] { return UIFinder::Find<engine::Image>(panel, "Body/Nope") == nullptr; },
         "Error Not Find Compoment:Body/Nope"},
        {[&] { return UIFinder::FindTransform(panel, "Gone") == nullptr; }, "Error Not Find Obj:Gone"},
        {[&] { return UIFinder::FindInChild<engine::Image>(panel, "Body", "Lost") == nullptr; },
         "Error Not Find Compoment:Lost"},
        {[&] { return UIFinder::FindInChildChildren<engine::Text>(&panel->transform(), "Void", true) == nullptr; },
         "Error Not Find:Void"},
    };
    for (const Miss& m : misses) {
        // Clearing first ties the count to this one call, which has to log its line exactly once.
        m_log.clear();
        EXPECT_TRUE(m.call()) << m.error;
        EXPECT_EQ(m_log.count(LogKind::Error, m.error), 1) << m.error;
    }

    m_log.clear();
    // A null start is answered with null and without an error line, unlike a name that is not
    // found. The cast selects the overload that takes a transform.
    EXPECT_EQ(UIFinder::FindTransform(static_cast<engine::Transform*>(nullptr), "Body"), nullptr);
    EXPECT_EQ(m_log.errors(), 0);
    EXPECT_EQ(UIFinder::FindInChild<engine::Image>(panel, "Body", "Icon"), icon);
    // The flag decides whether inactive nodes are searched. Without it the text below Off is
    // passed over; with it the search goes from Body through Off down to Deep.
    EXPECT_EQ(UIFinder::FindInChildChildren<engine::Text>(&panel->transform(), "Body", false), nullptr);
    EXPECT_EQ(UIFinder::FindInChildChildren<engine::Text>(&panel->transform(), "Body", true), offText);
}

}  // namespace
