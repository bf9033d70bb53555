/*
 * Checks how resource files are found and read: the persistent folder first, then further search
 * folders, then the installed package. The main suite is parameterised and runs each test against
 * a zip archive and against a plain folder holding the same entries, so both kinds of package must
 * behave alike. SetUp builds the package, points the runtime at it and then recreates the file
 * manager. Separate tests cover a missing package, the folder getters and the path string helpers.
 */
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <zip.h>

#include "framework/core/persistence/SerializeHelper.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/files/FilePath.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::FileMgr;
using Morvik::FilePath;
using Morvik::PathHelper;
namespace fs = std::filesystem;

// Makes a missing file visible as "<null>", which differs from the empty string an empty file
// gives.
std::string Text(const std::optional<FileMgr::Bytes>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<null>");
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of the statement.
    std::ofstream(path, std::ios::binary) << text;
}

// The package entries every test starts from, in archive order.
const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"assets/config/crop.txt", "package crop"},
    {"assets/config/order.txt", "package order"},
    {"assets/Assets/ui/asset_bindle_config.bin", "index ui"},
    {"assets/Assets/asset_bindle_config.bin", "index main"},
    {"assets/Resources/Config/Item.json", R"({"m_Id":6})"},
};

void MakeZip(const fs::path& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, text] : kEntries) {
        // The archive borrows the text until it is closed, which is fine here because the entries
        // have static lifetime.
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

void MakeFolder(const fs::path& path) {
    // Dropping 7 characters removes the leading "assets/": "assets/config/crop.txt" becomes
    // "config/crop.txt". Only the archive has that prefix.
    for (const auto& [name, text] : kEntries) WriteFile(path / name.substr(7), text);
}

enum class Package { Zip, Folder };

class FileMgrTest : public testing_support::RuntimeTest, public testing::WithParamInterface<Package> {
protected:
    // The paths are set before the instance is recreated, so that the new manager starts with this
    // test's package and not with an earlier one.
    void SetUp() override {
        fs::path package = data_dir() / "install";
        if (GetParam() == Package::Zip) {
            // libzip creates the archive file but not the folder it goes into.
            fs::create_directories(data_dir() / "install-dir");
            package = data_dir() / "install-dir" / "game.apk";
            MakeZip(package);
        } else {
            MakeFolder(package);
        }
        runtime().application().set_persistent_data_path(data_dir() / "persist");
        runtime().application().set_package_path(package);
        m_Files = FileMgr::ResetInstance();
        Morvik::ServiceSlot<Morvik::IRelativeFileReader>::Install(m_Reader);
    }
    // Takes out the same reader SetUp installed, as the slot is global and outlives the fixture.
    void TearDown() override { Morvik::ServiceSlot<Morvik::IRelativeFileReader>::Uninstall(m_Reader.get()); }

    std::shared_ptr<Morvik::FileMgrReader> m_Reader = std::make_shared<Morvik::FileMgrReader>();

    FileMgr* m_Files = nullptr;
};

TEST_P(FileMgrTest, PersistentCopyWinsOverThePackage) {
    EXPECT_EQ(Text(m_Files->ReadSync("config/crop.txt")), "package crop");
    WriteFile(data_dir() / "persist" / "Res" / "config" / "crop.txt", "downloaded crop");
    EXPECT_EQ(Text(m_Files->ReadSync("config/crop.txt")), "downloaded crop");
    // Asking for the package alone still gives the shipped text after the persistent copy has
    // replaced it for normal reads.
    EXPECT_EQ(Text(m_Files->ReadSyncInternal("config/crop.txt")), "package crop");
    // The order file exists only in the package, and this call does not fall back to it.
    EXPECT_EQ(Text(m_Files->ReadSyncExtenal("config/order.txt")), "<null>");
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("config/crop.txt"),
              FilePath::persistentDataPath4Res() + "config/crop.txt");
    // When neither place has the file, the package path is returned anyway, so a non-empty result
    // does not prove that the file exists.
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("config/none.txt"),
              FilePath::streamingAssetsPath() + "config/none.txt");

    // Later search folders come after the persistent one.
    WriteFile(data_dir() / "extra" / "config" / "order.txt", "extra order");
    // The package also has this entry, so the result shows that an added folder still comes before
    // the package.
    m_Files->AddSearchPath((data_dir() / "extra").string());
    EXPECT_EQ(Text(m_Files->ReadSync("config/order.txt")), "extra order");
}

