// Guides and steps: triggers combined by AND, step prerequisites, the end of
// a guide, resuming after a restart, and commands that end their own step.
#include "tests/framework/guide/GuideTestSupport.h"

namespace guide_test {
namespace {

using engine::LogKind;
using Strings = std::vector<std::string>;

class GuideStepTest : public GuideTest {};

TEST_F(GuideStepTest, AStepStartsOnlyWhenAllItsTriggersAreReady) {
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n", "10\t1\tFlagTrigger:a;FlagTrigger:b\tNoteCommand:x\t\t0\t0\n");
    // Flag b is up before tracking starts and a is raised later, so the step has to remember a
    // trigger that was ready first.
    FlagTrigger::Flags()["b"] = true;
    mgr().StartGuideTrack();
    ASSERT_TRUE(Step(1, 10));
    EXPECT_FALSE(Step(1, 10)->isActive());
    FlagTrigger::Set("a", true);
    EXPECT_TRUE(Step(1, 10)->isActive());
    EXPECT_EQ(Journal(), Strings{"start x"});
    // The analytics event comes with the step's start, not when a single trigger becomes ready.
    EXPECT_EQ(Analytics(), Strings{"10:start"});
}

TEST_F(GuideStepTest, AStepWaitsForItsRequiredStepAndAnEmptyTriggerNeverStarts) {
    // The "now" argument makes the first command end its step during its own start. Step 11 names
    // step 10 in its required step column, and step 12 has no trigger at all.
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n",
                    "10\t1\tFlagTrigger:a\tNoteCommand:a,now\t\t0\t0\n11\t1\tEmptyTrigger\tNoteCommand:b\t\t10\t0\n"
                    "12\t1\t\tNoteCommand:c\t\t0\t0\n");
    mgr().StartGuideTrack();
    EXPECT_FALSE(Step(1, 11)->isActive());  // ready, but step 10 is not finished
    FlagTrigger::Set("a", true);
    EXPECT_TRUE(Step(1, 11)->isActive());  // within the same finish
    EXPECT_FALSE(Step(1, 12)->isActive());
    // Without a trigger the step is not even tracked, so no flag or finished step can start it.
    EXPECT_FALSE(Step(1, 12)->isTracking());
    EXPECT_EQ(Journal(), (Strings{"start a", "finish a", "start b"}));
    EXPECT_EQ(Analytics(), (Strings{"10:start", "10:finish", "11:start"}));
}

TEST_F(GuideStepTest, TriggersGoingAwayCleanTheCommandsUpAndTheSameCommandsStartAgain) {
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n", "10\t1\tFlagTrigger:a\tNoteCommand:x;NoteCommand:y\t\t0\t0\n");
    mgr().StartGuideTrack();
    FlagTrigger::Set("a", true);
    // A copy of the command list, kept to show below that the second start uses the same objects
    // and doesn't build new ones.
    auto first = Step(1, 10)->commands();
    // A trigger going away cleans the running commands up without finishing them, and the step
    // stays tracked, so raising the flag again restarts it.
    FlagTrigger::Set("a", false);
    EXPECT_FALSE(Step(1, 10)->isActive());
    FlagTrigger::Set("a", true);
    EXPECT_EQ(Step(1, 10)->commands(), first);
    EXPECT_EQ(Journal(), (Strings{"start x", "start y", "clean x", "clean y", "start x", "start y"}));
    EXPECT_EQ(Analytics(), (Strings{"10:start", "10:start"}));  // no finish for a clean-up
}

TEST_F(GuideStepTest, TheLastStepFinishingFirstEndsTheGuideWithAllItsSteps) {
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n",
                    "1\t1\tFlagTrigger:s1\tNoteCommand:a\t\t0\t0\n2\t1\tEmptyTrigger\tNoteCommand:b\t\t0\t0\n"
                    "3\t1\tFlagTrigger:s3\tNoteCommand:c\t\t0\t0\n4\t1\tFlagTrigger:s4\tNoteCommand:d,now\t\t0\t0\n");
    mgr().StartGuideTrack();
    // Step 4 is the last row, so its finish ends the guide although 1 and 3 have not started. Step
    // 2 is active and gets finished along with it; steps 1 and 3 leave no entry in the journal or
    // the analytics.
    FlagTrigger::Set("s4", true);
    EXPECT_EQ(m_Finished, std::vector<int>{1});
    EXPECT_TRUE(Stored(1));
    EXPECT_FALSE(Guide(1));
    EXPECT_EQ(Journal(), (Strings{"start b", "start d", "finish b", "finish d"}));
    EXPECT_EQ(Analytics(), (Strings{"2:start", "4:start", "2:finish", "4:finish"}));
}

