/*
 * Runs coroutines on a component and checks when the scheduler resumes them and what ends them.
 * Starting a routine runs its body up to the first wait; after that, frames driven by step() and
 * advance() carry it on. The bodies leave traces in a log or a counter, so a test can tell how far
 * they got after a given number of frames or seconds.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;

struct Host : engine::Component {
    std::vector<std::string> log;

    engine::Routine Waits() {
        log.push_back("begin");
        co_await engine::NextFrame{};
        log.push_back("next");
        co_await engine::WaitSeconds{1.0};
        log.push_back("scaled");
        co_await engine::WaitSecondsRealtime{1.0};
        log.push_back("real");
    }
    // The coroutine frame keeps the reference, not a copy of the number, so the counter must
    // outlive the routine. The count is one for the start plus one for each later resume.
    engine::Routine Forever(int& count) {
        while (true) {
            ++count;
            co_await engine::NextFrame{};
        }
    }
    engine::Routine Inner() {
        log.push_back("inner-begin");
        co_await engine::WaitSeconds{0.5};
        log.push_back("inner-end");
    }
    engine::Routine Outer() {
        log.push_back("outer-begin");
        // Waiting on another routine starts it at once and resumes this one when it finishes.
        co_await Inner();
        log.push_back("outer-end");
    }
};

class RoutineTest : public testing_support::RuntimeTest {};

TEST_F(RoutineTest, RunsAtOnceThenResumesOncePerFrameAfterItsWait) {
    Host* host = GameObject::create("H")->add_component<Host>();
    host->start_routine(host->Waits());
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));
    step();
    EXPECT_EQ(host->log.back(), "next");
    // 0.9 s falls short of the 1 s wait; the next 0.2 s brings the total to 1.1 and passes it.
    advance(0.9);
    EXPECT_EQ(host->log.back(), "next");
    advance(0.2);
    EXPECT_EQ(host->log.back(), "scaled");
    runtime().clock().set_time_scale(0);  // real-time waits ignore the scale
    advance(1.1);
    EXPECT_EQ(host->log.back(), "real");
    // A body that has run to its end is dropped from the scheduler.
    EXPECT_EQ(runtime().routines().count(), 0u);
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZero) {
    Host* host = GameObject::create("H")->add_component<Host>();
    host->start_routine(host->Waits());
    step();
    runtime().clock().set_time_scale(0);
    // Five seconds of real time add nothing to scaled time here, so the wait still needs its full
    // second after the scale returns to 1.
    advance(5);
    EXPECT_EQ(host->log.back(), "next");
    runtime().clock().set_time_scale(1);
    advance(1.1);
    EXPECT_EQ(host->log.back(), "scaled");
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
    Host* host = GameObject::create("H")->add_component<Host>();
    bool flag = false;
    int hits = 0;
    struct Local {
        static engine::Routine Until(bool& f, int& h) {
            // The lambda refers to the caller's flag, so it sees the change made later in the
            // test. The condition is polled as frames run.
            co_await engine::WaitUntil{[&f] { return f; }};
            ++h;
        }
    };
    host->start_routine(Local::Until(flag, hits));
    step(3);
    EXPECT_EQ(hits, 0);
    flag = true;
    step();
    EXPECT_EQ(hits, 1);

    host->start_routine(host->Outer());
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    // 0.6 s passes the inner wait of 0.5 s, and the outer routine finishes within the same
    // advance.
    advance(0.6);
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, StopsOnStopDeactivationAndDestruction) {
    GameObject* go = GameObject::create("H");
    Host* host = go->add_component<Host>();
    int a = 0, b = 0, c = 0;
    engine::RoutineId id = host->start_routine(host->Forever(a));
    step(2);
    host->stop_routine(id);
    step(2);
    // One run at the start and two from step(2) give 3; the two steps after the stop add nothing.
    EXPECT_EQ(a, 3);

    host->start_routine(host->Forever(b));
    go->set_active(false);
    step(2);
    EXPECT_EQ(b, 1);
    go->set_active(true);
    step();
    EXPECT_EQ(b, 1);  // deactivation ended it for good

    host->start_routine(host->Forever(c));
    host->start_routine(host->Forever(c));
    host->stop_all_routines();
    step();
    // Both routines ran once on starting, giving 2, and neither was resumed after the stop.
    EXPECT_EQ(c, 2);

    host->start_routine(host->Forever(c));
    GameObject::destroy(go);
    step(3);
    EXPECT_EQ(runtime().routines().count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    struct SelfStopper : engine::Component {
        int runs = 0;
        engine::Routine Body() {
            while (true) {
                // The stop arrives while this body is executing, and the body still continues to
                // its co_await. The frame must therefore outlive the call, and the routine must
                // not be resumed afterwards: runs is 1 at the start, 2 after the first step, and
                // stays there.
                if (++runs == 2) stop_all_routines();
                co_await engine::NextFrame{};
            }
        }
    };
    SelfStopper* s = GameObject::create("S")->add_component<SelfStopper>();
    s->start_routine(s->Body());
    step(4);
    EXPECT_EQ(s->runs, 2);
}

}  // namespace
