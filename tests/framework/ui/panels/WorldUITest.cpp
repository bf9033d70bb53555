// World-space UI binding: an element follows a world point through the main
// camera into the UI camera's space, placed once per change, with its offset
// applied once, frozen outside the widened view, and never moved without a
// target.
#include "engine/scene/Camera.h"
#include "framework/ui/panels/WorldUI.h"
#include "tests/framework/ui/PanelTestSupport.h"

namespace {

using namespace panel_test;
using engine::Vec3;

// The main camera sees 5.625 x 10 units on the 720 x 1280 screen.
constexpr float kHalfWidth = 5.0f * 720.0f / 1280.0f;

float WorldXAtViewport(float viewportX) { return viewportX * 2 * kHalfWidth - kHalfWidth; }

class WorldUITest : public PanelTest {
protected:
    WorldUITest() {
        m_Main = engine::GameObject::create("Main");
        m_Main->set_tag("MainCamera");
        m_Main->add_component<engine::Camera>();
        m_Element = engine::GameObject::create_ui("Bubble", root().panelRoot());
        m_Element->transform().set_size({80, 40});
        m_Holder = engine::GameObject::create("Holder");
    }
    // Where the element is put for a world point.
    Vec3 Expected(Vec3 world) const {
        const Vec3 viewport = engine::Camera::main()->world_to_viewport_point(world);
        return const_cast<WorldUITest*>(this)->root().uiCamera()->viewport_to_world_point(viewport);
    }
    static void ExpectNear(Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3);
        EXPECT_NEAR(a.y, b.y, 1e-3);
    }
    engine::GameObject* m_Main = nullptr;
    engine::GameObject* m_Element = nullptr;
    engine::GameObject* m_Holder = nullptr;
};

TEST_F(WorldUITest, PlacesOnceAndAppliesTheOffsetOnce) {
    auto* bind = m_Holder->add_component<Morvik::WorldUIBindPos>();
    bind->set_uiOffset({10, 0, 0});
    bind->set_followPosition({1, 2, 0});
    bind->set_targetUI(m_Element);
    step();
    const Vec3 placed = m_Element->transform().local_position();
    step(3);
    EXPECT_EQ(m_Element->transform().local_position().x, placed.x);  // no accumulation

    // Moved by hand, it stays: the point did not move and nothing is dirty.
    m_Element->transform().set_local_position({0, 0, 0});
    step();
    EXPECT_EQ(m_Element->transform().local_position().x, 0);
    bind->SetDirty();
    step();
    EXPECT_NEAR(m_Element->transform().local_position().x, placed.x, 1e-3);
    EXPECT_EQ(m_Element->transform().local_position().z, 0);
}

TEST_F(WorldUITest, FollowsInsideTheWidenedViewAndFreezesBeyondIt) {
    auto* bind = m_Holder->add_component<Morvik::WorldUIBindPos>();
    bind->set_targetUI(m_Element);
    const Vec3 point{0, 0, 0};
    bind->set_followPosition(point);
    step();
    // The camera moves so the point sits at viewport x 1.1: still followed.
    m_Main->transform().set_position({-WorldXAtViewport(1.1f), 0, -10});
    step();
    ExpectNear(m_Element->transform().position(), Expected(point));
    const Vec3 at11 = m_Element->transform().position();
    // At 1.3 it freezes where it was.
    m_Main->transform().set_position({-WorldXAtViewport(1.3f), 0, -10});
    step();
    ExpectNear(m_Element->transform().position(), at11);
    // Marked dirty, it is placed once more.
    bind->SetDirty();
    step();
    ExpectNear(m_Element->transform().position(), Expected(point));
}

TEST_F(WorldUITest, FollowsAMovingObjectUntilItIsDestroyed) {
    engine::GameObject* hero = engine::GameObject::create("Hero");
    auto* bind = m_Holder->add_component<Morvik::WorldUIBindTransform>();
    bind->set_worldOffset({0, 1, 0});
    bind->set_targetUI(m_Element);
    bind->set_followTransform(hero);
    hero->transform().set_position({1, 1, 0});
    step();
    ExpectNear(m_Element->transform().position(), Expected({1, 2, 0}));
    hero->transform().set_position({-1, 0, 0});
    step();
    ExpectNear(m_Element->transform().position(), Expected({-1, 1, 0}));

    const Vec3 last = m_Element->transform().position();
    engine::GameObject::destroy(hero);
    step(2);
    ExpectNear(m_Element->transform().position(), last);
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(WorldUITest, NothingMovesWithoutATarget) {
    Morvik::WorldUIBinding binding;
    binding.Set(nullptr, Vec3{1, 1, 0}, Vec3{}, Vec3{});
    EXPECT_EQ(binding.bindMode(), Morvik::BindMode::None);
    binding.Set(m_Element, nullptr, Vec3{}, Vec3{});
    EXPECT_EQ(binding.bindMode(), Morvik::BindMode::None);
    binding.Tick();  // mode none: nothing

    auto* bind = m_Holder->add_component<Morvik::WorldUIBindPos>();
    bind->set_followPosition({2, 2, 0});  // no target: no binding
    step();
    EXPECT_EQ(bind->binding(), nullptr);
    EXPECT_EQ(m_Element->transform().local_position().x, 0);
}

}  // namespace
