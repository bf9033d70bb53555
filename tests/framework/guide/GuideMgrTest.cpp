// The guide manager: which guides are tracked, prerequisites and jumps, the
// finish event, stored progress and the registries.
#include "framework/guide/WaitCommands.h"
#include "tests/framework/guide/GuideTestSupport.h"

namespace guide_test {
namespace {

using engine::LogKind;

class GuideMgrTest : public GuideTest {};

// Returns null for a missing step, an index past the end or a command of another class, so tests
// assert on it before using it. The pointer is borrowed from the step's own command list.
NoteCommand* Command(const std::shared_ptr<Morvik::GuideStep>& step, std::size_t index = 0) {
    if (!step || index >= step->commands().size()) return nullptr;
    return dynamic_cast<NoteCommand*>(step->commands()[index].get());
}

TEST_F(GuideMgrTest, AGuideWaitsForItsPrerequisiteAndStartsWhenItFinishes) {
    // Guide columns are id, triggers, common parameters, prerequisite guide and jump trigger. Step
    // columns are id, guide, triggers, commands, common parameters, required step and key step
    // flag. Here guide 2 names guide 1 as its prerequisite, and 0 means none.
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n2\tEmptyTrigger\t\t1\t\n",
                    "10\t1\tFlagTrigger:s10\tNoteCommand:a\t\t0\t0\n20\t2\tEmptyTrigger\tNoteCommand:b\t\t0\t0\n");
    mgr().StartGuideTrack();
    ASSERT_TRUE(Guide(1));
    EXPECT_TRUE(Guide(1)->isActive());
    EXPECT_FALSE(Guide(2));
    // Guide 2 is held in the untracked list until its prerequisite is stored.
    ASSERT_EQ(mgr().unTrackingGuides().size(), 1u);

    FlagTrigger::Set("s10", true);
    ASSERT_NE(Command(Step(1, 10)), nullptr);
    // Step 10 is the sole step of guide 1, so ending it ends the guide, and that in turn starts
    // guide 2 before this call returns.
    Command(Step(1, 10))->FinishStep();

