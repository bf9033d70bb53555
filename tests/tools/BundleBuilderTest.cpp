/*
 * Builds bundles from a small source tree and reads them back as the game would: first the index
 * and a bundle on their own, then a whole package from which a panel is opened. The fixture writes
 * the source files into the test's temporary folder, and the builds put their output beside them.
 * Between the two, a table of faulty listings checks that each is refused with a message that
 * names its fault.
 */
#include <gtest/gtest.h>

#include "app/demo/TestPanel.h"
#include "engine/resources/AssetBundle.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/bundles/AssetIndexFile.h"
#include "framework/resources/downloads/Md5Digest.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/model/ResMgr.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "tests/framework/resources/downloads/DownloadTestSupport.h"
#include "tools/bundler/BundleBuilder.h"

namespace {

namespace fs = std::filesystem;
using download_test::ReadFile;
using download_test::WriteFile;
using Tallowin::Tools::BundleBuilder;
using Tallowin::Tools::BundleBuildOptions;

// A view, not a copy: the string must outlive the span and stay unchanged while it is read.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The source path is initialised before the constructor's body runs, although it is declared below
// it, so the body can write into that folder. The base class comes earlier still, which is what
// makes data_dir() usable here.
class BundleBuilderTest : public testing_support::RuntimeTest {
protected:
    BundleBuilderTest() {
        WriteFile(source / "ui/Panel.json", R"({"name": "Panel"})");
        WriteFile(source / "ui/icon.svg", "<svg/>");
        WriteFile(source / "scenes/Farm.scene", R"({"asset": "Scene", "roots": []})");
    }
    // The fixed default time makes two builds comparable byte for byte, since the index stores the
    // build time.
    bool Build(const std::vector<Tallowin::Tools::BundleListing>& bundles, const fs::path& out, std::string* error,
               std::optional<std::int64_t> time = 5000) {
        return BundleBuilder::Build(bundles, BundleBuildOptions{source, out, time}, error);
    }
    fs::path source = data_dir() / "src";
};

TEST_F(BundleBuilderTest, WritesBundlesAndAnIndexThatDescribesThem) {
    std::string error;
    ASSERT_TRUE(
        Build({{"ui/common", {"ui/icon.svg"}, {}}, {"ui/main", {"ui/Panel.json", "scenes/Farm.scene"}, {"ui/common"}}},
              data_dir() / "out", &error))
        << error;
    // The index lies in the folder formed by the first part of the bundle names, and that part,
    // "ui", is also its key.
    const std::string index = ReadFile(data_dir() / "out/ui/asset_bindle_config.bin");
    auto data = Morvik::AssetIndexFile::Read(Bytes(index));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->m_Key, "ui");
    EXPECT_EQ(data->m_BuildTime, 5000);
    ASSERT_EQ(data->m_ABUnitArray.size(), 2u);
    // Units keep the order of the listing, so ui/common is 0 and ui/main is 1.
    const Morvik::ABUnit& main = data->m_ABUnitArray[1];
    // Hash and size are worked out from the file on disk, so the index is held against the bytes
    // really written.
    const std::string mainBytes = ReadFile(data_dir() / "out/ui/main");
    EXPECT_EQ(main.abName, "ui/main");
    EXPECT_EQ(main.md5, Morvik::Md5Hex(Bytes(mainBytes)));
    EXPECT_EQ(main.fileSize, static_cast<int>(mainBytes.size()));
    EXPECT_EQ(main.buildTime, 5000);
    ASSERT_TRUE(main.abDepends);
    EXPECT_EQ(*main.abDepends, std::vector<std::string>{"ui/common"});

    std::vector<std::tuple<std::string, short, int>> assets;
    for (const auto& asset : *data->m_AssetDataArray)
        assets.emplace_back(asset.assetName(), asset.assetType(), asset.assetBundleIndex());
    // Each bundle starts with a row for itself, of type 0, followed by its files in listed order.
    // A file's name loses folder and extension and is lower-cased, and the last number is the
    // bundle's place in the unit array: "scenes/Farm.scene" in ui/main becomes {"farm", 2, 1}.
    EXPECT_EQ(assets, (std::vector<std::tuple<std::string, short, int>>{
                          {"ui/common", 0, 0}, {"icon", 1, 0}, {"ui/main", 0, 1}, {"panel", 1, 1}, {"farm", 2, 1}}));

