/*
 * Tests the state machine and the factory that supplies its states by id. The test states write
 * each enter, run and exit into the entity's call list, so comparing that list checks both the
 * calls and their order. A machine subclass counts the change hooks. The factory is first tested
 * alone for caching and registration, then plugged into a machine through ResetStateMachine, after
 * which the by-id setters can resolve states.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/fsm/FSMStateMachine.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::FSMState;
using Morvik::FSMStateFactory;
using Morvik::FSMStateMachine;
using testing_support::LogCapture;

struct Entity {
    std::vector<std::string> calls;
};

// Logs under stateName(), so the subclasses need no code of their own: an Idle records "enter
// Idle" through these same overrides.
class Walk : public FSMState<Entity*> {
public:
    void Enter(Entity* e) override { e->calls.push_back("enter " + stateName()); }
    void Execute(Entity* e, float dt) override { e->calls.push_back("run " + stateName() + " " + std::to_string(dt)); }
    void Exit(Entity* e) override { e->calls.push_back("exit " + stateName()); }
};
class Idle : public Walk {};
class Watch : public Walk {};

// The numbers matter, because the tests also reach these states by plain integer, as in
// GetStateFromCache(1), and expect them in log text such as "Not Find State By ID:9".
enum class Mode { Idle = 1, Walk = 2, Missing = 9 };

// Counts hook calls, so a test can tell a refused change, which leaves the counters alone, from
// one that took place.
class CountingMachine : public FSMStateMachine<Entity*> {
public:
    using FSMStateMachine::FSMStateMachine;
    void OnCurrentStateChange() override { ++currentChanges; }
    void OnPreviousStateChange() override { ++previousChanges; }
    void OnGlobalStateChange() override { ++globalChanges; }
    int currentChanges = 0, previousChanges = 0, globalChanges = 0;
};

// Registers creators for Idle and Walk but not for Missing, which gives the tests an id that
// cannot be resolved. The flag selects between reusing a cached state and creating one per
// request.
std::shared_ptr<FSMStateFactory<Entity*>> MakeFactory(bool alwaysCreate) {
    auto factory = std::make_shared<FSMStateFactory<Entity*>>(alwaysCreate);
    factory->RegisterCreator(Mode::Idle, [] { return std::make_shared<Idle>(); });
    factory->RegisterCreator(Mode::Walk, [] { return std::make_shared<Walk>(); });
    return factory;
}

TEST(FSMStateMachineTest, TransitionsCallExitThenEnterAndBothHooks) {
    Entity entity;
    CountingMachine machine(&entity);
    auto idle = std::make_shared<Idle>();
    auto walk = std::make_shared<Walk>();

    machine.SetCurrentState(idle);
    EXPECT_EQ(entity.calls, std::vector<std::string>{"enter Idle"});
    EXPECT_EQ(machine.previousState(), nullptr);
    EXPECT_EQ(machine.currentChanges, 1);
    // The previous-state hook fires on the first change too, even though the previous state is
    // still null.
    EXPECT_EQ(machine.previousChanges, 1);

    machine.SetCurrentState(walk);
    EXPECT_EQ(machine.previousState(), idle);
    EXPECT_EQ(machine.currentState(), walk);

    // Reverting twice swaps between the last two states.
    machine.RevertToPreviousState();
    EXPECT_EQ(machine.currentState(), idle);
    machine.RevertToPreviousState();
    EXPECT_EQ(machine.currentState(), walk);
    EXPECT_EQ(machine.previousState(), idle);
    EXPECT_EQ(entity.calls, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Walk", "exit Walk",
                                                      "enter Idle", "exit Idle", "enter Walk"}));
    // Two sets and two reverts make four changes. A revert counts as a full transition, with exit,
    // enter and both hooks.
    EXPECT_EQ(machine.currentChanges, 4);
    EXPECT_EQ(machine.previousChanges, 4);
}

TEST(FSMStateMachineTest, SameStateIsRefusedAndNullLeavesNoCurrentState) {
    LogCapture log;
    Entity entity;
    CountingMachine machine(&entity);
    auto idle = std::make_shared<Idle>();
    machine.SetCurrentState(idle);
    entity.calls.clear();

    // Compares the instance already current, so the change is refused with a log line: no exit or
    // enter runs and the counter stays at 1.
    machine.SetCurrentState(idle);
    EXPECT_TRUE(entity.calls.empty());
    EXPECT_EQ(log.count("Change To SameState!"), 1);
    EXPECT_EQ(machine.currentChanges, 1);

    // Null is accepted as a change: idle gets its exit call and becomes the previous state, and
    // nothing is entered.
    machine.SetCurrentState(nullptr);
    EXPECT_EQ(entity.calls, std::vector<std::string>{"exit Idle"});
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(machine.previousState(), idle);
}

TEST(FSMStateMachineTest, GlobalStateRunsBeforeCurrentAndReentersWhenSetAgain) {
    Entity entity;
    CountingMachine machine(&entity);
    auto watch = std::make_shared<Watch>();
    machine.SetGlobalState(watch);
    machine.SetGlobalState(watch);
    machine.SetCurrentState(std::make_shared<Idle>());
    // Drops the setup calls: enter Watch, then exit and enter Watch for the second set, then enter
    // Idle. Exactly four must have been made, since the comparison below allows nothing but the
    // two run entries.
    entity.calls.erase(entity.calls.begin(), entity.calls.begin() + 4);
    EXPECT_EQ(machine.globalChanges, 2);

    machine.UpdateState(0.5f);
    // std::to_string prints a float with six decimals, hence 0.500000.
    EXPECT_EQ(entity.calls, (std::vector<std::string>{"run Watch 0.500000", "run Idle 0.500000"}));

    // Stopped, nothing runs; started again, it runs.
    entity.calls.clear();
    machine.set_isRunning(false);
    machine.UpdateState(1);
    EXPECT_TRUE(entity.calls.empty());
    machine.set_isRunning(true);
    machine.UpdateState(1);
    EXPECT_EQ(entity.calls.size(), 2u);
}

TEST(FSMStateMachineTest, FactoryCachesOrCreatesPerRequest) {
    auto cached = MakeFactory(false);
    auto first = cached->GetState(Mode::Idle, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cached->GetState(Mode::Idle, false), first);
    EXPECT_EQ(cached->GetStateFromCache(1), first);
    // The second argument forces creation. The cached state has to survive that, which the next
    // lookup by 1 confirms.
    EXPECT_NE(cached->GetState(Mode::Idle, true), first);  // forced: new and not cached
    EXPECT_EQ(cached->GetStateFromCache(1), first);

    auto always = MakeFactory(true);
    auto a = always->GetState(Mode::Walk, false);
    auto b = always->GetState(Mode::Walk, false);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    // A factory built with true does not store what it creates, so the cache has no entry for Walk
    // even after two requests.
    EXPECT_EQ(always->GetStateFromCache(2), nullptr);

    // A ready state fills the cache once; null is ignored.
    auto ready = std::make_shared<Watch>();
    FSMStateFactory<Entity*> manual(false);
    manual.RegisterState(5, nullptr);
    manual.RegisterState(5, ready);
    manual.RegisterState(5, std::make_shared<Idle>());
    // The null was skipped, so ready took the free slot, and the later Idle did not replace it.
    EXPECT_EQ(manual.GetState(5, false), ready);
}

TEST(FSMStateMachineTest, FactoryRegistrationErrors) {
    LogCapture log;
    FSMStateFactory<Entity*> factory(false);
    EXPECT_EQ(factory.GetState(Mode::Idle, false), nullptr);  // no creators at all: silent
    EXPECT_EQ(log.count("Not Find State Creator"), 0);

    EXPECT_FALSE(factory.RegisterCreator(Mode::Idle, nullptr));
    EXPECT_EQ(log.count(engine::LogKind::Error, "Can not register null State Creator."), 1);

    EXPECT_TRUE(factory.RegisterCreator(Mode::Idle, [] { return std::make_shared<Idle>(); }));
    EXPECT_FALSE(factory.RegisterCreator(Mode::Idle, [] { return std::make_shared<Walk>(); }));
    // Getting Idle here proves that the refused second registration left the first creator in
    // place.
    EXPECT_EQ(factory.GetState(Mode::Idle, false)->stateName(), "Idle");

    // With one creator registered, a miss is no longer silent: it logs a warning with the id as a
    // number.
    EXPECT_EQ(factory.GetState(Mode::Walk, false), nullptr);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "Not Find State Creator For: 2"), 1);

    factory.UnRegisterCreator(Mode::Idle);
    EXPECT_NE(factory.GetState(Mode::Idle, false), nullptr);  // still cached
    // Forcing bypasses the cache and so needs a creator, which was just removed.
    EXPECT_EQ(factory.GetState(Mode::Idle, true), nullptr);
}

TEST(FSMStateMachineTest, ByIdUsesTheFactory) {
    LogCapture log;
    Entity entity;
    CountingMachine machine(&entity);
    machine.SetCurrentStateByID(Mode::Idle);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "Not Find State By ID:1"), 1);  // no factory yet

    machine.ResetStateMachine(&entity, MakeFactory(false));
    machine.SetCurrentStateByID(Mode::Idle);
    machine.SetCurrentStateByID(Mode::Walk);
    // Missing has no creator, so the global state stays null.
    machine.SetGlobalStateByID(Mode::Missing);
    EXPECT_EQ(machine.currentState()->stateName(), "Walk");
    EXPECT_EQ(machine.previousState()->stateName(), "Idle");
    EXPECT_EQ(machine.globalState(), nullptr);

    machine.SetCurrentStateByID(Mode::Missing);
    // Id 9 has been requested twice by now, for the global and for the current state, yet exactly
    // one such warning is expected.
    EXPECT_EQ(log.count(engine::LogKind::Warning, "Not Find State By ID:9"), 1);
    // A failed lookup leaves the current state as it was instead of clearing it.
    EXPECT_EQ(machine.currentState()->stateName(), "Walk");

    // Reset forgets the states without exit calls.
    entity.calls.clear();
    // Passing nullptr also replaces the factory. The call list was cleared just before, so an exit
    // call made by the reset would show up in it.
    machine.ResetStateMachine(&entity, nullptr);
    EXPECT_TRUE(entity.calls.empty());
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(machine.previousState(), nullptr);
}

}  // namespace