    EXPECT_EQ(m_Finished, std::vector<int>{1});
    EXPECT_TRUE(Stored(1));
    EXPECT_FALSE(Guide(1));
    ASSERT_TRUE(Guide(2));  // tracked within the same finish
    EXPECT_TRUE(mgr().unTrackingGuides().empty());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start a", "finish a", "start b"}));
}

TEST_F(GuideMgrTest, JumpedGuidesAreStoredWithoutTheEventAndFreeTheirDependantsInOnePass) {
    // 1, 2 and 3 are skipped by their jump triggers; 4 waits on 3, 5 on 4.
    LoadGuideTables(
        "1\tEmptyTrigger\t\t0\tEmptyTrigger\n2\tEmptyTrigger\t\t1\tEmptyTrigger\n"
        "3\tEmptyTrigger\t\t2\tEmptyTrigger\n4\tFlagTrigger:g4\t\t3\t\n5\tEmptyTrigger\t\t4\t\n",
        "40\t4\tEmptyTrigger\tNoteCommand:d\t\t0\t0\n50\t5\tEmptyTrigger\tNoteCommand:e\t\t0\t0\n");
    // One call has to work through the chain: skipping 1 meets the prerequisite of 2, skipping 2
    // that of 3, and skipping 3 frees 4. Guide 4 has no jump trigger, so the chain stops there and
    // 5 stays untracked.
    mgr().StartGuideTrack();
    EXPECT_TRUE(Stored(1));
    EXPECT_TRUE(Stored(2));
    EXPECT_TRUE(Stored(3));
    // A skip is stored like a finish but raises no finish event, so listeners don't take it for a
    // guide the player went through.
    EXPECT_TRUE(m_Finished.empty());
    ASSERT_TRUE(Guide(4));
    // Guide 4 is tracked but idle, because its own flag g4 is still down.
    EXPECT_FALSE(Guide(4)->isActive());
    EXPECT_FALSE(Guide(5));
    EXPECT_EQ(mgr().unTrackingGuides().size(), 1u);
}

TEST_F(GuideMgrTest, GuidesThatCannotBeTrackedAreStoredAsFinished) {
    // Three kinds of bad row: an unknown trigger name, no trigger at all, and a known trigger
    // whose #0 points at a common parameter that can't be built. The first two could not start, so
    // they are stored as finished and don't hold up guides that depend on them; the third still
    // has a trigger to wait for.
    LoadGuideTables("1\tNoSuchTrigger\t\t0\t\n2\t\t\t0\t\n3\tFlagTrigger:#0\tNope:x\t0\t\n",
                    "30\t3\tEmptyTrigger\tNoteCommand:c\t\t0\t0\n");
    mgr().StartGuideTrack();
    EXPECT_TRUE(Stored(1));
    EXPECT_TRUE(Stored(2));
    EXPECT_FALSE(Stored(3));  // its trigger exists; the parameter is empty
    EXPECT_EQ(m_log.count(LogKind::Error, "Create Trigger Failed:NoSuchTrigger"), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Create Runtime Param Failed:Nope"), 1);
    EXPECT_TRUE(m_Finished.empty());
}

TEST_F(GuideMgrTest, TheResumePointIsTheHighestKeyStepAtOrBeforeTheFinishedStepAndNeverMovesBack) {
    LoadGuideTables("1\tFlagTrigger:g\t\t0\t\n",
                    "10\t1\tEmptyTrigger\tNoteCommand:a\t\t0\t1\n11\t1\tEmptyTrigger\tNoteCommand:b\t\t0\t0\n"
                    "12\t1\tEmptyTrigger\tNoteCommand:c\t\t0\t1\n13\t1\tEmptyTrigger\tNoteCommand:d\t\t0\t0\n");
    // The guide and its steps are built by hand and StartGuideTrack is not called, so FinishStep
    // is tested on its own, in an order that normal play would not give.
    auto guide = std::make_shared<Morvik::Guide>(1);
    auto step = [&](int id) {
        auto s = std::make_shared<Morvik::GuideStep>(id);
        s->set_guide(guide);
        return s;
    };
    struct Case {
        int finished;
        int stored;
    };
    // The cases share one record, so their order matters. Steps 10 and 12 are the key steps:
    // finishing 11 stores 10 and finishing 13 stores 12. Finishing 11 or 10 after that would give
    // 10, which is lower than the stored 12, so 12 stays.
    for (Case c : {Case{11, 10}, Case{13, 12}, Case{11, 12}, Case{10, 12}}) {
        mgr().FinishStep(*step(c.finished));
        EXPECT_EQ(ResumePoint(1), c.stored) << "after finishing " << c.finished;
    }
}

TEST_F(GuideMgrTest, TheLastStepWithoutAResumePointIsTheStepBeforeTheFirstRow) {
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n2\tEmptyTrigger\t\t0\t\n",
                    "100\t1\tEmptyTrigger\tNoteCommand:a\t\t0\t0\n");
    // With nothing stored the answer is the first step id less one, 100 - 1 = 99, so a resume from
    // "after the last step" still takes in step 100.
    EXPECT_EQ(mgr().GetGuideLastStep(1), 99);
    // Guide 2 has no step rows, so there is no first id to count from.
    EXPECT_EQ(mgr().GetGuideLastStep(2), -1);
    // A stored resume point wins over the value worked out from the rows.
    Morvik::DataRecord::S()->SetInt(GuideMgr::GetLastKeyStepKey(1), 100);
    EXPECT_EQ(mgr().GetGuideLastStep(1), 100);
}

// A game class that shares a built-in command's simple name.
class DelayCommand : public Morvik::AbstractGuideCommand {};

TEST_F(GuideMgrTest, ASecondRegistrationOfANameKeepsTheFirstClass) {
    // The factory goes by the simple class name, so this class and the built-in
    // Morvik::DelayCommand collide in spite of their namespaces.
    mgr().RegisterGuideCommand<guide_test::DelayCommand>();
    EXPECT_EQ(m_log.count(LogKind::Warning, "Already Add Creator for :DelayCommand"), 1);
    auto made = Morvik::GuideCommandFactory::S()->Create("DelayCommand");
    // The cast succeeds if the creator kept is the built-in one; the test's class is unrelated to
    // it apart from the shared base.
    EXPECT_NE(dynamic_cast<Morvik::DelayCommand*>(made.get()), nullptr);
    EXPECT_EQ(Morvik::GuideCommandFactory::S()->Create("system"), nullptr);
}

TEST_F(GuideMgrTest, ASecondStartIsIgnoredWithAWarning) {
    // The guide waits on a flag nobody raises, so it is still tracked at the second start, and a
    // repeated pass would show up as a second entry.
    LoadGuideTables("1\tFlagTrigger:g\t\t0\t\n", "10\t1\tEmptyTrigger\tNoteCommand:a\t\t0\t0\n");
    mgr().StartGuideTrack();
    mgr().StartGuideTrack();
    EXPECT_EQ(mgr().trackingGuides().size(), 1u);
    EXPECT_EQ(m_log.count(LogKind::Warning, "Guide Track Already Started"), 1);
    EXPECT_TRUE(mgr().isStartTracked());
}

}  // namespace
}  // namespace guide_test