TEST_F(GuideStepTest, ARestartReplaysOnlyTheStepsAfterTheStoredKeyStep) {
    const std::string guides = "1\tEmptyTrigger\t\t0\t\n";
    const std::string steps =
        "1\t1\tFlagTrigger:s1\tNoteCommand:a,now\t\t0\t0\n2\t1\tFlagTrigger:s2\tNoteCommand:b,now\t\t0\t1\n"
        "3\t1\tFlagTrigger:s3\tNoteCommand:c,now\t\t0\t0\n4\t1\tFlagTrigger:s4\tNoteCommand:d\t\t0\t0\n";
    LoadGuideTables(guides, steps);
    mgr().StartGuideTrack();
    for (const char* flag : {"s1", "s2", "s3"}) FlagTrigger::Set(flag, true);
    // Step 2 is the one key step, so it stays the resume point while the running guide's own last
    // finished step moves on to 3.
    EXPECT_EQ(ResumePoint(1), 2);  // step 3 is no key step
    EXPECT_EQ(Guide(1)->lastFinishStepID(), 3);

    Restart();
    // With s3 still up, step 3 would finish as soon as it was tracked, and the check on what was
    // rebuilt would no longer show a fresh resume.
    FlagTrigger::Flags().clear();
    mgr().StartGuideTrack();
    ASSERT_TRUE(Guide(1));
    std::vector<int> rebuilt;
    for (const auto& step : Guide(1)->steps()) rebuilt.push_back(step->stepID());
    // Step 3 had been finished before the restart but comes after the stored point, so it is
    // played again. Steps placed after a key step must therefore bear being repeated.
    EXPECT_EQ(rebuilt, (std::vector<int>{3, 4}));
    EXPECT_TRUE(m_Finished.empty());
}

TEST_F(GuideStepTest, AGuideResumedAfterItsLastStepFinishes) {
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n",
                    "1\t1\tEmptyTrigger\tNoteCommand:a\t\t0\t1\n2\t1\tEmptyTrigger\tNoteCommand:b\t\t0\t1\n");
    // The stored point is already the last step while the guide itself isn't marked finished, so
    // there is no step left to track.
    Morvik::DataRecord::S()->SetInt(GuideMgr::GetLastKeyStepKey(1), 2);
    mgr().StartGuideTrack();
    // Such a guide is finished at the start, with its event, instead of staying tracked with no
    // step that could end it.
    EXPECT_EQ(m_Finished, std::vector<int>{1});
    EXPECT_TRUE(Stored(1));
    EXPECT_TRUE(mgr().trackingGuides().empty());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(GuideStepTest, ACommandThatEndsItsStepInsideItsStartLeavesTheLaterCommandsUnstarted) {
    // The first command ends the step while the step is still starting its commands, so that loop
    // has to stop there and leave the other two alone.
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n2\tEmptyTrigger\t\t0\t\n",
                    "10\t1\tEmptyTrigger\tNoteCommand:a,now;EventPauseCommand;NoteCommand:b\t\t0\t0\n"
                    "20\t2\tEmptyTrigger\tNoteCommand:c\t\t0\t0\n");
    ui();
    mgr().StartGuideTrack();
    // Had the pause command started after the step was over, it would have blocked the UI with
    // nothing left to lift the block.
    EXPECT_EQ(ui().topPanelHideMask(), Morvik::PanelHideMask::None);
    EXPECT_EQ(m_Finished, std::vector<int>{1});
    EXPECT_EQ(Journal(), (Strings{"start c", "start a", "finish a"}));  // tracked last to first
}

TEST_F(GuideStepTest, ForcedFinishEndsEveryStepAtItsFirstCommandAndEachGuideOnce) {
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n",
                    "10\t1\tEmptyTrigger\tNoteCommand:a;NoteCommand:b\t\t0\t0\n11\t1\tEmptyTrigger\tNoteCommand:c;"
                    "NoteCommand:d\t\t0\t0\n");
    // Set before tracking starts, so it already applies when the steps' triggers turn out to be
    // ready.
    mgr().set_forceFinish(true);
    mgr().StartGuideTrack();
    // Both steps are forced to finish, yet the guide reports its end a single time.
    EXPECT_EQ(m_Finished, std::vector<int>{1});
    EXPECT_EQ(Journal(), (Strings{"finish a", "finish c"}));  // never started: b and d not even marked
    // The analytics still show a start and a finish per step, although no command was started.
    EXPECT_EQ(Analytics(), (Strings{"10:start", "10:finish", "11:start", "11:finish"}));
}

}  // namespace
}  // namespace guide_test
