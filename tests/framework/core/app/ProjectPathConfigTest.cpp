/*
 * Checks the project's path and text settings against JSON assets that each test writes into its
 * own package folder. Loaded assets are held in static state, so a test calls Reset() or Unload()
 * before it expects a replaced asset to be read, while a failed load is tried again without that.
 * The bundle test adds a persistent data folder, whose files take precedence over packaged ones.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/app/ProjectDefaultConfig.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::ProjectDefaultConfig;
using Morvik::ProjectPathConfig;
namespace fs = std::filesystem;

class ProjectPathConfigTest : public testing_support::RuntimeTest {
protected:
    // The folders are set before the caches are dropped, so nothing loaded from another test's
    // paths can answer here.
    void SetUp() override {
        runtime().application().set_persistent_data_path(data_dir() / "persist");
        runtime().application().set_package_path(data_dir() / "package");
        fs::create_directories(data_dir() / "package");
        ProjectPathConfig::Reset();
        ProjectDefaultConfig::Unload();
    }
    // Clears the static state again, including a font set by hand, so that it does not reach the
    // next test.
    void TearDown() override {
        ProjectPathConfig::Reset();
        ProjectDefaultConfig::Unload();
    }
    // The package's configuration asset Resources/<path>.json.
    void Asset(const std::string& path, const std::string& text) {
        const fs::path file = data_dir() / "package" / "Resources" / (path + ".json");
        // An output stream does not create missing folders, so they are made first.
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the text is in the file
        // before any setting is read.
        std::ofstream(file) << text;
    }
};

TEST_F(ProjectPathConfigTest, TheProjectAssetWinsThenTheDefaultAsset) {
    Asset("Config/DefaultProjectConfig", R"({"m_TableFolder":"default-tables/"})");
    testing_support::LogCapture log;
    EXPECT_EQ(ProjectPathConfig::tableFolder(), "default-tables/");
    EXPECT_EQ(log.count(engine::LogKind::Warning, "Not Find Project Config File, Try Load Default Config."), 1);

    Asset("Config/ProjectConfig", R"({"m_TableFolder":"tables/","m_ABRelativePath":"Bundles/"})");
    // The default asset is already loaded and kept; without this call the new project asset would
    // not be noticed.
    ProjectPathConfig::Reset();
    EXPECT_EQ(ProjectPathConfig::tableFolder(), "tables/");
    EXPECT_EQ(ProjectPathConfig::abRelativePath(), "Bundles/");
    EXPECT_EQ(ProjectPathConfig::abConfigfileName(), "asset_bindle_config.bin");  // not overridden
    EXPECT_EQ(ProjectPathConfig::uiRootPath(), "Resources/UI/UIRoot");
}

TEST_F(ProjectPathConfigTest, WithoutAnyAssetTheDefaultsAnswerAfterTheErrors) {
    // A number where text is expected makes the whole asset unusable. With no default asset to
    // turn to, S() is null, but the getters below still answer with built-in values.
    Asset("Config/ProjectConfig", R"({"m_TableFolder":7})");  // not this asset's kind
    testing_support::LogCapture log;
    EXPECT_EQ(ProjectPathConfig::S(), nullptr);
    EXPECT_EQ(log.count(engine::LogKind::Error, "Not Find Default Project Config File!"), 1);
    EXPECT_EQ(ProjectPathConfig::appConfigPath(), "Resources/Config/AppConfig");
    EXPECT_EQ(ProjectPathConfig::abConfigfileName(), "asset_bindle_config.bin");
    Asset("Config/ProjectConfig", "{}");
    EXPECT_NE(ProjectPathConfig::S(), nullptr);  // tried again
}

TEST_F(ProjectPathConfigTest, BundlePaths) {
    Asset("Config/ProjectConfig", "{}");
    std::string res = (data_dir() / "persist").string() + "/Res/";
    std::string packaged = (data_dir() / "package").string() + "/";
    // The leading "Resources/" is removed, since resource paths are relative to that folder.
    EXPECT_EQ(ProjectPathConfig::ResourcesPath2Path("Resources/UI/UIRoot"), "UI/UIRoot");
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2ExterUrl("ui"), res + "Assets/ui");
    // The packaged file is the answer as long as the persistent folder holds no copy; the same
    // call changes its answer once that file exists below.
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2Url("ui"), packaged + "Assets/ui");
    fs::create_directories(res + "Assets");
    std::ofstream(res + "Assets/ui") << "downloaded";
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2Url("ui"), res + "Assets/ui");
    // Everything up to and including the "Assets/" folder is cut off, and deeper folders stay part
    // of the name: ".../Assets/ui/main" gives "ui/main".
    EXPECT_EQ(ProjectPathConfig::AssetBundleUrl2Name(packaged + "Assets/ui/main"), "ui/main");
    EXPECT_EQ(ProjectPathConfig::absExportRootFolder(), packaged + "Assets/");
    EXPECT_EQ(ProjectPathConfig::exportRootFolder(), "StreamingAssets/Assets/");

    testing_support::LogCapture log;
    // A name that climbs out of the folder gives an empty path and an error, not a path outside
    // the root.
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2Url("../../secret"), "");
    EXPECT_EQ(log.count(engine::LogKind::Error, "Refused the relative path"), 1);
}

TEST_F(ProjectPathConfigTest, DefaultTextSettings) {
    testing_support::LogCapture log;
    EXPECT_EQ(ProjectDefaultConfig::defaultNameSpace(), "Game.Logic");  // asset missing
    EXPECT_EQ(ProjectDefaultConfig::defaultTextFont(), "Arial.ttf");

    // Read without an Unload(), because the earlier miss was not kept. The color gives just g, so
    // the other channels stay at 1 and the result is (1, 0.5, 1, 1).
    Asset("Config/ProjectDefaultConfig", R"({"m_DefaultNameSpace":"Tallowin.Game","m_DefaultTextColor":{"g":0.5}})");
    EXPECT_EQ(ProjectDefaultConfig::defaultNameSpace(), "Tallowin.Game");
    EXPECT_EQ(ProjectDefaultConfig::defaultTextFont(), "Arial.ttf");  // none configured
    EXPECT_EQ(ProjectDefaultConfig::defaultTextColor(), engine::Color(1, 0.5f, 1, 1));
    ProjectDefaultConfig::set_defaultTextFont("wqy-microhei.ttc");
    EXPECT_EQ(ProjectDefaultConfig::defaultTextFont(), "wqy-microhei.ttc");
}

TEST_F(ProjectPathConfigTest, RichTextStyleIsNoneUntilTheAssetGivesOne) {
    Asset("Config/ProjectDefaultConfig", R"({"m_DefaultNameSpace":"Tallowin.Game"})");
    EXPECT_FALSE(ProjectDefaultConfig::richTextConfig().has_value());

    // The asset without a style is loaded by now, so it must be dropped before its replacement can
    // be read.
    ProjectDefaultConfig::Unload();
    Asset("Config/ProjectDefaultConfig", R"({"m_RichTextConfig":{"font":"wqy-microhei.ttc","fontSize":28}})");
    const std::optional<Morvik::RichTextConfig> style = ProjectDefaultConfig::richTextConfig();
    ASSERT_TRUE(style.has_value());
    EXPECT_EQ(style->font, "wqy-microhei.ttc");
    EXPECT_EQ(style->fontSize, 28);
    EXPECT_EQ(style->textAlignment, engine::TextAnchor::MiddleCenter);  // the defaults stay
    EXPECT_EQ(style->color, engine::Color::white());

    ProjectDefaultConfig::Unload();
    // 12 is not accepted as an alignment, and the style is then absent altogether instead of being
    // filled with defaults.
    Asset("Config/ProjectDefaultConfig", R"({"m_RichTextConfig":{"textAlignment":12}})");
    EXPECT_FALSE(ProjectDefaultConfig::richTextConfig().has_value());  // not this asset's kind
}

}  // namespace
