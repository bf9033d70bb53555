/*
 * Runs skills through a skill system and compares the order of the hook calls. ReleaseSkill asks
 * the filters, then gives the skill a pooled SkillInfo with a new id; Update walks the running
 * skills from newest to oldest; removal runs the hooks at once but leaves the list entry for an
 * Update to drop. Probe and Gate write to one shared call list, while Releaser counts its
 * notifications. Skills, releasers and filters belong to the tests, so the links between them and
 * the system must be undone whichever goes first.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/skills/AbstractSkillSystem.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::AbstractSkill;
using Morvik::AbstractSkillSystem;
using Morvik::ISkill;
using Morvik::ISkillReleaser;
using Morvik::ObjectPool;
using Morvik::SkillInfo;
using Morvik::SkillState;
using testing_support::LogCapture;

// Shared by the probes and gates so that calls from different objects fall into one order. Tests
// clear it midway to leave out calls they have no interest in.
std::vector<std::string> g_calls;

// A skill that records its hooks. The negative default of stopAfter turns self-stopping off, and 0
// stops it in its first update, since any run time reaches that.
class Probe : public AbstractSkill {
public:
    explicit Probe(std::string name) : m_Name(std::move(name)) {}
    // Stops itself once it ran this long.
    float stopAfter = -1;
    // Another skill to remove from inside the update.
    AbstractSkill* removeOther = nullptr;

protected:
    void OnSkillRelease() override { g_calls.push_back("release " + m_Name); }
    // Calling StopSelf() here checks re-entry: the skill is already being removed, so the hook
    // must not run a second time. The expected lists hold a single "remove" entry per removal.
    void OnSkillRemove() override {
        g_calls.push_back("remove " + m_Name);
        StopSelf();  // harmless while being removed
    }
    void OnSkillUpdate(float dt) override {
        // Cutting dt to a whole number keeps the entries easy to compare: 2 gives "update a 2".
        g_calls.push_back("update " + m_Name + " " + std::to_string(static_cast<int>(dt)));
        // Goes through the system while its walk is still under way, which is the case
        // RemovalsDuringTheWalk needs.
        if (removeOther) skillSystem()->RemoveSkill(removeOther);
        if (stopAfter >= 0 && runTime() >= stopAfter) StopSelf();
    }

private:
    std::string m_Name;
};

struct Releaser : ISkillReleaser {
    void OnSkillRelease(ISkill*) override { ++released; }
    void OnSkillRemove(ISkill*) override { ++removed; }
    int released = 0, removed = 0;
};

struct Gate : Morvik::ISkillReleaseFilter {
    Gate(std::string n, bool a) : name(std::move(n)), allow(a) {}
    // Equal for all gates, so only the order of registration can decide who is asked first.
    int filterSort() const override { return 0; }
    bool CheckSkillReleaseAble(ISkill*, ISkillReleaser*) override {
        g_calls.push_back("ask " + name);
        return allow;
    }
    std::string name;
    bool allow;
};

class AbstractSkillSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        // Ids come from a static counter; without the reset the expected 1, 2 and 3 would depend
        // on the tests run before.
        SkillInfo::ResetSkillID();
    }
};

TEST_F(AbstractSkillSystemTest, ReleaseUpdateAndDropInReverseOrder) {
    LogCapture log;
    AbstractSkillSystem system;
    Releaser releaser;
    Probe a("a"), b("b");
    // A skill is required, a releaser is not: null is refused here but accepted for b below.
    EXPECT_FALSE(system.ReleaseSkill(nullptr, &releaser));
    EXPECT_TRUE(system.ReleaseSkill(&a, &releaser));
    EXPECT_TRUE(system.ReleaseSkill(&b, nullptr));
    // A running skill can't be released twice. The attempt logs a warning and doesn't notify the
    // releaser, whose count stays at 1.
    EXPECT_FALSE(system.ReleaseSkill(&a, &releaser));
    EXPECT_EQ(log.count(engine::LogKind::Warning, "Skill Already Release."), 1);
    EXPECT_EQ(releaser.released, 1);
    EXPECT_EQ(a.skillInfo()->skillID(), 1);
    EXPECT_EQ(b.skillInfo()->skillID(), 2);
    EXPECT_EQ(a.skillSystem(), &system);

    g_calls.clear();
    system.Update(2);
    system.Update(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"update b 2", "update a 2", "update b 3", "update a 3"}));
    // Run time is the sum of the steps: 2 + 3 = 5.
    EXPECT_FLOAT_EQ(a.runTime(), 5);

    // Removal marks and runs the hooks at once; the info leaves at the next Update.
    const int idleBefore = ObjectPool<SkillInfo>::S()->currentCount();
    // Kept aside because the skill lets go of its info on removal, while the tests below still
    // follow that object into the pool.
    SkillInfo* info = a.skillInfo();
    g_calls.clear();
    system.RemoveSkill(&a);
    EXPECT_EQ(g_calls, std::vector<std::string>{"remove a"});
    EXPECT_EQ(releaser.removed, 1);
    EXPECT_EQ(a.skillInfo(), nullptr);
    EXPECT_EQ(a.skillReleaser(), nullptr);
    EXPECT_EQ(info->skillState(), SkillState::kRemove);
    // Still two entries: the removed one is marked kRemove and waits for the next Update.
    EXPECT_EQ(system.skillInfoList().size(), 2u);
    system.Update(1);
    EXPECT_EQ(system.skillInfoList().size(), 1u);
    EXPECT_EQ(ObjectPool<SkillInfo>::S()->currentCount(), idleBefore + 1);
    // Going back to the pool wiped the info, so the next skill to use it can't see the old id or
    // state.
    EXPECT_EQ(info->skillID(), -1);
    EXPECT_EQ(info->skillState(), SkillState::kUnInit);

    // A removed skill can be released again, with a new id although the info is reused.
    EXPECT_TRUE(system.ReleaseSkill(&a, &releaser));
    // The pool hands out the same object, but the id moves on: 1 and 2 went to a and b, so this is
    // 3.
    EXPECT_EQ(a.skillInfo(), info);
    EXPECT_EQ(a.skillInfo()->skillID(), 3);
    // Starts the numbering over even though skills are running, so ids are distinct only between
    // two resets.
    SkillInfo::ResetSkillID();
    Probe c("c");
    system.ReleaseSkill(&c, nullptr);
    EXPECT_EQ(c.skillInfo()->skillID(), 1);
}

TEST_F(AbstractSkillSystemTest, FiltersLatestFirstAndOnce) {
    AbstractSkillSystem system;
    Gate open("open", true), shut("shut", false);
    system.RegisterSkillFilter(&shut);
    system.RegisterSkillFilter(&open);
    // Registering the same filter again has no effect; "ask open" appears once below.
    system.RegisterSkillFilter(&open);
    Probe a("a");
    EXPECT_FALSE(system.ReleaseSkill(&a, nullptr));
    // The filter registered last is asked first. Open agrees, shut refuses, and the skill gets
    // neither an info nor its release hook.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ask open", "ask shut"}));
    EXPECT_EQ(a.skillInfo(), nullptr);

    system.UnRegisterSkillFilter(&shut);
    // Removing a filter that is no longer registered does nothing.
    system.UnRegisterSkillFilter(&shut);
    g_calls.clear();
    EXPECT_TRUE(system.ReleaseSkill(&a, nullptr));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ask open", "release a"}));
}

TEST_F(AbstractSkillSystemTest, RemovalsDuringTheWalk) {
    AbstractSkillSystem system;
    Probe first("first"), second("second"), third("third");
    third.removeOther = &first;  // not yet visited: dropped in this walk
    second.stopAfter = 0;        // itself: dropped in the next walk
    system.ReleaseSkill(&first, nullptr);
    system.ReleaseSkill(&second, nullptr);
    system.ReleaseSkill(&third, nullptr);
    g_calls.clear();
    // The walk goes third, second, first. Third removes first before its turn, so first is dropped
    // without an update; second has its update and then stops itself.
    system.Update(1);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"update third 1", "remove first", "update second 1", "remove second"}));
    // Second and third remain: second was already past its turn when it was marked, so its entry
    // goes in the next Update.
    EXPECT_EQ(system.skillInfoList().size(), 2u);
    // Otherwise the second walk would ask to remove first again.
    third.removeOther = nullptr;
    g_calls.clear();
    system.Update(1);
    EXPECT_EQ(g_calls, std::vector<std::string>{"update third 1"});
    EXPECT_EQ(system.skillInfoList().size(), 1u);
}

TEST_F(AbstractSkillSystemTest, ByReleaserAllAndPause) {
    AbstractSkillSystem system;
    Releaser left, right;
    Probe a("a"), b("b"), c("c");
    system.ReleaseSkill(&a, &left);
    system.ReleaseSkill(&b, &right);
    system.ReleaseSkill(&c, &left);
    g_calls.clear();
    // Takes the matching skills newest first, c before a, and leaves b, which belongs to the other
    // releaser. The null call that follows removes nothing.
    system.RemoveSkillByReleaser(&left);
    system.RemoveSkillByReleaser(nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"remove c", "remove a"}));
    EXPECT_EQ(left.removed, 2);
    EXPECT_EQ(right.removed, 0);

    // Paused: nothing is updated or dropped.
    system.set_isPause(true);
    g_calls.clear();
    system.Update(1);
    EXPECT_TRUE(g_calls.empty());
    // The entries of a and c were marked before the pause and are still held with b's. The first
    // Update after it drops both and updates b.
    EXPECT_EQ(system.skillInfoList().size(), 3u);
    system.set_isPause(false);
    system.Update(1);
    EXPECT_EQ(g_calls, std::vector<std::string>{"update b 1"});

    // Marks b and notifies its releaser; the Update after it empties the list.
    system.RemoveAllSkill();
    system.Update(1);
    EXPECT_TRUE(system.skillInfoList().empty());
    EXPECT_EQ(right.removed, 1);
}

TEST_F(AbstractSkillSystemTest, OwnersGoingAwayLeaveNoDanglingLinks) {
    Releaser releaser;
    Probe kept("kept");
    {
        AbstractSkillSystem system;
        {
            Probe gone("gone");
            // The skill is destroyed at the end of this block while the system still has an entry
            // for it. Its destructor has to cut that link, or the Update below would call into a
            // dead object.
            system.ReleaseSkill(&gone, nullptr);
        }
        system.ReleaseSkill(&kept, &releaser);
        g_calls.clear();
        system.Update(1);  // the destroyed skill is dropped, not updated
        EXPECT_EQ(g_calls, std::vector<std::string>{"update kept 1"});
        EXPECT_EQ(system.skillInfoList().size(), 1u);
    }
    // The system's end removed the skill that was still running.
    EXPECT_EQ(kept.skillInfo(), nullptr);
    // The system's destructor cleared the back link, so the StopSelf() below has no system to call
    // and does nothing.
    EXPECT_EQ(kept.skillSystem(), nullptr);
    EXPECT_EQ(releaser.removed, 1);
    kept.StopSelf();
}

}  // namespace
