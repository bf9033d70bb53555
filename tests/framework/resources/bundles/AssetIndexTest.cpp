/*
 * Checks the asset index from its bytes up to the loaded table and what builds on it. IndexBuilder
 * makes index data in memory, and AssetIndexFile turns that into bytes and back. ShipIndex and
 * DownloadIndex put such an index in place, and InitRes then loads it into the shared
 * AssetDataTable, so the fixture tests write their files first and start afterwards. The last
 * tests cover the new-install check, the removal of outdated downloads and the list of bundles to
 * update.
 */
#include <gtest/gtest.h>

#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/bundles/AssetIndexFile.h"
#include "tests/framework/resources/ResTestSupport.h"

namespace {

using Morvik::AssetDataTable;
using Morvik::AssetIndexFile;
using Morvik::ResMgr;
using res_test::IndexBuilder;

// Position 0 has no dependency list; position 1 has two dependencies, an md5 and a build time.
// Tests rely on these positions. The move fills the returned builder before the temporary at the
// head of the chain is destroyed.
IndexBuilder SampleIndex() {
    return std::move(IndexBuilder("ui", 5000)
                         .Bundle("ui/common")
                         .Asset("CommonIcons")
                         .Bundle("ui/main", {"ui/common", "font/cn"}, "abc", 7)
                         .Asset("mainpanel")
                         .Asset("farm", 2));
}

TEST(AssetIndexFileTest, RoundTripsEveryField) {
    const IndexBuilder index = SampleIndex();
    const Morvik::AssetIndexData& data = index.data();
    auto bytes = AssetIndexFile::Write(data);
    auto back = AssetIndexFile::Read(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_Key, "ui");
    EXPECT_EQ(back->m_BuildTime, 5000);
    ASSERT_EQ(back->m_ABUnitArray.size(), 2u);
    EXPECT_FALSE(back->m_ABUnitArray[0].abDepends);  // none is kept as none
    EXPECT_EQ(*back->m_ABUnitArray[1].abDepends, (std::vector<std::string>{"ui/common", "font/cn"}));
    EXPECT_EQ(back->m_ABUnitArray[1].md5, "abc");
    EXPECT_EQ(back->m_ABUnitArray[1].buildTime, 7);
    EXPECT_EQ(back->m_ABUnitArray[1].fileSize, 10);
    EXPECT_EQ(*back->m_AssetDataArray, *data.m_AssetDataArray);

    // Without an asset array the reader gives back no array, not an empty one.
    Morvik::AssetIndexData noAssets;
    noAssets.m_Key = "k";
    auto empty = AssetIndexFile::Read(AssetIndexFile::Write(noAssets));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->m_AssetDataArray);
}

TEST(AssetIndexFileTest, EveryTruncationAndDamageIsRefused) {
    const auto bytes = AssetIndexFile::Write(SampleIndex().data());
    // Starts at 0, so empty input is covered too, and stops one byte short of the complete index.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_FALSE(AssetIndexFile::Read(std::span(bytes.data(), cut))) << "cut at " << cut;

    auto trailing = bytes;
    trailing.push_back(0);
    auto magic = bytes;
    magic[0] = 'X';
    auto version = bytes;
    version[4] = 9;
    // The bundle count sits after magic, version and the key "ui" (4 + 2 + 4 + 2 bytes).
    auto hugeCount = bytes;
    // With the lowest byte first this reads as 0x7FFFFFFF, a count of 2147483647 bundles, far more
    // than the file holds.
    hugeCount[12] = 0xFF, hugeCount[13] = 0xFF, hugeCount[14] = 0xFF, hugeCount[15] = 0x7F;
    auto longText = bytes;
    // Three of the four length bytes are set, so the key claims millions of bytes more than follow
    // it.
    longText[6] = 0xFF, longText[7] = 0xFF, longText[8] = 0xFF;  // the key's length
    for (const auto& [label, damaged] :
         std::vector<std::pair<std::string, std::vector<std::uint8_t>>>{{"trailing", trailing},
                                                                        {"magic", magic},
                                                                        {"version", version},
                                                                        {"count", hugeCount},
                                                                        {"text", longText}}) {
        // Declared inside the loop, so a reason left by one case cannot satisfy the check for the
        // next.
        std::string reason;
        EXPECT_FALSE(AssetIndexFile::Read(damaged, &reason)) << label;
        EXPECT_FALSE(reason.empty()) << label;
    }
}

