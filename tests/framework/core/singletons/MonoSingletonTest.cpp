/*
 * Checks how component singletons come into being and how long they last. S() takes a component
 * already in the scene or else builds a host object, named after the type or placed at the
 * attribute's path, and OnSingletonInit runs once per instance. Scene changes leave the built
 * hosts alone, while a new runtime starts over with new instances. The last tests cover the
 * helpers beneath: adding a component to a named object, and finding or building objects along a
 * slash-separated path.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/singletons/SceneObjectHelper.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::MonoSingleton;
using Morvik::SceneObjectHelper;
using Morvik::TMonoSingleton;

// Calls S() from its own init hook, which works only if the instance is already known by then;
// otherwise the call would try to make another.
class Beacon : public TMonoSingleton<Beacon> {
public:
    void OnSingletonInit() override {
        ++inits;
        self = S();
    }
    int inits = 0;
    Beacon* self = nullptr;
};

class Placed : public TMonoSingleton<Placed> {
public:
    void OnSingletonInit() override { ++inits; }
    int inits = 0;
};

// Shares its path with OnPathB, to show that two singleton types can live on one object.
class OnPathA : public TMonoSingleton<OnPathA> {
public:
    static constexpr Morvik::TMonoSingletonAttribute kMonoSingletonAttribute{"Managers/Core"};
};
class OnPathB : public TMonoSingleton<OnPathB> {
public:
    static constexpr Morvik::TMonoSingletonAttribute kMonoSingletonAttribute{"Managers/Core"};
};
// Used by the quitting test alone, so no earlier S() call can have left an instance that would
// hide the refusal.
class NeverMade : public TMonoSingleton<NeverMade> {};

class MonoSingletonTest : public testing_support::RuntimeTest {
protected:
    // Moves to an empty scene and runs a frame, so that callers look at what outlived the old
    // scene.
    void changeScene() {
        runtime().scenes().register_scene("Other", [](engine::Scene&) {});
        ASSERT_TRUE(runtime().scenes().load_scene("Other"));
        step();
    }
};

TEST_F(MonoSingletonTest, DefaultHostIsNamedAfterTheTypeAndSurvivesASceneChange) {
    Beacon* beacon = Beacon::S();
    ASSERT_NE(beacon, nullptr);
    EXPECT_EQ(beacon->inits, 1);
    EXPECT_EQ(beacon->self, beacon);  // S() inside the init hook finds the new instance
    EXPECT_EQ(beacon->game_object()->name(), "Singleton of Beacon");
    changeScene();
    EXPECT_EQ(Beacon::S(), beacon);
    EXPECT_EQ(beacon->inits, 1);
}

TEST_F(MonoSingletonTest, AComponentPlacedInTheSceneIsReusedAndInitialised) {
    engine::GameObject* object = engine::GameObject::create("Level");
    Placed* placed = object->add_component<Placed>();
    EXPECT_EQ(Placed::S(), placed);
    EXPECT_EQ(placed->inits, 1);
    // Reuse means that no default host was made beside the placed component.
    EXPECT_EQ(engine::GameObject::find("Singleton of Placed"), nullptr);
}

TEST_F(MonoSingletonTest, AttributePathHostsEachTypeOnTheSameChild) {
    OnPathA* a = OnPathA::S();
    OnPathB* b = OnPathB::S();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The second S() walks the same path, finds the "Core" built by the first and adds its
    // component there.
    EXPECT_EQ(a->game_object(), b->game_object());
    EXPECT_EQ(a->game_object()->name(), "Core");
    ASSERT_NE(a->game_object()->parent(), nullptr);
    EXPECT_EQ(a->game_object()->parent()->name(), "Managers");
    changeScene();
    EXPECT_EQ(OnPathA::S(), a);  // the built root survives scene changes
}

TEST_F(MonoSingletonTest, QuittingCreatesNothingButKeepsLiveInstances) {
    Beacon* beacon = Beacon::S();
    // The flag is static and holds for all singleton types. It blocks creation, not lookup:
    // NeverMade gives null while the living Beacon is still returned.
    MonoSingleton::set_isApplicationQuit(true);
    EXPECT_EQ(NeverMade::S(), nullptr);
    EXPECT_EQ(engine::GameObject::find("Singleton of NeverMade"), nullptr);
    EXPECT_EQ(Beacon::S(), beacon);
    // Clearing the flag makes creation work again, and keeps it from reaching the tests that
    // follow.
    MonoSingleton::set_isApplicationQuit(false);
    EXPECT_NE(NeverMade::S(), nullptr);
}

TEST_F(MonoSingletonTest, ANewRuntimeGetsANewInstance) {
    Beacon* first = Beacon::S();
    ASSERT_NE(first, nullptr);
    // Ends the runtime and its objects, so first must not be dereferenced from here on.
    m_runtime.reset();
    EXPECT_EQ(Beacon::S(), nullptr);  // no runtime: logged, nothing made
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "No Runtime For Singleton:Beacon"), 1);
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = data_dir();
    m_runtime = std::make_unique<engine::Runtime>(std::move(options));
    Beacon* second = Beacon::S();
    ASSERT_NE(second, nullptr);
    // A count of 1 marks a new object that was initialised once. Comparing addresses would prove
    // little, as freed memory can be handed out again.
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(second->game_object()->name(), "Singleton of Beacon");
}

TEST_F(MonoSingletonTest, ComponentOnSceneObjectIsAlwaysANewOne) {
    // The object is looked up by name and reused, but the component is added anew by each call, so
    // two Placed end up on one "Holder". This differs from S(), which would return the existing
    // one.
    auto* first = MonoSingleton::CreateComponentOnSceneObject<Placed>("Holder", false);
    auto* second = MonoSingleton::CreateComponentOnSceneObject<Placed>("Holder", false);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->game_object(), second->game_object());
    auto* unnamed = MonoSingleton::CreateComponentOnSceneObject<Placed>("", false);
    EXPECT_EQ(unnamed->game_object()->name(), "Singleton of Placed");
    changeScene();
    EXPECT_EQ(engine::GameObject::find("Holder"), nullptr);  // not kept without dontDestroy
}

class SceneObjectHelperTest : public testing_support::RuntimeTest {};

TEST_F(SceneObjectHelperTest, BuildsAMissingPathOnceAndKeepsItsRoot) {
    // With both flags true the missing objects are built and the root is kept over scene changes.
    // The repeated call below returns the same C, so existing parts are reused.
    engine::GameObject* c = SceneObjectHelper::FindSceneObject(nullptr, "A/B/C", true, true);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->path(), "A/B/C");
    EXPECT_EQ(SceneObjectHelper::FindSceneObject(nullptr, "A/B/C", true, true), c);
    // With the flags false a missing part gives null.
    EXPECT_EQ(SceneObjectHelper::FindSceneObject(nullptr, "A/X", false, false), nullptr);
    EXPECT_EQ(SceneObjectHelper::FindSceneObject(nullptr, "", true, true), nullptr);
    engine::GameObject* b = c->parent();
    // With a parent given, the path is relative to it: "C" is searched for below B.
    EXPECT_EQ(SceneObjectHelper::FindSceneObject(b, "C", false, false), c);
    runtime().scenes().register_scene("Other", [](engine::Scene&) {});
    runtime().scenes().load_scene("Other");
    step();
    // Nothing may be built with false here, so getting c back proves that it survived and was not
    // made again.
    EXPECT_EQ(SceneObjectHelper::FindSceneObject(nullptr, "A/B/C", false, false), c);
}

}  // namespace
