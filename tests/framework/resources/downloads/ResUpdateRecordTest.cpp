/*
 * Checks the text file in which an update notes the bundles that have arrived, from writing its
 * lines to applying them to the asset index. A record is written and closed by one object and read
 * back by another, so the comparison goes through the disk. Damaged lines are fed in by hand to
 * show which ones are skipped and which one stops the reading. The last test covers the names and
 * URLs a package derives from its own name.
 */
#include <gtest/gtest.h>

#include "framework/resources/downloads/ResPackage.h"
#include "framework/resources/downloads/ResUpdateRecord.h"
#include "tests/framework/resources/ResTestSupport.h"
#include "tests/framework/resources/downloads/DownloadTestSupport.h"

namespace {

using Morvik::ResPackage;
using Morvik::ResUpdateRecord;

class ResUpdateRecordTest : public res_test::ResFixture {
protected:
    ResPackage package{"ui", "Assets/"};
    std::filesystem::path RecordFile() const { return persistentRes() / "Assets/ui/update_config.bin"; }
};

TEST_F(ResUpdateRecordTest, AddedLinesComeBackInTheirOrder) {
    ResUpdateRecord record(&package);
    record.AddRecord("ui/main", "aa11", 120, 638000000000000001);
    record.AddRecord("ui/common", "bb22", 7, 5);
    // Closed before the file is read back, so that the lines are on disk and not in a buffer.
    record.Close();
    EXPECT_EQ(record.recordFilePath(), RecordFile().string());
    // One line per bundle with name, checksum, size and build time, separated by colons and in the
    // order they were added.
    EXPECT_EQ(download_test::ReadFile(RecordFile()), "ui/main:aa11:120:638000000000000001\nui/common:bb22:7:5\n");

    ResUpdateRecord again(&package);
    again.Load();
    ASSERT_EQ(again.records().size(), 2u);
    EXPECT_EQ(again.records()[0].name, "ui/main");
    // The value lies above 2^53, so it comes back exactly only if it is handled as a 64-bit
    // integer; a double would lose the final 1.
    EXPECT_EQ(again.records()[0].buildTime, 638000000000000001);
    EXPECT_EQ(again.records()[1].fileSize, 7);
    again.Delete();
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));

    ResUpdateRecord none(&package);
    none.Load();  // a missing file is an empty record
    EXPECT_TRUE(none.records().empty());
}

// Lines with too few parts, a path leaving the folder or a negative size are skipped, and a
// surplus part is ignored, so a and b remain. The size of c is not a number, which ends the
// loading, so d is never reached although it is well formed.
TEST_F(ResUpdateRecordTest, BadLinesAreSkippedOrEndTheLoading) {
    download_test::WriteFile(RecordFile(),
                             "ui/a:m:1:2\n"
                             "too:few:parts\n"
                             "../escape:m:1:2\n"
                             "/abs:m:1:2\n"
                             "ui/negative:m:-5:2\n"
                             "ui/b:m:3:4:extra\n"
                             "ui/c:m:size:4\n"
                             "ui/d:m:5:6\n");
    ResUpdateRecord record(&package);
    record.Load();
    ASSERT_EQ(record.records().size(), 2u);
    EXPECT_EQ(record.records()[0].name, "ui/a");
    EXPECT_EQ(record.records()[1].name, "ui/b");
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Refused Update Record Line:../escape"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Failed Load Update Record Line:ui/c"), 1);
}

TEST_F(ResUpdateRecordTest, EntriesRewriteTheIndexAndUnknownBundlesKeepTheirRecordedSize) {
    // The index starts with main alone, so the record below contains one known and one unknown
    // bundle.
    ShipIndex("Assets/ui", res_test::IndexBuilder("ui").Bundle("ui/main", {}, "old", 10));
    InitRes();
    ResUpdateRecord record(&package);
    record.AddRecord("ui/main", "new", 321, 20);
    record.AddRecord("ui/extra", "x", 4567, 30);
    // For a known bundle checksum, size and build time are all replaced. An unknown one is added,
    // and its size must be the recorded 4567.
    record.ModifyAssetDataTable(Morvik::AssetDataTable::S());
    const Morvik::ABUnit* main = Morvik::AssetDataTable::S()->GetABUnit("ui/main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->md5, "new");
    EXPECT_EQ(main->fileSize, 321);
    EXPECT_EQ(main->buildTime, 20);
    const Morvik::ABUnit* extra = Morvik::AssetDataTable::S()->GetABUnit("ui/extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->fileSize, 4567);
    EXPECT_EQ(extra->md5, "x");
}

TEST(ResPackageTest, DerivedNames) {
    Morvik::ResUpdateConfig::RES_WEB_URL = "https://res.example.org/";
    Morvik::ResUpdateConfig::ZIP_WEB_URL = "https://zip.example.org/";
    // The slash in the name becomes an underscore in the archive's file name but stays a folder
    // separator in the local paths.
    ResPackage nested("res/i18res", "Assets/");
    EXPECT_EQ(nested.zipFileName(), "res_i18res.zip");
    EXPECT_EQ(nested.zipUrl(), "https://zip.example.org/res_i18res.zip");
    EXPECT_EQ(nested.relativeLocalParentFolder(), "Assets/res/");
    EXPECT_EQ(nested.relativeLocalPackageFolder(), "Assets/res/i18res");
    EXPECT_EQ(nested.GetABLocalRelativePath("res/i18res/cn/ui"), "Assets/res/i18res/cn/ui");
    // Local paths carry the "Assets/" prefix, while asset URLs are the base URL followed directly
    // by the name.
    EXPECT_EQ(nested.GetAssetUrl("ui/main"), "https://res.example.org/ui/main");
    ResPackage flat("ui", "Assets/");
    // A name without a slash has no folder of its own above it, so its parent is the prefix
    // itself.
    EXPECT_EQ(flat.relativeLocalParentFolder(), "Assets/");
    // These settings are static and are emptied so that later tests do not inherit them.
    Morvik::ResUpdateConfig::RES_WEB_URL.clear();
    Morvik::ResUpdateConfig::ZIP_WEB_URL.clear();
}

}  // namespace