// The key is normally the first path segment. After an i18res or subres segment, the following one
// is put in brackets in the key, while the export path keeps it plain: a/subres/x/y gives
// a/subres/[x] and a/subres/x. With nothing after the marker, as in a/i18res/, the first segment
// is the answer again.
TEST(AssetIndexTableTest, PackageKeysFromBundleNames) {
    struct Case {
        const char* name;
        const char* key;
        const char* exportPath;
    };
    for (const Case& c : {Case{"ui/panel", "ui", "ui"}, Case{"res/i18res/en/ui", "res/i18res/[en]", "res/i18res/en"},
                          Case{"solo", "solo", "solo"}, Case{"a/subres/x/y", "a/subres/[x]", "a/subres/x"},
                          Case{"a/i18res/", "a", "a"}}) {
        auto key = AssetDataTable::GetPackageKeyFromABName(c.name);
        EXPECT_EQ(key.key, c.key) << c.name;
        EXPECT_EQ(key.exportPath, c.exportPath) << c.name;
    }
}

class AssetIndexTest : public res_test::ResFixture {};

// Both indexes carry the key ui, and the table holds one package for a key. With build times 100
// and 100 the download wins; with 100 and 99 the shipped one stays. The lookups use bundle names,
// which GetAssetData finds although the builder was given no asset.
TEST_F(AssetIndexTest, NewerPackageOfAKeyReplacesOlderIsDropped) {
    ShipIndex("Assets/ui", IndexBuilder("ui", 100).Bundle("ui/old"));
    DownloadIndex("Assets/ui", IndexBuilder("ui", 100).Bundle("ui/same"));
    InitRes();
    ASSERT_EQ(AssetDataTable::S()->allAssetDataPackages().size(), 1u);
    EXPECT_TRUE(AssetDataTable::S()->GetAssetData("ui/same"));  // equal build time replaces

    DownloadIndex("Assets/ui", IndexBuilder("ui", 99).Bundle("ui/older"));
    InitRes();
    EXPECT_TRUE(AssetDataTable::S()->GetAssetData("ui/old"));
    EXPECT_FALSE(AssetDataTable::S()->GetAssetData("ui/older"));
}

TEST_F(AssetIndexTest, LanguagePackagesAndLookups) {
    ShipIndex("Assets/ui", SampleIndex());
    ShipIndex("Assets/res/en", IndexBuilder("res/i18res/[en]").Bundle("res/i18res/en/ui").Asset("mainpanel"));
    ShipIndex("Assets/res/cn", IndexBuilder("res/i18res/[cn]").Bundle("res/i18res/cn/ui").Asset("hello"));
    // Loaded in a known order (a folder package lists its files in no fixed order).
    AssetDataTable* table = AssetDataTable::S();
    for (const char* folder : {"Assets/ui", "Assets/res/en", "Assets/res/cn"})
        table->LoadPackageFromFile((package / folder / "asset_bindle_config.bin").string());
    // A package with a bracketed language in its key takes part only while that language is
    // selected; ui has none and stays active. That leaves two active packages out of the three
    // loaded.
    table->SwitchLanguage("cn");
    ASSERT_EQ(table->activeAssetDataPackages().size(), 2u);  // "ui" and the cn package
    EXPECT_TRUE(table->GetAssetData("HELLO"));
    // The second argument is a bundle position within the package, so 1 picks ui/main. The asset
    // name must match in case here, whereas GetAssetData above found hello by HELLO.
    EXPECT_EQ(table->GetAssetBundleName("mainpanel", 1), "ui/main");
    EXPECT_EQ(table->GetAssetBundleName("MainPanel", 1), "");  // looked up as given
    ASSERT_TRUE(table->GetAllDependenciesByUrl("ui/main"));
    EXPECT_EQ(table->GetAllDependenciesByUrl("ui/main")->size(), 2u);
    EXPECT_FALSE(table->GetAllDependenciesByUrl("ui/common"));

    table->SwitchLanguage("en");
    EXPECT_FALSE(table->GetAssetData("hello"));
    EXPECT_EQ(table->GetAssetBundleName("mainpanel", 0), "ui/common");  // "ui" was loaded first: it answers
}

