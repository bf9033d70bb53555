// The soak's judges over lines and samples written by hand: the measures
// that must stay flat, the balances, and how long a unit may stay not
// ready after its last refused load.
#include <gtest/gtest.h>

#include "tools/soak/SoakChecks.h"

namespace {

using Tallowin::Soak::FlatProblems;
using Tallowin::Soak::ReadyWatch;
using Tallowin::Soak::SoakLine;

SoakLine Line(int minute, long memoryKb, int timers, int listeners) {
    SoakLine line;
    line.minute = minute;
    line.memoryKb = memoryKb;
    line.timers = timers;
    line.listeners = listeners;
    return line;
}

TEST(SoakChecksTest, MemoryTimersAndListenersAreJudgedAgainstTheSettledLine) {
    // The first ten minutes may grow (panels loaded the first time); later lines stay within 5 %.
    const std::vector<SoakLine> flat = {Line(10, 100000, 200, 400), Line(20, 104900, 190, 420),
                                        Line(30, 95100, 210, 380)};
    EXPECT_TRUE(FlatProblems(flat, 10, 0.05).empty());
    std::vector<SoakLine> grown = flat;
    grown.insert(grown.begin(), Line(0, 40000, 50, 100));
    EXPECT_TRUE(FlatProblems(grown, 10, 0.05).empty()) << "a line before the settled one is not judged";

    const std::vector<SoakLine> leaking = {Line(10, 100000, 200, 400), Line(20, 105100, 200, 400),
                                           Line(30, 100000, 211, 400), Line(40, 100000, 200, 379)};
    const std::vector<std::string> problems = FlatProblems(leaking, 10, 0.05);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("minute 20: memory"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("minute 30: timers"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("minute 40: bus listeners"), std::string::npos) << problems[2];
    EXPECT_TRUE(FlatProblems(leaking, 15, 0.05).empty()) << "no line at the settled minute: nothing to compare";
}

TEST(SoakChecksTest, EveryLineWithADifferentBalanceIsAProblem) {
    SoakLine agree = Line(10, 0, 0, 0);
    SoakLine differ = Line(20, 0, 0, 0);
    differ.balanceProblem = "the main panel shows 1.00元, the server's balance is 1.05元";
    const std::vector<std::string> problems = Tallowin::Soak::BalanceProblems({agree, differ, agree});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "minute 20: the main panel shows 1.00元, the server's balance is 1.05元");
}

TEST(SoakChecksTest, AUnitMayWaitOneLimitAfterEachRefusedLoad) {
    ReadyWatch watch(50);
    // Refused every 21 s for minutes, then filled: each wait starts again at its refusal.
    for (int s = 0; s <= 300; ++s) watch.Sample("rv", s, false, s / 21);
    watch.Sample("rv", 301, true, 14);
    EXPECT_TRUE(watch.problems().empty());
    EXPECT_NEAR(watch.TakeLongest(), 20, 1e-9);
    EXPECT_EQ(watch.TakeLongest(), 0) << "taken";

    // Refused once, then no answer at all: a load the unit never gets again.
    for (int s = 400; s <= 460; ++s) watch.Sample("rv", s, false, 15);
    ASSERT_EQ(watch.problems().size(), 1u);
    EXPECT_NE(watch.problems()[0].find("unit rv"), std::string::npos);
    EXPECT_NE(watch.problems()[0].find("from 400 s"), std::string::npos) << watch.problems()[0];
    for (int s = 461; s <= 600; ++s) watch.Sample("rv", s, false, 15);
    EXPECT_EQ(watch.problems().size(), 1u) << "one wait, one problem";

    // Not ready after a video (no refusal): the wait counts from when it stopped being ready.
    watch.Sample("it", 1000, true, 0);
    for (int s = 1001; s <= 1040; ++s) watch.Sample("it", s, false, 0);
    watch.Sample("it", 1041, true, 0);
    EXPECT_EQ(watch.problems().size(), 1u);
}

}  // namespace
