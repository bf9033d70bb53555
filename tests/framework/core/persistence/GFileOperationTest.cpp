/*
 * Tests the file helpers that create folders, read and write files, measure and delete trees, and
 * search by wildcard. The fixture gives each test its own temporary folder, and its Write and Read
 * go around the tested class, so a set-up file or a result does not depend on the code under test.
 * Failed calls answer with false, an empty optional or -1, and the write and read cases also count
 * the logged errors.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "framework/core/persistence/GFileOperation.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::FileMode;
using Morvik::GFileOperation;
namespace fs = std::filesystem;

class GFileOperationTest : public ::testing::Test {
protected:
    std::string At(const std::string& relative) const { return (m_Dir.path() / relative).string(); }
    void Write(const std::string& relative, const std::string& text) const {
        // An output stream does not create folders, so the parents must exist before the file is
        // opened.
        fs::create_directories(fs::path(At(relative)).parent_path());
        // Binary mode keeps the file exactly as long as the text, which the size checks rely on.
        std::ofstream(At(relative), std::ios::binary) << text;
    }
    std::string Read(const std::string& relative) const {
        // The marker lets a table of cases state "no such file" as an ordinary expected text.
        return engine::AtomicFile::read(At(relative)).value_or("<missing>");
    }
    testing_support::TempDir m_Dir;
};

TEST_F(GFileOperationTest, CreateDirctoryMakesTheContainingFolders) {
    // The part after the last slash is taken as a file name and is not created; a path that ends
    // in a slash, as below, is created whole.
    EXPECT_TRUE(GFileOperation::CreateDirctory(At("a/b/file.txt")));
    EXPECT_TRUE(fs::is_directory(At("a/b")));
    EXPECT_FALSE(fs::exists(At("a/b/file.txt")));
    EXPECT_TRUE(GFileOperation::CreateDirctory(At("c/d/")));
    EXPECT_TRUE(fs::is_directory(At("c/d")));
    EXPECT_FALSE(GFileOperation::IsDirctoryName(At("e/f.txt"), false));
    EXPECT_FALSE(GFileOperation::IsDirctoryName("", true));
}

TEST_F(GFileOperationTest, WriteTextFollowsItsOpenMode) {
    // Open and OpenOrCreate write from the start without cutting the file: "new" over "old text"
    // replaces three bytes and leaves "new text". CreateNew fails on an existing file, while Open
    // and Truncate fail on a missing one.
    struct Case {
        FileMode mode;
        bool exists_before;
        bool ok;
        const char* after;
    } cases[] = {
        {FileMode::Create, true, true, "new"},
        {FileMode::Create, false, true, "new"},
        {FileMode::CreateNew, true, false, "old text"},
        {FileMode::CreateNew, false, true, "new"},
        {FileMode::Open, true, true, "new text"},
        {FileMode::Open, false, false, "<missing>"},
        {FileMode::OpenOrCreate, true, true, "new text"},
        {FileMode::OpenOrCreate, false, true, "new"},
        {FileMode::Truncate, true, true, "new"},
        {FileMode::Truncate, false, false, "<missing>"},
        {FileMode::Append, true, true, "old textnew"},
        {FileMode::Append, false, true, "new"},
    };
    int i = 0;
    for (const auto& c : cases) {
        // A new name for each case keeps it from seeing the file an earlier case left behind.
        std::string name = "sub/file" + std::to_string(i++);
        if (c.exists_before) Write(name, "old text");
        testing_support::LogCapture log;
        EXPECT_EQ(GFileOperation::WriteText(At(name), "new", c.mode), c.ok) << name;
        EXPECT_EQ(Read(name), c.after) << name;
        EXPECT_EQ(log.errors(), c.ok ? 0 : 1) << name;
    }
}

TEST_F(GFileOperationTest, BytesRoundTripAndMissingFilesAreNull) {
    // The folders x and y do not exist yet, so WriteBytes has to create them.
    ASSERT_TRUE(GFileOperation::WriteBytes(At("x/y/data.bin"), {0, 1, 2, 255}));
    EXPECT_EQ(GFileOperation::ReadBytes(At("x/y/data.bin")), (std::vector<std::uint8_t>{0, 1, 2, 255}));
    testing_support::LogCapture log;
    EXPECT_FALSE(GFileOperation::ReadText(At("none.txt")).has_value());
    EXPECT_EQ(log.errors(), 1);
}

TEST_F(GFileOperationTest, SizesAndDeletion) {
    Write("root/a.txt", "12345");
    Write("root/sub/b.txt", "123");
    Write("root/sub/deeper/c.txt", "1");
    // The sum includes nested folders: 5 + 3 + 1 = 9.
    EXPECT_EQ(GFileOperation::GetDirectoryLength(At("root")), 9);
    EXPECT_EQ(GFileOperation::FileSize(At("root")), 9);
    EXPECT_EQ(GFileOperation::FileSize(At("root/a.txt")), 5);
    EXPECT_EQ(GFileOperation::GetDirectoryLength(At("nothing")), 0);
    {
        testing_support::LogCapture log;
        // A missing path gives -1 here, but 0 from GetDirectoryLength above, so the two are not
        // interchangeable.
        EXPECT_EQ(GFileOperation::FileSize(At("nothing")), -1);
    }

    // A folder is emptied but stays in place; given a file, as further down, the same call removes
    // the file itself.
    GFileOperation::DelectDir(At("root"));
    EXPECT_TRUE(fs::is_directory(At("root")));
    EXPECT_TRUE(fs::is_empty(At("root")));

    Write("single.txt", "x");
    GFileOperation::DelectDir(At("single.txt"));
    EXPECT_FALSE(fs::exists(At("single.txt")));
    GFileOperation::DeleteFile(At("single.txt"));  // already gone: nothing to report
}

TEST_F(GFileOperationTest, FileSearches) {
    Write("top.txt", "");
    Write("art/ui/main.png", "");
    Write("art/ui/main.png.meta", "");
    Write("art/ui/deep/icon.png", "");
    Write("art/fx/spark.png", "");
    // The first pattern selects folders and the second files. A match on "ui" also covers the
    // folders below it, so deep/icon.png is found; main.png.meta is not, since a pattern must fit
    // the whole name.
    auto files = GFileOperation::GetFilesPath(m_Dir.path().string(), "u?", "*.png");
    // Directory listings come in no fixed order, so the result is sorted before it is compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{At("art/ui/deep/icon.png"), At("art/ui/main.png")}));
    // top.txt lies directly in the searched root, which the folder pattern does not cover, so even
    // "*" does not find it.
    EXPECT_TRUE(GFileOperation::GetFilesPath(m_Dir.path().string(), "*", "top*").empty());
    EXPECT_EQ(GFileOperation::GetFilePath(m_Dir.path().string(), "png", "spa"), At("art/fx/spark.png"));
    EXPECT_EQ(GFileOperation::GetFilePath(m_Dir.path().string(), "jpg", "spa"), "");
}

TEST(GFileOperationPatternTest, Wildcards) {
    // In "abcbd" against "a*b?" the star has to take "bc" so that "b?" can fit "bd"; a matcher
    // that settles for the first b would fail.
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {{"a.png", "*.png", true}, {"a.png.meta", "*.png", false}, {"ab", "a?", true},   {"a", "a?", false},
                 {"", "*", true},          {"abcbd", "a*b?", true},        {"abc", "abc", true}, {"abc", "ab", false}};
    for (const auto& c : cases)
        EXPECT_EQ(GFileOperation::MatchPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

}  // namespace