// Bundle names, dependencies and package keys are all checked, and one bad entry refuses the whole
// package. The list covers a leading and an inner parent step, an absolute path, an empty segment
// and a backslash.
TEST_F(AssetIndexTest, IndexNamesThatLeaveTheirFolderAreRefused) {
    for (const char* bad : {"../evil", "/etc/evil", "ui/../../evil", "ui//x", "ui\\x"}) {
        m_log.clear();
        AssetDataTable::S()->Reset();
        DownloadIndex("Assets/bad", IndexBuilder("bad").Bundle(bad));
        InitRes();
        EXPECT_FALSE(AssetDataTable::S()->GetAssetDataPackage("bad")) << bad;
        // At least one and not exactly one, since a start may read the file more than once.
        EXPECT_GE(m_log.count(engine::LogKind::Error, "Unsafe AssetBundle Name"), 1) << bad;
    }
    DownloadIndex("Assets/bad", IndexBuilder("ok").Bundle("ui/fine", {"../up"}));
    InitRes();
    EXPECT_FALSE(AssetDataTable::S()->GetAssetDataPackage("ok"));
    DownloadIndex("Assets/bad", IndexBuilder("../key").Bundle("ui/fine"));
    InitRes();
    EXPECT_FALSE(AssetDataTable::S()->GetAssetDataPackage("../key"));
}

TEST_F(AssetIndexTest, UnreadableIndexFilesAreSkipped) {
    resource_test::write_file(persistentRes() / "Assets/x/asset_bindle_config.bin", "not an index");
    resource_test::write_file(persistentRes() / "Assets/y/asset_bindle_config.bin", "");
    InitRes();
    EXPECT_TRUE(AssetDataTable::S()->allAssetDataPackages().empty());
    // Read twice on a first start: once for the stale-download check, once for the index.
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Failed Load AssetDataTable:"), 2);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Failed Deserialize AssetDataTable:"), 2);
}

TEST_F(AssetIndexTest, DuplicateAssetKeepsTheFirstEntry) {
    // Positions follow the order of adding: p/one is 0 and p/anim is 1. The last argument of each
    // AssetData below is such a position.
    Morvik::AssetDataPackage package("p", "p", 1);
    package.AddAssetBundleName("p/one", std::nullopt, "", 1, 1);
    package.AddAssetBundleName("p/anim", std::nullopt, "", 1, 1);
    EXPECT_TRUE(package.AddAssetData(Morvik::AssetData("Icons_SpritesData", 1, 0)));
    EXPECT_TRUE(package.AddAssetData(Morvik::AssetData("panel", 1, 0)));
    EXPECT_TRUE(package.AddAssetData(Morvik::AssetData("walk", 1, 1)));
    m_log.clear();
    // Names are compared without regard to case, so this meets Icons_SpritesData. All three
    // repeats return false; only the kind of log entry differs.
    EXPECT_FALSE(package.AddAssetData(Morvik::AssetData("icons_spritesdata", 1, 1)));  // a warning
    EXPECT_FALSE(package.AddAssetData(Morvik::AssetData("walk", 1, 0)));               // old bundle "anim": a warning
    EXPECT_FALSE(package.AddAssetData(Morvik::AssetData("PANEL", 1, 1)));              // an error
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Already Add AssetData"), 2);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Already Add AssetData :PANEL \n OldAB:p/one      NewAB:p/anim"), 1);
    EXPECT_EQ(package.GetAssetData("panel")->assetBundleIndex(), 0);
}

TEST_F(AssetIndexTest, NewInstallCheckStoresTheShippedPackage) {
    // 0x100000005 does not fit the 32-bit preference, so its upper part is dropped and 5 is
    // stored. The check has to compare with the same shortened value, or the next start would look
    // like a new install again.
    ShipIndex("Assets/ui", IndexBuilder("ui", 0x100000005LL).Bundle("ui/main"));
    InitRes();
    EXPECT_EQ(m_log.count("Check Is New Install:True"), 1);
    EXPECT_EQ(engine::Preferences::get_string(ResMgr::INNER_RES_PACKAGE), "ui");
    EXPECT_EQ(engine::Preferences::get_int(ResMgr::INNER_RES_BUILDTIME), 5);  // the low 32 bits

    InitRes();
    EXPECT_EQ(m_log.count("Check Is New Install:False"), 1);

    struct Case {
        int stored;
        bool isNew;
    };
    // A difference of one either way is accepted: 4, 5 and 6 match a build time of 5, while 3 and
    // 7 are two away and count as new.
    for (const Case& c : {Case{5, false}, Case{4, false}, Case{6, false}, Case{3, true}, Case{7, true}}) {
        engine::Preferences::set_int(ResMgr::INNER_RES_BUILDTIME, c.stored);
        EXPECT_EQ(ResMgr::S()->CheckIsNewInstall(), c.isNew) << c.stored;
    }
    engine::Preferences::set_string(ResMgr::INNER_RES_PACKAGE, "gone");
    EXPECT_TRUE(ResMgr::S()->CheckIsNewInstall());
}

