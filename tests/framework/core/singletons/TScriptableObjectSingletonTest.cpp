/*
 * Loads a configuration object from a JSON asset at the first S() and checks when it is kept, read
 * again or refused. The path derived from the type's name is resolved inside the package, which
 * may be a folder or a zip file. A loaded instance is static and stays until Unload(), so the
 * tests drop it around their runs and after switching packages. A failed load leaves nothing
 * behind, and the next S() tries again.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/singletons/TScriptableObjectSingleton.h"
#include "tests/engine/resources/ResourceTestHelpers.h"
#include "tests/support/TestSupport.h"

namespace {

class DemoConfig : public Morvik::TScriptableObjectSingleton<DemoConfig> {
public:
    // Returning false makes S() give null. An array or an object without "level" is turned down
    // here before the value is read; the value has to be a number, as get<int>() throws on a
    // string, for example.
    bool LoadFromJson(const nlohmann::json& json) override {
        if (!json.is_object() || !json.contains("level")) return false;
        level = json["level"].get<int>();
        return true;
    }
    int level = 0;
};

// Configuration assets in a package folder of the test's own.
class TScriptableObjectSingletonTest : public testing_support::RuntimeTest {
protected:
    TScriptableObjectSingletonTest() {
        runtime().application().set_package_path(data_dir() / "package");
        // An instance loaded earlier would be returned without a look at this test's package.
        DemoConfig::Unload();
    }
    ~TScriptableObjectSingletonTest() override { DemoConfig::Unload(); }
    // The asset at Resources/<path>.json; none: removed.
    void Asset(const std::string& path, const std::optional<std::string>& text) {
        // The asset name carries no extension; "Config/DemoConfig" becomes
        // package/Resources/Config/DemoConfig.json.
        const auto file = data_dir() / "package" / "Resources" / (path + ".json");
        if (text)
            resource_test::write_file(file, *text);
        else
            std::filesystem::remove(file);
    }
    testing_support::LogCapture log;
};

TEST_F(TScriptableObjectSingletonTest, MissingAssetIsLoggedAndTriedAgain) {
    // The project path keeps the "Resources/" prefix, which is stripped before the asset is looked
    // up.
    EXPECT_EQ(DemoConfig::PROJECT_CONFIG_PATH(), "Resources/Config/DemoConfig");
    EXPECT_EQ(DemoConfig::S(), nullptr);
    EXPECT_EQ(log.count(engine::LogKind::Error, "#Not Find Config File"), 1);
    Asset("Config/DemoConfig", R"({"level": 3})");
    // The earlier null was not remembered, so the file written in between is found.
    DemoConfig* config = DemoConfig::S();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->level, 3);
    EXPECT_EQ(log.count(engine::LogKind::Info, "Success LoadDemoConfig Config."), 1);
    // Loaded once, then kept: a changed or removed file is not read again.
    Asset("Config/DemoConfig", R"({"level": 4})");
    EXPECT_EQ(DemoConfig::S(), config);
    Asset("Config/DemoConfig", std::nullopt);
    EXPECT_EQ(DemoConfig::S(), config);
    EXPECT_EQ(config->level, 3);
    EXPECT_EQ(log.count(engine::LogKind::Info, "Success LoadDemoConfig Config."), 1);
}

// Covers valid JSON of the wrong shape and text that doesn't parse. Neither logs an error, unlike
// a missing file.
TEST_F(TScriptableObjectSingletonTest, AFileThatIsNotTheTypeGivesNull) {
    Asset("Config/DemoConfig", R"(["not", "a", "config"])");
    EXPECT_EQ(DemoConfig::S(), nullptr);
    Asset("Config/DemoConfig", "{ broken");
    EXPECT_EQ(DemoConfig::S(), nullptr);
    EXPECT_EQ(log.errors(), 0);
}

TEST(ConfigAssetsTest, StripsTheResourcesPrefix) {
    // Removes the leading "Resources/" and leaves the rest as it is, with no extension added or
    // taken away.
    EXPECT_EQ(DemoConfig::ResourcesPath2Path("Resources/Config/X"), "Config/X");
    EXPECT_EQ(DemoConfig::ResourcesPath2Path("short"), "");
}

class ConfigAssetPackageTest : public testing_support::RuntimeTest {
protected:
    // The test itself unloads after choosing each package; this clears the last instance once it
    // is done.
    ~ConfigAssetPackageTest() override { DemoConfig::Unload(); }
};

// The default reader goes through the resource system: a zipped package
// serves configuration as a folder does.
TEST_F(ConfigAssetPackageTest, ReadsFromAZippedPackageAndFromAFolder) {
    testing_support::TempDir dir;
    const auto zip = dir.path() / "game.apk";
    // Inside the zip the asset sits below "assets/", while the folder package further down starts
    // at "Resources". The same configuration path serves both.
    ASSERT_TRUE(resource_test::write_zip(zip, {{"assets/Resources/Config/DemoConfig.json", R"({"level": 7})"}}));
    runtime().application().set_package_path(zip);
    DemoConfig::Unload();
    ASSERT_NE(DemoConfig::S(), nullptr);
    EXPECT_EQ(DemoConfig::S()->level, 7);

    resource_test::write_file(dir.path() / "folder" / "Resources" / "Config" / "DemoConfig.json", R"({"level": 8})");
    runtime().application().set_package_path(dir.path() / "folder");
    // Changing the package path doesn't drop the loaded object: without this call S() would still
    // return level 7.
    DemoConfig::Unload();
    ASSERT_NE(DemoConfig::S(), nullptr);
    EXPECT_EQ(DemoConfig::S()->level, 8);
    // A path that steps out of the resource folder yields nothing.
    EXPECT_FALSE(Morvik::ConfigAssets::Read("../outside"));
}

}  // namespace