// FileExists and ReadSync ignore the letter case of package entries, while FindResInAppInternal
// wants the exact spelling.
TEST_P(FileMgrTest, PackageLookupsAndTheirLetterCase) {
    EXPECT_TRUE(m_Files->FileExists("CONFIG/Crop.TXT"));
    EXPECT_EQ(Text(m_Files->ReadSync("CONFIG/Crop.TXT")), "package crop");
    EXPECT_FALSE(m_Files->FindResInAppInternal("CONFIG/Crop.TXT"));
    EXPECT_TRUE(m_Files->FindResInAppInternal("config/crop.txt"));

    testing_support::LogCapture log;
    EXPECT_FALSE(m_Files->FileExists("config/none.txt"));
    EXPECT_EQ(Text(m_Files->ReadSync("config/none.txt")), "<null>");
    // One error after two lookups: asking whether a file exists is silent, and only the failed
    // read reports it.
    EXPECT_EQ(log.count(engine::LogKind::Error, "Can't Find File config/none.txt"), 1);
}

// The paths returned by the search are made to be passed to OpenReadStream. In an archive path
// "/!/" separates the package file from the entry inside it.
TEST_P(FileMgrTest, InnerPathsOpenAsStreams) {
    std::vector<std::string> found;
    m_Files->GetFileInInner("asset_bindle_config.bin", &found);
    ASSERT_EQ(found.size(), 2u);
    std::string package = runtime().application().package_path().string();
    // The order is checked only for the archive, because a directory listing has no fixed order.
    if (GetParam() == Package::Zip) {  // archive order
        EXPECT_EQ(found[0], package + "/!/assets/Assets/ui/asset_bindle_config.bin");
        EXPECT_EQ(found[1], package + "/!/assets/Assets/asset_bindle_config.bin");
    }
    for (const std::string& path : found) {
        auto stream = m_Files->OpenReadStream(path);
        ASSERT_TRUE(stream) << path;
        std::string text((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(text == "index ui" || text == "index main") << text;
    }
    testing_support::LogCapture log;
    std::string absent = package + "/!/assets/Assets/none.bin";
    EXPECT_FALSE(m_Files->OpenReadStream(absent));
    EXPECT_EQ(log.count("Can't Find File " + absent), 1);
    EXPECT_FALSE(m_Files->OpenReadStream(""));
}

TEST_P(FileMgrTest, ConfigurationFilesReadThroughTheRelativeReader) {
    struct Item {
        int m_Id = 0;
        static const Morvik::FieldTable<Item>& Fields() {
            static const Morvik::FieldTable<Item> table{{"m_Id", &Item::m_Id}};
            return table;
        }
    };
    // No file manager is passed in: the relative path is resolved by the reader that SetUp put
    // into the service slot.
    auto item = Morvik::SerializeHelper::DeserializeJsonRelativePath<Item>("Resources/Config/Item.json", false);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_Id, 6);
}

TEST_P(FileMgrTest, ConcurrentReadsGetWholeEntries) {
    std::vector<std::thread> threads;
    // The threads only count mismatches; the total is checked after they have all been joined.
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Each thread starts one entry further on, so in the same round they would read
                // entries 0, 1, 2 and 3. This mixes reads of different entries, where a shared
                // read position would show up as wrong text.
                const auto& [name, text] = kEntries[static_cast<std::size_t>(t + i) % kEntries.size()];
                if (Text(m_Files->ReadSync(name.substr(7))) != text) ++wrong;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_P(FileMgrTest, UnsafeRelativePathsAreRefused) {
    // The file lies one level above the "Res" folder, so "../secret.txt" would reach real content
    // if it were let through.
    WriteFile(data_dir() / "persist" / "secret.txt", "secret");
    for (const char* path : {"../secret.txt", "/etc/hostname", "config/../../secret.txt", "..\\secret.txt", ".."}) {
        testing_support::LogCapture log;
        EXPECT_EQ(Text(m_Files->ReadSync(path)), "<null>") << path;
        EXPECT_FALSE(m_Files->FileExists(path)) << path;
        EXPECT_EQ(FilePath::GetResPathInPersistentOrStream(path), "") << path;
        // Each of the three calls above reports its own refusal. The list includes a backslash
        // form, which has to be treated like a slash.
        EXPECT_EQ(log.count(engine::LogKind::Error, "Refused the relative path"), 3) << path;
    }
    WriteFile(data_dir() / "persist" / "Res" / "a..b" / "c.txt", "dots in a name");
    // Only a whole ".." segment is refused; two dots inside a folder name are ordinary characters.
    EXPECT_EQ(Text(m_Files->ReadSync("a..b/c.txt")), "dots in a name");
}

// Names the two variants, so a failing test shows the kind of package in its name.
INSTANTIATE_TEST_SUITE_P(Packages, FileMgrTest, testing::Values(Package::Zip, Package::Folder),
                         [](const auto& info) { return info.param == Package::Zip ? "Zip" : "Folder"; });

class FileMgrNoPackageTest : public testing_support::RuntimeTest {};

TEST_F(FileMgrNoPackageTest, AMissingPackageIsReportedOnRead) {
    runtime().application().set_package_path(data_dir() / "absent.apk");
    testing_support::LogCapture log;
    FileMgr* files = FileMgr::ResetInstance();
    // Creating the manager without a package succeeds; the failure shows up as a missing file and
    // a single logged error.
    EXPECT_FALSE(files->hasPackage());
    EXPECT_EQ(Text(files->ReadSync("config/crop.txt")), "<null>");
    EXPECT_EQ(log.count(engine::LogKind::Error, "can't open apk"), 1);
}

class FilePathTest : public testing_support::RuntimeTest {};

TEST_F(FilePathTest, FoldersFollowTheRuntime) {
    std::string base = data_dir().string() + "/";
    EXPECT_EQ(FilePath::persistentDataPath(), base);
    // The getter creates the folder as a side effect, so it must be absent before the first call
    // and present after it.
    EXPECT_FALSE(fs::exists(data_dir() / "Res"));
    EXPECT_EQ(FilePath::persistentDataPath4Res(), base + "Res/");
    EXPECT_TRUE(fs::is_directory(data_dir() / "Res"));
    // The backslash is part of the returned text, and the created folder is looked up with it as
    // part of its name.
    EXPECT_EQ(FilePath::persistentDataPath4Photo(), base + "Photos\\");
    EXPECT_TRUE(fs::is_directory(data_dir() / "Photos\\"));
    EXPECT_EQ(FilePath::persistentDownloadCachePath(), base + "Download/");
    EXPECT_EQ(FilePath::GetPersistentPath("shots"), base + "shots");
    EXPECT_TRUE(fs::is_directory(data_dir() / "shots"));

    runtime().application().set_persistent_data_path(data_dir() / "other");
    // The getter follows a changed base path at once, so its result must not be remembered from
    // the first call.
    EXPECT_EQ(FilePath::persistentDataPath4Res(), base + "other/Res/");
    EXPECT_TRUE(fs::is_directory(data_dir() / "other" / "Res"));
}

TEST_F(FilePathTest, FolderSearchFindsEveryMatch) {
    WriteFile(data_dir() / "a" / "x.txt", "1");
    WriteFile(data_dir() / "a" / "b" / "x.txt", "2");
    // The search compares the whole file name, so this longer one must not match.
    WriteFile(data_dir() / "a" / "b" / "x.txt.bak", "3");
    fs::create_directories(data_dir() / "a" / "c" / "b");
    std::vector<std::string> files;
    FilePath::GetFileInFolder((data_dir() / "a").string(), "x.txt", &files);
    // Sorted because the search promises no order; "a/b/x.txt" then comes before "a/x.txt".
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{(data_dir() / "a" / "b" / "x.txt").string(),
                                               (data_dir() / "a" / "x.txt").string()}));
    std::vector<std::string> folders;
    FilePath::GetFolderInFolder((data_dir() / "a").string(), "b", &folders);
    // The matches are a/b and a/c/b, found at different depths.
    EXPECT_EQ(folders.size(), 2u);
    // A null output list is accepted and simply receives nothing.
    FilePath::GetFileInFolder((data_dir() / "a").string(), "x.txt", nullptr);
}

// A slash or dot in first position does not split the name, so "/Main.tex" gives "/Main" and
// ".cfg" stays whole. Only the last dot starts a suffix. GetParentDir removes one segment per
// level and stops at the first, so two and five levels up from "a/b/c" both give "a".
TEST(PathHelperTest, NameOperations) {
    struct Case {
        std::string got;
        std::string expected;
    } cases[] = {
        {PathHelper::FullAssetPath2Name("Assets/UI/Main.tex"), "Main"},
        {PathHelper::FullAssetPath2Name("Main"), "Main"},
        {PathHelper::FullAssetPath2Name("/Main.tex"), "/Main"},
        {PathHelper::FileNameWithoutSuffix(".cfg"), ".cfg"},
        {PathHelper::FileNameWithoutSuffix("a.b.c"), "a.b"},
        {PathHelper::GetFolderPath("/tmp/x/y.txt"), "/tmp/x/"},
        {FilePath::GetParentDir("a/b/c", 2), "a"},
        {FilePath::GetParentDir("a/b/c", 0), "a/b/c"},
        {FilePath::GetParentDir("a/b/c", 5), "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

}  // namespace