TEST_F(AssetIndexTest, NewInstallCheckWrapsAround32Bits) {
    ShipIndex("Assets/ui", IndexBuilder("ui", 0xFFFFFFFFLL).Bundle("ui/main"));
    InitRes();
    // The low 32 bits of 0xFFFFFFFF are -1 as a signed int. Its neighbours are -2 and 0, so the
    // tolerance of one has to hold across the wrap, although 0xFFFFFFFF and 0 look far apart as
    // unsigned values. The 1 stored below is two steps away and counts as new.
    for (int stored : {-1, 0, -2}) {
        engine::Preferences::set_int(ResMgr::INNER_RES_BUILDTIME, stored);
        EXPECT_FALSE(ResMgr::S()->CheckIsNewInstall()) << stored;
    }
    engine::Preferences::set_int(ResMgr::INNER_RES_BUILDTIME, 1);
    EXPECT_TRUE(ResMgr::S()->CheckIsNewInstall());
}

// A download is removed only when its md5 differs from the shipped one and its build time is
// older. ui/stale is both (10 against 20) and goes; ui/fresh differs but is newer (30); ui/same is
// older but has the same md5.
TEST_F(AssetIndexTest, AnUpdateRemovesStaleDownloadsOnly) {
    ShipIndex("Assets/ui", IndexBuilder("ui", 2000)
                               .Bundle("ui/stale", {}, "new", 20)
                               .Bundle("ui/fresh", {}, "new", 20)
                               .Bundle("ui/same", {}, "same", 20));
    DownloadIndex("Assets/old", IndexBuilder("old", 1)
                                    .Bundle("ui/stale", {}, "old", 10)
                                    .Bundle("ui/fresh", {}, "newer", 30)
                                    .Bundle("ui/same", {}, "same", 10));
    for (const char* name : {"ui/stale", "ui/fresh", "ui/same"})
        resource_test::write_file(persistentRes() / "Assets" / name, "bundle");
    InitRes();
    EXPECT_FALSE(std::filesystem::exists(persistentRes() / "Assets/ui/stale"));
    EXPECT_TRUE(std::filesystem::exists(persistentRes() / "Assets/ui/fresh"));
    EXPECT_TRUE(std::filesystem::exists(persistentRes() / "Assets/ui/same"));
}

TEST_F(AssetIndexTest, LateListTakesChangedNewerAndOptionallyNew) {
    AssetDataTable oldTable, newTable;
    oldTable.AddAssetBundleName("a/x", std::nullopt, "1", 1, 10);
    oldTable.AddAssetBundleName("a/y", std::nullopt, "1", 1, 10);
    newTable.AddAssetBundleName("a/x", std::nullopt, "2", 1, 11);  // changed and newer
    newTable.AddAssetBundleName("a/y", std::nullopt, "2", 1, 9);   // changed but older
    newTable.AddAssetBundleName("a/z", std::nullopt, "1", 1, 1);   // new
    auto names = [](const std::optional<std::vector<Morvik::ABUnit>>& list) {
        std::vector<std::string> out;
        for (const auto& unit : *list) out.push_back(unit.abName);
        return out;
    };
    EXPECT_EQ(names(Morvik::ABUnitHelper::CalculateLateList(&oldTable, &newTable, false)),
              std::vector<std::string>{"a/x"});
    // With the flag set, the bundle unknown to the old table joins the list, ahead of the changed
    // one.
    EXPECT_EQ(names(Morvik::ABUnitHelper::CalculateLateList(&oldTable, &newTable, true)),
              (std::vector<std::string>{"a/z", "a/x"}));
    // Without an old table there is no list at all, which is not the same as an empty list.
    EXPECT_FALSE(Morvik::ABUnitHelper::CalculateLateList(nullptr, &newTable, true));
}

}  // namespace
