/*
 * Checks the order in which sequences and groups of commands start, finish and report their end.
 * Scripted steps write start and finish lines into one shared log, and the fixture adds a done
 * line when a watched command ends, so a test can compare the whole course of a run with one
 * expected list. Ordinary steps wait until the test finishes them by hand, which lets it look at
 * the sequence between two steps; instant ones finish inside their own Start.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/commands/CommandSequence.h"

namespace {

using Morvik::CommandGroup;
using Morvik::CommandNode;
using Morvik::CommandSequence;

std::vector<std::string> g_log;

// Finishes when told, or at once from its own Start.
class Step : public CommandNode {
public:
    explicit Step(std::string name, bool instant = false) : m_Name(std::move(name)), m_Instant(instant) {}
    void Start() override {
        g_log.push_back("start " + m_Name);
        ++starts;
        // The end is reported while the caller's Start is still on the stack, so the owner must
        // cope with a member that is done before Start returns.
        if (m_Instant) Finish();
    }
    void Finish() {
        // Logged before FinishCommand, because that call may start the next step at once; the
        // other way round, start b would come before finish a.
        g_log.push_back("finish " + m_Name);
        FinishCommand();
    }
    int starts = 0;

private:
    std::string m_Name;
    bool m_Instant;
};

std::shared_ptr<Step> MakeStep(const char* name, bool instant = false) { return std::make_shared<Step>(name, instant); }

class CommandSequenceTest : public ::testing::Test {
protected:
    // The log is global and would otherwise carry lines over from an earlier test in the same
    // process.
    void SetUp() override { g_log.clear(); }
    // Listens for the end of the command.
    void Watch(CommandNode& command) {
        // Counts into the fixture, so a test that watches several commands reads the sum of their
        // ends.
        command.SetCommandNodeEventListener([this](CommandNode*) {
            ++finished;
            g_log.push_back("done");
        });
    }
    int finished = 0;
};

TEST_F(CommandSequenceTest, StepsRunOneAfterAnother) {
    auto a = MakeStep("a"), b = MakeStep("b");
    CommandSequence sequence;
    sequence.Append(a).Append(b);
    Watch(sequence);
    sequence.Start();
    EXPECT_EQ(g_log, std::vector<std::string>{"start a"});
    EXPECT_EQ(sequence.runtimeCurrentNode(), a.get());
    a->Finish();
    // The move to b happens inside a->Finish(), with no tick or further call on the sequence.
    EXPECT_EQ(sequence.runtimeCurrentNode(), b.get());
    EXPECT_EQ(finished, 0);
    b->Finish();
    EXPECT_EQ(g_log, (std::vector<std::string>{"start a", "finish a", "start b", "finish b", "done"}));
}

TEST_F(CommandSequenceTest, JoinedStepsRunTogetherBeforeTheNext) {
    auto a = MakeStep("a"), b = MakeStep("b"), c = MakeStep("c");
    CommandSequence sequence;
    sequence.Append(a).Join(b).Append(c);
    Watch(sequence);
    // Join has put a group of a and b where a stood alone, so the head of the chain is no longer a
    // itself.
    auto* group = dynamic_cast<CommandGroup*>(sequence.firstCommand().get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->members().size(), 2u);
    EXPECT_EQ(group->nextCommand(), c);

    sequence.Start();
    EXPECT_EQ(g_log, (std::vector<std::string>{"start a", "start b"}));
    // b ends first although it was joined last: the group waits for all its members, in whatever
    // order they finish, before c may start.
    b->Finish();
    EXPECT_EQ(c->starts, 0);
    a->Finish();
    EXPECT_EQ(c->starts, 1);
    c->Finish();
    EXPECT_EQ(finished, 1);
}

TEST_F(CommandSequenceTest, JoinBuildsOneGroupAndReplacesAMiddleStep) {
    auto a = MakeStep("a"), b = MakeStep("b");
    CommandSequence joined;
    // Join on an empty sequence has no earlier step to pair with, yet both calls end up in a
    // single group that is first and current at once.
    joined.Join(a).Join(b);
    auto* group = dynamic_cast<CommandGroup*>(joined.firstCommand().get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(joined.currentCommand().get(), group);
    EXPECT_EQ(group->members(), (std::vector<std::shared_ptr<CommandNode>>{a, b}));

    // x, then (y with z and w), then v.
    auto x = MakeStep("x"), y = MakeStep("y"), z = MakeStep("z"), w = MakeStep("w"), v = MakeStep("v");
    CommandSequence sequence;
    sequence.Append(x).Append(y).Join(z).Join(w).Append(v);
    EXPECT_EQ(sequence.firstCommand(), x);
    // Reached through x's link, which shows that the group took y's place in the chain and not
    // merely that it exists.
    auto* middle = dynamic_cast<CommandGroup*>(x->nextCommand().get());
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->members(), (std::vector<std::shared_ptr<CommandNode>>{y, z, w}));
    EXPECT_EQ(middle->nextCommand(), v);
    Watch(sequence);
    sequence.Start();
    x->Finish();
    w->Finish();
    y->Finish();
    z->Finish();
    v->Finish();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(g_log.front(), "start x");
    // Index 1 is finish x, so 2 to 4 are the group's starts, in the order of joining.
    EXPECT_EQ(g_log[2], "start y");
    EXPECT_EQ(g_log[3], "start z");
    EXPECT_EQ(g_log[4], "start w");
}

TEST_F(CommandSequenceTest, EmptyOnesFinishAtOnce) {
    CommandSequence sequence;
    Watch(sequence);
    sequence.Start();
    CommandGroup group;
    Watch(group);
    group.Start();
    EXPECT_EQ(finished, 2);
}

TEST_F(CommandSequenceTest, StepsThatFinishDuringTheirStart) {
    auto a = MakeStep("a", true), b = MakeStep("b", true), c = MakeStep("c", true);
    CommandSequence sequence;
    sequence.Append(a).Join(b).Append(c);
    Watch(sequence);
    // The whole run unwinds inside this one call. a is finished before b has even started, and the
    // group must not take that for its own end, or c would start too early.
    sequence.Start();
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"start a", "finish a", "start b", "finish b", "start c", "finish c", "done"}));

    // A group of instant members finishes once, after the last.
    g_log.clear();
    CommandGroup group;
    group.Add(MakeStep("p", true));
    group.Add(MakeStep("q", true));
    // A null member must not keep the group from ending.
    group.Add(nullptr);
    Watch(group);
    group.Start();
    // The counter is not reset in between: one end from the sequence above and one from this
    // group.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(g_log.back(), "done");
    EXPECT_EQ(group.runningCount(), 0);
}

TEST_F(CommandSequenceTest, NestedSequencesAndStepsThatOutliveTheirOwner) {
    auto inner = std::make_shared<CommandSequence>();
    auto a = MakeStep("a"), b = MakeStep("b");
    inner->Append(a);
    CommandSequence outer;
    // The inner sequence is a node like any other, so a's end has to pass through the end of inner
    // before b starts.
    outer.Append(inner).Append(b);
    Watch(outer);
    outer.Start();
    a->Finish();
    b->Finish();
    EXPECT_EQ(finished, 1);

    auto held = MakeStep("held");
    {
        CommandSequence gone;
        gone.Append(held);
        // The sequence dies while held is still running. The test's own pointer keeps held alive,
        // and its listener has to be gone, since it would lead into the destroyed sequence.
        gone.Start();
    }
    EXPECT_FALSE(held->commandNodeEventListener());
    held->Finish();  // reaches nobody
}

}  // namespace
