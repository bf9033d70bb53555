/*
 * Tests the event bus: which listeners count as the same, what a send reports, and what happens
 * when listeners register, leave, throw, reset the bus or are destroyed while a send is running.
 * Recorder objects write their names into one trace, so the order of calls can be compared as a
 * short string. A second fixture ties listeners to engine objects and checks that destroying the
 * object is enough to stop the calls. Global new and delete are replaced to count allocations,
 * which affects the whole test program and not just these tests.
 */
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventRegisterHelper.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/events/Run.h"
#include "tests/support/TestSupport.h"

// Counts heap allocations so a test can prove that a send allocates nothing.
static std::atomic<long> g_allocations{0};
// Not inlined, so the compiler never pairs a visible malloc() or free() with new or delete.
__attribute__((noinline)) void* operator new(std::size_t size) {
    // Relaxed order is enough for a bare count that no other memory access depends on.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for a failure here, while new must give a valid
    // pointer even for size 0.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced new takes its memory from malloc, so both the plain and the sized delete have to
// give it back with free.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Morvik::CallableToken;
using Morvik::EngineEventID;
using Morvik::EventParams;
using Morvik::EventSystem;
using Morvik::OnEvent;

// A listener object that writes its name into a shared trace when called, and
// can run one extra action on its first call.
struct Recorder {
    std::string name;
    std::vector<std::string>* trace;
    std::function<void()> once;
    void Handle(int /*key*/, const EventParams& /*param*/) {
        trace->push_back(name);
        if (once) {
            // Taken out of the member before it runs: a nested send can come back into Handle, and
            // must not start the same action again.
            auto action = std::move(once);
            // A moved-from std::function is not guaranteed to be empty, so it is cleared
            // explicitly.
            once = nullptr;
            action();
        }
    }
    // Object and method together form the identity, so a listener made anew on each call still
    // matches the registered one.
    OnEvent listener() { return OnEvent(this, &Recorder::Handle); }
};

class EventSystemTest : public ::testing::Test {
public:
    // These members are public because the case lambdas reach them through a plain EventSystemTest
    // reference, which protected access would refuse to the derived test classes.
    EventSystem bus;
    std::vector<std::string> trace;
    testing_support::LogCapture log;
    // Held by pointer so that a recorder keeps its address while the vector grows; registered
    // listeners refer to that address.
    std::vector<std::unique_ptr<Recorder>> recorders;

    Recorder& add(const std::string& name, int key = 7) {
        recorders.push_back(std::make_unique<Recorder>(Recorder{name, &trace, nullptr}));
        EXPECT_TRUE(bus.Register(key, recorders.back()->listener()));
        return *recorders.back();
    }
    std::string sendTrace(int key = 7) {
        // Cleared first, so the result holds the calls of this send only, in order.
        trace.clear();
        bus.Send(key);
        std::string out;
        for (auto& n : trace) out += n;
        return out;
    }
};

TEST_F(EventSystemTest, DuplicateRegistrationWarnsOnceWithTheKeyText) {
    Recorder& a = add("A");
    EXPECT_FALSE(bus.Register(7, a.listener()));
    EXPECT_EQ(sendTrace(), "A");
    EXPECT_EQ(log.count(engine::LogKind::Warning, "Already Register Same Event:7"), 1);

    EXPECT_TRUE(bus.Register(EngineEventID::OnDateUpdate, a.listener()));
    EXPECT_FALSE(bus.Register(EngineEventID::OnDateUpdate, a.listener()));
    // The int stands for the same key as OnDateUpdate and is refused as well, but the warning
    // shows the key in the form it was given: the name above, the number here.
    EXPECT_FALSE(bus.Register(1000012, a.listener()));  // same key given as an int
    EXPECT_EQ(log.count("Already Register Same Event:OnDateUpdate"), 1);
    EXPECT_EQ(log.count("Already Register Same Event:1000012"), 1);
}

TEST_F(EventSystemTest, ListenerIdentity) {
    Recorder one{"1", &trace, nullptr}, two{"2", &trace, nullptr};
    EXPECT_TRUE(bus.Register(7, one.listener()));
    EXPECT_TRUE(bus.Register(7, two.listener()));  // same method, other object
    // A lambda has to be free of captures to become a function pointer, so it reaches the trace
    // through a static.
    static std::vector<std::string>* s_trace = &trace;
    auto freeFn = +[](int, const EventParams&) { s_trace->push_back("F"); };
    EXPECT_TRUE(bus.Register(7, OnEvent(freeFn)));
    EXPECT_FALSE(bus.Register(7, OnEvent(freeFn)));
    // Functors cannot be compared with each other, so the address of this int stands for the
    // listener.
    int token = 0;
    EXPECT_TRUE(
        bus.Register(7, OnEvent(CallableToken(&token), [&](int, const EventParams&) { trace.push_back("T"); })));
    EXPECT_EQ(sendTrace(), "12FT");
    // Any functor under the same token names that listener.
    bus.UnRegister(7, OnEvent(CallableToken(&token), [](int, const EventParams&) {}));
    bus.UnRegister(7, OnEvent(freeFn));
    bus.UnRegister(7, one.listener());
    EXPECT_EQ(sendTrace(), "2");
}

TEST_F(EventSystemTest, SendResultAndKeys) {
    // False because the key has never been registered. A key whose listeners have all left still
    // counts as known, as the end of this test shows.
    EXPECT_FALSE(bus.Send(99));
    Recorder& a = add("A", 5);
    EXPECT_TRUE(bus.Register(6, a.listener()));
    std::vector<int> keys;
    int token = 0;
    bus.Register(6, OnEvent(CallableToken(&token), [&](int key, const EventParams& p) {
                     keys.push_back(key);
                     EXPECT_EQ(std::any_cast<int>(p.at(0)), 42);
                     EXPECT_EQ(std::any_cast<std::string>(p.at(1)), "x");
                 }));
    // any_cast needs the exact type, so the text is passed as a std::string; a bare literal would
    // arrive as a char pointer and the cast would throw.
    EXPECT_TRUE(bus.Send(6, 42, std::string("x")));
    EXPECT_EQ(keys, std::vector<int>{6});
    EXPECT_EQ(sendTrace(5), "A");
    bus.UnRegister(5, a.listener());
    EXPECT_TRUE(bus.Send(5));  // known key, no listeners left
    EXPECT_EQ(bus.ListenerCount(5), 0);
}

TEST_F(EventSystemTest, EnumAndIntKeysMeet) {
    // 1000012 is the numeric value of OnDateUpdate, so the enum send finds the listener registered
    // under the int.
    add("A", 1000012);
    trace.clear();
    EXPECT_TRUE(bus.Send(EngineEventID::OnDateUpdate));
    EXPECT_EQ(trace, std::vector<std::string>{"A"});
}

// What a send does when its listeners change during it.
TEST_F(EventSystemTest, ChangesDuringASend) {
    // first is the trace of the send in which the change happens, second that of the send after
    // it, when the one-time action is used up.
    struct Case {
        const char* what;
        std::function<void(EventSystemTest&)> setup;
        const char* first;
        const char* second;
    };
    std::vector<Case> cases = {
        {"self removal keeps the walk going",
         [](EventSystemTest& t) {
             t.add("A");
             Recorder& b = t.add("B");
             // B takes itself out while it is being called, and the walk must still find C.
             b.once = [&t, &b] { t.bus.UnRegister(7, b.listener()); };
             t.add("C");
         },
         "ABC", "AC"},
        {"a listener added during the send runs at its end",
         [](EventSystemTest& t) {
             Recorder& a = t.add("A");
             t.add("B");
             // Built by hand because add would register it right away; here only A's action may do
             // that, in the middle of the send. D goes to the end of the list and is reached by
             // the same walk.
             t.recorders.push_back(std::make_unique<Recorder>(Recorder{"D", &t.trace, nullptr}));
             Recorder* d = t.recorders.back().get();
             a.once = [&t, d] { t.bus.Register(7, d->listener()); };
         },
         "ABD", "ABD"},
        {"a later listener removed during the send is not called",
         [](EventSystemTest& t) {
             Recorder& a = t.add("A");
             t.add("B");
             Recorder& c = t.add("C");
             a.once = [&t, &c] { t.bus.UnRegister(7, c.listener()); };
         },
         "AB", "AB"},
        {"removing the very next one when it is the last",
         [](EventSystemTest& t) {
             Recorder& a = t.add("A");
             Recorder& b = t.add("B");
             // B is both the next and the last entry, so the walk has to end after A instead of
             // stepping onto a removed one.
             a.once = [&t, &b] { t.bus.UnRegister(7, b.listener()); };
         },
         "A", "A"},
        {"removing itself and the next one",
         [](EventSystemTest& t) {
             Recorder& a = t.add("A");
             Recorder& b = t.add("B");
             t.add("C");
             // The current entry and the one after it both go, and the walk still has to reach C.
             a.once = [&t, &a, &b] {
                 t.bus.UnRegister(7, a.listener());
                 t.bus.UnRegister(7, b.listener());
             };
         },
         "AC", "C"},
        {"a nested send of the same key",
         [](EventSystemTest& t) {
             Recorder& a = t.add("A");
             Recorder& b = t.add("B");
             // The outer send calls A, whose action removes B and sends again. The inner send
             // calls A once more, without the action, which is already cleared. Then A removes
             // itself and the outer walk finds nothing left, so the trace is AA and the next send
             // is silent.
             a.once = [&t, &a, &b] {
                 t.bus.UnRegister(7, b.listener());
                 t.bus.Send(7);
                 t.bus.UnRegister(7, a.listener());
             };
         },
         "AA", ""},
        {"a reset of the whole bus during a send",
         [](EventSystemTest& t) {
             Recorder& a = t.add("A");
             t.add("B");
             // B is not called any more in the running send, and the next one finds no listeners
             // at all.
             a.once = [&t] { t.bus.OnCacheReset(); };
         },
         "A", ""},
    };
    for (auto& c : cases) {
        EventSystemTest& t = *this;
        // The bus is emptied before the recorders are freed, because its listeners point to them.
        t.bus.OnCacheReset();
        t.recorders.clear();
        c.setup(t);
        EXPECT_EQ(sendTrace(), c.first) << c.what;
        EXPECT_EQ(sendTrace(), c.second) << c.what;
    }
}

TEST_F(EventSystemTest, ListenerExceptionEndsTheSendAndKeepsTheBusUsable) {
    Recorder& a = add("A");
    add("B");
    a.once = [] { throw std::runtime_error("boom"); };
    // The exception passes through to the sender and B is not reached. The next send has to call
    // both again, so nothing of the broken walk may remain; A's action was cleared before it
    // threw.
    EXPECT_THROW(bus.Send(7), std::runtime_error);
    EXPECT_EQ(sendTrace(), "AB");
}

TEST_F(EventSystemTest, SendAllocatesNothing) {
    for (int i = 0; i < 10; ++i) add(std::string(1, char('a' + i)));
    // Built once outside the measurement, so that making the parameters does not count.
    EventParams param{1, 2};
    // A first send before counting takes care of whatever is set up on first use.
    bus.Send(7, param);
    trace.clear();
    // 50 sends to 10 listeners add 500 names, so the trace never has to grow while allocations are
    // counted.
    trace.reserve(1000);
    long before = g_allocations.load();
    for (int i = 0; i < 50; ++i) bus.Send(7, param);
    long during = g_allocations.load() - before;
    // Only the recorders' trace strings allocate, and they fit the small-string buffer.
    EXPECT_EQ(during, 0);
    trace.clear();
}

TEST_F(EventSystemTest, RegisterHelperDropsOnlyItsOwnRegistrations) {
    Recorder& mine = add("M");  // registered earlier by someone else
    Recorder other{"O", &trace, nullptr};
    Morvik::EventRegisterHelper helper(&bus);
    // The bus already has this listener, so the helper does not take it over and must leave it
    // alone when it resets.
    EXPECT_FALSE(helper.Register(7, mine.listener()));
    EXPECT_TRUE(helper.Register(7, other.listener()));
    EXPECT_TRUE(helper.Register(EngineEventID::OnPanelUpdate, other.listener()));
    EXPECT_EQ(helper.registeredCount(), 2);
    // Takes back the helper's two registrations and lets go of the bus; M, registered directly,
    // stays.
    helper.OnCacheReset();
    EXPECT_EQ(helper.eventSystem(), nullptr);
    EXPECT_EQ(sendTrace(), "M");
    EXPECT_EQ(bus.ListenerCount(EngineEventID::OnPanelUpdate), 0);

    Morvik::EventRegisterHelper unbound;
    // Without a bus a registration fails and logs an error.
    EXPECT_FALSE(unbound.Register(7, other.listener()));
    EXPECT_EQ(log.count(engine::LogKind::Error, "EventRegisterHelper"), 1);
}

TEST_F(EventSystemTest, ManyListenersKeepTheirOrderThroughRemovals) {
    constexpr int kCount = 2000;
    for (int i = 0; i < kCount; ++i) add(std::to_string(i));
    // Every third one leaves, and one of them comes back at the end.
    for (int i = 0; i < kCount; i += 3) bus.UnRegister(7, recorders[static_cast<std::size_t>(i)]->listener());
    // Number 1 never left and is refused; number 3 had left, so it is new again and goes to the
    // end.
    EXPECT_FALSE(bus.Register(7, recorders[1]->listener()));
    EXPECT_TRUE(bus.Register(7, recorders[3]->listener()));
    // The loop removes 0, 3, up to 1998, which is (2000 + 2) / 3 = 667 listeners. With one back
    // again, 2000 - 667 + 1 = 1334 remain.
    EXPECT_EQ(bus.ListenerCount(7), kCount - (kCount + 2) / 3 + 1);
    bus.Send(7);
    std::vector<std::string> expected;
    for (int i = 0; i < kCount; ++i)
        if (i % 3 != 0) expected.push_back(std::to_string(i));
    expected.push_back("3");
    EXPECT_EQ(trace, expected);
}

// Listeners bound to engine objects that are destroyed without unregistering.
class EventSystemLifetimeTest : public testing_support::RuntimeTest {
protected:
    struct Listening : engine::Component {
        // Points to a counter owned by the test, which can still be read after the component is
        // gone.
        int* calls = nullptr;
        void Handle(int, const EventParams&) { ++*calls; }
        void HandleConst(int, const EventParams&) const { ++*calls; }
    };

    Listening* make(int* calls) {
        auto* c = engine::GameObject::create("Listener")->add_component<Listening>();
        c->calls = calls;
        return c;
    }

    EventSystem bus;
};

TEST_F(EventSystemLifetimeTest, DestroyedObjectsAreNeverCalledAgain) {
    int member = 0, constant = 0, token = 0, object = 0, free_calls = 0, run_calls = 0;
    static int* s_free = nullptr;
    s_free = &free_calls;
    Listening* a = make(&member);
    Listening* b = make(&constant);
    Listening* c = make(&token);
    engine::GameObject* holder = engine::GameObject::create("Holder");
    ASSERT_TRUE(bus.Register(7, OnEvent(a, &Listening::Handle)));
    ASSERT_TRUE(bus.Register(7, OnEvent(static_cast<const Listening*>(b), &Listening::HandleConst)));
    // The functor uses c itself, so a call after c's destruction would touch a dead object; naming
    // c as the token ties the two together.
    ASSERT_TRUE(bus.Register(7, OnEvent(CallableToken(c), [c](int, const EventParams&) { ++*c->calls; })));
    // A token may also be a game object and not only a component.
    ASSERT_TRUE(bus.Register(7, OnEvent(CallableToken(holder), [&object](int, const EventParams&) { ++object; })));
    ASSERT_TRUE(bus.Register(7, OnEvent([](int, const EventParams&) { ++*s_free; })));
    // Run follows the same token rule without a bus.
    Morvik::Run<int> run(CallableToken(a), [&run_calls](int) { ++run_calls; });

    bus.Send(7);
    run(1);
    // Five listeners and the run, each called once.
    EXPECT_EQ(member + constant + token + object + free_calls + run_calls, 6);

    // Deferred: still there (and called) until the end of the frame.
    engine::GameObject::destroy(a->game_object());
    bus.Send(7);
    EXPECT_EQ(member, 2);
    // The end of the frame carries out the deferred destruction of a, while the others below go at
    // once.
    step();
    for (engine::Component* gone : {static_cast<engine::Component*>(b), static_cast<engine::Component*>(c)})
        engine::GameObject::destroy_immediate(gone->game_object());
    engine::GameObject::destroy_immediate(holder);

    bus.Send(7);
    run(1);
    EXPECT_EQ(member, 2);
    EXPECT_EQ(constant, 2);
    EXPECT_EQ(token, 2);
    EXPECT_EQ(object, 2);
    // Only the free function, tied to no object, is called in all three sends. The bound listeners
    // stop at 2, and the run stays at 1 because its second call came after a was gone.
    EXPECT_EQ(free_calls, 3);
    EXPECT_EQ(run_calls, 1);
    // The bus has dropped the listeners of dead objects without any UnRegister.
    EXPECT_EQ(bus.ListenerCount(7), 1);

    // The same function on a new object is a new listener, wherever it lives.
    int fresh = 0;
    Listening* d = make(&fresh);
    EXPECT_TRUE(bus.Register(7, OnEvent(d, &Listening::Handle)));
    bus.Send(7);
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(bus.ListenerCount(7), 2);
}

TEST_F(EventSystemLifetimeTest, AnObjectDestroyedDuringASendIsNotCalledLater) {
    int first = 0, second = 0;
    Listening* victim = make(&second);
    Listening* killer = make(&first);
    // The reference gives null once the victim is destroyed, so the second send does not destroy
    // it again.
    engine::Ref<Listening> target(victim);
    // Registered before the victim's listener, so the victim dies in the first send just before
    // its turn.
    ASSERT_TRUE(bus.Register(7, OnEvent(CallableToken(killer), [&](int, const EventParams&) {
                                 ++first;
                                 if (Listening* v = target.get())
                                     engine::GameObject::destroy_immediate(v->game_object());
                             })));
    ASSERT_TRUE(bus.Register(7, OnEvent(victim, &Listening::Handle)));
    bus.Send(7);
    bus.Send(7);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

TEST(EngineEventIDTest, NamesReadBothWays) {
    EXPECT_EQ(Morvik::EnumName(EngineEventID::OnRealNameRemoteConfFetched), "OnRealNameRemoteConfFetched");
    EXPECT_EQ(static_cast<int>(EngineEventID::OnRealNameRemoteConfFetched), 1000023);
    EXPECT_EQ(Morvik::EnumParse<EngineEventID>("BackKeyDown"), EngineEventID::BackKeyDown);
    EXPECT_FALSE(Morvik::EnumParse<EngineEventID>("NoSuchKey").has_value());
    // 5 is not a member, so the text falls back to the number.
    EXPECT_EQ(Morvik::KeyText(static_cast<EngineEventID>(5)), "5");
    // Every member of the range has its name, in value order.
    int expected = 1000000;
    // expected rises by one per member, so a gap, a duplicate or a wrong order fails at that
    // place. Starting at 1000000, 24 members end at 1000024.
    for (const auto& member : Morvik::kEngineEventIDMembers) EXPECT_EQ(static_cast<int>(member.value), expected++);
    EXPECT_EQ(expected, 1000024);
}

}  // namespace
