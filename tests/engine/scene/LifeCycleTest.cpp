/*
 * Checks when component callbacks run and in what order, and how objects are destroyed, found,
 * reordered, copied and carried across scene changes. Recorder components append a label and
 * callback name to the list behind g_calls, which the fixture owns; a test acts, runs frames with
 * step(), and compares take() with the expected calls. Because take() empties the list, each
 * comparison covers just the calls since the previous one. Some callbacks run inside the call that
 * causes them and others wait for a frame, so the placing of step() and take() is part of what is
 * tested.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;

// Points to the running fixture's list, and is null outside its lifetime. Components reach the
// list through this global because they hold no reference to the fixture.
std::vector<std::string>* g_calls = nullptr;

// Writes one entry per callback, such as a:Awake, so that several components can share a list and
// still be told apart.
class Recorder : public engine::Component {
public:
    // The default label lets the type be created without arguments.
    explicit Recorder(std::string label = "r") : m_label(std::move(label)) {}
    std::string m_label;
    int updates = 0;

protected:
    void note(const char* what) {
        // Callbacks can still arrive while the runtime is being torn down, when the list is gone;
        // the null check drops them.
        if (g_calls) g_calls->push_back(m_label + ":" + what);
    }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override {
        // Counted apart from the list, so a test can ask how often Update ran without sorting
        // through the other calls.
        ++updates;
        note("Update");
    }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { note("Quit"); }
};

class LifeCycleTest : public testing_support::RuntimeTest {
protected:
    LifeCycleTest() { g_calls = &calls; }
    // This runs before calls is destroyed and before the base fixture's destructor, so callbacks
    // from that later teardown find null and not a dead vector.
    ~LifeCycleTest() override { g_calls = nullptr; }
    // Hands out the calls so far and starts afresh. Tests also call it with the result ignored, to
    // discard setup noise.
    std::vector<std::string> take() {
        auto out = calls;
        calls.clear();
        return out;
    }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifeCycleTest, CallbacksRunInOrderAcrossFrames) {
    GameObject* go = GameObject::create("A");
    go->add_component<Recorder>("a");
    // Awake and OnEnable run inside add_component; Start waits for the first frame.
    EXPECT_EQ(take(), (Calls{"a:Awake", "a:OnEnable"}));
    step();
    EXPECT_EQ(take(), (Calls{"a:Start", "a:Update", "a:LateUpdate"}));
    step();
    EXPECT_EQ(take(), (Calls{"a:Update", "a:LateUpdate"}));
    go->set_active(false);
    go->set_active(true);
    // Switching the object off and on reports at once and does not repeat Awake. The last frame of
    // this test shows that Start is not repeated either.
    EXPECT_EQ(take(), (Calls{"a:OnDisable", "a:OnEnable"}));
    runtime().send_application_pause(true);
    runtime().send_application_quit();
    EXPECT_EQ(take(), (Calls{"a:Pause", "a:Quit"}));
    GameObject::destroy(go);
    EXPECT_TRUE(take().empty());  // deferred to the end of the frame
    step();
    // The object still gets its full frame before OnDisable and OnDestroy, because a queued
    // destroy is carried out after LateUpdate.
    EXPECT_EQ(take(), (Calls{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

// Types with only one of the two frame hooks, and one with neither.
class OnlyLate : public engine::Component {
    void LateUpdate() override {
        if (g_calls) g_calls->push_back("late:LateUpdate");
    }
};
class OnlyUpdate : public engine::Component {
    void Update() override {
        if (g_calls) g_calls->push_back("update:Update");
    }
};
class Still : public engine::Component {};
// Destroys its victim during Update, in the middle of the frame's round of calls, to test that the
// round copes with a component vanishing ahead of it.
class Killer : public engine::Component {
public:
    GameObject* victim = nullptr;

private:
    void Update() override {
        // The exchange clears victim before the destruction starts, so the pointer is used once
        // and later frames do nothing.
        if (victim) GameObject::destroy_immediate(std::exchange(victim, nullptr));
    }
};

// The frame calls only the hooks a type has, in the order the components
// awoke, however many components without them come and go in between.
TEST_F(LifeCycleTest, FramesCallTheHooksEachTypeHasInWakingOrder) {
    // Created first, so it wakes first and its Update comes before those of the components it may
    // destroy.
    auto* killer = GameObject::create("K")->add_component<Killer>();
    GameObject* go = GameObject::create("A");
    go->add_component<Still>();
    go->add_component<OnlyLate>();
    auto* b = go->add_component<Recorder>("b");
    go->add_component<Still>();
    go->add_component<OnlyUpdate>();
    take();
    step();
    // Both passes follow the order of adding. late was added before b, so it leads in LateUpdate,
    // but it has no Update and is absent from that pass.
    EXPECT_EQ(take(), (Calls{"b:Start", "b:Update", "update:Update", "late:LateUpdate", "b:LateUpdate"}));
    // Later components, some gone again, some disabled and enabled again: the same order.
    GameObject* other = GameObject::create("B");
    other->add_component<Still>();
    other->add_component<Recorder>("c");
    take();
    step();
    // Added and destroyed again before the next frame, to leave a gap behind the components that
    // stay.
    GameObject::destroy(go->add_component<Still>());
    // b sits out one frame. Once enabled again it must return to its old place ahead of c, with no
    // second Start.
    b->set_enabled(false);
    step();
    b->set_enabled(true);
    take();
    // A second frame shows that the order is settled and not just right once after the changes.
    for (int frame = 0; frame < 2; ++frame) {
        step();
        EXPECT_EQ(take(),
                  (Calls{"b:Update", "update:Update", "c:Update", "late:LateUpdate", "b:LateUpdate", "c:LateUpdate"}))
            << frame;
    }
    // One destroyed by an earlier component's Update is not called in that frame, nor after.
    killer->victim = other;
    step();
    // destroy_immediate runs the callbacks on the spot, which puts OnDisable and OnDestroy before
    // the first Update of the frame.
    EXPECT_EQ(take(),
              (Calls{"c:OnDisable", "c:OnDestroy", "b:Update", "update:Update", "late:LateUpdate", "b:LateUpdate"}));
    step();
    EXPECT_EQ(take(), (Calls{"b:Update", "update:Update", "late:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifeCycleTest, NothingWakesUnderAnInactiveParentUntilActivated) {
    GameObject* parent = GameObject::create("Parent");
    parent->set_active(false);
    GameObject* child = GameObject::create("Child", parent);
    auto* rec = child->add_component<Recorder>("c");
    step(3);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(rec->has_awoken());
    // The child's own flag stays true; it is the parent that keeps it inactive in the hierarchy.
    EXPECT_TRUE(child->active_self());
    EXPECT_FALSE(child->active_in_hierarchy());

    parent->set_active(true);
    // Activating the parent wakes the child within the call, before any frame runs.
    EXPECT_EQ(take(), (Calls{"c:Awake", "c:OnEnable"}));
    step();
    EXPECT_EQ(take(), (Calls{"c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(LifeCycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    GameObject* go = GameObject::create("A");
    auto* rec = go->add_component<Recorder>("a");
    rec->set_enabled(false);
    // Discards the calls made by adding and disabling, so the next check shows that a disabled
    // component gets nothing from the frames.
    take();
    step(2);
    EXPECT_EQ(take(), (Calls{}));
    rec->set_enabled(true);
    step();
    // Start was held back while the component was disabled and comes in the first frame after
    // enabling, ahead of Update.
    EXPECT_EQ(take(), (Calls{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifeCycleTest, HandlesReadAsGoneAfterTheFrameOfDestruction) {
    GameObject* parent = GameObject::create("Parent");
    GameObject* child = GameObject::create("Child", parent);
    auto* rec = child->add_component<Recorder>("c");
    engine::Ref<GameObject> parent_ref(parent), child_ref(child);
    engine::Ref<Recorder> rec_ref(rec);
    GameObject::destroy(parent);
    // The destroy is only queued, so the handle still finds its object until the frame has run.
    EXPECT_TRUE(child_ref);
    step();
    EXPECT_FALSE(parent_ref);
    // The child and its component were never destroyed by name; they go with the parent.
    EXPECT_FALSE(child_ref);
    EXPECT_FALSE(rec_ref);
    EXPECT_EQ(GameObject::find("Parent"), nullptr);
}

TEST_F(LifeCycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* go = GameObject::create("A");
    auto* rec = go->add_component<Recorder>("a");
    engine::Ref<Recorder> ref(rec);
    GameObject::destroy(rec);
    step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->get_component<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::find("A"), go);
}

// Covers an OnDestroy that queues another destroy for a component in the same tree, which the
// teardown in progress removes as well.
TEST_F(LifeCycleTest, DestroyQueuedWhileATreeIsTornDownIsSafe) {
    struct DestroysOther : engine::Component {
        engine::Component* other = nullptr;
        void OnDestroy() override { GameObject::destroy(other); }
    };
    GameObject* parent = GameObject::create("Parent");
    GameObject* child = GameObject::create("Child", parent);
    auto* victim = child->add_component<Recorder>("victim");
    parent->add_component<DestroysOther>()->other = victim;
    GameObject::destroy(parent);
    step();  // the queued destroy finds its component already gone with the tree
    // Gives anything queued during the teardown a further frame to be dealt with.
    step();
    EXPECT_EQ(GameObject::find("Parent"), nullptr);
}

TEST_F(LifeCycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Component {
        bool spawned = false;
        void Update() override {
            // Without this guard a new Recorder would be added in every frame and the expected
            // calls would not match.
            if (spawned) return;
            spawned = true;
            game_object()->add_component<Recorder>("late");
        }
    };
    GameObject* go = GameObject::create("A");
    go->add_component<Spawner>();
    step();
    // The new component wakes within add_component but joins no pass of the running frame, so even
    // its LateUpdate is missing here.
    EXPECT_EQ(take(), (Calls{"late:Awake", "late:OnEnable"}));
    step();
    EXPECT_EQ(take(), (Calls{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(LifeCycleTest, FindByNameAndPathSeesOnlyActiveObjects) {
    GameObject* a = GameObject::create("A");
    GameObject* b = GameObject::create("B", a);
    GameObject* c = GameObject::create("C", b);
    EXPECT_EQ(GameObject::find("C"), c);
    EXPECT_EQ(GameObject::find("/A/B/C"), c);
    // A path starts at a root object whether or not it has a leading slash.
    EXPECT_EQ(GameObject::find("A/B"), b);
    EXPECT_EQ(a->find_child("B/C"), c);
    b->set_active(false);
    // C itself is still active; its inactive parent B is enough to hide it from find.
    EXPECT_EQ(GameObject::find("C"), nullptr);
    EXPECT_EQ(GameObject::find("/A/B/C"), nullptr);
    EXPECT_EQ(a->find_child("B/C"), c);  // child lookup sees inactive ones
    EXPECT_EQ(c->path(), "A/B/C");
}

TEST_F(LifeCycleTest, SiblingOrderCanBeChanged) {
    GameObject* p = GameObject::create("P");
    GameObject* x = GameObject::create("X", p);
    GameObject* y = GameObject::create("Y", p);
    GameObject* z = GameObject::create("Z", p);
    EXPECT_EQ(z->sibling_index(), 2);
    // The children go from X, Y, Z to Z, X, Y, and moving X to the end then gives Z, Y, X, with Y
    // at index 1.
    z->set_as_first_sibling();
    EXPECT_EQ(p->child(0), z);
    EXPECT_EQ(p->child(1), x);
    x->set_as_last_sibling();
    EXPECT_EQ(p->child(2), x);
    EXPECT_EQ(y->sibling_index(), 1);
}

TEST_F(LifeCycleTest, ObjectsKeptAcrossSceneChangesSurvive) {
    // The callback stands in for a scene file: what it creates becomes the content of Farm.
    runtime().scenes().register_scene("Farm", [](engine::Scene&) { GameObject::create("FarmRoot"); });
    GameObject* kept = GameObject::create("Kept");
    kept->add_component<Recorder>("kept");
    GameObject::dont_destroy_on_load(kept);
    GameObject* lost = GameObject::create("Lost");
    lost->add_component<Recorder>("lost");
    engine::Ref<GameObject> kept_ref(kept), lost_ref(lost);
    step();
    // Clears the waking and first-frame calls, so that what is taken later belongs to the scene
    // change.
    take();
    ASSERT_TRUE(runtime().scenes().load_scene("Farm"));
    step();
    EXPECT_TRUE(kept_ref);
    EXPECT_FALSE(lost_ref);
    EXPECT_NE(GameObject::find("FarmRoot"), nullptr);
    EXPECT_EQ(runtime().scenes().active_scene().name(), "Farm");
    auto after = take();
    // Searched for instead of comparing the whole list, since kept goes on receiving frame calls
    // that do not matter here.
    EXPECT_NE(std::find(after.begin(), after.end(), "lost:OnDestroy"), after.end());
    EXPECT_EQ(std::find(after.begin(), after.end(), "kept:OnDestroy"), after.end());
    // An unknown name is reported by the return value and by a single log entry.
    EXPECT_FALSE(runtime().scenes().load_scene("Nowhere"));
    EXPECT_EQ(m_log.count("Scene not found: Nowhere"), 1);
}

struct Counter : engine::Component {
    // Differs from the 42 set on the original, so a copy that was merely constructed afresh would
    // be noticed.
    int value = 7;
};

TEST_F(LifeCycleTest, InstantiateCopiesTheTreeAndWakesItInPlace) {
    // Both component types in the tree are registered before it is copied.
    ASSERT_TRUE(engine::ComponentRegistry::register_type<Counter>("Counter"));
    ASSERT_TRUE(engine::ComponentRegistry::register_type<Recorder>("Recorder"));
    GameObject* original = GameObject::create("Template");
    original->set_tag("Land");
    original->add_component<Counter>()->value = 42;
    GameObject* inner = GameObject::create("Inner", original);
    inner->add_component<Recorder>("inner");
    inner->transform().set_local_position({3, 4, 0});
    // The copy takes over this inactive state, which is why it has to be activated itself later
    // on.
    original->set_active(false);
    take();

    GameObject* hidden = GameObject::create("Hidden");
    hidden->set_active(false);
    GameObject* copy = GameObject::instantiate(*original, hidden);
    EXPECT_TRUE(take().empty());
    // The copy is now active in its own right but still under an inactive parent, so nothing may
    // wake until hidden is activated too.
    copy->set_active(true);
    hidden->set_active(true);
    // One Awake and one OnEnable prove that waking happened once, with the label copied from the
    // original.
    EXPECT_EQ(take(), (Calls{"inner:Awake", "inner:OnEnable"}));
    EXPECT_EQ(copy->get_component<Counter>()->value, 42);
    EXPECT_EQ(copy->tag(), "Land");
    ASSERT_NE(copy->find_child("Inner"), nullptr);
    EXPECT_EQ(copy->find_child("Inner")->transform().local_position(), (engine::Vec3{3, 4, 0}));
    EXPECT_NE(copy->get_component<Counter>(), original->get_component<Counter>());
}

TEST_F(LifeCycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject* go = GameObject::create("A");
    // Added before the recorder, so its exception is thrown while the recorder's Update is still
    // to come in the same frame.
    go->add_component<Thrower>();
    auto* rec = go->add_component<Recorder>("a");
    step(2);
    EXPECT_EQ(rec->updates, 2);
    // Two frames give two entries: the component is not switched off after its first exception.
    EXPECT_EQ(m_log.count(engine::LogKind::Exception, "Thrower.Update: boom"), 2);
}

}  // namespace
