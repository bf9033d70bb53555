/*
 * Drives actors, components and modules through engine frames and checks the exact sequence of
 * callbacks this produces. The hooks of the tracing classes append short strings to one shared
 * list, which a test empties with take() just before the part it examines and then compares as a
 * whole. Most actor tests add components while the object is inactive, activate it and advance
 * frames with step(), so setup and life cycle stay apart. The module test looks modules up by
 * name, and the final test calls small base classes directly, without the runtime fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/actor/AbstractActor.h"
#include "framework/core/actor/AbstractModuleMgr.h"
#include "framework/core/actor/AbstractSDKAdapter.h"
#include "framework/core/actor/DisposableObject.h"
#include "framework/core/actor/RefCounter.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Morvik;

// Namespace-wide because the hooks run inside objects that have no link to the fixture; entries
// stand in call order across the actor and all its components.
std::vector<std::string> g_trace;

class TraceActor : public AbstractActor {
protected:
    void OnActorAwake() override { g_trace.push_back("actor.awake"); }
    void OnActorStart() override { g_trace.push_back("actor.start"); }
    void OnActorDestroy() override { g_trace.push_back("actor.destroy"); }
    // Dereferencing the pointer makes typeid yield the dynamic class, so adding a ComA records
    // "add.ComA" rather than the interface's name.
    void OnAddCom(ICom* com) override { g_trace.push_back("add." + engine::simple_type_name(typeid(*com))); }
    void OnRemoveCom(ICom* com) override { g_trace.push_back("remove." + engine::simple_type_name(typeid(*com))); }
};

class TraceCom : public AbstractCom {
public:
    // The tag prefixes every trace entry of this component; the order is what comOrder() reports
    // to the actor.
    explicit TraceCom(std::string tag = "c", int order = 100) : m_Tag(std::move(tag)), m_Order(order) {}
    int comOrder() const override { return m_Order; }
    void OnComAwake() override { g_trace.push_back(m_Tag + ".awake"); }
    void OnComStart() override { g_trace.push_back(m_Tag + ".start"); }
    void OnComUpdate(float) override {
        g_trace.push_back(m_Tag + ".update");
        // Runs while the actor is still going through its components. It is the last statement, so
        // no member is touched once the component has been removed.
        if (removeSelf) actor()->RemoveCom(this);
    }
    void OnComLateUpdate(float) override { g_trace.push_back(m_Tag + ".late"); }
    void OnComDestroy() override { g_trace.push_back(m_Tag + ".destroy"); }
    bool removeSelf = false;

private:
    std::string m_Tag;
    int m_Order;
};
// The three orders 10, 100 and 50 are chosen so that adding A, B, C gives the update sequence b,
// c, a, which matches neither the order of adding nor its reverse.
struct ComA : TraceCom {
    ComA() : TraceCom("a", 10) {}
};
struct ComB : TraceCom {
    ComB() : TraceCom("b", 100) {}
};
struct ComC : TraceCom {
    ComC() : TraceCom("c", 50) {}
};
// Inherits tag "b" and order 100, so only its type tells it from ComB; the lookup test depends on
// that.
struct ComBChild : ComB {};

class MonoPart : public AbstractMonoCom {
public:
    void OnComAwake() override { g_trace.push_back("mono.awake"); }
    void OnComDestroy() override { g_trace.push_back("mono.destroy"); }
};

class AbstractActorTest : public testing_support::RuntimeTest {
protected:
    // GoogleTest builds a new fixture for each test, so entries traced while the previous test was
    // torn down are dropped before this body starts.
    AbstractActorTest() { g_trace.clear(); }
    // An actor whose object wakes only when activated, so components can be added first.
    TraceActor* dormantActor() {
        host = engine::GameObject::create("Hero");
        host->set_active(false);
        return host->add_component<TraceActor>();
    }
    // Returns the entries since the last call and empties the list. Calling it without using the
    // result discards the setup's entries.
    std::vector<std::string> take() {
        auto out = g_trace;
        g_trace.clear();
        return out;
    }
    engine::GameObject* host = nullptr;
};

TEST_F(AbstractActorTest, LifeCycleOrder) {
    TraceActor* actor = dormantActor();
    actor->AddCom<ComA>();
    // Added to the object and not through the actor, so the actor learns of it at awake. That is
    // why "add.MonoPart" is still expected after the take() below, while the entries for ComA and
    // ComB are gone.
    host->add_component<MonoPart>();
    actor->AddCom<ComB>();
    take();
    host->set_active(true);
    // One frame covers awake, start, update and late update. Awake and start run from the newest
    // component to the oldest, with the actor's own hook first; the updates put b (100) before a
    // (10).
    step();
    // The engine component found on the object is adopted at awake, so it comes last.
    EXPECT_EQ(take(), (std::vector<std::string>{"add.MonoPart", "actor.awake", "mono.awake", "b.awake", "a.awake",
                                                "actor.start", "b.start", "a.start", "b.update", "a.update", "b.late",
                                                "a.late"}));
    engine::GameObject::destroy(host);
    step();
    auto destroyed = take();
    // Compares just the last four entries, so whatever the frame traces before the destruction
    // does not matter. Here the actor comes last, the reverse of its place at awake.
    std::vector<std::string> tail(destroyed.end() - 4, destroyed.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"mono.destroy", "b.destroy", "a.destroy", "actor.destroy"}));
}

TEST_F(AbstractActorTest, UpdatesRunByDescendingComOrder) {
    TraceActor* actor = dormantActor();
    actor->AddCom<ComA>();  // 10
    actor->AddCom<ComB>();  // 100
    actor->AddCom<ComC>();  // 50
    host->set_active(true);
    step();
    // The first frame also traces awake and start; dropping it leaves a second frame made of
    // updates alone. All updates finish before the first late update.
    take();
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"b.update", "c.update", "a.update", "b.late", "c.late", "a.late"}));
}

// The second AddCom of the same class returns null and leaves the first instance in place, so the
// count stays 1. The warning ends with the name dormantActor() gave the object.
TEST_F(AbstractActorTest, DuplicateClassIsRefusedWithTheObjectName) {
    TraceActor* actor = dormantActor();
    ComA* first = actor->AddCom<ComA>();
    EXPECT_EQ(actor->AddCom<ComA>(), nullptr);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Already Add Component:Hero"), 1);
    EXPECT_EQ(actor->GetCom<ComA>(), first);
    EXPECT_EQ(actor->comCount(), 1);
    EXPECT_EQ(actor->comsNameList(), std::vector<std::string>{"ComA"});
}

TEST_F(AbstractActorTest, LateComponentIsAwokenAndStartedAtOnce) {
    TraceActor* actor = dormantActor();
    host->set_active(true);
    step();
    take();
    // The actor has already started, so awake and start run inside this call; no step() lies
    // between it and the check.
    actor->AddCom<ComA>();
    EXPECT_EQ(take(), (std::vector<std::string>{"add.ComA", "a.awake", "a.start"}));
}

TEST_F(AbstractActorTest, LookupsByExactClassAndBySubclass) {
    TraceActor* actor = dormantActor();
    actor->AddCom<ComB>();
    // A subclass is not a duplicate of its base: both components are held, and ProcessAllCom below
    // visits the newer one first.
    ComBChild* child = actor->AddCom<ComBChild>();
    EXPECT_EQ(actor->GetCom<ComB>(), child);  // most recent that is a ComB
    // The typeid overload wants the exact class. Both components derive from TraceCom, yet neither
    // is one, so the answer is null, whereas the template form above accepts a subclass.
    EXPECT_EQ(actor->GetCom(typeid(TraceCom)), nullptr);
    EXPECT_EQ(actor->GetCom(typeid(ComBChild)), child);
    std::vector<std::string> seen;
    actor->ProcessAllCom([&](ICom* com) { seen.push_back(engine::simple_type_name(typeid(*com))); });
    EXPECT_EQ(seen, (std::vector<std::string>{"ComBChild", "ComB"}));
}

TEST_F(AbstractActorTest, RemovalOrderAndEngineComponentDestruction) {
    TraceActor* actor = dormantActor();
    actor->AddCom<ComA>();
    MonoPart* mono = actor->AddMonoCom<MonoPart>();
    host->set_active(true);
    step();
    take();
    // Taken before the removal because a raw pointer cannot show that its object is gone; the Ref
    // tests false once the engine has destroyed the component.
    engine::Ref<MonoPart> monoRef(mono);
    actor->RemoveCom<MonoPart>();
    actor->RemoveCom<ComA>();
    EXPECT_EQ(take(), (std::vector<std::string>{"remove.MonoPart", "mono.destroy", "remove.ComA", "a.destroy"}));
    // The hooks have already run inside RemoveCom; the check on the engine component itself comes
    // after a further frame.
    step();
    EXPECT_FALSE(monoRef);
    EXPECT_EQ(actor->comCount(), 0);
}

TEST_F(AbstractActorTest, ComponentMayRemoveItselfDuringUpdate) {
    TraceActor* actor = dormantActor();
    actor->AddCom<ComA>();
    // ComB has the higher order, so it leaves the actor before ComA has had its turn in the same
    // pass. The second frame then shows ComA still updated and ComB gone.
    actor->AddCom<ComB>()->removeSelf = true;
    host->set_active(true);
    step();
    take();
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"a.update", "a.late"}));
    EXPECT_EQ(actor->GetCom<ComB>(), nullptr);
}

// The actor's bus must differ from the global one, and repeated calls must return the same object,
// or listeners registered through one call would be missed by the next.
TEST_F(AbstractActorTest, PrivateBusComesFromThePool) {
    TraceActor* actor = dormantActor();
    EventSystem* bus = actor->eventSystem();
    ASSERT_NE(bus, nullptr);
    EXPECT_NE(bus, EventSystem::S());
    EXPECT_EQ(actor->eventSystem(), bus);
}

// Empty because the tests need just two distinct class names, which serve as the module names.
struct FarmModule : AbstractModule {};
struct TableModule : AbstractModule {};

TEST_F(AbstractActorTest, ModuleManagerKeepsModulesByName) {
    auto* object = engine::GameObject::create("Game");
    auto* mgr = object->add_component<AbstractModuleMgr>();
    // Added by type without being registered first; it can still be found under its class name.
    FarmModule* farm = mgr->AddCom<FarmModule>();
    EXPECT_EQ(mgr->GetModule("FarmModule"), farm);
    EXPECT_EQ(mgr->GetModule<FarmModule>(), farm);
    EXPECT_EQ(mgr->GetModule("TableModule"), nullptr);

    auto& registry = AbstractModuleMgr::ModuleRegistry();
    EXPECT_TRUE(registry.register_class<TableModule>());
    // Registering the same class again under its name succeeds, while another class under a taken
    // name is refused with an error and leaves the first registration working, as AddModule shows
    // below.
    EXPECT_TRUE(registry.register_class<TableModule>());  // a second start-up
    EXPECT_FALSE(registry.register_class<FarmModule>("TableModule"));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Module Already Registered:TableModule"), 1);
    ICom* table = mgr->AddModule("TableModule");
    ASSERT_NE(table, nullptr);
    // AddModule returns an ICom pointer and GetModule an IModule pointer, so the cast is needed
    // before the two can be compared.
    EXPECT_EQ(mgr->GetModule("TableModule"), dynamic_cast<IModule*>(table));
    EXPECT_EQ(mgr->AddModule("NoSuchModule"), nullptr);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Module Not Registered:NoSuchModule"), 1);

    // Removal goes through the general component call, so the lookup by name has to follow it as
    // well.
    mgr->RemoveCom(farm);
    EXPECT_EQ(mgr->GetModule("FarmModule"), nullptr);  // never a dangling module
}

struct CountedThing : RefCounter {
    void OnZeroRef() override { ++zeros; }
    int zeros = 0;
};

struct Releasable : DisposableObject {
    int gc = 0, ngc = 0;
    void DisposeGC() override { ++gc; }
    void DisposeNGC() override { ++ngc; }
};

struct RecordingAdapter : AbstractSDKAdapter {
    // A non-null marker that is never dereferenced. Finding null here later proves that
    // DoAdapterInit ran and was handed the null config.
    const SDKConfig* seenConfig = reinterpret_cast<const SDKConfig*>(1);
    bool DoAdapterInit(const SDKConfig* config, const SDKAdapterConfig*) override {
        seenConfig = config;
        return false;
    }
};

TEST(FrameBasesTest, RefCounterDisposableAndAdapter) {
    CountedThing counted;
    counted.AddRef();
    counted.SubRef();
    // The count goes 1, 0, -1: OnZeroRef fires on reaching zero and not again when the count drops
    // below it.
    counted.SubRef();
    EXPECT_EQ(counted.zeros, 1);
    EXPECT_EQ(counted.refCount(), -1);

    Releasable releasable;
    releasable.Dispose();
    // The second Dispose() must do nothing, so each of the two hooks is counted once.
    releasable.Dispose();
    EXPECT_EQ(releasable.gc, 1);
    EXPECT_EQ(releasable.ngc, 1);
    EXPECT_TRUE(releasable.disposed());

    AbstractSDKAdapter plain;
    EXPECT_EQ(plain.GetPriorityScore(), 0);
    SDKAdapterConfig record;
    EXPECT_TRUE(record.isEnable);
    EXPECT_FALSE(record.isDebugMode);
    EXPECT_EQ(record.adapterClassName(), "");
    record.priority = 7;
    EXPECT_TRUE(plain.InitWithConfig(nullptr, &record));
    EXPECT_EQ(plain.GetPriorityScore(), 7);
    RecordingAdapter recording;
    // The false from DoAdapterInit becomes the result of InitWithConfig, yet the adapter still
    // keeps the record it was given.
    EXPECT_FALSE(recording.InitWithConfig(nullptr, &record));
    EXPECT_EQ(recording.seenConfig, nullptr);
    EXPECT_EQ(recording.adapterConfig(), &record);
}

}  // namespace
