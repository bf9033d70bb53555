/*
 * Checks who may hold the lock of a folder, and how the save ledger words its problems. A
 * FolderLock takes the lock when it is built, reports the result as an outcome and gives the lock
 * back when it is destroyed. The ledger test keeps the last result for each name and reads them
 * back as one line.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/FolderLock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SaveLedger.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::FolderLock;
using Outcome = engine::FolderLock::Outcome;

TEST(FolderLockTest, OneHolderAtATimeUntilItGoes) {
    testing_support::TempDir dir;
    {
        const FolderLock first(dir.path());
        ASSERT_EQ(first.outcome(), Outcome::Held) << first.problem();
        // The second lock is refused although it belongs to the same process, so a process cannot
        // take a folder twice.
        const FolderLock second(dir.path());
        EXPECT_EQ(second.outcome(), Outcome::InUse);
        testing_support::TempDir other;
        EXPECT_EQ(FolderLock(other.path()).outcome(), Outcome::Held) << "another folder is another lock";
    }
    EXPECT_EQ(FolderLock(dir.path()).outcome(), Outcome::Held);
    // A folder that does not exist is told apart from one that somebody else holds.
    EXPECT_EQ(FolderLock(dir.path() / "missing").outcome(), Outcome::Unlockable);
}

// The kernel drops the lock of a process that dies, however it dies.
TEST(FolderLockTest, AKilledHolderLeavesTheFolderFree) {
    testing_support::TempDir dir;
    // The child reports through this pipe once it has tried the lock, so the parent does not check
    // too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const FolderLock lock(dir.path());
        const char held = lock.outcome() == Outcome::Held ? 'y' : 'n';
        (void)::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(FolderLock(dir.path()).outcome(), Outcome::InUse);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // By now waitpid has returned, so the holder is really gone. kill only sends the signal, and a
    // check right after it could still find the lock held.
    EXPECT_EQ(FolderLock(dir.path()).outcome(), Outcome::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(SaveLedgerTest, TheLatestOutcomeCountsAndTheLineGroupsByWhy) {
    testing_support::TempDir dir;
    engine::RuntimeOptions options;
    options.data_dir = dir.path();
    engine::Runtime runtime(std::move(options));
    engine::SaveLedger& ledger = *engine::SaveLedger::current();
    ledger.not_kept("A", "/d: No space left on device");
    ledger.not_kept("B", "/d/x could not be read");
    ledger.not_kept("C", "/d: No space left on device");
    // Names with the same reason share one group, which stands where its first name falls.
    EXPECT_EQ(ledger.summary(), "A, C (/d: No space left on device); B (/d/x could not be read)");
    ledger.kept("A");
    // The new reason replaces the old one for B.
    ledger.not_kept("B", "/d: Read-only file system");
    EXPECT_EQ(ledger.summary(), "B (/d: Read-only file system); C (/d: No space left on device)");
    ledger.kept("B");
    ledger.kept("C");
    EXPECT_EQ(ledger.summary(), "");
    EXPECT_EQ(engine::SaveLedger::folder_problem("/d/cache/", ENOSPC), "/d/cache: No space left on device");
}

}  // namespace
