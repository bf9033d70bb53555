/*
 * Writes files through AtomicFile in temporary folders and checks both the content and what else
 * is left in the folder. The success test follows one file through several replacements. The
 * failure cases each arrange a target that cannot be written, then expect an error, the old
 * content and an unchanged list of names. The last test plants temporaries with made-up owners and
 * checks which of them the cleanup takes.
 */
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/AtomicFile.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

// The stream is a temporary, so the file is flushed and closed before the function returns.
void put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Names in the folder other than the ones expected: leftovers of a write.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator gives names in no fixed order; sorting lets two lists be compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFileTest, WritesNewFileAndReplacesOldOneKeepingPermissions) {
    testing_support::TempDir dir;
    fs::path target = dir.path() / "save.bin";
    // The length of 5 is needed: without it the string would end at the zero byte after 'a'.
    const std::string binary("a\0b\xff\n", 5);

    ASSERT_TRUE(AtomicFile::write(target, binary));
    EXPECT_EQ(AtomicFile::read(target), binary);

    // A replacement is a new file and would get default permissions, so write has to carry the old
    // mode over. 0600 is narrower than the usual default, which makes a loss visible.
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(AtomicFile::write(target, std::span<const std::uint8_t>(bytes)));
    EXPECT_EQ(AtomicFile::read(target), std::string("\x01\x02\x03"));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"save.bin"});

    // Empty content is a valid write, and reading it gives an empty string, not the nullopt of a
    // missing file.
    ASSERT_TRUE(AtomicFile::write(target, ""));
    EXPECT_EQ(AtomicFile::read(target), std::string());
}

// Failures that even root cannot get around.
struct FailureCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> arrange;  // returns the target
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class AtomicFileFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AtomicFileFailureTest, ReportsErrorKeepsOldContentAndLeavesNoTempFile) {
    testing_support::TempDir dir;
    put(dir.path() / "keep.txt", "old");
    fs::path target = GetParam().arrange(dir.path());
    // Listed after arrange, because a case may add a folder of its own.
    const auto before = entries(dir.path());

    engine::FileWriteResult result = AtomicFile::write(target, "new");

    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(AtomicFile::read(dir.path() / "keep.txt"), "old");
    EXPECT_EQ(entries(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, AtomicFileFailureTest,
                         ::testing::Values(FailureCase{"TargetIsFolder",
                                                       [](const fs::path& d) {
                                                           // A file cannot be renamed over an existing folder,
                                                           // so this fails even for root.
                                                           fs::create_directory(d / "target");
                                                           return d / "target";
                                                       }},
                                           FailureCase{"ParentIsRegularFile",
                                                       [](const fs::path& d) { return d / "keep.txt" / "child.txt"; }},
                                           FailureCase{"ParentMissing",
                                                       [](const fs::path& d) { return d / "missing" / "child.txt"; }},
                                           FailureCase{"NoFileName", [](const fs::path& d) { return d / ""; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFileTest, ReadAnswersNullForMissingFileAndFolder) {
    testing_support::TempDir dir;
    EXPECT_EQ(AtomicFile::read(dir.path() / "missing"), std::nullopt);
    EXPECT_EQ(AtomicFile::read(dir.path()), std::nullopt);
}

}  // namespace

namespace {

// A process id that surely runs no more: a child that has ended and been reaped.
pid_t ended_process() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and buffers inherited from the test program, which the child
    // would otherwise run and flush a second time.
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Once waitpid has reaped the child, its id belongs to no process until the system hands it
    // out again. Before that, the dead child would still count as existing.
    return child;
}

TEST(AtomicFileTest, StaleTemporariesOfEndedWritersAreRemoved) {
    testing_support::TempDir dir;
    const std::string dead = std::to_string(ended_process());
    const std::string mine = std::to_string(::getpid());
    auto put = [&](const std::string& name) { std::ofstream(dir.path() / name) << "x"; };
    put(".prefs.json.tmp-" + dead + "-0");
    put(".123532242.tmp-" + dead + "-17");
    put(".prefs.json.tmp-" + mine + "-1");  // a write of this process may be under way
    put(".prefs.json.tmp-1-0");             // a live process
    put("prefs.json.tmp-" + dead + "-0");   // not a name of ours
    // This name has the dead id but no number after it, so it does not match the full pattern.
    put(".notes.tmp-" + dead);
    // The name fits, but it is a folder, and only files are removed.
    std::filesystem::create_directory(dir.path() / (".folder.tmp-" + dead + "-0"));
    EXPECT_EQ(engine::AtomicFile::remove_stale_temporaries(dir.path()), 2);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / (".prefs.json.tmp-" + dead + "-0")));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / (".123532242.tmp-" + dead + "-17")));
    int left = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++left;
    // Six files and a folder were made and two files removed, which leaves five.
    EXPECT_EQ(left, 5);
    EXPECT_EQ(engine::AtomicFile::remove_stale_temporaries(dir.path() / "missing"), 0);
}

}  // namespace
