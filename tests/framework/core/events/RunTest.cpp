/*
 * Exercises the multicast callable Run and the ERunner::Run wrapper that calls one under guard.
 * Targets append to a shared trace string, so its final text shows which of them ran and in what
 * order. The guarded calls are judged by the returned bool together with captured log records or
 * an exception_ptr.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/events/ERunner.h"
#include "framework/core/events/Run.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CallableToken;
using Morvik::ERunner;

// Keeps only a pointer to the trace, so the string has to outlive the counter.
struct Counter {
    std::string* trace;
    std::string tag;
    void Hit() { *trace += tag; }
    void Add(int a, const std::string& b) { *trace += tag + std::to_string(a) + b; }
};

TEST(RunTest, MulticastOrderAndRemovalOfTheLastEqualTarget) {
    std::string trace;
    Counter a{&trace, "a"}, b{&trace, "b"};
    Morvik::Run<> run;
    EXPECT_TRUE(run.empty());
    run();  // an empty run does nothing
    run += Morvik::Run<>(&a, &Counter::Hit);
    run += Morvik::Run<>(&b, &Counter::Hit);
    run += Morvik::Run<>(&a, &Counter::Hit);
    run();
    EXPECT_EQ(trace, "aba");
    run -= Morvik::Run<>(&a, &Counter::Hit);  // the last a goes
    trace.clear();
    run();
    // Removing the first a instead would have left b, a and the text "ba".
    EXPECT_EQ(trace, "ab");
    run -= Morvik::Run<>(&b, &Counter::Hit) + Morvik::Run<>(&a, &Counter::Hit);  // not in a row as given: nothing
    EXPECT_EQ(run.count(), 2);
    // Several targets on the right are matched as one consecutive sequence, and a, b is exactly
    // what the list holds.
    run -= Morvik::Run<>(&a, &Counter::Hit) + Morvik::Run<>(&b, &Counter::Hit);
    EXPECT_TRUE(run.empty());
}

TEST(RunTest, ArgumentsReachEveryTarget) {
    std::string trace;
    Counter a{&trace, "a"}, b{&trace, "b"};
    Morvik::Run<int, const std::string&> run(&a, &Counter::Add);
    run += Morvik::Run<int, const std::string&>(&b, &Counter::Add);
    run(3, "x");
    EXPECT_EQ(trace, "a3xb3x");
}

TEST(RunTest, LambdaTargetsEqualOnlyTheirCopies) {
    int calls = 0;
    Morvik::Run<int> lambda = [&](int n) { calls += n; };
    Morvik::Run<int> copy = lambda;
    Morvik::Run<int> lookalike = [&](int n) { calls += n; };
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == lookalike);
    Morvik::Run<int> run = lambda + lookalike;
    // Takes out the target it was copied from, so one call with 2 adds 2; with both still present
    // it would add 4.
    run -= copy;
    run(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(run, lookalike);
    int token = 0;
    // Equality follows the shared token here, although the two bodies differ.
    Morvik::Run<int> first(CallableToken(&token), [&](int) { ++calls; });
    Morvik::Run<int> second(CallableToken(&token), [](int) {});
    EXPECT_EQ(first, second);
}

TEST(RunTest, CopiesAreIndependentAndACallRunsOverItsStartingList) {
    std::string trace;
    Counter a{&trace, "a"}, b{&trace, "b"};
    Morvik::Run<> run(&a, &Counter::Hit);
    Morvik::Run<> copy = run;
    copy += Morvik::Run<>(&b, &Counter::Hit);
    EXPECT_EQ(run.count(), 1);

    Morvik::Run<> self;
    self += [&] {
        trace += "1";
        self = nullptr;  // drops the running lambda's own Run
    };
    self += Morvik::Run<>(&b, &Counter::Hit);
    trace.clear();
    // The first target empties self, yet b still runs because the call keeps to the list it began
    // with.
    self();
    EXPECT_EQ(trace, "1b");
    EXPECT_TRUE(self.empty());

    // A single target that replaces the Run it runs from (its captures stay alive to the end).
    auto marker = std::make_shared<std::string>("2");
    Morvik::Run<> single = [&single, &trace, marker] {
        single = nullptr;
        trace += *marker;
    };
    // Leaves the lambda's own copy as the string's only owner, so reading *marker after single =
    // nullptr needs the callable kept alive until it returns.
    marker.reset();
    trace.clear();
    single();
    EXPECT_EQ(trace, "2");
    EXPECT_TRUE(single.empty());
}

TEST(ERunnerTest, GuardsExceptionsAndMissingCallbacks) {
    testing_support::LogCapture log;
    int sum = 0;
    EXPECT_TRUE(ERunner::Run(Morvik::Run<int, int>([&](int x, int y) { sum = x + y; }), 2, 3));
    EXPECT_EQ(sum, 5);
    EXPECT_TRUE(ERunner::Run([&](int x, int y, int z) { sum = x + y + z; }, 1, 2, 3));
    EXPECT_EQ(sum, 6);

    Morvik::Run<> thrower = [] { throw std::runtime_error("bad callback"); };
    EXPECT_FALSE(ERunner::Run(thrower));
    EXPECT_EQ(log.count(engine::LogKind::Exception, "bad callback"), 1);

    EXPECT_FALSE(ERunner::Run(Morvik::Run<>()));
    EXPECT_EQ(log.count(engine::LogKind::Exception, "Callback is none"), 1);

    log.clear();
    std::exception_ptr except;
    // This overload hands the exception to the caller and logs nothing.
    EXPECT_FALSE(ERunner::Run(except, thrower));
    ASSERT_TRUE(except);
    EXPECT_THROW(std::rethrow_exception(except), std::runtime_error);
    // Success resets except, so no stale exception survives from the call before.
    EXPECT_TRUE(ERunner::Run(except, Morvik::Run<int>([](int) {}), 1));
    EXPECT_FALSE(except);
    EXPECT_TRUE(log.records().empty());
}

}  // namespace