    // The bundle must also stand without the index: it carries its own dependency list and finds
    // the asset by its name as spelt in the source, "Panel", where the index has "panel".
    auto bundle = engine::AssetBundle::load_from_file(data_dir() / "out/ui/main");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->dependencies(), std::vector<std::string>{"ui/common"});
    EXPECT_TRUE(bundle->contains("Panel"));
    bundle->unload(true);

    // The same input gives the same bytes.
    ASSERT_TRUE(
        Build({{"ui/common", {"ui/icon.svg"}, {}}, {"ui/main", {"ui/Panel.json", "scenes/Farm.scene"}, {"ui/common"}}},
              data_dir() / "again", &error));
    EXPECT_EQ(ReadFile(data_dir() / "again/ui/main"), mainBytes);
    EXPECT_EQ(ReadFile(data_dir() / "again/ui/asset_bindle_config.bin"), index);
}

TEST_F(BundleBuilderTest, RefusesBadBundleLists) {
    // This second Panel.json has to exist, so that the "same file name" case is refused for the
    // clash and not for a file that can't be read.
    WriteFile(source / "other/Panel.json", "{}");
    const struct {
        const char* why;
        std::vector<Tallowin::Tools::BundleListing> bundles;
        const char* error;
    } cases[] = {
        {"escaping name", {{"../ui", {"ui/Panel.json"}, {}}}, "unsafe bundle name"},
        {"escaping file", {{"ui/a", {"../secret"}, {}}}, "unsafe file path"},
        {"unknown dependency", {{"ui/a", {"ui/Panel.json"}, {"ui/none"}}}, "unknown bundle"},
        {"twice", {{"ui/a", {}, {}}, {"ui/a", {}, {}}}, "listed twice"},
        {"same file name", {{"ui/a", {"ui/Panel.json", "other/Panel.json"}, {}}}, "two files named"},
        {"missing file", {{"ui/a", {"ui/none.json"}, {}}}, "cannot read"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message left by an earlier one can't satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(Build(c.bundles, data_dir() / "out", &error)) << c.why;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.why << ": " << error;
    }
    // Valid JSON of the wrong shape: "files" is a string, and the reader must report that instead
    // of returning a listing.
    WriteFile(data_dir() / "list.json", R"({"bundles": [{"name": "ui/a", "files": "not a list"}]})");
    std::string error;
    EXPECT_FALSE(BundleBuilder::ReadListing(data_dir() / "list.json", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(BundleBuilderTest, APackagedBuildOpensItsPanelFromTheBundle) {
    Morvik::MonoSingleton::set_isApplicationQuit(false);
    Morvik::RegisterUIComponents();
    // The package as the build makes it, without the loose copy of the panel's template.
    const fs::path assets = TALLOWIN_ASSETS_DIR;
    const fs::path package = data_dir() / "package";
    fs::copy(assets, package, fs::copy_options::recursive);
    std::string error;
    auto bundles = BundleBuilder::ReadListing(assets / "bundles.json", &error);
    ASSERT_TRUE(bundles) << error;
    ASSERT_TRUE(BundleBuilder::Build(*bundles, BundleBuildOptions{assets, package / "Assets", std::nullopt}, &error))
        << error;
    // With the loose template gone from the package, the bundle is the copy left there for the
    // panel to open from.
    fs::remove(package / "Resources/UI/Panels/Test/TestPanel.json");
    // The package path is set before the path configuration and the file manager are reset and the
    // resource manager starts, so that its start-up runs against the package.
    runtime().application().set_package_path(package);
    Morvik::ProjectPathConfig::Reset();
    Morvik::FileMgr::ResetInstance();
    Morvik::ResMgr::S()->InitResMgr();

    Morvik::TestPanel::ShowDemo();
    step(3);
    const Morvik::UIData* data = Morvik::UIDataTable::Get(Morvik::TestPanel::UIID);
    ASSERT_NE(data, nullptr);
    // Bundle mode with a bare asset name, not a folder path, shows which way the panel was found.
    EXPECT_TRUE(data->isABMode());
    EXPECT_EQ(data->fullPath(), "TestPanel");
    auto* panel = dynamic_cast<Morvik::TestPanel*>(Morvik::UIMgr::S()->FindPanel(Morvik::TestPanel::UIID));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->statusText(), nullptr);
    EXPECT_FALSE(panel->statusText()->text().empty());
    // The capture has been running since the fixture was made, so this covers the build and the
    // start-up as well as the panel.
    EXPECT_EQ(m_log.errors(), 0);
}

}  // namespace
