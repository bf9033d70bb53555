/*
 * Boots the application's start sequence in a test runtime and checks what it leaves behind. The
 * test first writes a configuration and an asset index, then composes the game with desktop
 * services and steps frames until the start reports that it has finished. Log counts show which
 * stages ran, and a loader allocated before and after Undo shows what the composition installs and
 * takes away.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/StartupApplication.h"
#include "bridges/DesktopBridges.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/debug/DebugLogger.h"
#include "framework/core/ports/AssetLoader.h"
#include "framework/resources/model/ResLoader.h"
#include "game/start/GameComposition.h"
#include "tests/framework/resources/ResTestSupport.h"

namespace {

using res_test::IndexBuilder;

class StartupApplicationTest : public res_test::ResFixture {
protected:
    // The configuration is shared state that outlives a fixture, so it is reset on both sides of
    // the test.
    StartupApplicationTest() { Morvik::AppConfig::Reset(); }
    ~StartupApplicationTest() override {
        Morvik::AppConfig::Reset();
        // Puts the shared log level back, so that a level applied during the start does not reach
        // later tests.
        Morvik::Log::set_Level(Morvik::LogLevel::Normal);
    }
};

// Through the composition root, as the executable starts a demo.
TEST_F(StartupApplicationTest, StartsThroughTheApplicationBaseAndTheStartProcess) {
    WriteResource(
        "Config/AppConfig.json",
        R"({"asset": "AppConfig", "m_LogLevel": "Normal", "m_DebugSetting": {"m_DumpToFile": false, "m_DumpToScreen": true}})");
    ShipIndex("Assets/ui", IndexBuilder("ui", 42).Bundle("ui/main"));
    bridges::DesktopBridges desktop = bridges::MakeDesktopBridges();
    Tallowin::Game::Composition composition =
        Tallowin::Game::compose(runtime(), Tallowin::App::platform_services(desktop), Tallowin::App::build_first_scene);
    auto* app = Morvik::StartupApplicationMgr::S();
    ASSERT_TRUE(app);
    // Gives the start at most five frames, so one that hangs fails the next check instead of
    // blocking the run.
    for (int i = 0; i < 5 && !app->isStartFinished(); ++i) step();
    EXPECT_TRUE(app->isStartFinished());
    // Exact counts catch a stage that runs twice as well as one that is skipped.
    EXPECT_EQ(m_log.count("Init[ResMgr]"), 1);
    EXPECT_EQ(m_log.count("Check Is New Install:True"), 1);
    EXPECT_EQ(m_log.count("Init[AppConfig]"), 1);
    EXPECT_EQ(m_log.count("#BaseStartProcess: OnAllExecuteNodeEnd"), 1);
    EXPECT_TRUE(Morvik::AssetDataTable::S()->GetAssetData("ui/main"));
    EXPECT_TRUE(Morvik::DebugLogger::S()->isListening());  // not release mode
    // The start process must not linger in the scene once it is done.
    EXPECT_EQ(engine::GameObject::find_object_of_type<Morvik::StartupProcess>(), nullptr);

    // The core's configuration assets now load through pooled resource loaders.
    Morvik::IAssetLoader* loader = Morvik::AssetLoaders::Allocate("probe");
    EXPECT_TRUE(dynamic_cast<Morvik::ResLoader*>(loader));
    // Handed back before Undo changes which kind of loader Allocate gives out.
    loader->Recycle2Cache();

    // Emptied again, the core reads its built-in resources directly.
    composition.Undo();
    loader = Morvik::AssetLoaders::Allocate("probe");
    EXPECT_FALSE(dynamic_cast<Morvik::ResLoader*>(loader));
    loader->Recycle2Cache();
}

}  // namespace
