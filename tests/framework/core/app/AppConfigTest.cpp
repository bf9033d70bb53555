/*
 * Checks how the application's settings are loaded from JSON assets: which asset is preferred,
 * what happens to missing or bad values, and how the log level is applied. Each test writes assets
 * into a package folder, and the first successful AppConfig::S() loads and keeps the result.
 * Reset() is therefore needed before a changed asset or mode can show.
 */
#include <gtest/gtest.h>

#include "framework/core/app/AppConfig.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "tests/engine/resources/ResourceTestHelpers.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::AppConfig;

class AppConfigTest : public testing_support::RuntimeTest {
protected:
    // The package path is set before both resets, so the next load reads from this folder. The
    // empty project config is enough for the path settings to load without logging a missing file
    // of their own.
    AppConfigTest() {
        package = data_dir() / "package";
        runtime().application().set_package_path(package);
        resource_test::write_file(package / "Resources/Config/ProjectConfig.json", "{}");
        Morvik::ProjectPathConfig::Reset();
        AppConfig::Reset();
    }
    // The loaded settings and the log level outlive the fixture; without this, a test that lowers
    // logging to warnings would silence later ones.
    ~AppConfigTest() override {
        AppConfig::Reset();
        Morvik::Log::set_Level(Morvik::LogLevel::Normal);
    }
    void Write(const std::string& name, const std::string& json) {
        resource_test::write_file(package / "Resources/Config" / (name + ".json"), json);
    }
    std::filesystem::path package;
};

TEST_F(AppConfigTest, FallsBackToTheDefaultAssetAndSetsTheLogLevel) {
    // Enum values may be given by name or by number: "Warning" is a name, while 1 selects
    // TestMode.
    Write("DefaultAppConfig", R"({"asset": "AppConfig", "m_LogLevel": "Warning", "m_AppMode": 1,
        "m_ServerIp": "10.0.0.2", "m_ServerPort": 8080, "m_DebugSetting": {"m_DumpToScreen": true},
        "m_IsGuideActive": true, "m_ResUpdateVersion": "1.2"})");
    AppConfig* config = AppConfig::S();
    ASSERT_TRUE(config);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Not Find App Config, Will Use Default App Config."), 1);
    EXPECT_EQ(config->appMode(), Morvik::APP_MODE::TestMode);
    EXPECT_EQ(config->serverIp(), "10.0.0.2");
    EXPECT_EQ(config->serverPort(), 8080u);
    EXPECT_TRUE(config->dumpToScreen());
    EXPECT_TRUE(config->dumpToFile());  // not in the asset: the default
    EXPECT_TRUE(config->isGuideActive());
    EXPECT_FALSE(config->isResUpdateActive());
    EXPECT_EQ(config->resUpdateVersion(), "1.2");
    EXPECT_EQ(AppConfig::S(), config);  // kept
    EXPECT_EQ(m_log.count("Not Find App Config"), 1);

    config->InitAppConfig();
    EXPECT_EQ(Morvik::Log::Level(), Morvik::LogLevel::Warning);
    // Clears earlier lines so the counts reflect the new level alone: an info line is dropped and
    // a warning passes.
    m_log.clear();
    Morvik::Log::i("hidden");
    Morvik::Log::w("shown");
    EXPECT_EQ(m_log.count("hidden"), 0);
    EXPECT_EQ(m_log.count("shown"), 1);
}

TEST_F(AppConfigTest, TheMainAssetWinsAndBadValuesKeepTheirDefaults) {
    // Three values are bad: 9 is no log level, -1 does not fit an unsigned port and "yes" is not a
    // boolean. Each costs one warning and keeps its default (Max, 0 and false), while the valid
    // mode is still taken.
    Write("AppConfig", R"({"asset": "AppConfig", "m_LogLevel": 9, "m_AppMode": "ReleaseMode", "m_ServerPort": -1,
        "m_IsGuideActive": "yes"})");
    Write("DefaultAppConfig", R"({"asset": "AppConfig", "m_AppMode": "DebugMode"})");
    AppConfig* config = AppConfig::S();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->appMode(), Morvik::APP_MODE::ReleaseMode);
    EXPECT_EQ(config->logLevel(), Morvik::LogLevel::Max);
    EXPECT_EQ(config->serverPort(), 0u);
    EXPECT_FALSE(config->isGuideActive());
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "AppConfig: ignored a bad value"), 3);
    config->set_appMode(Morvik::APP_MODE::DebugMode);  // the copy changes, not the asset
    AppConfig::Reset();
    EXPECT_EQ(AppConfig::S()->appMode(), Morvik::APP_MODE::ReleaseMode);
}

TEST_F(AppConfigTest, BothMissingGivesNullAndTriesAgain) {
    Write("AppConfig", R"({"asset": "SomethingElse"})");  // of another kind: not found
    EXPECT_EQ(AppConfig::S(), nullptr);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Not Find Default App Config File!"), 1);
    // No Reset() is needed here, because a failed load is not kept and the next S() looks for the
    // assets again.
    Write("DefaultAppConfig", R"({"asset": "AppConfig"})");
    EXPECT_NE(AppConfig::S(), nullptr);
}

TEST_F(AppConfigTest, TheShippedGameRunsInReleaseModeAndDebugModeIsAskedFor) {
    // Switches from the fixture's folder to the game's real assets, so this test guards the values
    // that ship.
    runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
    Morvik::ProjectPathConfig::Reset();
    AppConfig* shipped = AppConfig::S();
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->appMode(), Morvik::APP_MODE::ReleaseMode);
    EXPECT_EQ(shipped->logLevel(), Morvik::LogLevel::Warning);
    EXPECT_FALSE(shipped->dumpToFile());

    AppConfig::Reset();
    // The request must be in place before S() loads the settings. It is withdrawn straight
    // afterwards so that later loads are unaffected, and the copy already loaded stays in
    // DebugMode with the Max log level.
    AppConfig::RequestDebugMode(true);
    AppConfig* debug = AppConfig::S();
    AppConfig::RequestDebugMode(false);
    ASSERT_TRUE(debug);
    EXPECT_EQ(debug->appMode(), Morvik::APP_MODE::DebugMode);
    EXPECT_EQ(debug->logLevel(), Morvik::LogLevel::Max);
}

}  // namespace
