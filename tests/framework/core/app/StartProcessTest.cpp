/*
 * Checks the start-up sequence, in which a container runs a list of nodes one after another and
 * reports overall progress. Some tests drive a bare container with StartExecute() and Tick();
 * others attach a whole process to an actor and let engine frames drive it. Test nodes write each
 * hook to a journal, which shows how the end of one node and the beginning of the next are
 * ordered.
 */
#include <gtest/gtest.h>

#include "framework/core/actor/AbstractActor.h"
#include "framework/core/app/AbstractStartProcess.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::ExecuteNode;

// Finishes in its first OnExecute with the given progress; records its hooks.
struct StepNode final : ExecuteNode {
    StepNode(std::string name, std::vector<std::string>* journal) : m_Name(std::move(name)), m_Journal(journal) {
        m_Tips = "tip " + m_Name;
    }
    void OnBegin() override { m_Journal->push_back("begin " + m_Name); }
    void OnExecute() override {
        m_Journal->push_back("execute " + m_Name);
        // Progress and the finished flag are separate; setting the flag is what lets the container
        // move on in the same tick.
        set_progress(1);
        set_isFinish(true);
    }
    void OnEnd() override { m_Journal->push_back("end " + m_Name); }
    std::string m_Name;
    // Points to a journal owned by the test or the process, so one list can show how the hooks of
    // several nodes interleave.
    std::vector<std::string>* m_Journal;
};

struct FourNodeProcess final : Morvik::AbstractStartProcess {
    std::vector<std::string> journal;
    bool withNodes = true;
    void InitExechuteContainer() override {
        if (!withNodes) return;
        for (const char* name : {"env", "tables", "modules", "login"})
            Append(std::make_unique<StepNode>(name, &journal));
        // A null node must not count towards the total; if it did, each step of progress would be
        // a fifth and not a quarter.
        Append(nullptr);  // ignored
    }
};

struct Host final : Morvik::AbstractActor {};

class StartProcessTest : public testing_support::RuntimeTest {};

TEST_F(StartProcessTest, FourNodesReportQuartersAndTheProcessRemovesItself) {
    engine::GameObject* object = engine::GameObject::create("Game");
    auto* host = object->add_component<Host>();
    auto* process = host->AddMonoCom<FourNodeProcess>();
    // The object is active, so the container already exists when AddMonoCom returns, and the
    // handlers below can be attached before the first frame.
    ASSERT_TRUE(process->executeContainer());
    std::vector<float> schedule;
    std::vector<std::string> tips;
    int begins = 0, ends = 0, finished = 0;
    Morvik::ExecuteNodeContainer* container = process->executeContainer();
    container->On_ExecuteScheduleEvent = [&schedule](float value) { schedule.push_back(value); };
    container->On_ExecuteTipsEvent = [&tips](std::string tip) { tips.push_back(tip); };
    container->On_ExecuteContainerBeginEvent = [&begins] { ++begins; };
    container->On_ExecuteContainerEndEvent += [&ends] { ++ends; };
    process->SetFinishListener([&finished] { ++finished; });

    // More frames than the four nodes need, which leaves time for the process to be removed and
    // destroyed.
    step(6);
    // Each finished node adds 1/4, so the reports are 0.25, 0.5, 0.75 and 1.
    EXPECT_EQ(schedule, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(tips, (std::vector<std::string>{"tip env", "tip tables", "tip modules", "tip login"}));
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(m_log.count("#BaseStartProcess: OnAllExecuteNodeEnd"), 1);
    EXPECT_EQ(host->GetCom<FourNodeProcess>(), nullptr);
    EXPECT_EQ(object->get_component<FourNodeProcess>(), nullptr);  // destroyed as a component too
}

TEST_F(StartProcessTest, EveryNodeTakesAFrameAndEndsBeforeTheNextBegins) {
    std::vector<std::string> journal;
    Morvik::ExecuteNodeContainer container;
    for (const char* name : {"a", "b"}) container.Append(std::make_unique<StepNode>(name, &journal));
    container.StartExecute();
    // StartExecute() begins the first node but does not execute it; that waits for the first
    // Tick().
    EXPECT_EQ(journal, std::vector<std::string>{"begin a"});
    container.Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"begin a", "execute a", "end a", "begin b"}));
    container.Tick();
    EXPECT_EQ(container.currentNode(), nullptr);
    EXPECT_FLOAT_EQ(container.totalSchedule(), 1.0f);
    container.Tick();  // nothing left
    // Three entries for each of two nodes; the extra tick after the end adds nothing.
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(StartProcessTest, HalfwayThroughTheSecondOfFour) {
    // Does not mark itself finished, so it stays the current node and its progress can be set by
    // hand.
    struct Slow final : ExecuteNode {};
    Morvik::ExecuteNodeContainer container;
    std::vector<std::string> journal;
    container.Append(std::make_unique<StepNode>("first", &journal));
    auto second = std::make_unique<Slow>();
    // Taken before the move, because the unique_ptr is empty afterwards; the container owns the
    // node from then on.
    Slow* slow = second.get();
    container.Append(std::move(second));
    container.Append(std::make_unique<Slow>());
    container.Append(std::make_unique<Slow>());
    container.StartExecute();
    container.Tick();
    slow->set_progress(0.5f);
    container.Tick();
    // One finished node plus half of the second, out of four: (1 + 0.5) / 4 = 0.375.
    EXPECT_FLOAT_EQ(container.totalSchedule(), 0.375f);
}

TEST_F(StartProcessTest, WithoutNodesNothingStartsAndTheProcessStays) {
    engine::GameObject* object = engine::GameObject::create("Game");
    // Keeps the process from waking until withNodes and the listener are set; on an active object
    // the nodes would have been added already.
    object->set_active(false);
    auto* host = object->add_component<Host>();
    auto* process = object->add_component<FourNodeProcess>();
    process->withNodes = false;
    bool finished = false;
    process->SetFinishListener([&finished] { finished = true; });
    object->set_active(true);
    step(3);
    // With nothing appended no container remains, so progress reads 0, the finish listener is not
    // called and the process stays on its actor.
    EXPECT_EQ(process->executeContainer(), nullptr);
    EXPECT_FLOAT_EQ(process->totalSchedule(), 0.0f);
    EXPECT_FALSE(finished);
    EXPECT_EQ(host->GetCom<FourNodeProcess>(), process);
}

}  // namespace
